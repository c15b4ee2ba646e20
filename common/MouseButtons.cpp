#include "MouseButtons.h"

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kMiddle = 2;

}  // namespace

int PhysicalButton(int button) {
  if (button == kMiddle || GetSystemMetrics(SM_SWAPBUTTON) == 0) return button;
  return button == kLeft ? kRight : kLeft;
}

ButtonEvents ClickEvents(int physicalButton) {
  if (physicalButton == kLeft) return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  if (physicalButton == kMiddle) return {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
  return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
}

ButtonEvents PressEvents(int physicalButton) {
  if (physicalButton == kLeft) return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
}
