// Starts the game simulator as a child process and ends it again.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class SimulatorProcess {
 public:
  SimulatorProcess() = default;
  ~SimulatorProcess();
  SimulatorProcess(const SimulatorProcess&) = delete;
  SimulatorProcess& operator=(const SimulatorProcess&) = delete;

  bool Start(const std::string& exe, const std::vector<std::string>& args, std::string& error);
  // Asks the window to close, then ends the process if it does not go.
  void Stop(HWND gameWindow);

 private:
  PROCESS_INFORMATION process_{};
  bool running_ = false;
};

// The folder of this executable, with a trailing backslash.
std::string OwnFolder();
