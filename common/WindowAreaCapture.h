// The game window's screen area copied into a bitmap slot.
#pragma once

#include <windows.h>

// Copies the window's screen area into slot, the window rectangle taken as
// inclusive bounds, so the bitmap is one pixel wider and taller than the
// window and its pixel (x, y) is the window-relative point (x, y). The bitmap
// is a top-down 32-bit DIB section (ScreenCopy.h): while the window keeps its
// size the slot keeps the same bitmap and only its pixels are renewed;
// otherwise the bitmap the slot held is deleted and replaced. The slot ends
// up NULL when nothing could be captured, never holding a deleted handle.
// RenewWindowCapture (ScreenCapture.h) is the call for WindowCapture. Returns
// whether the copy succeeded.
bool CaptureWindowArea(HWND window, HBITMAP& slot);
