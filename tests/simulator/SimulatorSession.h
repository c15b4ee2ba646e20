// One game simulator for a whole test executable: started on first use,
// switched between screens with scene commands, and captured through the
// assistant's own capture path into WindowCapture.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "SimulatorProcess.h"

class SimulatorSession {
 public:
  static SimulatorSession& Get();

  // (Re)starts the simulator with options that only a start can give (--log).
  bool Start(const std::vector<std::string>& args);
  // Starts the simulator if needed and shows the screen the options give.
  bool Show(const std::vector<std::string>& args);
  // Replaces WindowCapture with the simulator window's pixels.
  bool Capture();
  HWND Window() const { return process_.Window(); }
  void Stop() { process_.Stop(); }

 private:
  SimulatorProcess process_;
};

std::string SimulatorExePath();
