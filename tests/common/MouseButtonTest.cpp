// The mouse-button test asks for the logical button: with swapped buttons the
// physical left button is the logical right one.
#include <gtest/gtest.h>

#include "BandedTestWindow.h"
#include "MessageWait.h"
#include "MouseButton.h"

namespace {

void SendButton(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  ASSERT_EQ(::SendInput(1, &input, sizeof(input)), 1u);
  WaitWithMessages(30);
}

// Restores the button order however the test ends.
class SwapRestorer {
 public:
  SwapRestorer() : wasSwapped_(::GetSystemMetrics(SM_SWAPBUTTON) != 0) {}
  ~SwapRestorer() { ::SwapMouseButton(wasSwapped_); }

 private:
  BOOL wasSwapped_;
};

}  // namespace

TEST(MouseButton, LogicalButtonsHonourSwapping) {
  SwapRestorer restore;
  // The clicks land on a window of ours.
  TestWindow target(0, 0, 20, 20, {RGB(4, 4, 4)});
  ::SetCursorPos(5, 5);
  struct Case {
    BOOL swap;
    DWORD down, up;
    bool logicalLeft, logicalRight;
  };
  // SendInput reports physical buttons; the system swaps them afterwards.
  const Case cases[] = {
      {FALSE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, true, false},
      {FALSE, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, false, true},
      {TRUE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, false, true},
      {TRUE, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, true, false},
  };
  for (const Case& c : cases) {
    ::SwapMouseButton(c.swap);
    ASSERT_EQ(::GetSystemMetrics(SM_SWAPBUTTON) != 0, c.swap != FALSE);
    EXPECT_FALSE(IsMouseButtonDown(0));
    EXPECT_FALSE(IsMouseButtonDown(1));
    SendButton(c.down);
    EXPECT_EQ(IsMouseButtonDown(0), c.logicalLeft) << "swap " << c.swap << " down " << c.down;
    EXPECT_EQ(IsMouseButtonDown(7), c.logicalRight) << "swap " << c.swap << " down " << c.down;
    SendButton(c.up);
    EXPECT_FALSE(IsMouseButtonDown(0));
    EXPECT_FALSE(IsMouseButtonDown(1));
  }
}
