#include "FloatCompare.h"

#include <cmath>

bool FloatEqual(float a, float b) {
  const float difference = std::fabs(a - b);
  return static_cast<double>(difference) < 0.01;
}

bool FloatGreater(float a, float b) { return !FloatEqual(a, b) && a > b; }

bool FloatGreaterOrEqual(float a, float b) { return FloatEqual(a, b) || a > b; }

bool FloatLess(float a, float b) { return !FloatEqual(a, b) && a < b; }

bool FloatLessOrEqual(float a, float b) { return FloatEqual(a, b) || a < b; }
