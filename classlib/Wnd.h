// CWnd: a wrapper over one Win32 window, and the base of dialogs and controls.
//
// Routing: the wrapper subclasses its window (our window procedure in front of
// the original one) and hands every message to WindowProc. WindowProc first
// looks in the object's message map (commands, notifications and custom
// messages registered with MapCommand/MapNotify/MapMessage, usually in the
// constructor; a derived class's entry replaces its base's for the same key),
// then calls the virtual handler of the standard messages below. A handler
// that is not overridden gives the message to the original procedure
// (Default()), as if the wrapper were not there.
//
// Handlers may pump messages (waits inside a handler dispatch timers and
// clicks): the message being handled is kept per call, so a nested message to
// the same window does not disturb the outer one's Default().
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <utility>

#include "CString.h"

// <windowsx.h> has a two-argument macro of this name; the member wins.
#ifdef SubclassWindow
#undef SubclassWindow
#endif

// The whole text of any window (a title, a control's text); empty for none.
CString WindowTextOf(HWND window);

class CDC;

// The notification code of a command sent by an accelerator key.
constexpr UINT kAcceleratorCode = 1;
// Whether a WM_COMMAND is a command (menu item, accelerator, button click)
// rather than another notification of a control.
bool IsCommandMessage(WPARAM wParam, LPARAM lParam);

// A control of a dialog as GetDlgItem hands it out: a handle with the thin
// window functions. It converts to the handle, so platform calls take it
// as they are, and it answers the arrow as the class library's pointer does
// (GetDlgItem(id)->EnableWindow(FALSE)). For a missing control the handle is
// null and every call fails as the platform's would.
class CDlgItem {
 public:
  explicit CDlgItem(HWND window = nullptr) : m_hWnd(window) {}
  HWND m_hWnd;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }  // NOLINT: used where a handle is wanted
  CDlgItem* operator->() { return this; }
  const CDlgItem* operator->() const { return this; }

  BOOL ShowWindow(int show) const { return ::ShowWindow(m_hWnd, show); }
  BOOL EnableWindow(BOOL enable = TRUE) const { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) const {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
  }
  void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
  void SetWindowText(const char* text) const { ::SetWindowTextA(m_hWnd, text); }
  CString GetWindowText() const;
  void Invalidate(BOOL erase = TRUE) const { ::InvalidateRect(m_hWnd, nullptr, erase); }
  HWND SetFocus() const { return ::SetFocus(m_hWnd); }
  LRESULT SendMessage(UINT msg, WPARAM w = 0, LPARAM l = 0) const { return ::SendMessageA(m_hWnd, msg, w, l); }
};

class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }  // NOLINT: used where a handle is wanted

  // The wrapper attached to a window, or nullptr when it has none.
  static CWnd* FromHandlePermanent(HWND window);

  // Binding to an existing window: PreSubclassWindow runs first, then our
  // procedure is put in front of the window's own.
  BOOL SubclassWindow(HWND window);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // Lets go of the window. When someone subclassed it after us, their chain
  // stays intact: our procedure passes their messages on to the original.
  HWND UnsubclassWindow();
  virtual void PreSubclassWindow() {}
  // Called by a modal loop for the target window and its wrapped parents
  // before the message is dispatched; TRUE eats the message.
  virtual BOOL PreTranslateMessage(MSG* msg);

  // Thin window functions.
  CDlgItem GetDlgItem(int id) const { return CDlgItem(::GetDlgItem(m_hWnd, id)); }
  HWND GetParent() const { return ::GetParent(m_hWnd); }
  HWND GetOwner() const { return ::GetWindow(m_hWnd, GW_OWNER); }
  BOOL ShowWindow(int show) { return ::ShowWindow(m_hWnd, show); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
  void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
  void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
  void ScreenToClient(RECT* rect) const;
  void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
  }
  BOOL SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter, x, y, cx, cy, flags);
  }
  void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
  CString GetWindowText() const;
  void SetDlgItemText(int id, const char* text) { ::SetDlgItemTextA(m_hWnd, id, text); }
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse) { return ::SetTimer(m_hWnd, id, elapse, nullptr); }
  BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
  HICON SetIcon(HICON icon, BOOL big);
  HWND SetCapture() { return ::SetCapture(m_hWnd); }
  DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
  BOOL ModifyStyle(DWORD remove, DWORD add);
  LRESULT SendMessage(UINT msg, WPARAM w = 0, LPARAM l = 0) const { return ::SendMessageA(m_hWnd, msg, w, l); }
  BOOL PostMessage(UINT msg, WPARAM w = 0, LPARAM l = 0) const { return ::PostMessageA(m_hWnd, msg, w, l); }
  BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
  void SetFont(HFONT font, BOOL redraw = TRUE) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }
  BOOL DestroyWindow();

 protected:
  // The message map of this object.
  void MapCommand(UINT id, std::function<void()> handler);              // BN_CLICKED and menu commands
  void MapNotify(UINT id, UINT code, std::function<void()> handler);    // e.g. CBN_SELCHANGE
  void MapMessage(UINT msg, std::function<LRESULT(WPARAM, LPARAM)> handler);

  virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
  // Gives the message being handled to the window's original procedure.
  LRESULT Default();
  // WM_COMMAND: the map's entries; TRUE when one took the command.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // A parent hands WM_DRAWITEM of an owner-drawn control to the control's
  // wrapper; true when it drew the item.
  virtual bool ReflectDrawItem(DRAWITEMSTRUCT*) { return false; }
  // After the window is gone (WM_NCDESTROY) and the wrapper detached.
  virtual void PostNcDestroy() {}

  // Standard message handlers; the base versions do the default handling.
  virtual void OnPaint();
  virtual BOOL OnEraseBkgnd(CDC* dc);
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnSysCommand(UINT id, LPARAM lParam);
  virtual void OnClose();
  virtual void OnHScroll(UINT code, UINT pos, HWND scrollBar);
  virtual void OnMouseMove(UINT flags, POINT point);
  virtual void OnLButtonDown(UINT flags, POINT point);
  virtual void OnLButtonUp(UINT flags, POINT point);
  virtual BOOL OnSetCursor(HWND window, UINT hitTest, UINT message);
  virtual void OnCaptureChanged(HWND window);
  virtual void OnKillFocus(HWND newFocus);
  virtual HCURSOR OnQueryDragIcon();

  // A window this wrapper made itself (Create) and so destroys with itself.
  bool m_ownsWindow = false;

 private:
  struct Message {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  };
  static LRESULT CALLBACK RoutingWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  void AttachAndRoute(HWND window);
  void Detach();

  WNDPROC m_originalProc = nullptr;
  const Message* m_current = nullptr;
  std::map<UINT, std::function<void()>> m_commands;
  std::map<std::pair<UINT, UINT>, std::function<void()>> m_notifications;
  std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> m_messages;

  friend class CDialog;
};
