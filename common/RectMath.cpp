/*
 * Does integer arithmetic on points and rectangles, mostly passed as separate coordinates. The
 * functions keep no state of their own; only the random point depends on something outside, the
 * runtime's rand() sequence, which nothing here seeds.
 */
#include "RectMath.h"

#include <cstdlib>

#include "PointMath.h"
#include "WindowGeometry.h"

POINT AddPoints(int x1, int y1, int x2, int y2) { return POINT{x1 + x2, y1 + y2}; }

POINT MakePoint(int x, int y) { return POINT{x, y}; }

// Halves the difference, not the sum, so large coordinates of one sign do not overflow: 10 and 15
// give 10 + 5 / 2 = 12.
POINT RectMidpoint(int left, int top, int right, int bottom) {
  return POINT{left + (right - left) / 2, top + (bottom - top) / 2};
}

int RectWidth(int left, int, int right, int) { return right - left + 1; }

int RectHeight(int, int top, int, int bottom) { return bottom - top + 1; }

RECT OffsetRectBy(RECT rect, int dx, int dy) { return OffsetRectY(OffsetRectX(rect, dx), dy); }

// A negative d shrinks the rectangle, and past half its size the edges cross: (0, 0, 4, 4) with d
// = -3 gives (3, 3, 1, 1).
RECT InflateRectBy(int d, int left, int top, int right, int bottom) {
  return RECT{left - d, top - d, right + d, bottom + d};
}

void InflateRectInPlace(RECT& rect, int d) {
  rect = InflateRectBy(d, rect.left, rect.top, rect.right, rect.bottom);
}

RECT RectAroundPoint(int d, int x, int y) { return RECT{x - d, y - d, x + d, y + d}; }

POINT RandomPointInRect(int left, int top, int right, int bottom) {
  // Both draws happen even when a side is empty, so each call moves the sequence on by two.
  const int first = std::rand();
  const int second = std::rand();
  // A side without width would divide by zero; it gives its start instead.
  const int width = right - left;
  const int height = bottom - top;
  return POINT{left + (width > 0 ? first % width : 0), top + (height > 0 ? second % height : 0)};
}

bool PointIsValue(POINT& point, int v, bool set) {
  if (set) point = POINT{v, v};
  return PointsEqual(point.x, point.y, v, v);
}

bool RectIsValue(RECT& rect, int v, bool set) {
  if (set) rect = RECT{v, v, v, v};
  return RectsEqual(rect.left, rect.top, rect.right, rect.bottom, v, v, v, v);
}

bool RectsEqual(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                int bottom2) {
  return left1 == left2 && top1 == top2 && right1 == right2 && bottom1 == bottom2;
}

float RectCentreDistance(RECT a, RECT b) {
  const POINT ca = RectCenter(a.left, a.top, a.right, a.bottom);
  const POINT cb = RectCenter(b.left, b.top, b.right, b.bottom);
  return PointDistance(ca.x, ca.y, cb.x, cb.y);
}
