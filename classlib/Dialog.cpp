#include "Dialog.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "Diagnostics.h"
#include "WinApp.h"

namespace {
// The dialog being made on this thread: its window is routed from the very
// first message (a CBT hook sees the window before WM_NCCREATE), so the size
// message sent while the window is created reaches the handlers too.
thread_local CDialog* t_dialogBeingMade = nullptr;
thread_local HHOOK t_creationHook = nullptr;
DialogHookSetter hookSetter = &::SetWindowsHookExA;

LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && t_dialogBeingMade) {
    // Only the dialog window itself: its controls, and any helper window the
    // system makes on the way, are not ours to route.
    HWND window = reinterpret_cast<HWND>(wParam);
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof(className));
    if (std::strcmp(className, "#32770") == 0) {
      CDialog* dialog = t_dialogBeingMade;
      t_dialogBeingMade = nullptr;
      dialog->SubclassWindow(window);
    }
  }
  return ::CallNextHookEx(t_creationHook, code, wParam, lParam);
}

INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Sliders, tooltips and the other common controls need their classes
// registered before a template that names them is made.
void InitialiseCommonControls() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    return ::InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)done;
}
}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND item = dx->m_pDlgWnd->GetDlgItem(id);
  char message[96];
  if (!item) {
    std::snprintf(message, sizeof(message), "DDX_Control: the dialog has no control with id %d", id);
    ReportClassLibFailure(message);
    return;
  }
  if (!control.SubclassWindow(item)) {
    std::snprintf(message, sizeof(message), "DDX_Control: the control with id %d cannot be bound", id);
    ReportClassLibFailure(message);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->m_pDlgWnd->GetDlgItem(id);
  if (dx->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
  else
    ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->m_pDlgWnd->GetDlgItem(id);
  if (dx->m_bSaveAndValidate) {
    value = WindowTextOf(control);
  } else {
    ::SetWindowTextA(control, value.c_str());
  }
}

void DDX_Slider(CDataExchange* dx, int id, int& value) {
  HWND control = dx->m_pDlgWnd->GetDlgItem(id);
  if (dx->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(control, TBM_GETPOS, 0, 0));
  else
    ::SendMessageA(control, TBM_SETPOS, TRUE, value);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value) {
  HWND control = dx->m_pDlgWnd->GetDlgItem(id);
  if (dx->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
  else
    ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

DialogHookSetter ReplaceDialogHookSetter(DialogHookSetter setter) {
  const DialogHookSetter previous = hookSetter;
  hookSetter = setter ? setter : &::SetWindowsHookExA;
  return previous;
}

INT_PTR CDialog::DoModal() {
  InitialiseCommonControls();
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  HRSRC resource = ::FindResourceA(instance, MAKEINTRESOURCEA(m_templateId), RT_DIALOG);
  HGLOBAL loaded = resource ? ::LoadResource(instance, resource) : nullptr;
  auto* dialogTemplate = loaded ? static_cast<LPCDLGTEMPLATEA>(::LockResource(loaded)) : nullptr;
  if (!dialogTemplate || m_hWnd) return -1;

  HWND parent = ModalOwner();
  const bool disableParent = parent && ::IsWindowEnabled(parent);
  if (disableParent) ::EnableWindow(parent, FALSE);

  m_ended = false;
  m_modalResult = -1;
  t_creationHook = hookSetter(WH_CBT, &CreationHook, nullptr, ::GetCurrentThreadId());
  HWND window = nullptr;
  if (t_creationHook) {
    t_dialogBeingMade = this;
    window = ::CreateDialogIndirectParamA(instance, dialogTemplate, parent, &NoDialogProc, 0);
    ::UnhookWindowsHookEx(t_creationHook);
    t_creationHook = nullptr;
    t_dialogBeingMade = nullptr;
  } else {
    ReportClassLibFailure("DoModal: the hook that routes the dialog's window cannot be set");
  }

  if (window && m_hWnd != window) {
    // Made but never routed here: no handler of this object would end it.
    ReportClassLibFailure("DoModal: the dialog's window was made but not routed to its object");
    ::DestroyWindow(window);
  } else if (window) {
    if (!m_ended) {
      ::ShowWindow(window, SW_SHOW);
      RunModalLoop();
    }
    // Still this object's: its window has not been destroyed meanwhile.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
  }
  if (disableParent) {
    ::EnableWindow(parent, TRUE);
    ::SetActiveWindow(parent);
  }
  return m_modalResult;
}

// A dialog run without a parent is owned by the application's main window,
// as long as there is one: it then stays above that window (also when the
// main window is always on top) and the main window takes no input while it
// runs.
HWND CDialog::ModalOwner() const {
  if (m_pParentWnd) return m_pParentWnd->m_hWnd;
  CWinApp* app = CWinApp::Current();
  CWnd* main = app ? app->m_pMainWnd : nullptr;
  if (!main || main == this || !::IsWindow(main->m_hWnd)) return nullptr;
  return ::GetAncestor(main->m_hWnd, GA_ROOT);
}

void CDialog::RunModalLoop() {
  MSG msg;
  while (!m_ended && m_hWnd) {
    const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see it too
      break;
    }
    if (got == -1) break;
    if (PreTranslateTree(&msg)) continue;
    if (::IsDialogMessageA(m_hWnd, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

// Offers the message to the target window's wrapper and to its wrapped
// parents up to this dialog.
bool CDialog::PreTranslateTree(MSG* msg) {
  for (HWND window = msg->hwnd; window; window = ::GetParent(window)) {
    CWnd* wnd = FromHandlePermanent(window);
    if (wnd && wnd != this && wnd->PreTranslateMessage(msg)) return true;
    if (window == m_hWnd) break;
  }
  return false;
}

void CDialog::EndDialog(int result) {
  m_modalResult = result;
  m_ended = true;
  if (m_hWnd) {
    ::ShowWindow(m_hWnd, SW_HIDE);
    ::PostMessageA(m_hWnd, WM_NULL, 0, 0);  // wakes the modal loop
  }
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) return OnInitDialog();
  return CWnd::WindowProc(msg, wParam, lParam);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  const UINT id = LOWORD(wParam);
  if (IsCommandMessage(wParam, lParam)) {
    if (id == IDOK) {
      OnOK();
      return TRUE;
    }
    if (id == IDCANCEL) {
      OnCancel();
      return TRUE;
    }
    // Commands no window took go on to the application object.
    if (CWinApp* app = CWinApp::Current()) return app->OnCommand(id);
  }
  return FALSE;
}

void CDialog::PostNcDestroy() { m_ended = true; }
