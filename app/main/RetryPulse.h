// Posts a message to a window again and again, every period, until stopped,
// without a window timer: a thread-pool timer makes the posts. The main
// dialog uses it to try the window timers the platform refused, which a
// window timer of its own could not be trusted to do.
#pragma once

#include <windows.h>

class RetryPulse {
 public:
  RetryPulse() = default;
  ~RetryPulse() { Stop(); }
  RetryPulse(const RetryPulse&) = delete;
  RetryPulse& operator=(const RetryPulse&) = delete;

  // Starts posting message to window every periodMs; does nothing while it
  // runs already. False when the system could not make its timer.
  bool Start(HWND window, UINT message, DWORD periodMs);
  // No more posts from the moment it returns (a post being made meanwhile is
  // waited for); posts already queued stay queued.
  void Stop();
  bool Running() const { return timer_ != nullptr; }

 private:
  static void CALLBACK Post(void* self, BOOLEAN);

  HANDLE timer_ = nullptr;
  // Written only while no timer runs; the timer's thread only reads them.
  HWND window_ = nullptr;
  UINT message_ = 0;
};
