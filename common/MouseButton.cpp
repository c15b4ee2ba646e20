#include "MouseButton.h"

#include <windows.h>

bool IsMouseButtonDown(int button) {
  const bool swapped = ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
  // The key state reports the physical buttons; the caller asks for the
  // logical one.
  const bool left = (button == 0) != swapped;
  return (::GetAsyncKeyState(left ? VK_LBUTTON : VK_RBUTTON) & 0x8000) != 0;
}
