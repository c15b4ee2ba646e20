// The zoom-reset chord goes through the same input seam as the mouse: a
// chord that did not get into the input stream is tried again, and its key-up
// events are sent even when a key-down was lost.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MouseInput.h"
#include "PlayControl.h"
#include "ScreenFlags.h"
#include "ScreenTestSupport.h"

using namespace screentest;

namespace {

std::vector<INPUT> sent;
bool blocked = false;

UINT WINAPI RecordKeys(UINT count, LPINPUT inputs, int) {
  for (UINT i = 0; i < count; ++i) sent.push_back(inputs[i]);
  return blocked ? 0 : count;
}

TEST(ZoomResetInput, ChordNotInsertedIsSentAgainAtTheNextCall) {
  ResetReaderState();
  Canvas canvas{900, 700};
  auto window = std::make_unique<ShownWindow>("Chrome_WidgetWin_1", "Game page", 0, 0, canvas.Image());
  ::SetForegroundWindow(window->Handle());
  Pump();
  const SendInputFunction previous = SetSendInputFunction(&RecordKeys);
  GameScreen screen;
  screen.LocateGame();  // arms the chord
  ASSERT_TRUE(ZoomResetPending);

  sent.clear();
  blocked = true;
  FakeTick += 3000;
  screen.LocateGame();
  ASSERT_EQ(sent.size(), 4u) << "all four events, the key-ups included";
  EXPECT_EQ(sent[3].type, static_cast<DWORD>(INPUT_KEYBOARD));
  EXPECT_EQ(sent[3].ki.wVk, VK_CONTROL);
  EXPECT_EQ(sent[3].ki.dwFlags, static_cast<DWORD>(KEYEVENTF_KEYUP));
  EXPECT_TRUE(ZoomResetPending) << "blocked input is not a zoom reset";

  sent.clear();
  blocked = false;
  screen.LocateGame();
  EXPECT_EQ(sent.size(), 4u);
  EXPECT_FALSE(ZoomResetPending);
  sent.clear();
  screen.LocateGame();
  EXPECT_TRUE(sent.empty()) << "sent once";

  SetSendInputFunction(previous);
  window.reset();
  ResetReaderState();
}

}  // namespace
