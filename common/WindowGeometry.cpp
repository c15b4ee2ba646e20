/*
 * Converts points and rectangles between window-relative, client and screen coordinates, and tests
 * them against windows. The conversions read the window rectangle anew through WindowRectOf, so a
 * moved window needs no update here. The two tests call GetWindowRect themselves, because they
 * must tell a failed read from an empty rectangle.
 */
#include "WindowGeometry.h"

RECT WindowRectOf(HWND window) {
  RECT rect{};
  if (!::GetWindowRect(window, &rect)) rect = RECT{};
  return rect;
}

// With both edges included, 10 to 19 is ten pixels wide and gives 10 + 10 / 2 = 15.
POINT RectCenter(int left, int top, int right, int bottom) {
  return POINT{left + (right - left + 1) / 2, top + (bottom - top + 1) / 2};
}

HWND GetTopAncestor(HWND window) {
  if (!window) return nullptr;
  const HWND desktop = ::GetDesktopWindow();
  if (window == desktop) return window;
  // GetParent gives a popup's owner as well as a child's parent, so the climb passes through
  // owners too.
  for (HWND parent = ::GetParent(window); parent && parent != desktop; parent = ::GetParent(window))
    window = parent;
  return window;
}

POINT WindowPointToScreen(HWND window, int x, int y) {
  const RECT rect = WindowRectOf(window);
  return POINT{x + rect.left, y + rect.top};
}

void WindowToScreen(HWND window, POINT& point) {
  ::ClientToScreen(window, &point);
  const RECT rect = WindowRectOf(window);
  // With the window at (100, 50) and its client area at (108, 81), point (10, 10) is now (118,
  // 91); this corner becomes (-8, -31) and brings it to (110, 60).
  POINT corner{rect.left, rect.top};
  ::ScreenToClient(window, &corner);
  point.x += corner.x;
  point.y += corner.y;
}

void WindowPointToClient(HWND window, POINT& point) {
  const RECT rect = WindowRectOf(window);
  point.x += rect.left;
  point.y += rect.top;
  ::ScreenToClient(window, &point);
}

bool PointInWindow(HWND window, int x, int y) {
  RECT rect{};
  // An empty rectangle would still accept (0, 0), since 0 < 0 + 1.
  if (!::GetWindowRect(window, &rect)) return false;
  return x >= 0 && y >= 0 && x < rect.right - rect.left + 1 && y < rect.bottom - rect.top + 1;
}

RECT OffsetRectX(RECT rect, int d) {
  rect.left += d;
  rect.right += d;
  return rect;
}

RECT OffsetRectY(RECT rect, int d) {
  rect.top += d;
  rect.bottom += d;
  return rect;
}

RECT RectToOrigin(RECT rect) {
  rect = OffsetRectX(rect, -rect.left);
  return OffsetRectY(rect, -rect.top);
}

RECT WindowRelativeRectToScreen(HWND window, int left, int top, int right, int bottom) {
  POINT corner1{left, top};
  POINT corner2{right, bottom};
  WindowPointToClient(window, corner1);
  ::ClientToScreen(window, &corner1);
  WindowPointToClient(window, corner2);
  ::ClientToScreen(window, &corner2);
  return RECT{corner1.x, corner1.y, corner2.x, corner2.y};
}

bool WindowOverlapsRect(HWND windowA, HWND windowB, int left, int top, int right, int bottom) {
  RECT rectA{};
  RECT rectOfB{};
  if (!::GetWindowRect(windowA, &rectA) || !::GetWindowRect(windowB, &rectOfB)) return false;
  const RECT rectB = WindowRelativeRectToScreen(windowB, left, top, right, bottom);
  RECT overlap{};
  ::IntersectRect(&overlap, &rectA, &rectB);
  // IntersectRect zeroes the result when nothing is shared; a real overlap has right greater than
  // left, so its four values cannot all be zero.
  return overlap.left != 0 || overlap.top != 0 || overlap.right != 0 || overlap.bottom != 0;
}
