/*
 * Builds further conversions on the WindowGeometry functions, and tests or moves windows by
 * window-relative positions. The in-place rectangle conversions run both corners through the
 * matching point conversion, so the two forms stay in step. MoveWindowOffRect first brings both
 * rectangles to screen coordinates and compares them there.
 */
#include "WindowHelpers.h"

#include "WindowGeometry.h"

RECT WindowRectToScreen(HWND window, int left, int top, int right, int bottom) {
  const RECT rect = WindowRectOf(window);
  return RECT{left + rect.left, top + rect.top, right + rect.left, bottom + rect.top};
}

namespace {

// Both corners of rect through one point conversion, in place.
void ConvertCorners(HWND window, RECT& rect, void (*convert)(HWND, POINT&)) {
  POINT corner1{rect.left, rect.top};
  POINT corner2{rect.right, rect.bottom};
  convert(window, corner1);
  convert(window, corner2);
  rect = RECT{corner1.x, corner1.y, corner2.x, corner2.y};
}

}  // namespace

void ConvertWindowRectToClient(HWND window, RECT& rect) { ConvertCorners(window, rect, WindowPointToClient); }

POINT ScreenToWindowPoint(int x, int y, HWND window) {
  const RECT rect = WindowRectOf(window);
  return POINT{x - rect.left, y - rect.top};
}

// Undoes WindowPointToClient: out to the screen first, then minus the window's corner. With the
// window at (100, 50) and its client area at (108, 81), (2, -21) becomes (110, 60) and then (10,
// 10).
void ClientToWindowPoint(HWND window, POINT& point) {
  ::ClientToScreen(window, &point);
  const RECT rect = WindowRectOf(window);
  point.x -= rect.left;
  point.y -= rect.top;
}

void ClientToWindowRect(HWND window, RECT& rect) { ConvertCorners(window, rect, ClientToWindowPoint); }

bool IsWindowAtPoint(HWND window, int x, int y) {
  // WindowFromPoint returns a child window that lies on the point, so the answer for its parent is
  // then false.
  return ::WindowFromPoint(WindowPointToScreen(window, x, y)) == window;
}

bool MoveWindowOffRect(HWND window, HWND reference, int left, int top, int right, int bottom,
                       int side) {
  if (side < 0 || side > 3) return false;
  const RECT area = WindowRelativeRectToScreen(reference, left, top, right, bottom);
  const RECT own = WindowRectOf(window);
  RECT overlap{};
  ::IntersectRect(&overlap, &own, &area);
  if (overlap.left == 0 && overlap.top == 0 && overlap.right == 0 && overlap.bottom == 0) return false;

  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  int x = own.left;
  int y = own.top;
  switch (side) {
    // Right and bottom are exclusive, so the edges may touch: area.left 200 and width 80 give x =
    // 120, and the window ends at 200.
    case 0: x = area.left - width; break;
    case 1: y = area.top - height; break;
    case 2: x = area.right; break;
    default: y = area.bottom; break;
  }
  ::MoveWindow(window, x, y, width, height, TRUE);
  return true;
}
