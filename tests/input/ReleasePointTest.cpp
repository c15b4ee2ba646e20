// Where a gesture given up lets go of its button, and the one rule by which
// every gesture tells that its window changed since the press: as tables of
// rectangles and of desktops, without a window system.

#include <gtest/gtest.h>

#include <vector>

#include "PressCheck.h"
#include "PressedWindow.h"
#include "ReleasePoint.h"

namespace {

// A browser window as the simulator draws it: 864 x 700 with its page at
// (8, 92), 848 x 600.
constexpr RECT kWindow{0, 0, 864, 700};
// Leaves a frame of 8 px at the left, right and bottom and 92 px at the top; a point "on the
// frame" has to lie in that band.
constexpr RECT kPage{8, 92, 856, 692};
constexpr RECT kScreen{0, 0, 1280, 1024};

// Works on a copy, so the shared constants stay as they are. The size is kept, which makes a
// shifted window a pure move.
RECT Shifted(RECT r, LONG dx, LONG dy) {
  OffsetRect(&r, dx, dy);
  return r;
}

// PtInRect leaves out the right and bottom edges: (863, 699) is inside kWindow, (864, 700) is not.
bool Inside(const RECT& r, POINT p) { return PtInRect(&r, p) != FALSE; }

bool OnAMonitor(const std::vector<RECT>& monitors, POINT p) {
  for (const RECT& m : monitors)
    if (Inside(m, p)) return true;
  return false;
}

// Clear of the page by the margin a rounded coordinate needs.
bool ClearOfPage(const RECT& page, POINT p) {
  RECT around = page;
  InflateRect(&around, kReleaseClearOfPage, kReleaseClearOfPage);
  return !Inside(around, p);
}

// Each rectangle is compared with kWindow, and a changed size outranks a changed corner. Dragging
// the left edge to 30 shifts the corner too, but the width falls from 864 to 834, so it must read
// as resized: adding the corner's shift to an old point would not find the same spot of the page.
TEST(WindowChange, MovedOrResizedCountsAsChangedAndResizedIsNeverJustMoved) {
  struct Case {
    const char* name;
    RECT now;
    WindowChange expected;
  };
  const Case cases[] = {
      {"unchanged", kWindow, WindowChange::kNone},
      {"moved right", Shifted(kWindow, 40, 0), WindowChange::kMoved},
      {"moved up and left", Shifted(kWindow, -5, -300), WindowChange::kMoved},
      {"wider, corner kept", {0, 0, 900, 700}, WindowChange::kResized},
      {"taller, corner kept", {0, 0, 864, 701}, WindowChange::kResized},
      {"smaller, corner kept", {0, 0, 600, 400}, WindowChange::kResized},
      {"left edge dragged, right edge kept", {30, 0, 864, 700}, WindowChange::kResized},
      {"moved and resized", {100, 100, 700, 500}, WindowChange::kResized},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CompareWindowRects(kWindow, c.now), c.expected);
  }
}

TEST(ReleasePoint, OffThePageOnTheFrameWhenAnyOfItIsOnAMonitor) {
  struct Case {
    const char* name;
    RECT window, page;
    std::vector<RECT> monitors;
    POINT aim;
    bool onFrame;  // else beside the window
  };
  // Monitors left of or above the primary have negative coordinates, so a negative point can be a
  // valid answer.
  const RECT left{-1280, 0, 0, 1024};
  const RECT above{0, -1024, 1280, 0};
  // The aim is the press's start carried along with the window, and it may be off every monitor.
  // With the window 500 px up, the caption spans -500 to -408 and is unreachable, but the bottom
  // border from 192 to 200 is still on the screen. In the last case one monitor lies wholly within
  // the page and the other starts at 1000, right of the window's edge at 864, so only a point
  // beside the window is left.
  const Case cases[] = {
      {"on the screen, start inside the page", kWindow, kPage, {kScreen}, {300, 400}, true},
      {"start below the screen's bottom edge", Shifted(kWindow, 0, 700), Shifted(kPage, 0, 700),
       {kScreen}, {300, 1100}, true},
      {"start past the right edge", Shifted(kWindow, 630, 0), Shifted(kPage, 630, 0), {kScreen},
       {1293, 366}, true},
      {"start above the top edge, caption off the screen", Shifted(kWindow, 0, -500),
       Shifted(kPage, 0, -500), {kScreen}, {300, -100}, true},
      {"on a monitor left of the primary", Shifted(kWindow, -1000, 100), Shifted(kPage, -1000, 100),
       {kScreen, left}, {-700, 466}, true},
      {"on a monitor above the primary", Shifted(kWindow, 200, -800), Shifted(kPage, 200, -800),
       {kScreen, above}, {500, -400}, true},
      {"across two monitors", Shifted(kWindow, -50, 300), Shifted(kPage, -50, 300),
       {kScreen, left}, {-60, 700}, true},
      {"no page apart from the window", kWindow, kWindow, {kScreen}, {300, 400}, false},
      {"only the page's middle on the screen", kWindow, kPage, {{200, 200, 600, 600}, {1000, 0, 1280, 1024}},
       {300, 400}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lies on none of the monitors in the table, so a call that returned true without writing the
    // point would fail the next check.
    POINT p{-99999, -99999};
    ASSERT_TRUE(PointOffThePage(c.window, c.page, c.monitors, c.aim, &p));
    EXPECT_TRUE(OnAMonitor(c.monitors, p)) << p.x << "," << p.y;
    EXPECT_TRUE(ClearOfPage(c.page, p)) << p.x << "," << p.y;
    // The point is already known to be clear of the page, so being inside the window here means
    // being on its frame.
    EXPECT_EQ(Inside(c.window, p), c.onFrame) << p.x << "," << p.y;
  }
  // A page over every monitor leaves no place off it.
  POINT p{};
  // The screen, 0 to 1280 by 0 to 1024, lies wholly within this page. The call after it fails for
  // the other reason: there is no monitor to choose from.
  EXPECT_FALSE(PointOffThePage({-10, -10, 1300, 1100}, {-5, -5, 1290, 1090}, {kScreen}, {300, 400}, &p));
  EXPECT_FALSE(PointOffThePage(kWindow, kPage, {}, {300, 400}, &p));
}

// ----------------------------------------------------- the release, by desktop

struct Desktop {
  // The queries below only compare these handles, so they need not belong to real windows.
  HWND game = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7100));
  HWND page = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7101));
  RECT window = kWindow;
  RECT pageRect = kPage;
  bool exists = true;
  bool minimised = false;
  bool pageReadable = true;
  RECT screen = kScreen;
};
// Shared state, because the lambdas in kQuery capture nothing. They read it at call time, so a
// change made after the press shows up in the next query.
Desktop desktop;

const WindowQuery kQuery{
    [] { return desktop.game; },
    [](HWND w) { return w == desktop.game && desktop.exists; },
    [](HWND w) { return w == desktop.game && desktop.minimised; },
    [](HWND w, RECT* r) {
      // A window that is gone takes its page's rectangle with it, while an unreadable page leaves
      // the window's own rectangle available.
      if (w == desktop.game && desktop.exists) *r = desktop.window;
      else if (w == desktop.page && desktop.exists && desktop.pageReadable) *r = desktop.pageRect;
      else return false;
      return true;
    },
    [](POINT) { return desktop.page; },
    [](HWND parent, HWND child) { return parent == desktop.game && child == desktop.page; },
    [](POINT p) { return PtInRect(&desktop.screen, p) != FALSE; },
    [](HWND, POINT) { return false; },  // nothing lies above the game
};

// Each case notes the press on a fresh desktop, changes that desktop, then asks both what changed
// and where to let go. The point may be the old one only when nothing moved or the window is lost;
// otherwise it follows the page or leaves it.
TEST(ReleasePoint, GivenUpWhereThePageReadsNoDropOnAnotherOfItsPoints) {
  const POINT press{700, 366};  // a card of the page, screen coordinates at the press
  enum class Expect { kWherePressed, kMovedStart, kOnTheFrame, kBesideTheWindow };
  struct Case {
    const char* name;
    void (*change)(Desktop&);
    Expect expected;
    // Kept apart from the expected place because one change can lead to two: a moved window gives
    // the moved start if that is on the screen, else the frame.
    WindowChange seen;  // what the rule makes of it
  };
  // Moving right by 600 puts the start at 1300, past the screen's edge at 1280, while the old
  // point (700, 366) now falls on the page, which spans 608 to 1456. Letting go there would drop
  // on another of its points.
  const Case cases[] = {
      {"unchanged (another window came in front)", [](Desktop&) {}, Expect::kWherePressed,
       WindowChange::kNone},
      {"moved, start still on the screen",
       [](Desktop& d) {
         OffsetRect(&d.window, 40, 30);
         OffsetRect(&d.pageRect, 40, 30);
       },
       Expect::kMovedStart, WindowChange::kMoved},
      {"moved down, start past the bottom edge",
       [](Desktop& d) {
         OffsetRect(&d.window, 0, 700);
         OffsetRect(&d.pageRect, 0, 700);
       },
       Expect::kOnTheFrame, WindowChange::kMoved},
      {"moved right, start past the edge, old point now on the page",
       [](Desktop& d) {
         OffsetRect(&d.window, 600, 0);
         OffsetRect(&d.pageRect, 600, 0);
       },
       Expect::kOnTheFrame, WindowChange::kMoved},
      {"resized from its right edge, start still on the screen",
       [](Desktop& d) {
         d.window.right += 200;
         d.pageRect.right += 200;
       },
       Expect::kOnTheFrame, WindowChange::kResized},
      {"resized from its top-left corner",
       [](Desktop& d) {
         d.window.left -= 100;
         d.window.top -= 50;
         d.pageRect.left -= 100;
         d.pageRect.top -= 50;
       },
       Expect::kOnTheFrame, WindowChange::kResized},
      {"resized, the page unreadable",
       [](Desktop& d) {
         d.window.bottom -= 100;
         d.pageReadable = false;
       },
       Expect::kBesideTheWindow, WindowChange::kResized},
      {"minimised", [](Desktop& d) { d.minimised = true; }, Expect::kWherePressed, WindowChange::kLost},
      {"gone", [](Desktop& d) { d.exists = false; }, Expect::kWherePressed, WindowChange::kLost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop = Desktop{};
    // Must come before the change: it records the window as it was at the press, which the later
    // calls compare against.
    const PressedWindow pressed = NotePressedWindow(desktop.game, press, kQuery);
    EXPECT_EQ(pressed.page, desktop.page);
    c.change(desktop);
    EXPECT_EQ(WindowChangeSincePress(pressed, kQuery), c.seen);
    // The yes-or-no form has to agree with the detailed one, and a lost window counts as changed
    // too.
    EXPECT_EQ(WindowChangedSincePress(pressed, kQuery), c.seen != WindowChange::kNone);
    const POINT p = GiveUpReleasePoint(pressed, press, kQuery, {desktop.screen});
    // The press carried along by the window's corner: a move by (40, 30) turns (700, 366) into
    // (740, 396). Only the moved-start case uses it.
    const POINT movedStart{press.x + desktop.window.left - kWindow.left,
                           press.y + desktop.window.top - kWindow.top};
    switch (c.expected) {
      case Expect::kWherePressed:
        EXPECT_EQ(p.x, press.x);
        EXPECT_EQ(p.y, press.y);
        break;
      case Expect::kMovedStart:
        EXPECT_EQ(p.x, movedStart.x);
        EXPECT_EQ(p.y, movedStart.y);
        break;
      case Expect::kOnTheFrame:
      case Expect::kBesideTheWindow:
        EXPECT_TRUE(Inside(desktop.screen, p)) << p.x << "," << p.y;
        // In the unreadable case this rectangle still ends at 692 although the window now ends at
        // 600, so a point just below the window would fail here.
        EXPECT_TRUE(ClearOfPage(desktop.pageRect, p)) << p.x << "," << p.y;
        EXPECT_EQ(Inside(desktop.window, p), c.expected == Expect::kOnTheFrame) << p.x << "," << p.y;
        EXPECT_FALSE(p.x == press.x && p.y == press.y) << "let go at the old screen point";
        break;
    }
  }
}

}  // namespace
