/*
 * Defines the process-wide objects and runs the main dialog as a local of InitInstance, so
 * m_pMainWnd is cleared before the dialog is destroyed.
 */
#include "BrenlowApp.h"

#include "BrenlowDlg.h"

CBrenlowApp theApp;

std::uint32_t HintStartTick = 0;
NOTIFYICONDATAA TrayIconData = {};

CBrenlowApp::CBrenlowApp() : CWinApp(nullptr) {}

CBrenlowApp::~CBrenlowApp() = default;

BOOL CBrenlowApp::InitInstance() {
  EnableControlContainer();
  CBrenlowDlg dialog;
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;
  return FALSE;
}
