/*
 * Runs one child process and holds its handles from Start until Stop. running_ tells whether
 * process_ holds live handles, so Stop must come before a second Start.
 */
#include "SimulatorProcess.h"

namespace {

// An empty argument becomes a pair of quotes, since it would otherwise vanish from the command
// line.
std::string Quoted(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string out = "\"";
  for (char c : arg) {
    if (c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

SimulatorProcess::~SimulatorProcess() { Stop(nullptr); }

bool SimulatorProcess::Start(const std::string& exe, const std::vector<std::string>& args,
                             std::string& error) {
  std::string commandLine = Quoted(exe);
  for (const std::string& arg : args) commandLine += " " + Quoted(arg);
  // CreateProcessA wants a writable, zero-terminated buffer, which a const string cannot give.
  std::vector<char> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  if (!CreateProcessA(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_)) {
    error = "cannot start " + exe + " (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  running_ = true;
  return true;
}

void SimulatorProcess::Stop(HWND gameWindow) {
  if (!running_) return;
  // Cleared first, so the destructor's call after an explicit Stop does nothing.
  running_ = false;
  if (gameWindow != nullptr && IsWindow(gameWindow)) PostMessageA(gameWindow, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) {
    // TerminateProcess returns before the process is gone, hence the second wait.
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
  process_ = PROCESS_INFORMATION{};
}

std::string OwnFolder() {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A truncated path returns MAX_PATH and a failure 0; both end as an empty folder.
  std::string folder(path, n < MAX_PATH ? n : 0);
  const size_t slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}
