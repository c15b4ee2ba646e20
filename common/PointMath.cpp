/*
 * Stateless integer point helpers: an equality test, a distance and a bounds check.
 */
#include "PointMath.h"

#include <cmath>
#include <cstdint>

bool PointsEqual(int x1, int y1, int x2, int y2) { return x1 == x2 && y1 == y2; }

float PointDistance(int x1, int y1, int x2, int y2) {
  // Formed in 64 bits so that far-apart points cannot overflow the sum.
  const int64_t dx = static_cast<int64_t>(x2) - x1;
  const int64_t dy = static_cast<int64_t>(y2) - y1;
  // Rounded to float before the root, so long distances are approximate; (0, 0) to (3, 4) sums to
  // 25 and gives 5.
  const float sum = static_cast<float>(dx * dx + dy * dy);
  return static_cast<float>(std::sqrt(static_cast<double>(sum)));
}

bool PointInRect(int left, int top, int right, int bottom, int x, int y) {
  return left <= x && x <= right && top <= y && y <= bottom;
}
