#include "MouseCoordinates.h"

#include "InputSeam.h"

namespace {

constexpr double kLastAbsoluteCoordinate = 65535.0;

}  // namespace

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
