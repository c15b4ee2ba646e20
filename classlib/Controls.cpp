/*
 * Turns each call into window messages, so the control itself holds the state and the wrappers
 * keep no copy of it. The tooltip differs in that Create has to make its window first. Its tools
 * are identified by window and id through ToolInfo, so UpdateTipText must be given the same pair
 * as AddTool to reach the same tool.
 */
#include "Controls.h"

#include <commctrl.h>

#include <vector>

HICON CButton::SetIcon(HICON icon) {
  return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw) {
  // The minimum is sent without repainting, so a requested redraw happens once, with both ends
  // set.
  SendMessage(TBM_SETRANGEMIN, FALSE, minimum);
  SendMessage(TBM_SETRANGEMAX, redraw, maximum);
}

int CSliderCtrl::GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
void CSliderCtrl::SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }
void CSliderCtrl::SetTicFreq(int frequency) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(frequency)); }

// Gives CB_ERR (-1) while nothing is selected.
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
// An index of -1 clears the selection, and the control then answers CB_ERR although nothing
// failed.
int CComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::AddString(const char* text) {
  return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

CString CComboBox::GetLBText(int index) const {
  const LRESULT length = SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
  // A bad index is answered with CB_ERR, which is negative and must not reach the size calculation
  // below. The reported length leaves out the terminator, hence the extra byte.
  if (length < 0) return CString();
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return CString(text.data());
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  if (m_hWnd) return FALSE;
  HWND window = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->m_hWnd : nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
  if (!window) return FALSE;
  // Marks the window as the wrapper's to destroy, unlike a control that belongs to a dialog.
  m_ownsWindow = true;
  return SubclassWindow(window);
}

void CToolTipCtrl::Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }

namespace {
TOOLINFOA ToolInfo(CWnd* window, UINT toolId, const char* text) {
  TOOLINFOA info{};
  // This size leaves out the structure's last member; older common controls libraries reject the
  // longer one.
  info.cbSize = TTTOOLINFOA_V2_SIZE;
  info.hwnd = window ? window->m_hWnd : nullptr;
  // The flags stay 0, so the control takes this as a plain number and not as a window handle.
  info.uId = toolId;
  // The member is not const because other messages write through it; the two sent from here only
  // read the text.
  info.lpszText = const_cast<char*>(text);
  return info;
}
}  // namespace

BOOL CToolTipCtrl::AddTool(CWnd* window, const char* text, const RECT* rect, UINT toolId) {
  TOOLINFOA info = ToolInfo(window, toolId, text);
  if (rect) info.rect = *rect;
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* window, UINT toolId) {
  TOOLINFOA info = ToolInfo(window, toolId, text);
  SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

int CToolTipCtrl::GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }

// Tools are added without TTF_SUBCLASS, so the tooltip learns of mouse movement over them from the
// messages passed here.
void CToolTipCtrl::RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
