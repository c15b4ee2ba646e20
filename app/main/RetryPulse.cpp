/*
 * Lets a timer-queue timer call Post on a pool thread, which only posts the stored message; timer_
 * doubles as the running flag.
 */
#include "RetryPulse.h"

bool RetryPulse::Start(HWND window, UINT message, DWORD periodMs) {
  if (timer_) return true;
  // Both fields are set before the timer exists, because its thread may read them at once.
  window_ = window;
  message_ = message;
  if (!::CreateTimerQueueTimer(&timer_, nullptr, &RetryPulse::Post, this, periodMs, periodMs,
                               WT_EXECUTEDEFAULT)) {
    timer_ = nullptr;
    return false;
  }
  return true;
}

// Must not be called from the callback itself, which it would wait for forever.
void RetryPulse::Stop() {
  if (!timer_) return;
  // Waits for a callback under way, so none can post after this returns.
  ::DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
  timer_ = nullptr;
}

void CALLBACK RetryPulse::Post(void* self, BOOLEAN) {
  const auto* pulse = static_cast<const RetryPulse*>(self);
  ::PostMessageA(pulse->window_, pulse->message_, 0, 0);
}
