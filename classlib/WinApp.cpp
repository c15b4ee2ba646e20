/*
 * Registers the application object and drives it: RunApplication calls InitInstance, then Run's
 * message loop, or ExitInstance directly when InitInstance fails.
 */
#include "WinApp.h"

#include "Wnd.h"

namespace {
CWinApp* g_application = nullptr;
}

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) {
  // The first object constructed wins; a later one does not replace it.
  if (!g_application) g_application = this;
}

CWinApp::~CWinApp() {
  if (g_application == this) g_application = nullptr;
}

CWinApp* CWinApp::Current() { return g_application; }

int CWinApp::Run() {
  MSG msg;
  // GetMessage gives 0 for WM_QUIT and -1 on an error; both end the loop.
  while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return ExitInstance();
}

BOOL CWinApp::OnCommand(UINT id) {
  if (id == kAppExitCommand) {
    if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->SendMessage(WM_CLOSE);
    return TRUE;
  }
  if (id == kHelpCommand) {
    OnHelp();
    return TRUE;
  }
  return FALSE;
}

int RunApplication(HINSTANCE instance) {
  CWinApp* app = CWinApp::Current();
  if (!app) return 1;
  app->m_hInstance = instance;
  if (!app->InitInstance()) return app->ExitInstance();
  return app->Run();
}
