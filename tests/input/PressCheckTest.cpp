// The check before every press of a synthesised gesture: first as a table of
// desktops against the check itself, then on the records the gestures send
// when the game is taken away between two of their events.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FakeWindowQuery.h"
#include "MouseInput.h"
#include "PressCheck.h"
#include "RecordedInput.h"
#include "TestWindow.h"

namespace {

HWND FakeGame() { return reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7000)); }

const RECT kGameRect{100, 80, 500, 380};
const POINT kInside{300, 200};

TEST(PressCheck, RefusesEveryPressThatWouldNotLandOnTheGameAsItIsNow) {
  struct Case {
    const char* name;
    std::function<void(FakeDesktop&)> change;
    POINT point;
    PressRefusal expected;
  };
  const Case cases[] = {
      {"game in front, point inside", [](FakeDesktop&) {}, kInside, PressRefusal::kNone},
      {"its own page under the point", [](FakeDesktop& d) { d.underPoint = d.gameChild; },
       kInside, PressRefusal::kNone},
      {"window gone", [](FakeDesktop& d) { d.exists = false; }, kInside, PressRefusal::kNoWindow},
      {"rectangle unreadable", [](FakeDesktop& d) { d.rectReadable = false; }, kInside,
       PressRefusal::kNoWindow},
      {"another window in front", [](FakeDesktop& d) { d.foreground = FakeOtherWindow(); },
       kInside, PressRefusal::kNotForeground},
      {"nothing in front", [](FakeDesktop& d) { d.foreground = nullptr; }, kInside,
       PressRefusal::kNotForeground},
      {"minimised", [](FakeDesktop& d) { d.minimised = true; }, kInside, PressRefusal::kMinimised},
      {"left of the rectangle", [](FakeDesktop&) {}, POINT{99, 200}, PressRefusal::kOutsideWindow},
      {"on the right edge (exclusive)", [](FakeDesktop&) {}, POINT{500, 200},
       PressRefusal::kOutsideWindow},
      {"on the bottom edge (exclusive)", [](FakeDesktop&) {}, POINT{300, 380},
       PressRefusal::kOutsideWindow},
      {"top-left corner", [](FakeDesktop&) {}, POINT{100, 80}, PressRefusal::kNone},
      {"inside the old rectangle, game moved away",
       [](FakeDesktop& d) { OffsetRect(&d.rect, 300, 0); }, POINT{150, 200},
       PressRefusal::kOutsideWindow},
      {"game resized smaller", [](FakeDesktop& d) { d.rect.right = 200; }, kInside,
       PressRefusal::kOutsideWindow},
      {"past the screen's edge", [](FakeDesktop& d) { d.screen.right = 250; }, kInside,
       PressRefusal::kOffScreen},
      {"another window over the point", [](FakeDesktop& d) { d.underPoint = FakeOtherWindow(); },
       kInside, PressRefusal::kCovered},
      {"no window under the point", [](FakeDesktop& d) { d.underPoint = nullptr; }, kInside,
       PressRefusal::kCovered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindowQuery fake(FakeGame(), kGameRect);
    c.change(fake.Desktop());
    EXPECT_EQ(CheckPress(FakeGame(), c.point, fake.Query()), c.expected);
  }
  FakeWindowQuery fake(FakeGame(), kGameRect);
  EXPECT_EQ(CheckPress(nullptr, kInside, fake.Query()), PressRefusal::kNoWindow);
}

// The real desktop: the program's own always-on-top window over part of a
// game in front. A press there would land on the program's own window, so
// it is refused like any other window's; beside it the press is made.
TEST(PressCheck, RefusesAPressThatWouldLandOnAWindowOfThisProgram) {
  TestWindow game(100, 80, 400, 300);
  SetWindowPos(game.Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  TestWindow ownWindow(350, 150, 200, 150);  // always on top, as the program's main window
  SetForegroundWindow(game.Handle());
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  const POINT beside{200, 200};
  const POINT underOwnWindow{400, 200};
  ASSERT_EQ(GetForegroundWindow(), game.Handle());
  ASSERT_EQ(WindowFromPoint(underOwnWindow), ownWindow.Handle());
  ASSERT_EQ(WindowFromPoint(beside), game.Handle());

  const WindowQuery& system = SystemWindowQuery();
  EXPECT_EQ(CheckPress(game.Handle(), beside, system), PressRefusal::kNone);
  EXPECT_EQ(CheckPress(game.Handle(), underOwnWindow, system), PressRefusal::kCovered);

  // The click the player would make there gives up before its press.
  RecordedInput input;
  EXPECT_FALSE(ClickInRect(game.Handle(), 300, 120, 306, 126, 0, true, 0, 0, 0));
  EXPECT_EQ(LastGestureOutcome(), GestureOutcome::kAbandoned);
  for (const INPUT& r : input.Records()) EXPECT_TRUE(IsMove(r));
  input.Clear();
  EXPECT_TRUE(ClickInRect(game.Handle(), 100, 120, 106, 126, 0, true, 0, 0, 0));
  EXPECT_EQ(LastGestureOutcome(), GestureOutcome::kDone);

  // With the program's window in front the game is not.
  SetForegroundWindow(ownWindow.Handle());
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  ASSERT_EQ(GetForegroundWindow(), ownWindow.Handle());
  EXPECT_EQ(CheckPress(game.Handle(), beside, system), PressRefusal::kNotForeground);
}

// A game played on by the gestures: a real window, so that its points convert
// to the screen, described to the check by the fake desktop.
class LostGameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shared = new TestWindow(100, 80, 400, 300); }
  static void TearDownTestSuite() {
    delete shared;
    shared = nullptr;
  }
  void SetUp() override { GetWindowRect(Handle(), &rect); }
  HWND Handle() const { return shared->Handle(); }

  std::vector<DWORD> Buttons() const {
    std::vector<DWORD> flags;
    for (const INPUT& r : input.Records())
      if (!IsMove(r)) flags.push_back(FlagsOf(r));
    return flags;
  }

  static TestWindow* shared;
  RECT rect{};
  RecordedInput input;
};
TestWindow* LostGameTest::shared = nullptr;

enum Gesture { kClick, kDoubleClick, kDrag };

void Raise(FakeDesktop& d) {
  d.foreground = FakeOtherWindow();
  d.underPoint = FakeOtherWindow();
}
void Minimise(FakeDesktop& d) { d.minimised = true; }
void Cover(FakeDesktop& d) { d.underPoint = FakeOtherWindow(); }
void Move(FakeDesktop& d) { OffsetRect(&d.rect, 0, 300); }
// Moved so little that the cursor's point is still on it: the drag's
// remaining points, worked out before the press, would now be off.
void Nudge(FakeDesktop& d) { OffsetRect(&d.rect, 10, 0); }

TEST_F(LostGameTest, GestureStopsBeforeThePressAndADragLetsGoAtOnce) {
  constexpr size_t kNever = 1000;
  const std::vector<DWORD> none{};
  const std::vector<DWORD> click{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  const std::vector<DWORD> doubleClick{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP,
                                       MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  struct Case {
    const char* name;
    Gesture gesture;
    size_t loseAfter;  // records sent before the game is lost
    void (*loss)(FakeDesktop&);
    std::vector<DWORD> buttons;
    size_t records;  // all records, the cursor's way back included
    bool played;
  };
  // click: move, down, up, restore; double: move, down, up, down, up,
  // restore; drag (4 steps): move, down, 3 moves, move to the end, up, restore.
  const Case cases[] = {
      {"click, game in front", kClick, kNever, Raise, click, 4, true},
      {"click, raised over before the press", kClick, 1, Raise, none, 2, false},
      {"click, minimised before the press", kClick, 1, Minimise, none, 2, false},
      {"double click, raised between the clicks", kDoubleClick, 3, Raise, click, 4, false},
      {"double click, minimised between the clicks", kDoubleClick, 3, Minimise, click, 4, false},
      {"double click, covered between the clicks", kDoubleClick, 3, Cover, click, 4, false},
      {"double click, moved between the clicks", kDoubleClick, 3, Move, click, 4, false},
      {"double click, game in front", kDoubleClick, kNever, Raise, doubleClick, 6, true},
      {"drag, game in front", kDrag, kNever, Raise, click, 8, true},
      {"drag, raised before the press", kDrag, 1, Raise, none, 2, false},
      {"drag, raised after two steps", kDrag, 4, Raise, click, 6, false},
      {"drag, minimised after two steps", kDrag, 4, Minimise, click, 6, false},
      {"drag, covered after two steps", kDrag, 4, Cover, click, 6, false},
      {"drag, moved after two steps", kDrag, 4, Move, click, 6, false},
      {"drag, nudged after two steps", kDrag, 4, Nudge, click, 6, false},
      {"drag, raised at the end point", kDrag, 6, Raise, click, 8, false},
  };
  SetCursorPos(700, 600);
  POINT cursor{};
  GetCursorPos(&cursor);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    FakeWindowQuery fake(Handle(), rect);
    fake.LoseGameAfter(c.loseAfter, [this] { return input.Records().size(); }, c.loss);
    bool result = false;
    switch (c.gesture) {
      case kClick:
        result = ClickInRect(Handle(), 50, 60, 56, 66, 0, true, 0, 0, 0);
        break;
      case kDoubleClick:
        result = DoubleClickInRect(Handle(), 50, 60, 56, 66, 0, true, 0, 0, 0);
        break;
      case kDrag:
        result = DragMouse(Handle(), 50, 60, 250, 200, 4, 0, true, 0, 0, 0, 0);
        break;
    }
    EXPECT_EQ(result, c.played);
    EXPECT_EQ(LastGestureOutcome(), c.played ? GestureOutcome::kDone : GestureOutcome::kAbandoned);
    EXPECT_EQ(Buttons(), c.buttons);
    ASSERT_EQ(input.Records().size(), c.records);
    // The cursor goes back in every case, and nothing follows the release
    // but that move.
    const INPUT& last = input.Records().back();
    ASSERT_TRUE(IsMove(last));
    EXPECT_EQ(last.mi.dx, RecordedInput::NormalX(cursor.x));
    EXPECT_EQ(last.mi.dy, RecordedInput::NormalY(cursor.y));
    if (!c.buttons.empty()) {
      const INPUT& release = input.Records()[input.Records().size() - 2];
      EXPECT_EQ(FlagsOf(release), static_cast<DWORD>(MOUSEEVENTF_LEFTUP));
    }
  }
}

TEST_F(LostGameTest, HoldLetGoEarlyTellsWhy) {
  // The game lost under the held button is not the user taking the mouse:
  // only the first means that the game is gone.
  const std::vector<DWORD> press{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  constexpr size_t kNever = 1000;
  constexpr size_t kAfterThePress = 2;  // the move to the point, the press
  struct Case {
    const char* name;
    POINT cursorOffset;  // from the held point, where the user leaves the cursor
    size_t loseAfter;
    GestureOutcome outcome;
  };
  const Case cases[] = {
      {"held to the end", {0, 0}, kNever, GestureOutcome::kDone},
      {"game raised over the held button", {0, 0}, kAfterThePress, GestureOutcome::kAbandoned},
      {"cursor taken away", {0, 6}, kNever, GestureOutcome::kCursorTaken},
  };
  const POINT point{rect.left + 50, rect.top + 60};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    SetCursorPos(point.x + c.cursorOffset.x, point.y + c.cursorOffset.y);
    FakeWindowQuery fake(Handle(), rect);
    fake.LoseGameAfter(c.loseAfter, [this] { return input.Records().size(); }, Raise);
    EXPECT_EQ(PressAndHold(Handle(), 50, 60, 0, 30, false, false, 0), c.outcome == GestureOutcome::kDone);
    EXPECT_EQ(LastGestureOutcome(), c.outcome);
    EXPECT_EQ(Buttons(), press);
  }
}

TEST_F(LostGameTest, UnusedPressesAndDragsAreCheckedToo) {
  struct Case {
    const char* name;
    std::function<bool(HWND)> gesture;
  };
  const Case cases[] = {
      {"press and hold", [](HWND w) { return PressAndHold(w, 50, 60, 0, 30, true, true, 0); }},
      {"click at a point", [](HWND w) { return ClickAtPoint(w, 50, 60, 0, true, 0, 0, 0); }},
      {"drag via", [](HWND w) { return DragMouseVia(w, 50, 60, 80, 90, 120, 130, 0, true, 0, 0, 0, 0); }},
      {"drag via two", [](HWND w) {
         return DragMouseVia2(w, 50, 60, 80, 90, 100, 110, 120, 130, 0, true, 0, 0, 0, 0);
       }},
      {"waypoint drag", [](HWND w) { return DragMouseWaypoints(w, 50, 60, 150, 160, 0, true, 0, 0, 0, 1, 0); }},
      {"rectangle to rectangle",
       [](HWND w) { return DragRectToRect(w, 50, 60, 56, 66, 150, 160, 156, 166, 0, true, 0, 0, 0, 0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    FakeWindowQuery fake(Handle(), rect);
    Raise(fake.Desktop());
    EXPECT_FALSE(c.gesture(Handle()));
    EXPECT_EQ(LastGestureOutcome(), GestureOutcome::kAbandoned);
    EXPECT_TRUE(Buttons().empty());
  }
}

}  // namespace
