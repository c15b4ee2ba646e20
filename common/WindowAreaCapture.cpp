#include "WindowAreaCapture.h"

#include "CaptureHolder.h"

bool CaptureWindowArea(HWND window, CaptureHolder& holder) {
  RECT rect{};
  if (!::GetWindowRect(window, &rect)) {
    // Emptied so that a failed capture shows no stale picture.
    holder.Adopt(nullptr);
    return false;
  }
  // The window's right and bottom edges are exclusive; taken as inclusive
  // bounds they give the one pixel more that the readers rely on.
  return CopyScreenIntoHolder(holder, rect.left, rect.top, rect.right, rect.bottom);
}

bool CaptureWindowArea(HWND window, HBITMAP& slot) {
  CaptureHolder holder;
  holder.Adopt(slot);
  const bool copied = CaptureWindowArea(window, holder);
  slot = holder.Release();
  return copied;
}
