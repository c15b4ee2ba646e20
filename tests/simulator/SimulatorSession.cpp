/*
 * Keeps one simulator process for all tests: Start replaces it, while Show reuses it as long as
 * its window lives.
 */
#include "SimulatorSession.h"

#include "ScreenCapture.h"
#include "WindowAreaCapture.h"

SimulatorSession& SimulatorSession::Get() {
  static SimulatorSession session;
  return session;
}

std::string SimulatorExePath() { return ExecutableFolder() + "..\\..\\tools\\simulator\\game_simulator.exe"; }

bool SimulatorSession::Start(const std::vector<std::string>& args) {
  process_.Stop();
  return process_.Start(SimulatorExePath(), args);
}

bool SimulatorSession::Show(const std::vector<std::string>& args) {
  // The handle can outlive its window, so IsWindow also catches a simulator that has closed since.
  if (!process_.Window() || !IsWindow(process_.Window())) {
    if (!process_.Start(SimulatorExePath(), {})) return false;
  }
  return process_.ShowScene(args);
}

bool SimulatorSession::Capture() { return RenewWindowCapture(process_.Window()); }
