// Starts the game simulator as a child process, finds its browser window and
// closes it again. Shared by the template cutter, the glyph harvest and the
// simulator's tests.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class SimulatorProcess {
 public:
  SimulatorProcess() = default;
  ~SimulatorProcess() { Stop(); }
  SimulatorProcess(const SimulatorProcess&) = delete;
  SimulatorProcess& operator=(const SimulatorProcess&) = delete;

  // Runs exe with the arguments and waits (up to timeoutMs) until its
  // browser window is visible and painted.
  bool Start(const std::string& exe, const std::vector<std::string>& args, unsigned timeoutMs = 10000);
  // Switches the running simulator to the screen the options describe
  // (simulator options separated by spaces); true once it has repainted.
  bool ShowScene(const std::vector<std::string>& args);
  // Asks the window to close, waits, and ends the process if it lingers.
  void Stop();

  HWND Window() const { return window_; }
  HWND Page() const;

 private:
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

// The folder of the running executable, with a trailing backslash.
std::string ExecutableFolder();
