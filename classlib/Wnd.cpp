#include "Wnd.h"

#include <vector>

#include "DC.h"

namespace {
// The wrapper of a window is kept in a window property, so a window can
// always find its wrapper and nothing global has to be searched.
const char kWrapperProperty[] = "ClassLib.CWnd";
// The procedure our routing hands messages to after its wrapper let go of a
// window that someone else had subclassed after it: our routing procedure
// stays inside their chain, so it must keep passing messages on.
const char kForwardProperty[] = "ClassLib.Forward";

// Mouse coordinates are signed 16-bit values (negative left of or above the window).
POINT PointFrom(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}
}  // namespace

CWnd::~CWnd() {
  if (!m_hWnd) return;
  if (m_ownsWindow) {
    DestroyWindow();  // WM_NCDESTROY detaches
  }
  if (m_hWnd) Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
  if (!window) return nullptr;
  return static_cast<CWnd*>(::GetPropA(window, kWrapperProperty));
}

void CWnd::AttachAndRoute(HWND window) {
  m_hWnd = window;
  ::SetPropA(window, kWrapperProperty, this);
  m_originalProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::RoutingWndProc)));
  // Our routing left in front by an earlier wrapper (the later subclasser has
  // gone again): the real original is the one it was forwarding to.
  if (m_originalProc == &CWnd::RoutingWndProc)
    m_originalProc = reinterpret_cast<WNDPROC>(::GetPropA(window, kForwardProperty));
  ::RemovePropA(window, kForwardProperty);
}

void CWnd::Detach() {
  if (!m_hWnd) return;
  if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == &CWnd::RoutingWndProc) {
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_originalProc));
  } else {
    // Someone subclassed after us and calls our routing as their previous
    // procedure: it stays in their chain and passes messages on unchanged.
    ::SetPropA(m_hWnd, kForwardProperty, reinterpret_cast<HANDLE>(m_originalProc));
  }
  ::RemovePropA(m_hWnd, kWrapperProperty);
  m_hWnd = nullptr;
}

BOOL CWnd::SubclassWindow(HWND window) {
  if (!window || m_hWnd || FromHandlePermanent(window)) return FALSE;
  // Our routing still sits inside someone else's chain: a new wrapper in front
  // of that chain would be called again from inside it, for ever.
  if (::GetPropA(window, kForwardProperty) &&
      reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(window, GWLP_WNDPROC)) != &CWnd::RoutingWndProc)
    return FALSE;
  m_hWnd = window;
  PreSubclassWindow();
  AttachAndRoute(window);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
  HWND window = m_hWnd;
  Detach();
  return window;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

void CWnd::ScreenToClient(RECT* rect) const {
  POINT* corners = reinterpret_cast<POINT*>(rect);
  ::ScreenToClient(m_hWnd, &corners[0]);
  ::ScreenToClient(m_hWnd, &corners[1]);
}

CString WindowTextOf(HWND window) {
  const int length = ::GetWindowTextLengthA(window);
  if (length <= 0) return CString();
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  ::GetWindowTextA(window, text.data(), length + 1);
  return CString(text.data());
}

CString CWnd::GetWindowText() const { return WindowTextOf(m_hWnd); }

CString CDlgItem::GetWindowText() const { return WindowTextOf(m_hWnd); }

HICON CWnd::SetIcon(HICON icon, BOOL big) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
  const DWORD style = GetStyle();
  const DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
  return TRUE;
}

void CWnd::MapCommand(UINT id, std::function<void()> handler) { m_commands[id] = std::move(handler); }

void CWnd::MapNotify(UINT id, UINT code, std::function<void()> handler) {
  m_notifications[{id, code}] = std::move(handler);
}

void CWnd::MapMessage(UINT msg, std::function<LRESULT(WPARAM, LPARAM)> handler) {
  m_messages[msg] = std::move(handler);
}

LRESULT CALLBACK CWnd::RoutingWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = FromHandlePermanent(window);
  if (!wnd) {
    auto forward = reinterpret_cast<WNDPROC>(::GetPropA(window, kForwardProperty));
    if (msg == WM_NCDESTROY) ::RemovePropA(window, kForwardProperty);
    if (forward) return ::CallWindowProcA(forward, window, msg, wParam, lParam);
    return ::DefWindowProcA(window, msg, wParam, lParam);
  }

  const Message message{msg, wParam, lParam};
  const Message* outer = wnd->m_current;
  wnd->m_current = &message;
  LRESULT result;
  if (msg == WM_NCDESTROY) {
    result = wnd->Default();
    wnd->m_current = outer;
    wnd->Detach();
    wnd->PostNcDestroy();
    return result;
  }
  result = wnd->WindowProc(msg, wParam, lParam);
  wnd->m_current = outer;
  return result;
}

LRESULT CWnd::Default() {
  if (!m_current || !m_hWnd) return 0;
  if (!m_originalProc) return ::DefWindowProcA(m_hWnd, m_current->msg, m_current->wParam, m_current->lParam);
  return ::CallWindowProcA(m_originalProc, m_hWnd, m_current->msg, m_current->wParam, m_current->lParam);
}

bool IsCommandMessage(WPARAM wParam, LPARAM lParam) {
  const UINT code = HIWORD(wParam);
  if (code == BN_CLICKED) return true;  // a button's click or a menu item
  // Code 1 from a control is one of its notifications (CBN_SELCHANGE,
  // STN_DBLCLK, ...); only without a control is it an accelerator.
  return code == kAcceleratorCode && lParam == 0;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  // Notifications come from a control; without one, code 0 or 1 is a menu
  // item or an accelerator, whatever notification shares its number.
  if (lParam != 0) {
    auto notification = m_notifications.find({id, code});
    if (notification != m_notifications.end()) {
      notification->second();
      return TRUE;
    }
  }
  if (IsCommandMessage(wParam, lParam)) {
    auto command = m_commands.find(id);
    if (command != m_commands.end()) {
      command->second();
      return TRUE;
    }
  }
  return FALSE;
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  auto mapped = m_messages.find(msg);
  if (mapped != m_messages.end()) return mapped->second(wParam, lParam);

  switch (msg) {
    case WM_COMMAND:
      if (OnCommand(wParam, lParam)) return 0;
      break;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlType != ODT_MENU) {
        CWnd* control = FromHandlePermanent(item->hwndItem);
        if (control && control->ReflectDrawItem(item)) return TRUE;
      }
      break;
    }
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND: {
      CDC dc;
      dc.Attach(reinterpret_cast<HDC>(wParam));
      const BOOL erased = OnEraseBkgnd(&dc);
      dc.Detach();
      return erased;
    }
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case WM_SYSCOMMAND:
      OnSysCommand(static_cast<UINT>(wParam), lParam);
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_HSCROLL:
      OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(static_cast<UINT>(wParam), PointFrom(lParam));
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(static_cast<UINT>(wParam), PointFrom(lParam));
      return 0;
    case WM_LBUTTONUP:
      OnLButtonUp(static_cast<UINT>(wParam), PointFrom(lParam));
      return 0;
    case WM_SETCURSOR:
      return OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam), HIWORD(lParam));
    case WM_CAPTURECHANGED:
      OnCaptureChanged(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus(reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_QUERYDRAGICON:
      return reinterpret_cast<LRESULT>(OnQueryDragIcon());
    default:
      break;
  }
  return Default();
}

void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnHScroll(UINT, UINT, HWND) { Default(); }
void CWnd::OnMouseMove(UINT, POINT) { Default(); }
void CWnd::OnLButtonDown(UINT, POINT) { Default(); }
void CWnd::OnLButtonUp(UINT, POINT) { Default(); }
BOOL CWnd::OnSetCursor(HWND, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(HWND) { Default(); }
void CWnd::OnKillFocus(HWND) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
