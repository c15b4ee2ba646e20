// The action player on recorded input: what is clicked, double-clicked or
// dragged for each action, what is refused, and the bookkeeping that marks a
// table without progress.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine.h"
#include "GameScreen.h"
#include "GameScreenPlayback.h"
#include "GameScreenStatics.h"
#include "MouseInput.h"
#include "PixelImage.h"
#include "RecordedInput.h"
#include "ScreenCapture.h"
#include "ScreenClock.h"
#include "EngineHandover.h"
#include "FakeWindowQuery.h"
#include "PlayControl.h"
#include "TableFacts.h"
#include "TestWindow.h"
#include "TextRecog.h"

namespace {

constexpr int kLeft = 50;
constexpr int kTop = 40;
constexpr int kWidth = 864;
constexpr int kHeight = 700;

struct Point {
  int x, y;
};

class PlaybackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    other = new TestWindow(1000, 900, 50, 50);
    game = new TestWindow(kLeft, kTop, kWidth, kHeight);
  }
  static void TearDownTestSuite() {
    delete game;
    delete other;
    game = other = nullptr;
  }

  void SetUp() override {
    ResetGameScreenStatics();
    SetForegroundWindow(game->Handle());
    screen.gameWindow = game->Handle();
    screen.anchorX = 52;
    screen.anchorY = 570;
    for (RECT& r : screen.ElementRect) r = RECT{0, 10, 0, 10};
    AutoPlayActive = true;
    AlwaysPlayAgain = false;
    PlayHintOnce = false;
    PlaySpeed = 1;
    ScreenMode = screen_mode::kCardTable;
    StuckFlag = false;
    ForceRethink = false;
    RepeatMoveCount = 0;
    Element20Count = 0;
    Element20Point = ScreenPoint{0, 0};
    SetMovePoints(-1, -1, -1, -1);
    input.Clear();
  }

  // A fresh stuck table: the flags and counts a special button resets are
  // set, the special button `code` lies at buttonRect and a column card (3)
  // on the page beside it.
  void StuckTableWithSpecialButton(int code, RECT buttonRect) {
    SetUp();
    screen.ElementRect[code] = buttonRect;
    screen.ElementRect[3] = RECT{100, 100, 140, 120};
    StuckFlag = true;
    RepeatMoveCount = 7;
    Element20Count = 3;
  }

  static void SetMovePoints(int x, int y, int x2, int y2) {
    MovePoints.x = x;
    MovePoints.y = y;
    MovePoints.x2 = x2;
    MovePoints.y2 = y2;
  }

  bool Play(std::vector<int> actions) { return screen.PlayActions(actions); }

  // Button events of the recording, in order.
  std::vector<DWORD> Buttons() const {
    std::vector<DWORD> flags;
    // A button event may carry its own point (a drag given up lets go at
    // its start).
    for (const INPUT& r : input.Records()) {
      if (!IsMove(r)) flags.push_back(ButtonFlagsOf(r));
    }
    // Every press lands where its gesture's move went, the point checked.
    EXPECT_EQ(PressesOffTheirMove(input.Records()), std::vector<size_t>{}) << "a press off its checked point";
    return flags;
  }
  size_t Moves() const { return input.Records().size() - Buttons().size(); }

  // The first move of the recording lies in the window-relative rectangle
  // [left, right) x [top, bottom).
  void ExpectFirstMoveIn(int left, int top, int right, int bottom) const {
    ASSERT_FALSE(input.Records().empty());
    const INPUT& move = input.Records()[0];
    ASSERT_TRUE(IsMove(move));
    EXPECT_GE(move.mi.dx, RecordedInput::NormalX(kLeft + left));
    EXPECT_LE(move.mi.dx, RecordedInput::NormalX(kLeft + right - 1));
    EXPECT_GE(move.mi.dy, RecordedInput::NormalY(kTop + top));
    EXPECT_LE(move.mi.dy, RecordedInput::NormalY(kTop + bottom - 1));
  }
  void ExpectMoveAt(size_t index, Point p) const {
    ASSERT_LT(index, input.Records().size());
    const INPUT& move = input.Records()[index];
    EXPECT_TRUE(IsMove(move));
    EXPECT_EQ(move.mi.dx, RecordedInput::NormalX(kLeft + p.x));
    EXPECT_EQ(move.mi.dy, RecordedInput::NormalY(kTop + p.y));
  }

  static TestWindow* game;
  static TestWindow* other;

 public:
  GameScreen screen;
  RecordedInput input;
};
TestWindow* PlaybackTest::game = nullptr;
TestWindow* PlaybackTest::other = nullptr;

const std::vector<DWORD> kSingleClick{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
const std::vector<DWORD> kDoubleClick{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP,
                                      MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};

// ------------------------------------------------------------ nothing played

TEST_F(PlaybackTest, NothingIsPlayedWhenThePlayerMayNotAct) {
  screen.ElementRect[3] = RECT{100, 100, 140, 120};
  struct Case {
    const char* name;
    void (*arrange)(PlaybackTest&);
    std::vector<int> actions;
  };
  const Case cases[] = {
      {"empty list", [](PlaybackTest&) {}, {}},
      {"game not found", [](PlaybackTest& t) { t.screen.anchorX = 0; }, {3}},
      {"no game window", [](PlaybackTest& t) { t.screen.gameWindow = nullptr; }, {3}},
      {"auto-play off", [](PlaybackTest&) { AutoPlayActive = false; }, {3}},
      {"game behind another window",
       [](PlaybackTest&) { SetForegroundWindow(other->Handle()); }, {3}},
      {"end of game without play-again", [](PlaybackTest&) {}, {14, 3}},
      {"primary button held", [](PlaybackTest&) { SetPrimaryButtonProbe([] { return true; }); }, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    screen.ElementRect[3] = RECT{100, 100, 140, 120};
    screen.ElementRect[14] = RECT{200, 200, 240, 220};
    c.arrange(*this);
    EXPECT_TRUE(Play(c.actions));
    SetPrimaryButtonProbe(nullptr);
    EXPECT_TRUE(input.Records().empty());
  }
}

// ------------------------------------------------------------------ elements

TEST_F(PlaybackTest, EndOfGameElementIsClickedOnlyWhenAskedToPlayOn) {
  struct Case {
    bool alwaysPlayAgain, playHintOnce, clicked;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "again " << c.alwaysPlayAgain << " hint " << c.playHintOnce);
    SetUp();
    screen.ElementRect[14] = RECT{200, 200, 240, 220};
    AlwaysPlayAgain = c.alwaysPlayAgain;
    PlayHintOnce = c.playHintOnce;
    Play({14});
    if (c.clicked) {
      EXPECT_EQ(Buttons(), kSingleClick);
      ExpectFirstMoveIn(200, 200, 240, 220);
    } else {
      EXPECT_TRUE(input.Records().empty());
    }
  }
}

TEST_F(PlaybackTest, ElementClickLandsInItsRectangleAndCursorReturns) {
  screen.ElementRect[3] = RECT{100, 100, 140, 120};
  Play({3});
  EXPECT_EQ(Buttons(), kSingleClick);
  EXPECT_EQ(Moves(), 2u);  // to the element and back
  ExpectFirstMoveIn(100, 100, 140, 120);
  EXPECT_FALSE(ForceRethink);
}

TEST_F(PlaybackTest, ElementOutsideTheWindowIsNotClicked) {
  const RECT outside[] = {
      {-1, 100, 40, 120},                        // left edge outside
      {100, 100, kWidth + 1, 120},               // right edge past the window
      {100, kHeight - 10, 140, kHeight + 1},     // bottom edge past the window
  };
  for (const RECT& r : outside) {
    SetUp();
    screen.ElementRect[5] = r;
    Play({5});
    EXPECT_TRUE(input.Records().empty()) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
  SetUp();
  screen.ElementRect[5] = RECT{kWidth - 40, kHeight - 20, kWidth, kHeight};  // far edges count as inside
  Play({5});
  EXPECT_EQ(Buttons(), kSingleClick);
}

TEST_F(PlaybackTest, UnusedElementWithEmptyRectangleDoesNotCrash) {
  // (0, 10, 0, 10) is what an element nobody placed holds.
  EXPECT_TRUE(Play({9}));
  EXPECT_EQ(Buttons(), kSingleClick);
  ExpectMoveAt(0, {0, 10});
}

TEST_F(PlaybackTest, SpecialButtonsResetTheProgressFlagsClickedOrNot) {
  struct Case {
    int code;
    RECT rect;
    bool clicked;
  };
  const Case cases[] = {
      {15, RECT{-20, 100, 40, 120}, false},  // outside the window: no click, flags reset all the same
      {16, RECT{300, 400, 340, 420}, true},
      {17, RECT{300, 400, 340, 420}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    StuckTableWithSpecialButton(c.code, c.rect);
    Play({c.code});
    EXPECT_TRUE(ForceRethink);
    EXPECT_FALSE(StuckFlag);
    EXPECT_EQ(RepeatMoveCount, 0);
    EXPECT_EQ(Element20Count.load(), 0);
    EXPECT_EQ(Buttons(), c.clicked ? kSingleClick : std::vector<DWORD>{});
  }
}

TEST_F(PlaybackTest, CodesOutsideTheElementsAreIgnored) {
  EXPECT_TRUE(Play({-1, 27, 99}));
  EXPECT_TRUE(input.Records().empty());
}

TEST_F(PlaybackTest, TwoCodesArePlayedInOrder) {
  screen.ElementRect[2] = RECT{100, 100, 110, 110};
  screen.ElementRect[4] = RECT{500, 500, 510, 510};
  Play({2, 4});
  ASSERT_EQ(input.Records().size(), 8u);
  ExpectFirstMoveIn(100, 100, 110, 110);
  const INPUT& second = input.Records()[4];
  EXPECT_GE(second.mi.dx, RecordedInput::NormalX(kLeft + 500));
  EXPECT_LE(second.mi.dx, RecordedInput::NormalX(kLeft + 509));
}

// --------------------------------------------------------------- move points

TEST_F(PlaybackTest, MovePointsPlayAsClickOrDrag) {
  struct Case {
    const char* name;
    int x, y, x2, y2;
    std::vector<DWORD> buttons;
    size_t moves;        // cursor moves, the restore included
    Point firstMove;     // (-1, -1): a random point of the 6 x 6 box around `box`
    Point box;
    Point lastPress;     // where the button goes up (drags), else unused
  };
  const Case cases[] = {
      {"card home", 400, 300, -1, -1, kDoubleClick, 2, {-1, -1}, {400, 300}, {}},
      {"drag right", 200, 300, 400, 310, kSingleClick, 1 + 14 + 1 + 1, {200, 300}, {}, {400, 310}},
      {"drag left grabs 30 px right", 400, 300, 200, 310, kSingleClick, 1 + 25 + 1 + 1,
       {430, 300}, {}, {200, 310}},
      {"unset click point, target clicked", 0, 0, 200, 310, kDoubleClick, 2, {-1, -1}, {200, 310}, {}},
      {"click point at the left edge", 2, 300, -1, -1, {}, 0, {}, {}, {}},
      {"click point at the top edge", 300, 2, -1, -1, {}, 0, {}, {}, {}},
      {"click point at the far edge", kWidth - 3, kHeight - 3, -1, -1, kDoubleClick, 2, {-1, -1},
       {kWidth - 3, kHeight - 3}, {}},
      {"click point past the far edge", kWidth - 2, 300, -1, -1, {}, 0, {}, {}, {}},
      {"nothing set", -1, -1, -1, -1, {}, 0, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetMovePoints(c.x, c.y, c.x2, c.y2);
    EXPECT_TRUE(Play({kPlayMovePoints}));
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(Moves(), c.moves);
    if (c.moves == 0) continue;
    if (c.firstMove.x < 0) {
      ExpectFirstMoveIn(c.box.x - 3, c.box.y - 3, c.box.x + 3, c.box.y + 3);
    } else {
      ExpectMoveAt(0, c.firstMove);
      // The release comes right after the move to the target, and carries
      // that point.
      const size_t upIndex = input.Records().size() - 2;
      const INPUT& up = input.Records()[upIndex];
      EXPECT_EQ(FlagsOf(up), kAbsoluteMove | MOUSEEVENTF_LEFTUP);
      EXPECT_EQ(up.mi.dx, RecordedInput::NormalX(kLeft + c.lastPress.x));
      EXPECT_EQ(up.mi.dy, RecordedInput::NormalY(kTop + c.lastPress.y));
      ExpectMoveAt(upIndex - 1, c.lastPress);
    }
    // The move points stay for the next tick on the card table.
    EXPECT_EQ(MovePoints.x.load(), c.x);
  }
}

TEST_F(PlaybackTest, RedealMarkGetsASingleClick) {
  Element20Point = ScreenPoint{120, 180};
  SetMovePoints(120, 180, -1, -1);
  Play({kPlayMovePoints});
  EXPECT_EQ(Buttons(), kSingleClick);
  ExpectFirstMoveIn(117, 177, 123, 183);
}

TEST_F(PlaybackTest, ChoiceScreenForgetsTheMovePointsAfterPlaying) {
  ScreenMode = screen_mode::kChoiceScreen;
  SetMovePoints(400, 300, -1, -1);
  Play({kPlayMovePoints});
  EXPECT_EQ(Buttons(), kDoubleClick);
  EXPECT_EQ(MovePoints.x.load(), -1);
  EXPECT_EQ(MovePoints.y.load(), -1);
  EXPECT_EQ(MovePoints.x2.load(), -1);
  EXPECT_EQ(MovePoints.y2.load(), -1);
}

// ---------------------------------------------------------- repeat bookkeeping

TEST_F(PlaybackTest, ThirteenPlaysOfOnePointOnTheTableMarkItStuck) {
  SetMovePoints(410, 320, -1, -1);
  for (int play = 1; play <= 12; ++play) Play({kPlayMovePoints});
  EXPECT_EQ(RepeatMoveCount, 11);
  EXPECT_FALSE(StuckFlag);
  Play({kPlayMovePoints});
  EXPECT_TRUE(StuckFlag);
  EXPECT_EQ(RepeatMoveCount, 0);

  // Another point starts the count again.
  StuckFlag = false;
  SetMovePoints(420, 320, -1, -1);
  Play({kPlayMovePoints});
  EXPECT_EQ(RepeatMoveCount, 0);
  Play({kPlayMovePoints});
  EXPECT_EQ(RepeatMoveCount, 1);
}

TEST_F(PlaybackTest, ANewRunForgetsTheLastPlayedPoints) {
  // (click x, click y, drag x2, drag y2) played once, then again after the
  // game screen's state was put back to a new run's.
  const ScreenPoint moves[][2] = {{{410, 320}, {-1, -1}}, {{200, 300}, {400, 310}}};
  for (const auto& move : moves) {
    SetMovePoints(move[0].x, move[0].y, move[1].x, move[1].y);
    Play({kPlayMovePoints});
    Play({kPlayMovePoints});
    EXPECT_EQ(RepeatMoveCount, 1);
    ResetGameScreenStatics();
    RepeatMoveCount = 0;
    Play({kPlayMovePoints});
    EXPECT_EQ(RepeatMoveCount, 0) << "a repeat counted across runs";
  }
}

TEST_F(PlaybackTest, RepeatsOffTheTableAreNotCounted) {
  ScreenMode = 7;
  SetMovePoints(430, 320, -1, -1);
  for (int play = 0; play < 3; ++play) Play({kPlayMovePoints});
  EXPECT_EQ(RepeatMoveCount, 0);
}

TEST_F(PlaybackTest, DragsCountRepeatsOfTheirOwnStartPoint) {
  SetMovePoints(200, 300, 400, 310);
  Play({kPlayMovePoints});
  Play({kPlayMovePoints});
  Play({kPlayMovePoints});
  EXPECT_EQ(RepeatMoveCount, 2);
  // A click from another point between drags breaks the run.
  SetMovePoints(440, 330, -1, -1);
  Play({kPlayMovePoints});
  EXPECT_EQ(RepeatMoveCount, 0);
}

// ------------------------------------------------------------------- failures

TEST_F(PlaybackTest, GestureAbandonedForALostGameEndsTheStepUncounted) {
  RECT rect{};
  GetWindowRect(game->Handle(), &rect);
  struct Case {
    const char* name;
    int x, y, x2, y2;
    size_t lossAfter;  // records sent before the game is lost
    std::vector<DWORD> buttons;
  };
  // A window comes in front of the game before the first press, between the
  // two clicks of a double click, or while a drag holds the button.
  const Case cases[] = {
      {"click refused", 450, 330, -1, -1, 1, {}},
      {"double click cut short", 450, 330, -1, -1, 3, kSingleClick},
      {"drag let go of", 200, 300, 400, 310, 4, kSingleClick},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    FakeWindowQuery fake(game->Handle(), rect);
    screen.ElementRect[15] = RECT{300, 400, 340, 420};
    SetMovePoints(c.x, c.y, c.x2, c.y2);
    for (int play = 0; play < 13; ++play) {
      input.Clear();
      fake.Desktop().foreground = game->Handle();
      fake.LoseGameAfter(c.lossAfter, [this] { return input.Records().size(); },
                         [](FakeDesktop& d) { d.foreground = FakeOtherWindow(); });
      EXPECT_TRUE(Play({kPlayMovePoints, element::kNoProgressButton}));
      EXPECT_EQ(Buttons(), c.buttons);
    }
    // Nothing was played: no repeats counted, and the step ended before the
    // second action.
    EXPECT_EQ(RepeatMoveCount, 0);
    EXPECT_FALSE(StuckFlag);
    EXPECT_FALSE(ForceRethink);
  }
}

TEST_F(PlaybackTest, AbandonedElementClickChangesNoCounterAndEndsTheStep) {
  RECT rect{};
  GetWindowRect(game->Handle(), &rect);
  // A window comes in front of the game after the cursor's move, before the
  // press: the special buttons were not pressed, so nothing is reset, and
  // the element after them is not played either.
  for (int code : {15, 16, 17}) {
    SCOPED_TRACE(code);
    StuckTableWithSpecialButton(code, RECT{300, 400, 340, 420});
    FakeWindowQuery fake(game->Handle(), rect);
    fake.LoseGameAfter(1, [this] { return input.Records().size(); },
                       [](FakeDesktop& d) { d.foreground = FakeOtherWindow(); });
    EXPECT_TRUE(Play({code, 3}));
    EXPECT_TRUE(Buttons().empty());
    EXPECT_FALSE(ForceRethink);
    EXPECT_TRUE(StuckFlag);
    EXPECT_EQ(RepeatMoveCount, 7);
    EXPECT_EQ(Element20Count.load(), 3);
  }
}

// The window moves while a special button's click holds it down: the page
// saw a press and a release, and may have taken the click. The bookkeeping
// follows it as pressed (pressing it again for the same stuck table would
// spend a second power-up), but the step ends there: the element after it is
// not played.
TEST_F(PlaybackTest, SpecialClickCutShortAfterItsPressIsFollowedAsPressedAndEndsTheStep) {
  RECT rect{};
  GetWindowRect(game->Handle(), &rect);
  for (int code : {15, 17}) {
    SCOPED_TRACE(code);
    StuckTableWithSpecialButton(code, RECT{300, 400, 340, 420});
    FakeWindowQuery fake(game->Handle(), rect);
    fake.LoseGameAfter(2, [this] { return input.Records().size(); },
                       [](FakeDesktop& d) { OffsetRect(&d.rect, 10, 0); });
    EXPECT_TRUE(Play({code, 3}));
    EXPECT_EQ(LastGestureOutcome(), GestureOutcome::kLetGoEarly);
    EXPECT_EQ(Buttons(), kSingleClick);
    EXPECT_TRUE(ForceRethink);
    EXPECT_FALSE(StuckFlag);
    EXPECT_EQ(RepeatMoveCount, 0);
    EXPECT_EQ(Element20Count.load(), 0);
  }
}

// The game needs time after some clicks before the next look at it: these
// waits are checked as lower bounds only.
TEST_F(PlaybackTest, SpecialClicksWaitForTheGameAtLeastTheirTime) {
  // The clock may tick in steps of this much.
  constexpr long long kClockGrainMs = 16;
  struct Case {
    const char* name;
    void (*arrange)(PlaybackTest&);
    std::vector<int> actions;
    long long atLeastMs;
  };
  const Case cases[] = {
      {"after the redeal mark's click",
       [](PlaybackTest&) {
         Element20Point = ScreenPoint{120, 180};
         SetMovePoints(120, 180, -1, -1);
       },
       {kPlayMovePoints}, 1000},
      {"after the first power-up",
       [](PlaybackTest& t) { t.screen.ElementRect[16] = RECT{300, 400, 340, 420}; }, {16}, 1500},
      {"between two actions at speed 4",
       [](PlaybackTest& t) {
         PlaySpeed = 4;
         t.screen.ElementRect[2] = RECT{100, 100, 110, 110};
         t.screen.ElementRect[4] = RECT{500, 500, 510, 510};
       },
       {2, 4}, 4 * 301},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.arrange(*this);
    const auto start = std::chrono::steady_clock::now();
    Play(c.actions);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(Buttons().empty());
    EXPECT_GE(elapsed, c.atLeastMs - kClockGrainMs);
  }
}

TEST_F(PlaybackTest, BlockedInputDoesNotStopThePlayer) {
  input.FailEverything();
  screen.ElementRect[3] = RECT{100, 100, 140, 120};
  screen.ElementRect[15] = RECT{300, 400, 340, 420};
  EXPECT_TRUE(Play({3, 15}));
  EXPECT_EQ(Buttons().size(), 4u);  // both clicks attempted
  EXPECT_TRUE(ForceRethink);        // and the bookkeeping done
}

}  // namespace

namespace {

TEST_F(PlaybackTest, TypeTextSendsLettersOnlyToTheForegroundTarget) {
  EXPECT_FALSE(TypeText(game->Handle(), CString("a1 B")));
  const auto& r = input.Records();
  ASSERT_EQ(r.size(), 4u);
  const WORD keys[] = {'a', 'a', 'B', 'B'};
  const DWORD flags[] = {0, KEYEVENTF_KEYUP, 0, KEYEVENTF_KEYUP};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(r[i].type, static_cast<DWORD>(INPUT_KEYBOARD));
    EXPECT_EQ(r[i].ki.wVk, keys[i]);
    EXPECT_EQ(r[i].ki.dwFlags, flags[i]);
  }
  input.Clear();
  EXPECT_FALSE(TypeText(other->Handle(), CString("abc")));  // not in front
  EXPECT_FALSE(TypeText(nullptr, CString("abc")));
  EXPECT_TRUE(input.Records().empty());
}

}  // namespace

namespace {

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

TEST(RecolouredSkin, SavedCopyIsTheSkinWithItsGoldAndBrownTonesWhite) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "skin_test\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string file = folder + "skin.bmp";
  DeleteFileA(file.c_str());
  SetGlyphDumpFolder(folder);
  SaveRecolouredSkin();
  SetGlyphDumpFolder("");

  HBITMAP skin = LoadResourceBitmap(156);
  ASSERT_NE(skin, nullptr);
  const PixelImage original = PixelImage::FromBitmap(skin);
  DeleteObject(skin);
  HBITMAP saved = static_cast<HBITMAP>(
      LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  ASSERT_NE(saved, nullptr) << file;
  const PixelImage copy = PixelImage::FromBitmap(saved);
  DeleteObject(saved);
  ASSERT_EQ(copy.Width(), original.Width());
  ASSERT_EQ(copy.Height(), original.Height());
  for (int y = 0; y < original.Height(); ++y) {
    for (int x = 0; x < original.Width(); ++x) {
      const COLORREF o = original.GetPixel(x, y);
      const bool replaced = Near(o, RGB(190, 124, 3), 35) || Near(o, RGB(72, 56, 0), 10) ||
                            Near(o, RGB(43, 37, 0), 10) || Near(o, RGB(57, 47, 0), 10);
      const COLORREF expected = replaced ? RGB(255, 255, 255) : o;
      ASSERT_EQ(copy.GetPixel(x, y), expected) << x << "," << y;
    }
  }
  DeleteFileA(file.c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
