// The check before every press of a synthesised gesture: first as a table of
// desktops against the check itself, then on the records the gestures send
// when the game is taken away between two of their events.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FakeMonitors.h"
#include "FakeWindowQuery.h"
#include "MouseInput.h"
#include "PressCheck.h"
#include "RecordedInput.h"
#include "ReleasePoint.h"
#include "TestWindow.h"
#include "WindowGeometry.h"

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
      // A window that has come up over the game while the hit test still
      // names the game at the point.
      {"a window above the game over the point, the hit test naming the game",
       [](FakeDesktop& d) { d.above = RECT{250, 150, 350, 250}; }, kInside, PressRefusal::kCovered},
      {"a window above the game beside the point", [](FakeDesktop& d) { d.above = RECT{310, 150, 350, 250}; },
       kInside, PressRefusal::kNone},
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
    // A button event may carry its own point.
    for (const INPUT& r : input.Records())
      if (!IsMove(r)) flags.push_back(ButtonFlagsOf(r));
    // Every press lands on the point its check looked at.
    EXPECT_EQ(PressesOffTheirMove(input.Records()), std::vector<size_t>{}) << "a press off its checked point";
    return flags;
  }

  static TestWindow* shared;
  RECT rect{};
  RecordedInput input;
  // The one monitor of the fake desktop.
  FakeMonitors monitors{{RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}}};
};
TestWindow* LostGameTest::shared = nullptr;

enum Gesture { kClick, kDoubleClick, kDrag };

void Raise(FakeDesktop& d) {
  d.foreground = FakeOtherWindow();
  d.underPoint = FakeOtherWindow();
}
void Minimise(FakeDesktop& d) { d.minimised = true; }
void Cover(FakeDesktop& d) { d.underPoint = FakeOtherWindow(); }
// A window above the game over all of it, that the hit test does not name.
void CoverAbove(FakeDesktop& d) { d.above = d.rect; }
void Gone(FakeDesktop& d) { d.exists = false; }
constexpr LONG kMovedBy = 300;
void Move(FakeDesktop& d) { OffsetRect(&d.rect, 0, kMovedBy); }
// Moved so little that the cursor's point is still on it: the drag's
// remaining points, worked out before the press, would now be off.
constexpr LONG kNudgedBy = 10;
void Nudge(FakeDesktop& d) { OffsetRect(&d.rect, kNudgedBy, 0); }
// Moved so far that the drag's start would lie past the screen's edge.
void MoveOffScreen(FakeDesktop& d) { OffsetRect(&d.rect, 0, d.screen.bottom); }
// Another size, the top-left corner kept: the start, followed by that
// corner, would seem to be where it was.
void Grow(FakeDesktop& d) {
  d.rect.right += 100;
  d.rect.bottom += 50;
}

// Where a gesture lets go of the button.
enum class Release {
  kNone,          // never pressed
  kInPlace,       // where it was pressed, nothing moved in between
  kAtEnd,         // a drag played to its end
  kAtStart,       // back where it was pressed, on the unmoved window
  kAtMovedStart,  // back where it was pressed on the window as it was moved (Move)
  kAtNudgedStart, // the same after Nudge
  kOffThePage,    // its start gone: on the screen, off the window as it is now
};

// Where every gesture of the table below presses; the drag goes on to
// (250, 200) in four steps.
constexpr POINT kPress{50, 60};
constexpr POINT kDragEnd{250, 200};

TEST_F(LostGameTest, GestureStopsBeforeThePressAndADragGivenUpPutsTheCardBack) {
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
    Release release;
  };
  // click: move, down, up, restore; double: move, down, up, down, up,
  // restore; drag (4 steps): move, down, 3 moves, move to the end, up,
  // restore; a drag given up, or a click whose window moved while it was
  // held: the moves made, the up carrying the point it goes back to, restore.
  const Case cases[] = {
      {"click, game in front", kClick, kNever, Raise, click, 4, Release::kInPlace},
      {"click, raised over before the press", kClick, 1, Raise, none, 2, Release::kNone},
      {"click, minimised before the press", kClick, 1, Minimise, none, 2, Release::kNone},
      {"click, raised as it was pressed", kClick, 2, Raise, click, 4, Release::kInPlace},
      {"click, nudged while held", kClick, 2, Nudge, click, 4, Release::kAtNudgedStart},
      {"double click, nudged while the first was held", kDoubleClick, 2, Nudge, click, 4,
       Release::kAtNudgedStart},
      {"double click, raised between the clicks", kDoubleClick, 3, Raise, click, 4, Release::kInPlace},
      {"double click, minimised between the clicks", kDoubleClick, 3, Minimise, click, 4,
       Release::kInPlace},
      {"double click, covered between the clicks", kDoubleClick, 3, Cover, click, 4, Release::kInPlace},
      {"double click, a window above it between the clicks", kDoubleClick, 3, CoverAbove, click, 4,
       Release::kInPlace},
      {"click, a window above it before the press", kClick, 1, CoverAbove, none, 2, Release::kNone},
      {"drag, a window above it after two steps", kDrag, 4, CoverAbove, click, 6, Release::kAtStart},
      {"double click, moved between the clicks", kDoubleClick, 3, Move, click, 4, Release::kInPlace},
      {"double click, nudged between the clicks", kDoubleClick, 3, Nudge, click, 4, Release::kInPlace},
      {"double click, minimised as the second was pressed", kDoubleClick, 4, Minimise, doubleClick, 6,
       Release::kInPlace},
      {"double click, game in front", kDoubleClick, kNever, Raise, doubleClick, 6, Release::kInPlace},
      {"drag, game in front", kDrag, kNever, Raise, click, 8, Release::kAtEnd},
      {"drag, raised before the press", kDrag, 1, Raise, none, 2, Release::kNone},
      {"drag, raised as it was pressed", kDrag, 2, Raise, click, 4, Release::kAtStart},
      {"drag, nudged as it was pressed", kDrag, 2, Nudge, click, 4, Release::kAtNudgedStart},
      {"click, nudged as it was pressed", kClick, 2, Nudge, click, 4, Release::kAtNudgedStart},
      {"drag, raised after two steps", kDrag, 4, Raise, click, 6, Release::kAtStart},
      {"drag, covered after two steps", kDrag, 4, Cover, click, 6, Release::kAtStart},
      {"drag, moved after two steps", kDrag, 4, Move, click, 6, Release::kAtMovedStart},
      {"drag, nudged after two steps", kDrag, 4, Nudge, click, 6, Release::kAtNudgedStart},
      {"drag, minimised after two steps", kDrag, 4, Minimise, click, 6, Release::kAtStart},
      {"drag, gone after two steps", kDrag, 4, Gone, click, 6, Release::kAtStart},
      {"drag, moved past the screen's edge", kDrag, 4, MoveOffScreen, click, 6, Release::kOffThePage},
      {"drag, resized after two steps", kDrag, 4, Grow, click, 6, Release::kOffThePage},
      {"drag, resized as it was pressed", kDrag, 2, Grow, click, 4, Release::kOffThePage},
      {"click, resized while held", kClick, 2, Grow, click, 4, Release::kOffThePage},
      {"click, moved past the screen's edge while held", kClick, 2, MoveOffScreen, click, 4,
       Release::kOffThePage},
      {"double click, resized between the clicks", kDoubleClick, 3, Grow, click, 4, Release::kInPlace},
      {"drag, raised at the end point", kDrag, 6, Raise, click, 8, Release::kAtStart},
  };
  SetCursorPos(700, 600);
  POINT cursor{};
  GetCursorPos(&cursor);
  POINT start = kPress;
  WindowToScreen(Handle(), start);
  POINT end = kDragEnd;
  WindowToScreen(Handle(), end);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.Clear();
    FakeWindowQuery fake(Handle(), rect);
    fake.LoseGameAfter(c.loseAfter, [this] { return input.Records().size(); }, c.loss);
    bool result = false;
    switch (c.gesture) {
      case kClick:
        result = ClickInRect(Handle(), kPress.x, kPress.y, kPress.x + 1, kPress.y + 1, 0, true, 0, 0, 0);
        break;
      case kDoubleClick:
        result = DoubleClickInRect(Handle(), kPress.x, kPress.y, kPress.x + 1, kPress.y + 1, 0, true, 0, 0, 0);
        break;
      case kDrag:
        result = DragMouse(Handle(), kPress.x, kPress.y, kDragEnd.x, kDragEnd.y, 4, 0, true, 0,
                           0, 0, 0);
        break;
    }
    const bool played = c.loseAfter == kNever;
    EXPECT_EQ(result, played);
    // A gesture given up after a button went down says so: the page saw a
    // press and a release.
    const GestureOutcome outcome = played             ? GestureOutcome::kDone
                                   : c.buttons.empty() ? GestureOutcome::kAbandoned
                                                       : GestureOutcome::kLetGoEarly;
    EXPECT_EQ(LastGestureOutcome(), outcome);
    EXPECT_EQ(Buttons(), c.buttons);
    ASSERT_EQ(input.Records().size(), c.records);
    // The cursor goes back in every case, and nothing follows the release
    // but that move.
    const std::vector<INPUT>& r = input.Records();
    const INPUT& last = r.back();
    ASSERT_TRUE(IsMove(last));
    EXPECT_EQ(last.mi.dx, RecordedInput::NormalX(cursor.x));
    EXPECT_EQ(last.mi.dy, RecordedInput::NormalY(cursor.y));
    if (c.release == Release::kNone) continue;
    const INPUT& release = r[r.size() - 2];
    EXPECT_EQ(FlagsOf(release) & MOUSEEVENTF_LEFTUP, static_cast<DWORD>(MOUSEEVENTF_LEFTUP));
    // Every release carries the point it lets go at, never trusting the
    // cursor to be still where the gesture left it.
    ASSERT_TRUE(CarriesPoint(release)) << "let go wherever the cursor was";
    POINT expected{};
    switch (c.release) {
      case Release::kInPlace:
        // Every record that addressed a point, the presses and the release
        // included, addressed the press point: nothing moved the cursor while
        // the button was down.
        for (size_t i = 0; i + 1 < r.size(); ++i) {
          if (!CarriesPoint(r[i])) continue;
          EXPECT_EQ(r[i].mi.dx, RecordedInput::NormalX(start.x)) << "record " << i << " moved off the press";
          EXPECT_EQ(r[i].mi.dy, RecordedInput::NormalY(start.y)) << "record " << i << " moved off the press";
        }
        continue;
      case Release::kAtEnd: expected = end; break;
      case Release::kAtStart: expected = start; break;
      case Release::kAtMovedStart: expected = POINT{start.x, start.y + kMovedBy}; break;
      case Release::kAtNudgedStart: expected = POINT{start.x + kNudgedBy, start.y}; break;
      case Release::kOffThePage: {
        const POINT at = RecordedInput::ScreenPointOf(release);
        const FakeDesktop& now = fake.Desktop();
        RECT page = now.rect;
        InflateRect(&page, kReleaseClearOfPage - 1, kReleaseClearOfPage - 1);
        EXPECT_TRUE(PtInRect(&now.screen, at)) << at.x << "," << at.y;
        EXPECT_FALSE(PtInRect(&page, at)) << at.x << "," << at.y << " on the page";
        EXPECT_FALSE(at.x == start.x && at.y == start.y) << "let go at the old screen point";
        continue;
      }
      case Release::kNone: break;
    }
    EXPECT_EQ(release.mi.dx, RecordedInput::NormalX(expected.x));
    EXPECT_EQ(release.mi.dy, RecordedInput::NormalY(expected.y));
  }
}

TEST_F(LostGameTest, HoldLetGoEarlyTellsWhy) {
  // The game lost under the held button is not the user taking the mouse:
  // only the first means that the game is gone (after a press the page saw).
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
      {"game raised over the held button", {0, 0}, kAfterThePress, GestureOutcome::kLetGoEarly},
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
