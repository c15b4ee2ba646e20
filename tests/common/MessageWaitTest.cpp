// Waiting while the thread's messages keep flowing.
#include <gtest/gtest.h>
#include <windows.h>

#include "MessageWait.h"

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
}

// The program must be able to quit in the middle of a move: a quit message
// that arrives during a wait ends the wait and is still there for the
// thread's outer loop, with its exit code.
TEST(MessageWait, QuitEndsTheWaitAndStaysForTheOuterLoop) {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  ::PostQuitMessage(42);
  EXPECT_FALSE(PumpMessages());
  ASSERT_TRUE(::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 42u);

  ::PostQuitMessage(7);
  const unsigned waited = WaitWithMessages(5000);
  EXPECT_LT(waited, 5000u);
  ASSERT_TRUE(::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 7u);
  EXPECT_TRUE(PumpMessages());
}
