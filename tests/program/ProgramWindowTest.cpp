// The main window seen from outside: collapsing, the hint buttons while
// auto-play runs, the clock's timers, the painted status, statistics and
// display.

#include <gtest/gtest.h>
#include <windows.h>

#include "MarkerFinder.h"
#include "PaintedText.h"
#include "PlaySession.h"
#include "ProgramFixture.h"
#include "ScreenPixels.h"
#include "WindowProbe.h"

namespace {

constexpr int kCollapseDistance = 232;
constexpr unsigned kStateWaitMs = 5000;
constexpr unsigned kFindGameMs = 30000;
// The clock, and the timer that lets it show (once, a minute after start).
constexpr UINT_PTR kClockTimer = 107;
constexpr UINT_PTR kClockEnableTimer = 108;
// Switching auto-play on lifts the cursor by this much.
constexpr int kCursorLift = 25;
const POINT kCursorStart{640, 900};
// Share of the display that must show the skin's green felt before any game
// was read.
constexpr double kMinFeltShare = 0.9;

std::string Status(HWND window) { return ReadPaintedText(window, kStatusSlot, StatusTexts()); }

bool Greenish(COLORREF c) {
  return GetGValue(c) > GetRValue(c) + 30 && GetGValue(c) > GetBValue(c) + 10;
}

double FeltShare(const PixelImage& picture) {
  if (picture.IsEmpty()) return 0;
  int green = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) green += Greenish(picture.GetPixel(x, y));
  return static_cast<double>(green) / (picture.Width() * picture.Height());
}

// The Collapse button's caption: the handler's last change to the window,
// so a caption seen changed means the whole command was carried out.
const char* const kCollapseCaption = "Collapse";
const char* const kExpandCaption = "Expand";

bool CaptionBecomes(HWND window, const char* caption) {
  return WaitUntil([&] { return ControlText(window, kCollapseButton) == caption; }, kStateWaitMs);
}

// Waits until the program has handled everything posted to it so far: a
// collapse and an expand posted behind them are handled after them.
bool HandledSoFar(HWND window) {
  return PostCommand(window, kCollapseButton) && CaptionBecomes(window, kExpandCaption) &&
         PostCommand(window, kCollapseButton) && CaptionBecomes(window, kCollapseCaption);
}

std::vector<std::string> ClockTexts() {
  std::vector<std::string> texts{""};
  for (int s = 0; s < 60; ++s) texts.push_back("00:00:" + std::string(s < 10 ? "0" : "") + std::to_string(s));
  return texts;
}

}  // namespace

using ProgramWindowTest = ProgramTest;

TEST_F(ProgramWindowTest, CollapseShortensTheWindowAndExpandRestoresIt) {
  ASSERT_TRUE(StartWith(DemoSettings()));
  const HWND window = Window();
  const Size expanded = WindowSize(window);
  ASSERT_TRUE(IsControlEnabled(window, kShowHintButton));
  ASSERT_TRUE(IsControlVisible(window, kHintDisplay));
  const RECT autoPlayBefore = ControlScreenRect(window, kAutoPlayButton);

  ASSERT_TRUE(PostCommand(window, kCollapseButton));
  ASSERT_TRUE(CaptionBecomes(window, kExpandCaption)) << "the window did not collapse";
  EXPECT_EQ(WindowSize(window).height, expanded.height - kCollapseDistance)
      << "height after collapsing from " << expanded.height;
  EXPECT_EQ(WindowSize(window).width, expanded.width);
  EXPECT_FALSE(IsControlEnabled(window, kShowHintButton)) << "Show Hint stays usable while collapsed";
  EXPECT_TRUE(IsControlEnabled(window, kPlayHintButton));
  EXPECT_FALSE(IsControlVisible(window, kHintDisplay));
  EXPECT_EQ(ControlScreenRect(window, kAutoPlayButton).top, autoPlayBefore.top - kCollapseDistance);

  ASSERT_TRUE(PostCommand(window, kCollapseButton));
  ASSERT_TRUE(CaptionBecomes(window, kCollapseCaption)) << "the window did not expand";
  EXPECT_EQ(WindowSize(window).height, expanded.height) << "height after expanding";
  EXPECT_TRUE(IsControlEnabled(window, kShowHintButton));
  EXPECT_TRUE(IsControlVisible(window, kHintDisplay));
  EXPECT_EQ(ControlScreenRect(window, kAutoPlayButton).top, autoPlayBefore.top);
}

TEST_F(ProgramWindowTest, WithoutAGameTheStatusSaysSoAndTheDisplayShowsTheSkin) {
  ASSERT_TRUE(StartWith(DemoSettings()));
  const HWND window = Window();
  EXPECT_TRUE(WaitUntil([&] { return Status(window) == "Game Not Found"; }, kStateWaitMs))
      << "status \"" << Status(window) << "\"";
  EXPECT_EQ(ReadPaintedNumber(window, kGamesSlot, "Games: ", 9), 0);
  EXPECT_EQ(ReadPaintedNumber(window, kWonSlot, "Won: ", 9), 0);
  const PixelImage display = CaptureScreen(ControlScreenRect(window, kHintDisplay));
  EXPECT_GE(FeltShare(display), kMinFeltShare) << "the display is not the skin's felt";
  EXPECT_TRUE(FindHintMarkers(display).empty());
  // AutoPlay without a game does nothing.
  ASSERT_TRUE(PostCommand(window, kAutoPlayButton));
  ASSERT_TRUE(HandledSoFar(window));
  EXPECT_TRUE(IsControlEnabled(window, kPlayHintButton)) << "auto-play went on without a game";
  EXPECT_TRUE(IsControlEnabled(window, kShowHintButton));
}

TEST_F(ProgramWindowTest, AutoPlayDisablesTheHintButtonsLiftsTheCursorAndRunsTheClock) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(StartWith(DemoSettings()));
  const HWND window = Window();
  ASSERT_TRUE(WaitUntil([&] { return Status(window) == kStatusMonitoring; }, kFindGameMs, 200))
      << "status \"" << Status(window) << "\"";
  EXPECT_TRUE(IsControlEnabled(window, kShowHintButton));
  EXPECT_TRUE(IsControlEnabled(window, kPlayHintButton));

  SetCursorPos(kCursorStart.x, kCursorStart.y);
  ASSERT_TRUE(PostCommand(window, kAutoPlayButton));
  ASSERT_TRUE(WaitUntil([&] { return !IsControlEnabled(window, kPlayHintButton); }, kStateWaitMs))
      << "auto-play did not go on";
  EXPECT_FALSE(IsControlEnabled(window, kShowHintButton));
  const POINT cursor = CursorPosition();
  EXPECT_EQ(cursor.x, kCursorStart.x);
  EXPECT_EQ(cursor.y, kCursorStart.y - kCursorLift);

  // The clock shows nothing before its enabling timer fired, then the time
  // since auto-play went on.
  ASSERT_TRUE(PostTimer(window, kClockTimer));
  // Collapsing and expanding while auto-play runs leaves Show Hint off.
  ASSERT_TRUE(HandledSoFar(window));
  EXPECT_FALSE(IsControlEnabled(window, kShowHintButton)) << "Show Hint usable after expanding during auto-play";
  // The expand repaints the whole window, the clock's slot with it.
  ASSERT_TRUE(WaitUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); }, kStateWaitMs));
  EXPECT_EQ(ReadPaintedText(window, kClockSlot, ClockTexts()), "");
  ASSERT_TRUE(PostTimer(window, kClockEnableTimer));
  ASSERT_TRUE(PostTimer(window, kClockTimer));
  std::string clock;
  EXPECT_TRUE(WaitUntil(
      [&] {
        clock = ReadPaintedText(window, kClockSlot, ClockTexts());
        return clock.rfind("00:00:", 0) == 0;
      },
      kStateWaitMs))
      << "clock \"" << clock << "\"";

  ASSERT_TRUE(PostCommand(window, kAutoPlayButton));
  EXPECT_TRUE(WaitUntil([&] { return IsControlEnabled(window, kPlayHintButton); }, kStateWaitMs))
      << "auto-play did not go off";
  EXPECT_TRUE(IsControlEnabled(window, kShowHintButton));
}
