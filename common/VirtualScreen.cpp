/*
 * Reads screen positions and sizes from the system metrics at each call, keeping nothing.
 */
#include "VirtualScreen.h"

RECT VirtualScreenRect() {
  const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN), y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int w = ::GetSystemMetrics(SM_CXVIRTUALSCREEN), h = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (w <= 0 || h <= 0) {
    const SIZE primary = PrimaryScreenSize();
    return RECT{0, 0, primary.cx, primary.cy};
  }
  // The origin can be negative: x = -1920 with w = 3840 gives right = 1920.
  return RECT{x, y, x + w, y + h};
}

SIZE PrimaryScreenSize() {
  return SIZE{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}
