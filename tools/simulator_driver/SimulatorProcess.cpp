/*
 * Runs the simulator as a child process and talks to it through its top-level window. Start
 * launches it and polls until a visible window of that process appears; ShowScene and Page need
 * that window, and Stop releases the process handles and resets the object for another Start.
 */
#include "SimulatorProcess.h"

namespace {

struct Search {
  DWORD pid;
  HWND found;
};

// Returning FALSE ends the enumeration at the first match; the process id keeps out windows of the
// same class that belong to other programs.
BOOL CALLBACK FindBrowserWindow(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  char cls[100] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  if (pid == s->pid && IsWindowVisible(hwnd) && std::string(cls) == "Chrome_WidgetWin_1") {
    s->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

std::string Quote(const std::string& a) {
  // An empty argument must be quoted too, or it would vanish from the command line and shift those
  // after it.
  if (!a.empty() && a.find_first_of(" \t\"") == std::string::npos) return a;
  std::string q = "\"";
  for (char c : a) {
    if (c == '"') q += '\\';
    q += c;
  }
  return q + "\"";
}

}  // namespace

bool SimulatorProcess::Start(const std::string& exe, const std::vector<std::string>& args, unsigned timeoutMs) {
  Stop();
  std::string cmd = Quote(exe);
  for (const std::string& a : args) cmd += " " + Quote(a);
  // CreateProcessA takes a non-const, null-terminated buffer, hence the copy.
  std::vector<char> line(cmd.begin(), cmd.end());
  line.push_back('\0');
  STARTUPINFOA si{};
  si.cb = sizeof si;
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process_)) {
    process_ = PROCESS_INFORMATION{};
    return false;
  }
  const DWORD start = GetTickCount();
  // The unsigned difference stays right even when the tick count wraps to zero during the wait.
  while (GetTickCount() - start < timeoutMs) {
    Search s{process_.dwProcessId, nullptr};
    EnumWindows(FindBrowserWindow, reinterpret_cast<LPARAM>(&s));
    if (s.found) {
      window_ = s.found;
      // Let the first paint reach the screen.
      Sleep(300);
      return true;
    }
    // Serves as the 50 ms pause between polls and also ends the wait early if the child exits.
    if (WaitForSingleObject(process_.hProcess, 50) == WAIT_OBJECT_0) break;
  }
  Stop();
  return false;
}

bool SimulatorProcess::ShowScene(const std::vector<std::string>& args) {
  if (!window_) return false;
  std::string text;
  for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
  COPYDATASTRUCT data{};
  data.dwData = 0x53434E45;  // the simulator's scene command
  data.cbData = static_cast<DWORD>(text.size());
  data.lpData = text.empty() ? nullptr : &text[0];
  DWORD_PTR result = 0;
  // The send is synchronous, so text outlives the receiver's use of it; a simulator that does not
  // answer within 5 seconds counts as a failure.
  if (!SendMessageTimeoutA(window_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 5000, &result))
    return false;
  Sleep(50);
  return result != 0;
}

void SimulatorProcess::Stop() {
  if (!process_.hProcess) return;
  if (window_ && IsWindow(window_)) PostMessageA(window_, WM_CLOSE, 0, 0);
  // Without a window no close request was posted, so a process still running is ended after the
  // full 5 seconds.
  if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
  process_ = PROCESS_INFORMATION{};
  window_ = nullptr;
}

HWND SimulatorProcess::Page() const {
  return window_ ? FindWindowExA(window_, nullptr, "Chrome_RenderWidgetHostHWND", nullptr) : nullptr;
}

std::string ExecutableFolder() {
  char path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A result of MAX_PATH means the path was cut short; it is dropped and the function returns an
  // empty string.
  std::string s(path, n < MAX_PATH ? n : 0);
  const size_t slash = s.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : s.substr(0, slash + 1);
}
