#include "WindowAreaCapture.h"

#include "ScreenCopy.h"

bool CaptureWindowArea(HWND window, HBITMAP& slot) {
  RECT rect{};
  const bool haveRect = ::GetWindowRect(window, &rect) != FALSE;
  if (!haveRect) {
    // Cleared so that a failed capture leaves no freed handle.
    if (slot) ::DeleteObject(slot);
    slot = nullptr;
    return false;
  }
  // The window's right and bottom edges are exclusive; taken as inclusive
  // bounds they give the one pixel more that the readers rely on.
  return CopyScreenIntoSlot(slot, rect.left, rect.top, rect.right, rect.bottom);
}
