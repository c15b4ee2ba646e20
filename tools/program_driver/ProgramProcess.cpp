/*
 * Launches an exe, picks out its main window by owning process and exact title, and ends it
 * politely or by force. Start fills in the handles and the window that the other methods rely on.
 * Close keeps the handles, so the exit code can still be read afterwards; Stop releases them and
 * returns the object to its unstarted state.
 */
#include "ProgramProcess.h"

#include <cstdio>
#include <vector>

const char* const kMainWindowTitle = "Vantrel Zorvik 6.6 - Pemmer version";

namespace {

constexpr DWORD kPollMs = 50;
// What the program returns when its main window closed normally.
constexpr DWORD kCleanExit = 0;
// Exit codes from here up are the system's status codes (a crash).
constexpr DWORD kFirstStatusCode = 0xC0000000u;
// Time for the window's first paint to reach the screen once it exists.
constexpr DWORD kFirstPaintMs = 300;

struct WindowSearch {
  DWORD processId;
  const char* title;
  HWND found;
};

// Called for each top-level window: TRUE moves on to the next, FALSE ends the search at the first
// match.
BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  if (std::string(title) != search->title) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

HWND FindProcessWindow(DWORD processId, const char* title) {
  WindowSearch search{processId, title, nullptr};
  EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The separator is kept so that a file name can be appended directly: "C:\a\b.exe" gives "C:\a\".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ProgramProcess::Start(const std::string& exe, unsigned timeoutMs) {
  Stop();
  std::string command = "\"" + exe + "\"";
  // CreateProcessA takes a non-const command line, hence the writable copy. The quotes keep a path
  // with spaces in one piece.
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  const std::string folder = FolderOf(exe);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process_)) {
    process_ = PROCESS_INFORMATION{};
    return false;
  }
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < timeoutMs) {
    window_ = FindProcessWindow(process_.dwProcessId, kMainWindowTitle);
    if (window_) {
      Sleep(kFirstPaintMs);
      return true;
    }
    // Doubles as the pause between polls and ends the search early when the process exits without
    // showing its window.
    if (WaitForSingleObject(process_.hProcess, kPollMs) == WAIT_OBJECT_0) break;
  }
  Stop();
  return false;
}

bool ProgramProcess::Close(unsigned timeoutMs) {
  if (!process_.hProcess) return false;
  // Posted, never sent: closing may run handlers that pump messages.
  if (window_ && IsWindow(window_)) PostMessageA(window_, WM_CLOSE, 0, 0);
  const bool ended = WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process_.hProcess, 1);
  // TerminateProcess only starts the ending, so this waits for it to finish. After a normal end it
  // returns at once.
  WaitForSingleObject(process_.hProcess, timeoutMs);
  return ended && ExitCode() == kCleanExit;
}

void ProgramProcess::Stop() {
  if (!process_.hProcess) return;
  // A process that has already ended only needs its handles closed. Clearing them below makes a
  // second Stop do nothing.
  if (IsRunning()) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
  process_ = PROCESS_INFORMATION{};
  window_ = nullptr;
}

bool ProgramProcess::IsRunning() const {
  return process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

std::string ProgramProcess::ExitCodeText() const {
  const DWORD code = ExitCode();
  // STILL_ACTIVE is the ordinary number 259, which a process could also return, so the process
  // itself is checked too.
  if (code == STILL_ACTIVE && IsRunning()) return "still running";
  char text[32] = {};
  snprintf(text, sizeof text, code >= kFirstStatusCode ? "exit code 0x%08lX" : "exit code %lu",
           static_cast<unsigned long>(code));
  return text;
}

DWORD ProgramProcess::ExitCode() const {
  // This value also comes back when no process was started.
  DWORD code = STILL_ACTIVE;
  if (process_.hProcess) GetExitCodeProcess(process_.hProcess, &code);
  return code;
}
