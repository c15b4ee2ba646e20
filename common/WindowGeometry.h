// Geometry on the game window, waits that keep the message loop alive, and the
// mouse-button test.
//
// Window-relative coordinates are pixel offsets from the top-left corner of
// the window rectangle (GetWindowRect: frame and title bar included), not of
// the client area. A window whose rectangle cannot be read (no longer valid)
// counts as an empty rectangle at (0, 0); PointInWindow and WindowOverlapsRect
// then answer false.
#pragma once

#include <windows.h>

// Centre of an inclusive rectangle:
// (left + (right - left + 1) / 2, top + (bottom - top + 1) / 2).
POINT RectCenter(int left, int top, int right, int bottom);

// The window's GetWindowRect, or an empty rectangle at (0, 0) when the window
// is gone: what the conversions below use for a window that no longer exists.
RECT WindowRectOf(HWND window);

// Follows GetParent up to the last window below the desktop. NULL gives NULL,
// the desktop window gives itself.
HWND GetTopAncestor(HWND window);

// (x, y) window-relative -> screen coordinates.
POINT WindowPointToScreen(HWND window, int x, int y);

// Window-relative -> screen coordinates in place, through the client area so
// that a mirrored layout is honoured.
void WindowToScreen(HWND window, POINT& point);

// Window-relative -> client coordinates in place.
void WindowPointToClient(HWND window, POINT& point);

// 0 <= x <= width and 0 <= y <= height of the window rectangle (the far edge
// counts as inside).
bool PointInWindow(HWND window, int x, int y);

RECT OffsetRectX(RECT rect, int d);  // d added to left and right
RECT OffsetRectY(RECT rect, int d);  // d added to top and bottom
RECT RectToOrigin(RECT rect);        // (0, 0, right - left, bottom - top)

// A rectangle given relative to the window, on the screen: each corner goes
// through the window's client coordinates, so mirrored layouts convert too.
RECT WindowRelativeRectToScreen(HWND window, int left, int top, int right, int bottom);

// True when window A's rectangle intersects (left, top, right, bottom) given
// window-relative to window B. Rectangles that only share an edge do not.
bool WindowOverlapsRect(HWND windowA, HWND windowB, int left, int top, int right, int bottom);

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

// Dispatches every message waiting for this thread. A quit message stops the
// pumping and is posted again for the thread's outer loop; the result is then
// false (true when the queue was emptied).
bool PumpMessages();

// Waits at least ms milliseconds, pumping messages between 1 ms sleeps, and
// returns the time that passed. Handlers of this thread, timers included, can
// run inside the wait. A wait of 0 pumps nothing. A quit message ends the wait
// early and stays posted for the outer loop.
unsigned WaitWithMessages(unsigned ms);

// Whether the logical left (button 0) or right (any other value) mouse button
// is held down right now, honouring swapped buttons.
bool IsMouseButtonDown(int button);
