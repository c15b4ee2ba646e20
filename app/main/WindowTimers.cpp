/*
 * Sends timer requests through one function pointer, which starts as ::SetTimer and never becomes
 * null.
 */
#include "WindowTimers.h"

namespace {
TimerSetter currentSetter = &::SetTimer;
}  // namespace

TimerSetter ReplaceTimerSetter(TimerSetter setter) {
  const TimerSetter previous = currentSetter;
  currentSetter = setter ? setter : &::SetTimer;
  // Handing this back to ReplaceTimerSetter restores the earlier state.
  return previous;
}

bool SetWindowTimer(HWND window, UINT_PTR id, UINT periodMs) {
  return currentSetter(window, id, periodMs, nullptr) != 0;
}
