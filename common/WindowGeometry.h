// Geometry on the game window.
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
