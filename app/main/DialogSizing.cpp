/*
 * Picks the window size from the summed DPI: the skin's own size below the threshold, an enlarged
 * one from there on.
 */
#include "DialogSizing.h"

namespace {
constexpr double kWidthFactor = 1.03;
constexpr int kMediumDpiFrom = 242;
constexpr int kLargeDpiFrom = 290;
}  // namespace

double HighDpiHeightFactor(int dpiSum) {
  // Largest threshold first: tested the other way round, 300 would already stop at 1.21.
  if (dpiSum >= kLargeDpiFrom) return 1.39;
  if (dpiSum >= kMediumDpiFrom) return 1.21;
  return 1.18;
}

DialogSizing SizeForDpi(int dpiSum, SIZE skin) {
  DialogSizing sizing;
  if (dpiSum < kHighDpiThreshold) {
    sizing.size = skin;
    return sizing;
  }
  sizing.highDpi = true;
  // Fractions dropped, as the window sizes are whole pixels.
  sizing.size.cx = static_cast<LONG>(skin.cx * kWidthFactor);
  sizing.size.cy = static_cast<LONG>(skin.cy * HighDpiHeightFactor(dpiSum));
  return sizing;
}
