#include "MouseCoordinates.h"

#include "InputSeam.h"

namespace {

constexpr double kLastAbsoluteCoordinate = 65535.0;

}  // namespace

RECT VirtualScreenRect() {
  const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN), y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int w = ::GetSystemMetrics(SM_CXVIRTUALSCREEN), h = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (w <= 0 || h <= 0)
    return RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  return RECT{x, y, x + w, y + h};
}

SIZE PrimaryScreenSize() {
  return SIZE{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

bool NeedsVirtualDeskFlag(const RECT& virtualScreen, SIZE primaryScreen) {
  return virtualScreen.left != 0 || virtualScreen.top != 0 ||
         virtualScreen.right != primaryScreen.cx || virtualScreen.bottom != primaryScreen.cy;
}

int NormalisedMouseCoordinate(int pixel, int origin, int extent) {
  if (extent < 2) return 0;
  return static_cast<int>(kLastAbsoluteCoordinate / (extent - 1) * (pixel - origin));
}

INPUT AbsoluteMouseInput(POINT screenPoint, DWORD extraFlags, const RECT& virtualScreen,
                         SIZE primaryScreen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = NormalisedMouseCoordinate(screenPoint.x, virtualScreen.left,
                                          virtualScreen.right - virtualScreen.left);
  input.mi.dy = NormalisedMouseCoordinate(screenPoint.y, virtualScreen.top,
                                          virtualScreen.bottom - virtualScreen.top);
  input.mi.dwFlags = extraFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  if (NeedsVirtualDeskFlag(virtualScreen, primaryScreen)) input.mi.dwFlags |= MOUSEEVENTF_VIRTUALDESK;
  return input;
}

UINT MoveMouseTo(int x, int y) {
  INPUT input = AbsoluteMouseInput(POINT{x, y}, 0, VirtualScreenRect(), PrimaryScreenSize());
  return SendOneInput(input);
}
