// Further conversions between window-relative, client and screen coordinates,
// and moving a window out of the way. Nothing in the program calls these; they
// complete the helper library.
#pragma once

#include <windows.h>

// The window-relative rectangle in screen coordinates.
RECT WindowRectToScreen(HWND window, int left, int top, int right, int bottom);

// Both corners window-relative -> client coordinates, in place.
void ConvertWindowRectToClient(HWND window, RECT& rect);

// Screen -> window-relative.
POINT ScreenToWindowPoint(int x, int y, HWND window);

// Client -> window-relative, in place (one point, or both corners).
void ClientToWindowPoint(HWND window, POINT& point);
void ClientToWindowRect(HWND window, RECT& rect);

// Whether WindowFromPoint at the window-relative point (x, y) is the window.
bool IsWindowAtPoint(HWND window, int x, int y);

// When (left, top, right, bottom), window-relative to reference, intersects
// the window, moves the window (same size) beside it: side 0 to its left,
// 1 above, 2 to its right, 3 below; true. Otherwise, or for another side,
// nothing moves and the result is false.
bool MoveWindowOffRect(HWND window, HWND reference, int left, int top, int right, int bottom,
                       int side);
