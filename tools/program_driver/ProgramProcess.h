// The program as a child process: started as a user starts it (its own
// folder as the working folder, no arguments), its main window found by the
// title, closed as a user closes it, and waited for.
#pragma once

#include <windows.h>

#include <string>

// The main window's title.
extern const char* const kMainWindowTitle;

class ProgramProcess {
 public:
  ProgramProcess() = default;
  ~ProgramProcess() { Stop(); }
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  // Starts the exe and waits up to timeoutMs for its visible main window.
  // False (and the process ended) when it does not come.
  bool Start(const std::string& exe, unsigned timeoutMs = 15000);
  // Posts WM_CLOSE to the main window and waits up to timeoutMs for the
  // process to end; ends it forcibly when it lingers. True only when it ended
  // by itself with exit code 0: a crash, or a failure reported through the
  // exit code, is a bad end like a hang. ExitCode() tells which.
  bool Close(unsigned timeoutMs = 10000);
  // Ends the process if it still runs and lets go of its handles.
  void Stop();

  bool IsRunning() const;
  // A process was started and its handles are still held (running or ended).
  bool Started() const { return process_.hProcess != nullptr; }
  // The exit code once the process ended; STILL_ACTIVE while it runs.
  DWORD ExitCode() const;
  // "exit code N" (hexadecimal for the large codes of a crash), for messages.
  std::string ExitCodeText() const;
  HWND Window() const { return window_; }
  DWORD ProcessId() const { return process_.dwProcessId; }

 private:
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

// The visible top-level window of the process with exactly this title, or
// NULL.
HWND FindProcessWindow(DWORD processId, const char* title);

// The folder of a file path, with its trailing backslash ("" when none).
std::string FolderOf(const std::string& path);
