// The program as its user runs it, against the game simulator's small table
// (a move of every kind at hand; the game ends on its give-up dialog).

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "MarkerFinder.h"
#include "PlaySession.h"
#include "ProgramInstall.h"
#include "ScreenPixels.h"
#include "SimLogReader.h"
#include "WindowProbe.h"

namespace {

constexpr unsigned kMarkerWaitMs = 15000;
constexpr unsigned kMoveWaitMs = 15000;
constexpr unsigned kGameWaitMs = 180000;
// The engine's move is where the display puts it within this many pixels
// (the marker's dot is found by its centroid).
constexpr int kMarkerSlack = 2;
// The table picture in the display shows the stock's and the columns' card
// backs (the display draws white as clear, so the card faces show the felt).
const COLORREF kCardBack = RGB(25, 36, 51);
constexpr int kCardBackTolerance = 12;
constexpr int kMinCardBackPixels = 50;

// Where the display draws the card table: the area it captures lies at these
// offsets from the table's anchor (window-relative), and it is shrunk into a
// box of at most 210 x 160 pixels whose corner is at (1, 6) of the display.
constexpr int kTableLeft = 56, kTableTop = -505, kTableRight = 698, kTableBottom = -31;
constexpr int kBoxWidth = 210, kBoxHeight = 160, kBoxLeft = 1, kBoxTop = 6;
constexpr int kTableMode = 11;

int Member(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size());
}

POINT TableAnchor(const std::string& log) {
  POINT anchor{-1, -1};
  for (const std::string& line : LogEvents(log, "screen")) {
    if (Member(line, "mode") != kTableMode) continue;
    const size_t at = line.find("\"anchor\":[");
    if (at == std::string::npos) continue;
    anchor.x = std::atoi(line.c_str() + at + 10);
    anchor.y = std::atoi(line.c_str() + line.find(',', at + 10) + 1);
  }
  return anchor;
}

// The display point at which the program marks a window-relative point of
// the table.
POINT DisplayPointOf(POINT anchor, int x, int y) {
  const int w = kTableRight - kTableLeft + 1, h = kTableBottom - kTableTop + 1;
  const double sx = static_cast<double>(std::min(w, kBoxWidth)) / w;
  const double sy = static_cast<double>(std::min(h, kBoxHeight)) / h;
  return {static_cast<int>((x - (anchor.x + kTableLeft)) * sx + kBoxLeft),
          static_cast<int>((y - (anchor.y + kTableTop)) * sy + kBoxTop)};
}

bool MarkedNear(const std::vector<POINT>& markers, POINT expected) {
  for (const POINT& m : markers)
    if (std::abs(m.x - expected.x) <= kMarkerSlack && std::abs(m.y - expected.y) <= kMarkerSlack) return true;
  return false;
}

int CardBackPixels(const PixelImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      count += ColoursNear(picture.GetPixel(x, y), kCardBack, kCardBackTolerance);
  return count;
}

std::string PointText(POINT p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

}  // namespace

TEST(ProgramEndToEnd, ShowsTheEnginesMoveThenAutoPlaysAWholeGame) {
  const std::string exe = InstallProgramCopy(PROGRAM_EXE, "end_to_end_program");
  ASSERT_FALSE(exe.empty()) << "cannot copy " << PROGRAM_EXE;
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(sizeof temp, temp);
  PlaySessionOptions options;
  options.programExe = exe;
  options.simulatorExe = WindowsPathOf(SIMULATOR_EXE);
  options.simulatorLog = std::string(temp) + "end_to_end_simulator.jsonl";
  options.simulatorArgs = {"--table-scene", "moves", "--end-screen", "4"};
  PlaySession play;
  std::string error;
  ASSERT_TRUE(play.Start(options, error)) << error;
  const HWND window = play.Window();

  // While it monitors, the display shows the table and the engine's move.
  const RECT display = ControlScreenRect(window, kHintDisplay);
  PixelImage shown;
  std::vector<POINT> markers;
  ASSERT_TRUE(WaitUntil(
      [&] {
        shown = CaptureScreen(display);
        markers = FindHintMarkers(shown);
        return !markers.empty();
      },
      kMarkerWaitMs, 100))
      << "no hint marker on the display";
  EXPECT_GE(CardBackPixels(shown), kMinCardBackPixels) << "the display does not show the table";
  CaptureWholeScreen().SaveBmp("end_to_end_hint.bmp");

  // Play Hint plays that move, once.
  const size_t gesturesBefore = LogEvents(options.simulatorLog, "gesture").size();
  ASSERT_TRUE(PostCommand(window, kPlayHintButton));
  std::vector<std::string> gestures;
  ASSERT_TRUE(WaitUntil(
      [&] {
        gestures = LogEvents(options.simulatorLog, "gesture");
        return gestures.size() > gesturesBefore;
      },
      kMoveWaitMs))
      << "Play Hint played nothing";
  const std::string& played = gestures[gesturesBefore];
  const POINT anchor = TableAnchor(options.simulatorLog);
  ASSERT_GE(anchor.x, 0) << "the simulator logged no table";
  const POINT from = DisplayPointOf(anchor, Member(played, "x"), Member(played, "y"));
  std::string found;
  for (const POINT& m : markers) found += PointText(m);
  EXPECT_TRUE(MarkedNear(markers, from)) << "played " << played << "; expected a marker at " << PointText(from)
                                         << ", markers " << found;
  if (played.find("\"kind\":\"drag\"") != std::string::npos) {
    const POINT to = DisplayPointOf(anchor, Member(played, "x2"), Member(played, "y2"));
    EXPECT_TRUE(MarkedNear(markers, to)) << "drag target marker missing at " << PointText(to) << ", markers " << found;
  }
  EXPECT_TRUE(WaitUntil([&] { return IsControlEnabled(window, kPlayHintButton); }, kMoveWaitMs))
      << "auto-play stayed on after the hinted move";

  // AutoPlay at the fastest speed plays the game to its end.
  ASSERT_TRUE(play.StartAutoPlay()) << "AutoPlay did not switch on";
  EXPECT_TRUE(play.WaitForGames(1, kGameWaitMs)) << "no game counted; status " << play.PaintedStatus();
  EXPECT_EQ(play.PaintedGames(), 1);
  EXPECT_EQ(play.PaintedWon(), 0) << "the small table cannot be won";
  CaptureWholeScreen().SaveBmp("end_to_end_game.bmp");
  EXPECT_TRUE(play.StopAutoPlay());
  EXPECT_TRUE(play.Close()) << "the program did not end cleanly on WM_CLOSE: " << play.Program().ExitCodeText();

  const SimulatorLogSummary sim = play.SimulatorSummary();
  EXPECT_GE(sim.gamesFinished, 1);
  EXPECT_GT(sim.moves, 0);
  EXPECT_EQ(sim.illegal, 0);
  for (const std::string& line : sim.illegalLines) ADD_FAILURE() << "refused: " << line;
}
