// The screen-state reader through the whole road: a real window showing a
// drawn table or screen, located, captured and read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameScreenStatics.h"
#include "ScreenCapture.h"
#include "ScreenObjects.h"
#include "ScreenTestSupport.h"
#include "MatchTolerance.h"
#include "ScreenFlags.h"
#include "TableFacts.h"

using namespace screentest;

namespace {

const int X = 60, Y = 640;  // the card table's anchor in the drawn picture
const int Width = 900, Height = 700;

void DrawTableAnchor(Canvas& c) {
  c.PaintTemplate(157, X, Y);
  c.PaintTemplate(217, X + 331, Y - 551);
}

// A card back in the stock: its dark blue passes the colour test and its
// slice becomes the reference strip.
void DrawStockBack(Canvas& c) {
  for (int x = X + 60; x <= X + 145; ++x)
    c.Fill(x, Y - 466, x, Y - 347, x % 3 ? CardBackBlue : RGB(40, 60, 90));
}

void DrawFaceDownColumn(Canvas& c, int i) {
  const int left = X + 56 + 89 * i;
  for (int x = left; x <= left + 85; ++x)
    c.Fill(x, Y - 220, x, Y - 180, x % 3 ? CardBackBlue : RGB(40, 60, 90));
}

class ScreenStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetReaderState();
    UseTestGlyphs();
  }
  void TearDown() override {
    window.reset();
    ResetReaderState();
  }

  void Show() {
    if (!window)
      window = std::make_unique<ShownWindow>("TestBrowserFrame", "Game page", 0, 0, canvas.Image());
    else
      window->Show(canvas.Image());
  }

  // Reads until the sweep has found the game (at most one sweep).
  CString ReadUntilFound() {
    CString state;
    for (int call = 0; call < 6; ++call) {
      state = screen.ReadScreenState();
      if (screen.IsGameFound()) break;
    }
    return state;
  }

  Canvas canvas{Width, Height};
  std::unique_ptr<ShownWindow> window;
  GameScreen screen;
};

TEST_F(ScreenStateTest, TableStateIsBlankForTwoSecondsOfAVisit) {
  DrawTableAnchor(canvas);
  canvas.DrawCard(X + 56, Y - 308, 'K', 'S', BlackInk);
  Show();
  const DWORD entered = FakeTick;
  CString state = ReadUntilFound();
  ASSERT_TRUE(screen.IsGameFound());
  EXPECT_EQ(ScreenMode, 11);
  EXPECT_EQ(state, BlankScreenState);
  EXPECT_TRUE(BoardSnapshot.column[0].empty());

  FakeTick = entered + 2000;
  EXPECT_EQ(screen.ReadScreenState(), BlankScreenState);
  EXPECT_TRUE(BoardSnapshot.column[0].empty());

  FakeTick = entered + 2001;
  state = screen.ReadScreenState();
  EXPECT_EQ(state.GetLength(), kScreenElementCount);
  EXPECT_EQ(state[25], 'X') << "no card back in the stock: the stock is empty";
  ASSERT_EQ(BoardSnapshot.column[0].size(), 1u);
  EXPECT_EQ(BoardSnapshot.column[0][0].rankLetter, 'K');
}

TEST_F(ScreenStateTest, HeldButtonReturnsThePreviousStateAndCountsNothing) {
  DrawTableAnchor(canvas);
  Show();
  ReadUntilFound();
  FakeTick += 5000;
  const CString before = screen.ReadScreenState();

  // The won button appears while the button is held: nothing counts.
  canvas.PaintTemplate(198, X + 230, Y - 333);
  window->Show(canvas.Image());
  FakeButtonDown = true;
  EXPECT_EQ(screen.ReadScreenState(), before);
  EXPECT_EQ(WonCount, 0);

  FakeButtonDown = false;
  EXPECT_EQ(screen.ReadScreenState()[11], 'X');
  EXPECT_EQ(WonCount, 1);
}

// A header change is progress: the power-up positions, the stuck flag, the
// redeal mark's count and the repeat count all start again, one reading
// after the change shows.
TEST_F(ScreenStateTest, HeaderChangeClearsPowerUpsAndCountsOneReadingLater) {
  DrawTableAnchor(canvas);
  canvas.PaintTemplate(195, X + 710, Y);
  Show();
  ReadUntilFound();  // the first table reading sees header A
  FakeTick += 5000;
  // Header shown per reading from the second on, and position 15 expected.
  const struct {
    bool headerB;
    char position15;
  } readings[] = {{false, '.'}, {true, 'X'}, {true, '.'}, {true, 'X'}};
  constexpr int kCounted = 3;
  for (size_t i = 0; i < sizeof readings / sizeof readings[0]; ++i) {
    const auto& r = readings[i];
    SCOPED_TRACE("reading " + std::to_string(i + 2));
    if (r.headerB) canvas.Fill(X + 300, Y - 498, X + 320, Y - 496, RGB(200, 30, 30));
    window->Show(canvas.Image());
    StuckFlag = true;
    Element20Count = kCounted;
    RepeatMoveCount = kCounted;
    const CString state = screen.ReadScreenState();
    const bool cleared = r.position15 == '.';
    EXPECT_EQ(state[15], r.position15);
    EXPECT_EQ(StuckFlag.load(), !cleared) << "cleared together with the positions";
    EXPECT_EQ(Element20Count.load(), cleared ? 0 : kCounted) << "the redeal mark's count";
    EXPECT_EQ(RepeatMoveCount, cleared ? 0 : kCounted) << "the count of repeated moves";
  }
}

// The fingerprint covers the header strip to its last pixel on every side,
// and nothing beside it: one pixel changed on an edge of the strip counts as a
// change, one just outside it does not.
TEST_F(ScreenStateTest, HeaderChangeCountsOnEveryEdgeOfTheStripOnly) {
  DrawTableAnchor(canvas);
  canvas.PaintTemplate(195, X + 710, Y);
  Show();
  ReadUntilFound();  // the first fingerprint
  FakeTick += 5000;
  screen.ReadScreenState();  // acts on the first one; from now on it is steady
  const struct {
    const char* name;
    int x, y;
    bool counts;
  } changes[] = {
      {"top left corner", X + 72, Y - 499, true},   {"top right corner", X + 672, Y - 499, true},
      {"bottom left corner", X + 72, Y - 494, true}, {"bottom right corner", X + 672, Y - 494, true},
      {"left of the strip", X + 71, Y - 496, false}, {"right of the strip", X + 673, Y - 496, false},
      {"above the strip", X + 300, Y - 500, false},  {"below the strip", X + 300, Y - 493, false},
  };
  for (const auto& c : changes) {
    canvas.Fill(c.x, c.y, c.x, c.y, RGB(200, 30, 30));
    window->Show(canvas.Image());
    screen.ReadScreenState();  // takes the new fingerprint
    StuckFlag = true;
    const CString state = screen.ReadScreenState();  // acts on it
    EXPECT_EQ(state[15], c.counts ? '.' : 'X') << c.name;
    EXPECT_EQ(StuckFlag.load(), !c.counts) << c.name;
  }
}

TEST_F(ScreenStateTest, FaceDownColumnsMarkPosition19OnTheLastSuchColumn) {
  DrawTableAnchor(canvas);
  DrawStockBack(canvas);
  DrawFaceDownColumn(canvas, 2);
  DrawFaceDownColumn(canvas, 5);
  Show();
  ReadUntilFound();
  FakeTick += 5000;  // past the blank period: the strip is taken now
  const CString state = screen.ReadScreenState();
  ASSERT_NE(ReferenceStrip.Get(), nullptr);
  EXPECT_EQ(BoardSnapshot.column[2].size(), 13u);
  EXPECT_EQ(BoardSnapshot.column[5].size(), 13u);
  EXPECT_EQ(state[19], 'X');
  EXPECT_EQ(state[22], 'X');
  EXPECT_EQ(state[25], '.');
  const RECT r = screen.ElementRect[19];
  EXPECT_EQ(r.left, X + 63 + 89 * 5);
  EXPECT_EQ(r.top, Y - 218);
  EXPECT_EQ(r.right, X + 148 + 89 * 5);
  EXPECT_EQ(r.bottom, Y - 179);
}

// The program's own window over the stock: the page under it is not read at
// all (neither the strip nor the board), until the window is moved off it.
TEST_F(ScreenStateTest, MainDialogOverTheStockKeepsTheStripFromBeingTaken) {
  DrawTableAnchor(canvas);
  DrawStockBack(canvas);
  DrawFaceDownColumn(canvas, 3);
  Show();
  HWND dialog = ::CreateWindowExA(0, "STATIC", "dialog", WS_POPUP | WS_VISIBLE, X + 100, Y - 400,
                                  120, 100, nullptr, nullptr, nullptr, nullptr);
  Pump();
  MainDialogWindow = dialog;
  CString state = ReadUntilFound();
  EXPECT_FALSE(screen.IsGameFound());
  EXPECT_TRUE(GameCovered);
  FakeTick += 5000;
  state = screen.ReadScreenState();
  EXPECT_EQ(state, BlankScreenState);
  EXPECT_EQ(ReferenceStrip.Get(), nullptr);
  EXPECT_EQ(state[22], '.');
  EXPECT_TRUE(BoardSnapshot.column[3].empty());

  // Beside the game.
  ::MoveWindow(dialog, Width + 10, 0, 120, 100, TRUE);
  Pump();
  ReadUntilFound();
  FakeTick += 5000;
  state = screen.ReadScreenState();
  EXPECT_NE(ReferenceStrip.Get(), nullptr);
  EXPECT_EQ(BoardSnapshot.column[3].size(), 13u);
  ::DestroyWindow(dialog);
}

TEST_F(ScreenStateTest, OtherScreenEndsTheTableVisit) {
  DrawTableAnchor(canvas);
  DrawStockBack(canvas);
  canvas.DrawCard(X + 56, Y - 308, 'K', 'S', BlackInk);
  Show();
  ReadUntilFound();
  FakeTick += 5000;
  screen.ReadScreenState();
  ASSERT_NE(ReferenceStrip.Get(), nullptr);
  const HBITMAP heldStrip = ReferenceStrip.Get();
  ASSERT_EQ(BoardSnapshot.column[0].size(), 1u) << "the table's board was not read";

  // The mode-2 dialog with its button.
  canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
  const POINT a = {150, 120};
  canvas.PaintTemplate(234, a.x, a.y);
  canvas.PaintTemplate(235, a.x + 300, a.y + 350);
  window->Show(canvas.Image());
  CString state;
  for (int call = 0; call < 8 && ScreenMode != 2; ++call) state = screen.ReadScreenState();
  EXPECT_EQ(ScreenMode, 2);
  EXPECT_EQ(state[2], 'X');
  EXPECT_EQ(ReferenceStrip.Get(), nullptr);
  EXPECT_EQ(::GetObjectType(heldStrip), 0u) << "the strip of the visit is deleted with it";
  EXPECT_EQ(BoardSnapshot.CardCount(), 0) << "the table's board outlived the visit";
  EXPECT_NE(ElementSnapshots[2].GetSafeHandle(), nullptr) << "first sight is kept";
}

// Every visit to the table starts its own blank period, the first one after
// start and each one after another screen.
TEST_F(ScreenStateTest, ComingBackToTheTableStartsTheBlankPeriodAgain) {
  DrawTableAnchor(canvas);
  canvas.DrawCard(X + 56, Y - 308, 'K', 'S', BlackInk);
  Canvas dialog(Width, Height);
  const POINT a = {150, 120};
  dialog.PaintTemplate(234, a.x, a.y);
  dialog.PaintTemplate(235, a.x + 300, a.y + 350);

  Show();
  ReadUntilFound();
  FakeTick += 5000;
  ASSERT_NE(screen.ReadScreenState(), BlankScreenState);

  window->Show(dialog.Image());
  for (int call = 0; call < 8 && ScreenMode != 2; ++call) screen.ReadScreenState();
  ASSERT_EQ(ScreenMode, 2);
  FakeTick += 5000;

  window->Show(canvas.Image());
  const DWORD back = FakeTick;
  CString state;
  for (int call = 0; call < 8 && ScreenMode != 11; ++call) state = screen.ReadScreenState();
  ASSERT_EQ(ScreenMode, 11);
  EXPECT_EQ(state, BlankScreenState);
  EXPECT_TRUE(BoardSnapshot.column[0].empty());

  FakeTick = back + 2000;
  EXPECT_EQ(screen.ReadScreenState(), BlankScreenState);
  FakeTick = back + 2001;
  state = screen.ReadScreenState();
  EXPECT_EQ(state[25], 'X');
  ASSERT_EQ(BoardSnapshot.column[0].size(), 1u);
  EXPECT_EQ(BoardSnapshot.column[0][0].rankLetter, 'K');
}

TEST_F(ScreenStateTest, ChoiceScreenCollectsBarsBeforeBlobsAndAtMost64Markers) {
  const POINT a = {100, 600};  // the choice screen's anchor
  struct Case {
    const char* name;
    int bars, blobs;
    bool plainGreen;
    size_t expected;
  } cases[] = {
      {"three bars and two blobs", 3, 2, false, 3},
      {"blobs only", 0, 2, false, 2},
      {"a marker that matches again once outlined", 0, 0, true, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
    canvas.PaintTemplate(237, a.x, a.y);
    for (int n = 0; n < c.bars; ++n) canvas.PaintTemplate(233, a.x + 100 + 150 * n, a.y - 300);
    for (int n = 0; n < c.blobs; ++n) canvas.PaintTemplate(207, a.x + 100 + 150 * n, a.y - 150);
    if (c.plainGreen) canvas.PaintTemplate(208, a.x + 300, a.y - 200);
    Show();
    ResetGameScreenStatics();
    screen.anchorX = screen.anchorY = 0;
    for (int call = 0; call < 6 && !screen.IsGameFound(); ++call) screen.ReadScreenState();
    ASSERT_EQ(ScreenMode, 10);
    ASSERT_EQ(MarkerPoints.size(), c.expected);
    if (c.bars) {
      EXPECT_EQ(MarkerPoints[0].x, a.x + 100);
      EXPECT_EQ(MarkerPoints[0].y, a.y - 300);
    }
    EXPECT_EQ(MatchTolerance, 0);
    const RECT r = DisplayCaptureRect;
    EXPECT_EQ(r.left, a.x - 14);
    EXPECT_EQ(r.bottom, a.y - 50);
  }
}

TEST_F(ScreenStateTest, NoGameWindowGivesTheBlankState) {
  EXPECT_EQ(screen.ReadScreenState(), BlankScreenState);
  EXPECT_FALSE(screen.HasGameWindow());
}

}  // namespace
