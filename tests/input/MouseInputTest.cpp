// Synthesised mouse input, checked on the records handed to SendInput and, in
// the last group, on the messages a real window receives.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "MouseInput.h"
#include "RecordedInput.h"
#include "TestWindow.h"

namespace {

constexpr int kLeft = 100;
constexpr int kTop = 80;

struct Flags {
  DWORD down;
  DWORD up;
};
constexpr Flags kLeftButton{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
constexpr Flags kRightButton{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
constexpr Flags kMiddleButton{MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};

// Swaps the buttons for one test and puts them back afterwards.
class SwappedButtons {
 public:
  SwappedButtons() { was_ = SwapMouseButton(TRUE) != FALSE; }
  ~SwappedButtons() { SwapMouseButton(was_ ? TRUE : FALSE); }
  static bool Active() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

 private:
  bool was_ = false;
};

// One window for the whole group: destroying a window costs Wine about two
// seconds.
class MouseInputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shared = new TestWindow(kLeft, kTop, 400, 300); }
  static void TearDownTestSuite() {
    delete shared;
    shared = nullptr;
  }

  HWND Handle() const { return shared->Handle(); }
  const std::vector<INPUT>& Records() const { return input.Records(); }

  static void ExpectMoveTo(const INPUT& record, int screenX, int screenY) {
    EXPECT_EQ(record.type, static_cast<DWORD>(INPUT_MOUSE));
    EXPECT_EQ(record.mi.dwFlags, kAbsoluteMove);
    EXPECT_EQ(record.mi.dx, RecordedInput::NormalX(screenX)) << "screen x " << screenX;
    EXPECT_EQ(record.mi.dy, RecordedInput::NormalY(screenY)) << "screen y " << screenY;
    EXPECT_EQ(record.mi.mouseData, 0u);
    EXPECT_EQ(record.mi.time, 0u);
    EXPECT_EQ(record.mi.dwExtraInfo, 0u);
  }
  // A button event where the cursor happens to be: only the bare button
  // functions send one.
  static void ExpectButton(const INPUT& record, DWORD flags) {
    EXPECT_EQ(record.type, static_cast<DWORD>(INPUT_MOUSE));
    EXPECT_EQ(record.mi.dwFlags, flags);
    EXPECT_EQ(record.mi.dx, 0);
    EXPECT_EQ(record.mi.dy, 0);
    EXPECT_EQ(record.mi.mouseData, 0u);
    EXPECT_EQ(record.mi.time, 0u);
    EXPECT_EQ(record.mi.dwExtraInfo, 0u);
  }
  // A button event in one record with the absolute move to its point: a
  // gesture's press lands on the point it checked, and its release where it
  // is meant to, wherever the window system has put the cursor meanwhile.
  static void ExpectButtonAt(const INPUT& record, DWORD flags, int screenX, int screenY) {
    EXPECT_EQ(record.type, static_cast<DWORD>(INPUT_MOUSE));
    EXPECT_EQ(record.mi.dwFlags, kAbsoluteMove | flags);
    EXPECT_EQ(record.mi.dx, RecordedInput::NormalX(screenX)) << "screen x " << screenX;
    EXPECT_EQ(record.mi.dy, RecordedInput::NormalY(screenY)) << "screen y " << screenY;
    EXPECT_EQ(record.mi.mouseData, 0u);
    EXPECT_EQ(record.mi.time, 0u);
    EXPECT_EQ(record.mi.dwExtraInfo, 0u);
  }
  // The button events of the records, the moves left out; every press must
  // land where the move before it went.
  std::vector<DWORD> Buttons() const {
    std::vector<DWORD> buttons;
    for (const INPUT& r : Records()) {
      if (!IsMove(r)) buttons.push_back(ButtonFlagsOf(r));
    }
    EXPECT_EQ(PressesOffTheirMove(Records()), std::vector<size_t>{}) << "a press off its checked point";
    return buttons;
  }
  static POINT Cursor() {
    POINT p{};
    GetCursorPos(&p);
    return p;
  }

  static TestWindow* shared;
  RecordedInput input;
};
TestWindow* MouseInputTest::shared = nullptr;

// ---------------------------------------------------------------- coordinates

TEST(MouseCoordinates, OneMonitorKeepsThePrimaryScreensValues) {
  struct Case {
    int pixel, extent, expected;
  };
  const Case cases[] = {
      {1919, 1920, 65535}, {1079, 1080, 65535}, {960, 1920, 32784}, {540, 1080, 32797},
      {0, 1920, 0},        {1279, 1280, 65535}, {1, 2, 65535},
      {5, 1, 0},  // a screen one pixel wide must not divide by zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalisedMouseCoordinate(c.pixel, 0, c.extent), c.expected)
        << c.pixel << " of " << c.extent;
  }
}

// The primary monitor is 1920 x 1080 at (0, 0); a second one lies beside or
// above it, so the virtual screen starts left of or above the primary's
// origin. Every point of every monitor must get the absolute value that,
// with the virtual-desk flag, means that point: 0 for the virtual screen's
// first pixel, 65535 for its last, and the linear map between, which read
// back lands on the point itself. On one monitor the record is the primary
// screen's own, flag and values alike.
TEST(MouseCoordinates, EveryMonitorOfTheVirtualDesktopIsAddressed) {
  struct Case {
    const char* name;
    RECT desk;  // the virtual screen
    POINT point;
    LONG dx, dy;
    DWORD move;  // the flags of the move
  };
  const SIZE primary{1920, 1080};
  const RECT one{0, 0, 1920, 1080};
  const RECT leftOf{-1280, 0, 1920, 1080};   // 1280 x 1024 left of the primary
  const RECT rightOf{0, 0, 3200, 1080};      // 1280 x 1024 right of it
  const RECT above{0, -1024, 1920, 1080};    // 1280 x 1024 above it
  const Case cases[] = {
      {"one monitor, last pixel", one, {1919, 1079}, 65535, 65535, kAbsoluteMove},
      {"one monitor, centre", one, {960, 540}, 32784, 32797, kAbsoluteMove},
      {"one monitor, origin", one, {0, 0}, 0, 0, kAbsoluteMove},
      {"left of: its first pixel", leftOf, {-1280, 0}, 0, 0, kVirtualDeskMove},
      {"left of: a point on it", leftOf, {-640, 1023}, 13111, 62133, kVirtualDeskMove},
      {"left of: its last column", leftOf, {-1, 500}, 26201, 30368, kVirtualDeskMove},
      {"left of: the primary's origin", leftOf, {0, 0}, 26222, 0, kVirtualDeskMove},
      {"left of: the primary's last pixel", leftOf, {1919, 1079}, 65535, 65535, kVirtualDeskMove},
      {"right of: the primary's last pixel", rightOf, {1919, 1079}, 39312, 65535, kVirtualDeskMove},
      {"right of: its first pixel", rightOf, {1920, 0}, 39333, 0, kVirtualDeskMove},
      {"right of: its last pixel", rightOf, {3199, 1023}, 65535, 62133, kVirtualDeskMove},
      {"above: its first pixel", above, {0, -1024}, 0, 0, kVirtualDeskMove},
      {"above: its last row", above, {1279, -1}, 43678, 31879, kVirtualDeskMove},
      {"above: the primary's origin", above, {0, 0}, 0, 31910, kVirtualDeskMove},
      {"above: the primary's centre", above, {960, 540}, 32784, 48738, kVirtualDeskMove},
      {"above: the primary's last pixel", above, {1919, 1079}, 65535, 65535, kVirtualDeskMove},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const INPUT move = AbsoluteMouseInput(c.point, 0, c.desk, primary);
    EXPECT_EQ(move.type, static_cast<DWORD>(INPUT_MOUSE));
    EXPECT_EQ(move.mi.dwFlags, c.move);
    EXPECT_EQ(move.mi.dx, c.dx);
    EXPECT_EQ(move.mi.dy, c.dy);
    // Read back as the flag means it: 0..65535 over the virtual screen's
    // first to last pixel.
    const double width = c.desk.right - c.desk.left - 1, height = c.desk.bottom - c.desk.top - 1;
    EXPECT_EQ(c.desk.left + std::lround(move.mi.dx * width / 65535.0), c.point.x);
    EXPECT_EQ(c.desk.top + std::lround(move.mi.dy * height / 65535.0), c.point.y);
    // A button event that carries its point keeps both.
    const INPUT release = AbsoluteMouseInput(c.point, MOUSEEVENTF_LEFTUP, c.desk, primary);
    EXPECT_EQ(release.mi.dwFlags, c.move | MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(release.mi.dx, c.dx);
    EXPECT_EQ(release.mi.dy, c.dy);
  }
}

TEST_F(MouseInputTest, MoveMouseToSendsOneAbsoluteMove) {
  EXPECT_EQ(MoveMouseTo(640, 512), 1u);
  ASSERT_EQ(Records().size(), 1u);
  ExpectMoveTo(Records()[0], 640, 512);
}

// --------------------------------------------------------------------- clicks

TEST_F(MouseInputTest, ClickSequencesPerButton) {
  struct Case {
    int button;
    bool doubleClick;
    Flags flags;
  };
  const Case cases[] = {
      {0, false, kLeftButton},  {1, false, kRightButton},  {2, false, kMiddleButton},
      {0, true, kLeftButton},   {1, true, kRightButton},   {2, true, kMiddleButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << " double " << c.doubleClick);
    input.Clear();
    const POINT before = Cursor();
    const bool ok = c.doubleClick ? DoubleClickInRect(Handle(), 50, 60, 51, 61, c.button, true, 20, 0, 8)
                                  : ClickInRect(Handle(), 50, 60, 51, 61, c.button, true, 20, 0, 8);
    EXPECT_TRUE(ok);
    const size_t presses = c.doubleClick ? 2 : 1;
    ASSERT_EQ(Records().size(), 2 + 2 * presses);
    ExpectMoveTo(Records()[0], kLeft + 50, kTop + 60);
    for (size_t p = 0; p < presses; ++p) {
      SCOPED_TRACE(testing::Message() << "press " << p);
      ExpectButtonAt(Records()[1 + 2 * p], c.flags.down, kLeft + 50, kTop + 60);
      ExpectButtonAt(Records()[2 + 2 * p], c.flags.up, kLeft + 50, kTop + 60);
    }
    ExpectMoveTo(Records().back(), before.x, before.y);  // the cursor goes back
  }
}

TEST_F(MouseInputTest, ClickWithoutRestoreEndsOnTheButtonUp) {
  EXPECT_TRUE(ClickInRect(Handle(), 50, 60, 51, 61, 0, false, 20, 0, 8));
  ASSERT_EQ(Records().size(), 3u);
  ExpectButtonAt(Records().back(), MOUSEEVENTF_LEFTUP, kLeft + 50, kTop + 60);
}

TEST_F(MouseInputTest, ClickPointLiesInRectangleWithoutItsFarEdges) {
  std::set<LONG> allowedX, allowedY, seenX, seenY;
  for (int x = 10; x < 16; ++x) allowedX.insert(RecordedInput::NormalX(kLeft + x));
  for (int y = 10; y < 16; ++y) allowedY.insert(RecordedInput::NormalY(kTop + y));
  srand(7);
  for (int i = 0; i < 300; ++i) {
    input.Clear();
    ASSERT_TRUE(ClickInRect(Handle(), 10, 10, 16, 16, 0, false, 0, 0, 0));
    ASSERT_FALSE(Records().empty());
    const INPUT& move = Records()[0];
    ASSERT_TRUE(allowedX.count(move.mi.dx)) << move.mi.dx;
    ASSERT_TRUE(allowedY.count(move.mi.dy)) << move.mi.dy;
    seenX.insert(move.mi.dx);
    seenY.insert(move.mi.dy);
  }
  EXPECT_EQ(seenX, allowedX);  // every column of the rectangle is reachable
  EXPECT_EQ(seenY, allowedY);
}

TEST_F(MouseInputTest, EmptyOrInvertedRectangleClicksAtItsCorner) {
  struct Case {
    int left, top, right, bottom, x, y;
  };
  const Case cases[] = {
      {0, 10, 0, 10, 0, 10},      // the default rectangle of an unused element
      {30, 40, 30, 90, 30, 40},   // no width
      {30, 40, 90, 40, 30, 40},   // no height
      {60, 70, 20, 30, 60, 70},   // inverted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top << "," << c.right << "," << c.bottom);
    input.Clear();
    EXPECT_TRUE(ClickInRect(Handle(), c.left, c.top, c.right, c.bottom, 0, false, 0, 0, 0));
    ASSERT_EQ(Records().size(), 3u);
    if (c.right <= c.left) {
      EXPECT_EQ(Records()[0].mi.dx, RecordedInput::NormalX(kLeft + c.x));
    }
    if (c.bottom <= c.top) {
      EXPECT_EQ(Records()[0].mi.dy, RecordedInput::NormalY(kTop + c.y));
    }
  }
  input.Clear();
  EXPECT_TRUE(DoubleClickInRect(Handle(), 0, 10, 0, 10, 0, false, 0, 0, 0));
  EXPECT_TRUE(MoveMouseInRect(Handle(), 0, 10, 0, 10, false, 0));
}

// ---------------------------------------------------------------------- drags

struct DragCase {
  const char* name;
  int startX, startY, endX, endY, steps, button;
  Flags flags;
};

TEST_F(MouseInputTest, DragVisitsEvenlySpacedPointsWithTheButtonDown) {
  const DragCase cases[] = {
      {"right, 15 steps", 200, 150, 350, 170, 15, 0, kLeftButton},
      {"left, 26 steps", 330, 150, 100, 190, 26, 0, kLeftButton},
      {"one step", 200, 150, 100, 50, 1, 0, kLeftButton},
      {"no steps", 200, 150, 100, 50, 0, 0, kLeftButton},
      {"right button", 200, 150, 350, 170, 3, 1, kRightButton},
      {"middle means right", 200, 150, 350, 170, 3, 2, kRightButton},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    const POINT before = Cursor();
    EXPECT_TRUE(DragMouse(Handle(), c.startX, c.startY, c.endX, c.endY, c.steps, c.button, true,
                          0, 20, 0, 0));
    const size_t between = c.steps > 1 ? c.steps - 1 : 0;
    ASSERT_EQ(Records().size(), between + 5);
    ExpectMoveTo(Records()[0], kLeft + c.startX, kTop + c.startY);
    ExpectButtonAt(Records()[1], c.flags.down, kLeft + c.startX, kTop + c.startY);
    const float f = 1.0f / static_cast<float>(c.steps);
    for (size_t i = 1; i <= between; ++i) {
      const float part = static_cast<float>(i) * f;
      const int x = kLeft + c.startX + static_cast<int>(static_cast<float>(c.endX - c.startX) * part);
      const int y = kTop + c.startY + static_cast<int>(static_cast<float>(c.endY - c.startY) * part);
      ExpectMoveTo(Records()[1 + i], x, y);
    }
    ExpectMoveTo(Records()[2 + between], kLeft + c.endX, kTop + c.endY);
    ExpectButtonAt(Records()[3 + between], c.flags.up, kLeft + c.endX, kTop + c.endY);
    ExpectMoveTo(Records()[4 + between], before.x, before.y);
  }
}

TEST_F(MouseInputTest, DragIntermediatePointsAreTheFractionsOfTheWay) {
  // 150 px right in 15 steps: every 10 px, never past the end.
  EXPECT_TRUE(DragMouse(Handle(), 0, 100, 150, 100, 15, 0, false, 0, 0, 0, 0));
  ASSERT_EQ(Records().size(), 18u);
  for (int i = 1; i <= 14; ++i) ExpectMoveTo(Records()[1 + i], kLeft + 10 * i, kTop + 100);
}

TEST_F(MouseInputTest, ViaAndWaypointDragsKeepTheirOrder) {
  EXPECT_TRUE(DragMouseVia(Handle(), 10, 20, 30, 40, 50, 60, 0, false, 0, 0, 0, 0));
  ASSERT_EQ(Records().size(), 5u);
  ExpectMoveTo(Records()[0], kLeft + 10, kTop + 20);
  ExpectButtonAt(Records()[1], MOUSEEVENTF_LEFTDOWN, kLeft + 10, kTop + 20);
  ExpectMoveTo(Records()[2], kLeft + 30, kTop + 40);
  ExpectMoveTo(Records()[3], kLeft + 50, kTop + 60);
  ExpectButtonAt(Records()[4], MOUSEEVENTF_LEFTUP, kLeft + 50, kTop + 60);

  input.Clear();
  EXPECT_TRUE(DragMouseWaypoints(Handle(), 100, 100, 40, 160, 0, false, 0, 0, 0, 1, 0));
  // dx = dy = 60 / 3 = 20, towards the end.
  ASSERT_EQ(Records().size(), 7u);
  ExpectMoveTo(Records()[0], kLeft + 100, kTop + 100);
  ExpectButtonAt(Records()[1], MOUSEEVENTF_LEFTDOWN, kLeft + 100, kTop + 100);
  ExpectMoveTo(Records()[2], kLeft + 80, kTop + 120);
  ExpectMoveTo(Records()[3], kLeft + 60, kTop + 140);
  ExpectMoveTo(Records()[4], kLeft + 41, kTop + 159);
  ExpectMoveTo(Records()[5], kLeft + 40, kTop + 160);
  ExpectButtonAt(Records()[6], MOUSEEVENTF_LEFTUP, kLeft + 40, kTop + 160);
}

TEST_F(MouseInputTest, PressAndHoldEndsEarlyWhenTheCursorWandersOff) {
  struct Case {
    const char* name;
    POINT cursor;  // where the real cursor stays during the press (screen)
    bool doubleClick;
    bool expected;
    GestureOutcome outcome;  // a hold given up must not read as done
  };
  const Case cases[] = {
      {"cursor on the point", {kLeft + 60, kTop + 70}, false, true, GestureOutcome::kDone},
      {"cursor 5 px off still counts", {kLeft + 65, kTop + 75}, false, true, GestureOutcome::kDone},
      {"cursor 6 px off aborts", {kLeft + 66, kTop + 70}, false, false, GestureOutcome::kCursorTaken},
      {"cursor 6 px above aborts", {kLeft + 60, kTop + 64}, false, false, GestureOutcome::kCursorTaken},
      {"double press", {kLeft + 60, kTop + 70}, true, true, GestureOutcome::kDone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    SetCursorPos(c.cursor.x, c.cursor.y);
    EXPECT_EQ(PressAndHold(Handle(), 60, 70, 0, 40, false, c.doubleClick, 0), c.expected);
    EXPECT_EQ(LastGestureOutcome(), c.outcome);
    const std::vector<DWORD> press{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    // The button always comes up again, also after an abort.
    std::vector<DWORD> expected = press;
    if (c.doubleClick) expected.insert(expected.end(), press.begin(), press.end());
    EXPECT_EQ(Buttons(), expected);
    ExpectMoveTo(Records()[0], kLeft + 60, kTop + 70);
    // Pressed on the held point, not where the user left the cursor.
    ExpectButtonAt(Records()[1], MOUSEEVENTF_LEFTDOWN, kLeft + 60, kTop + 70);
  }
}

// ------------------------------------------------------------- swapped buttons

TEST_F(MouseInputTest, SwappedButtonsPressThePhysicalButton) {
  SwappedButtons swapped;
  if (!SwappedButtons::Active()) GTEST_SKIP() << "this desktop cannot swap the buttons";
  struct Case {
    const char* name;
    bool drag;
    int button;
    Flags flags;
  };
  const Case cases[] = {
      {"click left", false, 0, kRightButton},   {"click right", false, 1, kLeftButton},
      {"click middle", false, 2, kMiddleButton}, {"drag left", true, 0, kRightButton},
      {"drag right", true, 1, kLeftButton},      {"drag 2", true, 2, kRightButton},
      {"drag 3", true, 3, kLeftButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    if (c.drag) {
      EXPECT_TRUE(DragMouse(Handle(), 10, 10, 20, 20, 1, c.button, false, 0, 0, 0, 0));
    } else {
      EXPECT_TRUE(ClickInRect(Handle(), 10, 10, 11, 11, c.button, false, 0, 0, 0));
    }
    EXPECT_EQ(Buttons(), (std::vector<DWORD>{c.flags.down, c.flags.up}));
  }
  input.Clear();
  EXPECT_TRUE(MouseButtonDown(0, 0, 0));
  EXPECT_TRUE(MouseButtonUp(0, 0, 0));
  ASSERT_EQ(Records().size(), 2u);
  ExpectButton(Records()[0], MOUSEEVENTF_RIGHTDOWN);
  ExpectButton(Records()[1], MOUSEEVENTF_RIGHTUP);
}

// -------------------------------------------------------------------- failures

TEST_F(MouseInputTest, NoWindowSendsNothing) {
  TestWindow doomed(kLeft, kTop, 50, 50);
  const HWND gone = doomed.Handle();
  doomed.Destroy();
  EXPECT_FALSE(ClickInRect(gone, 10, 10, 16, 16, 0, true, 0, 0, 0));
  EXPECT_FALSE(DoubleClickInRect(gone, 10, 10, 16, 16, 0, true, 0, 0, 0));
  EXPECT_FALSE(DragMouse(gone, 10, 10, 100, 100, 15, 0, true, 0, 0, 0, 0));
  EXPECT_FALSE(DragMouseVia(gone, 10, 10, 50, 50, 100, 100, 0, true, 0, 0, 0, 0));
  EXPECT_FALSE(MoveMouseToWindowPoint(gone, 10, 10, true, 0));
  EXPECT_FALSE(PressAndHold(gone, 10, 10, 0, 10, true, false, 0));
  EXPECT_TRUE(Records().empty());
}

TEST_F(MouseInputTest, EventsNotInsertedAreReportedAsFailure) {
  enum Gesture { kClick, kDoubleClick, kDrag };
  struct Case {
    const char* name;
    Gesture gesture;
    std::vector<size_t> failing;  // indexes of events that are not inserted
    bool failAll;
    bool expected;
  };
  // click: move, down, up, restore; double: move, down, up, down, up, restore;
  // drag (3 steps): move, down, move, move, move, up, restore.
  const Case cases[] = {
      {"click, all inserted", kClick, {}, false, true},
      {"click, input blocked", kClick, {}, true, false},
      {"click, button up lost", kClick, {2}, false, false},
      {"click, restore lost", kClick, {3}, false, false},
      {"double, all inserted", kDoubleClick, {}, false, true},
      {"double, second down lost", kDoubleClick, {3}, false, false},
      {"drag, all inserted", kDrag, {}, false, true},
      {"drag, input blocked", kDrag, {}, true, false},
      {"drag, a step lost", kDrag, {3}, false, false},
      {"drag, button up lost", kDrag, {5}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    input.FailEvents(c.failing);
    if (c.failAll) input.FailEverything();
    bool result = false;
    size_t expectedEvents = 0;
    switch (c.gesture) {
      case kClick:
        result = ClickInRect(Handle(), 10, 10, 16, 16, 0, true, 0, 0, 0);
        expectedEvents = 4;
        break;
      case kDoubleClick:
        result = DoubleClickInRect(Handle(), 10, 10, 16, 16, 0, true, 0, 0, 0);
        expectedEvents = 6;
        break;
      case kDrag:
        result = DragMouse(Handle(), 10, 10, 100, 100, 3, 0, true, 0, 0, 0, 0);
        expectedEvents = 7;
        break;
    }
    EXPECT_EQ(result, c.expected);
    // A lost event does not cut the gesture short: the button is still released.
    EXPECT_EQ(Records().size(), expectedEvents);
  }
  input.Clear();
  input.FailEverything();
  EXPECT_EQ(MoveMouseTo(5, 5), 0u);
  EXPECT_FALSE(MouseButtonDown(0, 0, 0));
  EXPECT_FALSE(MouseButtonUp(0, 0, 0));
  EXPECT_FALSE(MoveMouseToWindowPoint(Handle(), 5, 5, false, 0));
}

// ----------------------------------------------------------- real input, live

class LiveMouseInputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shared = new TestWindow(kLeft, kTop, 400, 300); }
  static void TearDownTestSuite() {
    delete shared;
    shared = nullptr;
  }
  void SetUp() override { shared->ClearReceived(); }
  static TestWindow* shared;
  TestWindow& window = *shared;
};
TestWindow* LiveMouseInputTest::shared = nullptr;

TEST_F(LiveMouseInputTest, ClickReachesTheWindowInsideTheRectangleAndCursorReturns) {
  SetCursorPos(900, 700);
  ASSERT_TRUE(ClickInRect(window.Handle(), 40, 50, 46, 56, 0, true, 20, 0, 8));
  window.PumpUntil(WM_LBUTTONUP);
  ASSERT_EQ(window.CountOf(WM_LBUTTONDOWN), 1u);
  ASSERT_EQ(window.CountOf(WM_LBUTTONUP), 1u);
  for (const auto& m : window.Received()) {
    // Normalised coordinates may land one pixel off.
    EXPECT_GE(m.client.x, 39);
    EXPECT_LE(m.client.x, 46);
    EXPECT_GE(m.client.y, 49);
    EXPECT_LE(m.client.y, 56);
  }
  POINT after{};
  GetCursorPos(&after);
  EXPECT_NEAR(after.x, 900, 1);
  EXPECT_NEAR(after.y, 700, 1);
}

TEST_F(LiveMouseInputTest, DoubleClickIsSeenAsADoubleClick) {
  ASSERT_TRUE(DoubleClickInRect(window.Handle(), 100, 100, 106, 106, 0, true, 20, 20, 8));
  window.PumpUntil(WM_LBUTTONUP, 2);
  EXPECT_EQ(window.CountOf(WM_LBUTTONDBLCLK), 1u);
}

TEST_F(LiveMouseInputTest, DragPressesAtTheStartAndReleasesAtTheEnd) {
  ASSERT_TRUE(DragMouse(window.Handle(), 50, 60, 250, 200, 15, 0, true, 0, 20, 0, 0));
  window.PumpUntil(WM_LBUTTONUP);
  ASSERT_EQ(window.CountOf(WM_LBUTTONDOWN), 1u);
  ASSERT_EQ(window.CountOf(WM_LBUTTONUP), 1u);
  const auto& received = window.Received();
  EXPECT_NEAR(received.front().client.x, 50, 1);
  EXPECT_NEAR(received.front().client.y, 60, 1);
  EXPECT_NEAR(received.back().client.x, 250, 1);
  EXPECT_NEAR(received.back().client.y, 200, 1);
}

// Hands every record on to the real input stream and, once a chosen number
// has gone, moves the cursor away as the window system does on its own when
// a window comes up under the pointer (it reports a move to where the X
// server last had it): the next press must still land on its own point.
class CursorTakenAfter {
 public:
  CursorTakenAfter(size_t records, POINT to) {
    after = records;
    target = to;
    sent = 0;
    previous_ = SetSendInputFunction(&Forward);
  }
  ~CursorTakenAfter() { SetSendInputFunction(previous_); }
  CursorTakenAfter(const CursorTakenAfter&) = delete;
  CursorTakenAfter& operator=(const CursorTakenAfter&) = delete;

 private:
  static UINT WINAPI Forward(UINT count, LPINPUT inputs, int size) {
    const UINT inserted = SendInput(count, inputs, size);
    sent += count;
    if (sent == after) SetCursorPos(target.x, target.y);
    return inserted;
  }
  static size_t after;
  static size_t sent;
  static POINT target;
  SendInputFunction previous_;
};
size_t CursorTakenAfter::after = 0;
size_t CursorTakenAfter::sent = 0;
POINT CursorTakenAfter::target{};

bool IsPressMessage(UINT message) { return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK; }

// Every press of every gesture lands on the point it checked, and every
// release where it is meant to (a click's press point, a drag's end), on the
// real window system: where the cursor already stands on the point (the
// window system then drops the move that rides along with the button, and
// must still deliver the button), and where the cursor was taken elsewhere on
// the same window before the button event.
TEST_F(LiveMouseInputTest, EveryButtonEventLandsOnItsPointWhereverTheCursorIs) {
  enum Gesture { kClick, kDoubleClick, kDrag, kHold };
  constexpr size_t kNever = 1000;
  // Each case presses 20 px right of the one before, so that no press is
  // read as the second click of the case before.
  constexpr POINT kFirstPress{60, 70};
  constexpr LONG kPressSpacing = 20;
  constexpr POINT kDragBy{100, 50};
  constexpr POINT kElsewhere{300, 250};  // on the window, far from every press
  struct Case {
    const char* name;
    Gesture gesture;
    size_t takenAfter;  // records sent before the cursor is taken
    size_t presses;
  };
  const Case cases[] = {
      {"click, cursor on the point", kClick, kNever, 1},
      {"click, cursor taken after the move", kClick, 1, 1},
      {"double click, cursor on the point", kDoubleClick, kNever, 2},
      {"double click, cursor taken after the move", kDoubleClick, 1, 2},
      {"double click, cursor taken between the clicks", kDoubleClick, 3, 2},
      {"drag, cursor on the start", kDrag, kNever, 1},
      {"drag, cursor taken after the move", kDrag, 1, 1},
      {"press and hold, cursor taken after the move", kHold, 1, 1},
      {"click, cursor taken while held", kClick, 2, 1},
      {"double click, cursor taken while the second is held", kDoubleClick, 4, 2},
      // move, down, three steps, the end: then the wait before the release
      {"drag, cursor taken before the release", kDrag, 6, 1},
  };
  const HWND handle = window.Handle();
  POINT press = kFirstPress;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    press.x += kPressSpacing;
    window.ClearReceived();
    CursorTakenAfter taken(c.takenAfter, POINT{kLeft + kElsewhere.x, kTop + kElsewhere.y});
    bool ok = false;
    switch (c.gesture) {
      case kClick: ok = ClickAtPoint(handle, press.x, press.y, 0, false, 0, 0, 8); break;
      case kDoubleClick: ok = DoubleClickAtPoint(handle, press.x, press.y, 0, false, 0, 20, 8); break;
      case kDrag:
        ok = DragMouse(handle, press.x, press.y, press.x + kDragBy.x, press.y + kDragBy.y, 4, 0, false, 0, 0,
                       0, 0);
        break;
      case kHold: ok = PressAndHold(handle, press.x, press.y, 0, 20, false, false, 0); break;
    }
    EXPECT_TRUE(ok);
    window.PumpUntil(WM_LBUTTONUP, c.presses);
    std::vector<POINT> presses;
    for (const auto& m : window.Received())
      if (IsPressMessage(m.message)) presses.push_back(m.client);
    ASSERT_EQ(presses.size(), c.presses);
    for (const POINT& at : presses) {
      // Normalised coordinates may land one pixel off.
      EXPECT_NEAR(at.x, press.x, 1) << "pressed at " << at.x << "," << at.y;
      EXPECT_NEAR(at.y, press.y, 1) << "pressed at " << at.x << "," << at.y;
    }
    const POINT release = c.gesture == kDrag ? POINT{press.x + kDragBy.x, press.y + kDragBy.y} : press;
    EXPECT_EQ(window.CountOf(WM_LBUTTONUP), c.presses);
    for (const auto& m : window.Received()) {
      if (m.message != WM_LBUTTONUP) continue;
      EXPECT_NEAR(m.client.x, release.x, 1) << "let go at " << m.client.x << "," << m.client.y;
      EXPECT_NEAR(m.client.y, release.y, 1) << "let go at " << m.client.x << "," << m.client.y;
    }
    if (c.gesture == kDoubleClick) EXPECT_EQ(window.CountOf(WM_LBUTTONDBLCLK), 1u);
  }
}

}  // namespace
