// CWinApp: the application object. The program defines one global object of
// a class derived from it; the entry (AppEntry.cpp, linked into the program
// as the classlib_entry object library) calls its InitInstance.
#pragma once

#include <windows.h>

class CWnd;

class CWinApp {
 public:
  static constexpr UINT kAppExitCommand = 57665;
  static constexpr UINT kHelpCommand = 57670;

  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // The one application object, or nullptr.
  static CWinApp* Current();

  // FALSE ends the program after it returns; TRUE runs a message loop.
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  virtual int Run();

  // The commands that no window handled: "Exit" closes the main window,
  // help has no help file to show. TRUE when the command was taken.
  virtual BOOL OnCommand(UINT id);
  virtual void OnHelp() {}

  // The dialogs host no controls that need containment; kept for callers.
  void EnableControlContainer() {}

  CWnd* m_pMainWnd = nullptr;
  HINSTANCE m_hInstance = nullptr;
  const char* m_pszAppName = nullptr;
};

// The program's entry on the class library's side.
int RunApplication(HINSTANCE instance);
