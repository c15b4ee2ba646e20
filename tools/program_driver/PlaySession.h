// The program playing the game simulator, as a user sets it up: the settings
// file written beside the exe, the game started, the program started beside
// it, and (when asked) AutoPlay pressed. Shared by the demo and the
// end-to-end test.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <array>
#include <vector>

#include "ProgramProcess.h"
#include "ProgramSettingsFile.h"
#include "SimulatorLogSummary.h"
#include "SimulatorProcess.h"

// The main window's buttons and its hint display.
enum MainWindowControl {
  kAutoPlayButton = 1003,
  kShowHintButton = 1004,
  kPlayHintButton = 1005,
  kCollapseButton = 1006,
  kHintDisplay = 1009,
};

// The status texts the program paints into its status slot.
extern const char* const kStatusMonitoring;
extern const char* const kStatusGameOffScreen;
extern const char* const kStatusGameCovered;
const std::vector<std::string>& StatusTexts();

struct PlaySessionOptions {
  std::string programExe;
  std::string simulatorExe;
  std::string simulatorLog;   // the simulator's JSON-lines log (replaced)
  int seed = 1;
  std::vector<std::string> simulatorArgs;
  std::vector<SettingEntry> settings = DemoSettings();
};

class PlaySession {
 public:
  PlaySession() = default;
  ~PlaySession() { Stop(); }
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // Writes the settings file, starts the simulator and the program, and
  // waits until the program's status reads "Monitoring game..." (it has
  // found the game). False with a reason otherwise.
  bool Start(const PlaySessionOptions& options, std::string& error);
  // Presses AutoPlay (its click posted to the window found by its title)
  // and waits until the hint buttons go disabled, as they do while auto-play
  // is on.
  bool StartAutoPlay();
  // Presses AutoPlay again when the hint buttons say auto-play is on.
  bool StopAutoPlay();

  // The statistics as the window paints them; -1 when unreadable.
  int PaintedGames() const;
  int PaintedWon() const;
  std::string PaintedStatus() const;
  // What the program's window tells of its readings: the readings it threw
  // away because another window lay over the page, and when the reading of
  // the move it is playing was taken: system ticks just before and after its
  // check before the copy, then before and after its check after the copy.
  unsigned CoveredReadings() const;
  std::array<DWORD, 4> MoveCheckTicks() const;
  SimulatorLogSummary SimulatorSummary() const;

  // Waits until the window shows at least `games` games, calling progress
  // (if any) about every second; false on timeout or when the program ended.
  bool WaitForGames(int games, unsigned timeoutMs, const std::function<void()>& progress = nullptr);

  // Closes the program as a user does (WM_CLOSE) and waits for it to end,
  // then closes the simulator. True when the program ended by itself with
  // exit code 0.
  bool Close();
  void Stop();

  HWND Window() const { return program_.Window(); }
  HWND GameWindow() const { return simulator_.Window(); }
  const ProgramProcess& Program() const { return program_; }

 private:
  PlaySessionOptions options_;
  SimulatorProcess simulator_;
  ProgramProcess program_;
};
