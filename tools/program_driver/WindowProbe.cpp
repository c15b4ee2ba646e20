/*
 * Reads position, state and text of windows and their controls by handle, and drives them by
 * posted messages. A call that fails gives zeros, an empty string or false instead of an error, so
 * a missing control looks like a disabled, hidden or empty one.
 */
#include "WindowProbe.h"

Size WindowSize(HWND window) {
  RECT r{};
  if (!GetWindowRect(window, &r)) return {};
  return {r.right - r.left, r.bottom - r.top};
}

Size ClientSize(HWND window) {
  RECT r{};
  if (!GetClientRect(window, &r)) return {};
  return {r.right - r.left, r.bottom - r.top};
}

POINT ClientOrigin(HWND window) {
  POINT p{0, 0};
  ClientToScreen(window, &p);
  return p;
}

RECT ControlScreenRect(HWND dialog, int controlId) {
  RECT r{};
  const HWND control = GetDlgItem(dialog, controlId);
  if (control) GetWindowRect(control, &r);
  return r;
}

bool IsControlEnabled(HWND dialog, int controlId) {
  const HWND control = GetDlgItem(dialog, controlId);
  return control && IsWindowEnabled(control);
}

std::string ControlText(HWND dialog, int controlId) {
  const HWND control = GetDlgItem(dialog, controlId);
  char text[256] = {};
  // For a window of another process this reads the stored caption without sending a message, so a
  // busy target cannot block it; text past 255 characters is cut.
  if (control) GetWindowTextA(control, text, sizeof text);
  return text;
}

bool IsControlVisible(HWND dialog, int controlId) {
  const HWND control = GetDlgItem(dialog, controlId);
  return control && IsWindowVisible(control);
}

bool IsTopmost(HWND window) {
  return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

POINT CursorPosition() {
  POINT p{};
  GetCursorPos(&p);
  return p;
}

bool PostCommand(HWND dialog, int controlId) {
  const HWND control = GetDlgItem(dialog, controlId);
  return PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
                      reinterpret_cast<LPARAM>(control)) != FALSE;
}

bool PostTimer(HWND window, UINT_PTR timerId) {
  return PostMessageA(window, WM_TIMER, timerId, 0) != FALSE;
}

bool MoveWindowTo(HWND window, int x, int y, unsigned timeoutMs) {
  if (!SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS))
    return false;
  // Success above means no more than that the request was queued, so the window's real corner is
  // polled.
  return WaitUntil(
      [window, x, y] {
        RECT r{};
        return GetWindowRect(window, &r) && r.left == x && r.top == y;
      },
      timeoutMs);
}
