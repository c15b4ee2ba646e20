// How big the main window is made at start: the client area the size of the
// skin on an ordinary screen, and fixed enlargements on high-DPI screens.
#pragma once

#include <windows.h>

// S is the screen's horizontal plus vertical logical pixels per inch (192 at
// 96 dpi). From this S on, the window is enlarged.
constexpr int kHighDpiThreshold = 194;
// On high-DPI screens the display moves here, with this size.
constexpr POINT kHighDpiDisplayOrigin = {8, 11};
constexpr SIZE kHighDpiDisplaySize = {220, 180};
// On ordinary screens the display sits where the template puts it with the
// template font's usual base units (6 x 13), which the skin is drawn for.
constexpr POINT kDisplayOrigin = {8, 11};
constexpr SIZE kDisplaySize = {212, 177};

struct DialogSizing {
  bool highDpi = false;
  // highDpi: the whole window's size; otherwise the client area's size.
  SIZE size = {0, 0};
};

// The height factor of the window at high DPI: 1.18, 1.21 or 1.39 by S.
double HighDpiHeightFactor(int dpiSum);
// The size the main window gets for S and the skin's size.
DialogSizing SizeForDpi(int dpiSum, SIZE skin);
