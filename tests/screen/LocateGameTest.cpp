// Locating the game on real windows: the six-area sweep, tracking around the
// anchor, the held button, the notice's colour check, the gear's
// confirmation, the zoom-reset chord, the page-area resize and the window
// choice.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "GameScreenStatics.h"
#include "ScreenCapture.h"
#include "ScreenObjects.h"
#include "ScreenTestSupport.h"
#include "MatchTolerance.h"
#include "PlayControl.h"
#include "ScreenFlags.h"
#include "TableFacts.h"

using namespace screentest;

namespace {

const int Width = 900, Height = 700;
const int X = 60, Y = 640;  // the card table's anchor (lower-left quarter)

class LocateGameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetReaderState(); }
  void TearDown() override {
    window.reset();
    ResetReaderState();
  }

  void DrawTable(int dx = 0) {
    canvas.PaintTemplate(157, X + dx, Y);
    canvas.PaintTemplate(217, X + dx + 331, Y - 551);
  }
  void Show(const char* className = "TestBrowserFrame", RECT page = RECT{0, 0, 0, 0}) {
    window = std::make_unique<ShownWindow>(className, "Game page", 0, 0, canvas.Image(), page);
  }
  // The call (1-based) on which the game was found, 0 when not within n calls.
  int CallsUntilFound(int n) {
    for (int call = 1; call <= n; ++call)
      if (screen.LocateGame()) return call;
    return 0;
  }

  Canvas canvas{Width, Height};
  std::unique_ptr<ShownWindow> window;
  GameScreen screen;
};

TEST_F(LocateGameTest, SweepFindsTheTableThenTracksItAroundTheAnchor) {
  DrawTable();
  Show();
  EXPECT_EQ(CallsUntilFound(6), 3) << "the gear is searched in the lower-left quarter";
  EXPECT_EQ(ScreenMode, 11);
  EXPECT_EQ(screen.GetAnchor().x, X);
  EXPECT_EQ(screen.GetAnchor().y, Y);
  EXPECT_TRUE(screen.IsGameFound());
  EXPECT_EQ(MatchTolerance, 0);
  EXPECT_TRUE(screen.LocateGame()) << "tracked around the anchor";
  EXPECT_EQ(GameLocateStatics().SearchArea, 7);

  // Moved by 30 pixels the gear leaves the 51 x 51 box: a miss, and the sweep
  // starts again at area 1.
  canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
  DrawTable(30);
  window->Show(canvas.Image());
  EXPECT_FALSE(screen.LocateGame());
  EXPECT_EQ(screen.GetAnchor().x, 0);
  EXPECT_EQ(ScreenMode, 11) << "a miss keeps the last mode";
  EXPECT_EQ(CallsUntilFound(6), 3);
  EXPECT_EQ(screen.GetAnchor().x, X + 30);
}

TEST_F(LocateGameTest, ResizeByOnePixelRestartsTheSweep) {
  DrawTable();
  Show();
  ASSERT_EQ(CallsUntilFound(6), 3);
  ASSERT_TRUE(screen.LocateGame());  // tracking around the anchor
  RECT r;
  ::GetWindowRect(window->Handle(), &r);
  ::SetWindowPos(window->Handle(), nullptr, 0, 0, r.right - r.left + 1, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER);
  window->Show(canvas.Image());
  EXPECT_EQ(CallsUntilFound(6), 3);
}

TEST_F(LocateGameTest, HeldButtonReturnsThePreviousResultAndCapturesNothing) {
  DrawTable();
  Show();
  ASSERT_EQ(CallsUntilFound(6), 3);
  const HBITMAP capture = WindowCapture;
  const unsigned serial = WindowCaptureSerial;
  FakeButtonDown = true;
  EXPECT_TRUE(screen.LocateGame());
  EXPECT_EQ(WindowCapture, capture);
  EXPECT_EQ(WindowCaptureSerial, serial);
  window.reset();  // even with the window gone
  EXPECT_TRUE(screen.LocateGame());
}

TEST_F(LocateGameTest, NoticeNextToLightBlueIsNotTheNoticeButTheDialogStillCounts) {
  // Both in the upper-right quarter, searched on the second call.
  canvas.PaintTemplate(985, 700, 100);
  canvas.Fill(700, 115, 702, 116, RGB(91, 160, 253));
  canvas.PaintTemplate(234, 600, 250);
  Show();
  EXPECT_EQ(CallsUntilFound(6), 2);
  EXPECT_EQ(ScreenMode, 2);
  EXPECT_EQ(screen.GetAnchor().x, 600);

  ResetGameScreenStatics();
  canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
  canvas.PaintTemplate(985, 700, 100);
  window->Show(canvas.Image());
  EXPECT_EQ(CallsUntilFound(6), 2);
  EXPECT_EQ(ScreenMode, 1);
}

TEST_F(LocateGameTest, GearWithoutConfirmationIsAMiss) {
  canvas.PaintTemplate(157, X, Y);
  Show();
  EXPECT_EQ(CallsUntilFound(6), 0);
  EXPECT_EQ(screen.GetAnchor().x, 0);
  EXPECT_EQ(screen.GetAnchor().y, 0);
  EXPECT_TRUE(screen.HasGameWindow());
  EXPECT_FALSE(screen.IsGameFound());
}

TEST_F(LocateGameTest, ZoomResetChordIsSentOnceThreeSecondsAfterTheWindowChange) {
  DrawTable();
  Show("Chrome_WidgetWin_1");
  const DWORD start = FakeTick;
  screen.LocateGame();
  EXPECT_TRUE(ZoomResetPending);

  // Another window of ours that can take the front.
  ShownWindow other("TestOtherWindow", "other", 700, 0, Canvas(100, 100).Image());
  struct Step {
    DWORD after;
    bool autoPlay;
    bool gameInFront;
    size_t keys;  // key messages received so far
    bool pending;
  } steps[] = {
      {2999, false, true, 0, true},   // too early
      {3000, true, true, 0, true},    // auto-play on
      {3000, false, false, 0, true},  // another window in front
      {3000, false, true, 4, false},  // due: Ctrl down, 0 down, 0 up, Ctrl up
      {9000, false, true, 4, false},  // never again for this window
  };
  for (const Step& s : steps) {
    FakeTick = start + s.after;
    AutoPlayActive = s.autoPlay;
    ::SetForegroundWindow(s.gameInFront ? window->Handle() : other.Handle());
    Pump();
    screen.LocateGame();
    Pump();
    EXPECT_EQ(window->Keys().size(), s.keys) << "at " << s.after;
    EXPECT_EQ(ZoomResetPending, s.pending) << "at " << s.after;
  }
  const auto& keys = window->Keys();
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0], std::make_pair(static_cast<UINT>(WM_KEYDOWN), static_cast<WPARAM>(VK_CONTROL)));
  EXPECT_EQ(keys[1], std::make_pair(static_cast<UINT>(WM_KEYDOWN), static_cast<WPARAM>(0x30)));
  EXPECT_EQ(keys[2], std::make_pair(static_cast<UINT>(WM_KEYUP), static_cast<WPARAM>(0x30)));
  EXPECT_EQ(keys[3], std::make_pair(static_cast<UINT>(WM_KEYUP), static_cast<WPARAM>(VK_CONTROL)));

  // A new game window arms it again (made before the old one goes, so it
  // cannot get the old handle back).
  auto next = std::make_unique<ShownWindow>("Chrome_WidgetWin_1", "Game page", 0, 0, canvas.Image());
  window = std::move(next);
  EXPECT_FALSE(screen.LocateGame()) << "the confirmed window is gone: this choice fails";
  screen.LocateGame();
  EXPECT_TRUE(ZoomResetPending);
  FakeTick += 3000;
  screen.LocateGame();
  Pump();
  EXPECT_EQ(window->Keys().size(), 4u);
}

TEST_F(LocateGameTest, OtherWindowClassGetsNoChordAndIsNotRetried) {
  DrawTable();
  Show("TestBrowserFrame");
  screen.LocateGame();
  FakeTick += 3000;
  screen.LocateGame();
  Pump();
  EXPECT_TRUE(window->Keys().empty());
  EXPECT_FALSE(ZoomResetPending);
}

TEST_F(LocateGameTest, PageAreaIsBroughtTo848x600InTwoSteps) {
  struct Case {
    int outerW, outerH, pageW, pageH;
    int firstW, firstH;  // after the first resize
  } cases[] = {
      {916, 700, 900, 600, 859, 700},
      {864, 680, 848, 580, 859, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageW * 1000 + c.pageH);
    ResetReaderState();
    Canvas picture(c.outerW, c.outerH);
    // Home icons for every width the window passes through.
    picture.PaintTemplate(988, c.outerW - 30, 200);
    picture.PaintTemplate(988, 835, 200);
    window = std::make_unique<ShownWindow>("Chrome_WidgetWin_1", "Game page", 0, 0,
                                           picture.Image(), RECT{8, 92, 8 + c.pageW, 92 + c.pageH});
    // The page follows the window as a browser's does.
    const int frameW = c.outerW - c.pageW, frameH = c.outerH - c.pageH;
    auto follow = [&]() {
      RECT o;
      ::GetWindowRect(window->Handle(), &o);
      ::MoveWindow(window->Page(), 8, 92, o.right - o.left - frameW, o.bottom - o.top - frameH, TRUE);
      Pump();
    };
    auto size = [&]() {
      RECT o;
      ::GetWindowRect(window->Handle(), &o);
      return std::make_pair(static_cast<int>(o.right - o.left), static_cast<int>(o.bottom - o.top));
    };
    // Every size the window takes, call by call; a capture taken right after
    // a resize may miss the home icon, which only delays the next step.
    std::vector<std::pair<int, int>> sizes = {size()};
    for (int call = 0; call < 8; ++call) {
      screen.LocateGame();
      follow();
      if (size() != sizes.back()) sizes.push_back(size());
    }
    const std::vector<std::pair<int, int>> expected = {
        {c.outerW, c.outerH}, {c.firstW, c.firstH}, {864, 700}};
    EXPECT_EQ(sizes, expected);

    // Not while auto-play is on.
    ::MoveWindow(window->Handle(), 0, 0, 900, 700, TRUE);
    follow();
    AutoPlayActive = true;
    screen.LocateGame();
    screen.LocateGame();
    EXPECT_EQ(size(), std::make_pair(900, 700));
    window.reset();
  }
}

// Only the page has to lie on the screen: a frame past the edge (as a
// maximised browser's is) does not stop the reading, a page past it does.
TEST_F(LocateGameTest, WindowIsReadWhileItsPageIsWhollyOnTheScreen) {
  const RECT page{8, 92, 8 + 848, 92 + 600};
  const int screenH = ::GetSystemMetrics(SM_CYSCREEN);
  const int lowestPageOn = screenH - page.bottom;  // window top whose page ends at the last row
  struct Case {
    const char* name;
    int x, y;
    bool read;
  } cases[] = {
      {"wholly on the screen", 0, 0, true},
      {"frame past the left edge", -page.left, 0, true},
      {"frame past the bottom edge", 0, lowestPageOn, true},
      {"page one column past the left edge", -page.left - 1, 0, false},
      {"page one row past the bottom edge", 0, lowestPageOn + 1, false},
  };
  DrawTable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetReaderState();
    window = std::make_unique<ShownWindow>("TestBrowserFrame", "Game page", c.x, c.y, canvas.Image(), page);
    RECT frame{};
    ::GetWindowRect(window->Handle(), &frame);
    ASSERT_EQ(frame.left, c.x);
    ASSERT_EQ(frame.top, c.y);
    EXPECT_EQ(CallsUntilFound(6), c.read ? 3 : 0);
    EXPECT_EQ(GameOffScreen, !c.read);
    window.reset();
  }
}

// Another window over part of the page (a notice over a column): nothing of
// the page is read while it is there, and the reading goes on at the first
// call after it has gone, around the anchor found before.
TEST_F(LocateGameTest, PageUnderAnotherWindowIsReadOnlyOnceItIsClear) {
  DrawTable();
  Show();
  ASSERT_EQ(CallsUntilFound(6), 3);
  const unsigned thrownAway = CoveredReadings;
  const RECT corners[] = {{Width - 150, 300, Width - 20, 380}, {-40, Height - 30, 30, Height + 20}};
  for (const RECT& r : corners) {
    {
      ShownWindow notice("TestNotice", "notice", r.left, r.top, Canvas(r.right - r.left, r.bottom - r.top).Image());
      Pump();
      EXPECT_FALSE(screen.LocateGame());
      EXPECT_TRUE(GameCovered);
      EXPECT_FALSE(screen.IsGameFound());
      EXPECT_EQ(screen.ReadScreenState(), BlankScreenState);
    }
    Pump();
    EXPECT_TRUE(screen.LocateGame()) << "read at the first clear call";
    EXPECT_FALSE(GameCovered);
    EXPECT_EQ(GameLocateStatics().SearchArea, 7);
  }
  EXPECT_EQ(CoveredReadings, thrownAway + 4);
}

TEST_F(LocateGameTest, WindowChoiceSkipsTheMainDialogAndRefusesACoveredAnchor) {
  DrawTable();
  Show();
  Canvas other(300, 500);
  // Beside the game, as the user places it: over the page it would keep the
  // page from being read at all.
  ShownWindow dialog("TestOwnDialog", "Own dialog", Width + 10, 100, other.Image());
  MainDialogWindow = dialog.Handle();
  EXPECT_EQ(CallsUntilFound(6), 3);
  EXPECT_EQ(screen.gameWindow, window->Handle());

  // A small window over the anchor: refused while the anchor is known...
  ShownWindow cover("TestCover", "cover", X - 20, Y - 20, Canvas(60, 60).Image());
  EXPECT_FALSE(screen.LocateGame());
  EXPECT_FALSE(screen.HasGameWindow());
  EXPECT_EQ(screen.GetAnchor().x, 0);
  // ...and taken unconfirmed on the next call, without an anchor.
  screen.LocateGame();
  EXPECT_EQ(screen.gameWindow, window->Handle());
  EXPECT_EQ(GameLocateStatics().ConfirmedGameWindow, nullptr);
}

TEST_F(LocateGameTest, ConfirmedWindowIsKeptWithoutTheCandidateList) {
  DrawTable();
  Show();
  ASSERT_EQ(CallsUntilFound(6), 3);
  EXPECT_TRUE(screen.LocateGame());
  EXPECT_EQ(GameLocateStatics().ConfirmedGameWindow, window->Handle());
  // A larger candidate on top does not take over.
  Canvas big(1000, 800);
  ShownWindow top("TestBrowserFrame", "Other page", 0, 0, big.Image());
  EXPECT_TRUE(screen.ChooseGameWindow());
  EXPECT_EQ(screen.gameWindow, window->Handle());
}

}  // namespace
