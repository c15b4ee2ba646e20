#include "LineMath.h"

#include <climits>
#include <cmath>

#include "FloatCompare.h"

namespace {

// Truncation toward zero; a value that is not finite or out of range (where
// the formulas have no guard) gives INT_MIN instead of undefined behaviour.
int Truncate(double value) {
  if (!std::isfinite(value) || value <= static_cast<double>(INT_MIN) - 1.0 ||
      value >= static_cast<double>(INT_MAX) + 1.0)
    return INT_MIN;
  return static_cast<int>(value);
}

float Slope(int x1, int y1, int x2, int y2) {
  return static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
}

}  // namespace

POINT InterpolatePoint(int x1, int y1, int x2, int y2, float t) {
  return POINT{x1 + Truncate(static_cast<float>(x2 - x1) * t),
               y1 + Truncate(static_cast<float>(y2 - y1) * t)};
}

POINT ExtendLine(int x1, int y1, int x2, int y2, int d) {
  const float dx = static_cast<float>(x2 - x1);
  const float dy = static_cast<float>(y2 - y1);
  const float length = std::sqrt(dx * dx + dy * dy);
  return POINT{Truncate(dx / length * (d + length) + x1), Truncate(dy / length * (d + length) + y1)};
}

float LineSlope(int x1, int y1, int x2, int y2) {
  if (x2 - x1 == 0) return 1.0f;
  return Slope(x1, y1, x2, y2);
}

float LineYAtX(int x1, int y1, int x2, int y2, int x) {
  const float m = Slope(x1, y1, x2, y2);
  return y1 - m * x1 + x * m;
}

float LineAngle(int x1, int y1, int x2, int y2) {
  if (FloatEqual(static_cast<float>(x2 - x1), 0.0f)) return 90.0f;
  return static_cast<float>(std::atan(Slope(x1, y1, x2, y2)) * 180.0 / 3.1415927);
}

float AngleDifference(int x1, int y1, int x2, int y2, float a) {
  return a - LineAngle(x1, y1, x2, y2);
}

float PointLineDistance(int x1, int y1, int x2, int y2, int px, int py) {
  if (x2 - x1 == 0) return static_cast<float>(std::abs(px - x1));
  const float m = Slope(x1, y1, x2, y2);
  return std::fabs(y1 - m * x1 + m * px - py) / std::sqrt(m * m + 1.0f);
}

POINT LineIntersection(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const float m1 = Slope(x1, y1, x2, y2);
  const float m2 = Slope(x3, y3, x4, y4);
  const float c1 = y1 - m1 * x1;
  const float x = (y3 - m2 * x3 - c1) / (m1 - m2);
  const float y = x * m1 + c1;
  return POINT{Truncate(x), Truncate(y)};
}

POINT RotatePoint(float cx, float cy, float angle, int x, int y) {
  const double radians = angle * 0.01745329;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const int dx = Truncate(x - cx);
  const int dy = Truncate(y - cy);
  return POINT{Truncate(dx * c - dy * s + cx), Truncate(dy * c + dx * s + cy)};
}
