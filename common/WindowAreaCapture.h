// The game window's screen area copied into a bitmap.
#pragma once

#include <windows.h>

class CaptureHolder;

// Copies the window's screen area into the holder, the window rectangle taken
// as inclusive bounds, so the bitmap is one pixel wider and taller than the
// window and its pixel (x, y) is the window-relative point (x, y). The
// bitmap is the holder's top-down 32-bit DIB section (CaptureHolder.h):
// while the window keeps its size the holder keeps the same bitmap and only
// its pixels are renewed, whoever asks; otherwise the bitmap it held is
// deleted and replaced. The holder holds nothing when nothing could be
// captured. RenewWindowCapture (ScreenCapture.h) is the call for
// WindowCapture. Returns whether the copy succeeded.
bool CaptureWindowArea(HWND window, CaptureHolder& holder);

// The same for a caller that takes one picture: the bitmap the slot held is
// deleted, and the slot receives a new bitmap, the caller's (NULL when
// nothing could be captured, never a deleted handle).
bool CaptureWindowArea(HWND window, HBITMAP& slot);
