// The main dialog with its timers stopped: once it is up, it locates the
// game, switches auto-play on and calls the monitoring and auto-play steps
// back to back for the given number of ticks (the engine worker's move is
// played as soon as the worker has finished), printing the process's figures
// at the start, every report interval and at the end; then it closes.
#pragma once

#include "BrenlowDlg.h"
#include "ProcessFigures.h"

class SoakDialog : public CBrenlowDlg {
 public:
  SoakDialog(int ticks, int reportEvery);
  BOOL OnInitDialog() override;

  bool Completed() const { return completed_; }
  const ProcessFigures& Start() const { return start_; }
  const ProcessFigures& End() const { return end_; }
  int GamesCounted() const;

 private:
  void Run();
  void StopDialogTimers();
  void PumpMessages();

  int ticks_;
  int reportEvery_;
  bool completed_ = false;
  ProcessFigures start_;
  ProcessFigures end_;
};
