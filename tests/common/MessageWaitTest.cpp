// Waiting while the thread's messages keep flowing.
#include <gtest/gtest.h>

#include "WindowGeometry.h"

namespace {

int timerCalls = 0;
void CALLBACK CountTimer(HWND, UINT, UINT_PTR, DWORD) { ++timerCalls; }

}  // namespace

TEST(MessageWait, TimersRunDuringTheWait) {
  timerCalls = 0;
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, CountTimer);
  ASSERT_NE(timer, 0u);
  const unsigned waited = WaitWithMessages(200);
  ::KillTimer(nullptr, timer);
  EXPECT_GE(waited, 200u);
  EXPECT_GT(timerCalls, 0);
}

TEST(MessageWait, ZeroWaitPumpsNothingAndPumpEmptiesTheQueue) {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  ASSERT_TRUE(::PostThreadMessageA(::GetCurrentThreadId(), WM_APP + 7, 0, 0));
  WaitWithMessages(0);
  EXPECT_TRUE(::PeekMessageA(&message, nullptr, WM_APP + 7, WM_APP + 7, PM_NOREMOVE));
  // A quit message is dispatched like any other, not left behind.
  ::PostQuitMessage(0);
  PumpMessages();
  EXPECT_FALSE(::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
}
