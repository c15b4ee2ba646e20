// The action player driving the game simulator with real input: double clicks
// send cards home, drags move cards between columns in both directions, the
// redeal mark's single click turns the waste over, and an element click
// presses a power-up. Each gesture is checked against the simulator's log,
// and a mirror of the table (the same seeded deal) says what should happen.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Engine.h"
#include "GameScreen.h"
#include "KlondikeModel.h"
#include "MouseInput.h"
#include "EngineHandover.h"
#include "PlayControl.h"
#include "ScreenFlags.h"
#include "TableFacts.h"
#include "SimLogReader.h"
#include "SimulatorLogSummary.h"
#include "SimulatorProcess.h"

namespace {

// The simulator's defaults: the window at (0, 0), 864 x 700, the table's
// anchor at page (52, 570) + page offset (8, 92).
constexpr int kAnchorX = 60;
constexpr int kAnchorY = 662;
const char* const kTitle = "Solitaire Table - Web Browser";

KlondikeOptions MirrorOptions() {
  KlondikeOptions o;
  o.drawCount = 1;
  o.redealLimit = -1;
  o.anchorX = kAnchorX;
  o.anchorY = kAnchorY;
  o.windowWidth = 864;
  o.windowHeight = 700;
  return o;
}

struct Move {
  ScreenPoint from{-1, -1};
  ScreenPoint to{-1, -1};  // (-1, -1): a double click
};

enum class Kind { Home, DragRight, DragLeft };

// The first move of the kind that the mirror table takes, if any.
bool FindMove(const KlondikeModel& model, Kind kind, Move& found) {
  if (kind == Kind::Home) {
    for (int c = 0; c < 7; ++c) {
      if (model.Column(c).empty()) continue;
      const ScreenPoint p = model.ColumnCardPoint(c, static_cast<int>(model.Column(c).size()) - 1);
      KlondikeModel trial = model;
      const int before = trial.FoundationCardCount();
      if (trial.Click(p.x, p.y) == PlayResult::Moved && trial.FoundationCardCount() > before) {
        found = Move{p, {-1, -1}};
        return true;
      }
    }
    return false;
  }
  for (int c = 0; c < 7; ++c) {
    const auto& column = model.Column(c);
    for (int i = 0; i < static_cast<int>(column.size()); ++i) {
      if (!column[i].faceUp) continue;
      const ScreenPoint p = model.ColumnCardPoint(c, i);
      for (int t = 0; t < 7; ++t) {
        if ((kind == Kind::DragRight) != (t > c) || t == c) continue;
        const ScreenPoint q = model.DropPoint(t);
        KlondikeModel trial = model;
        if (trial.PlayMovePoints(p.x, p.y, q.x, q.y) == PlayResult::Moved) {
          found = Move{p, q};
          return true;
        }
      }
    }
  }
  return false;
}

// A seed whose deal allows a card home, a drag right and a drag left, played
// in that order on the mirror.
bool FindSeed(std::uint32_t& seed, std::vector<Move>& moves) {
  for (seed = 1; seed < 5000; ++seed) {
    KlondikeModel model(MirrorOptions());
    model.Deal(seed);
    moves.clear();
    for (Kind kind : {Kind::Home, Kind::DragRight, Kind::DragLeft}) {
      Move m;
      if (!FindMove(model, kind, m)) break;
      model.PlayMovePoints(m.from.x, m.from.y, m.to.x, m.to.y);
      moves.push_back(m);
    }
    if (moves.size() == 3) return true;
  }
  return false;
}

std::string WindowsPath(const std::string& unixPath) {
  std::string out = "Z:";
  for (char c : unixPath) out += c == '/' ? '\\' : c;
  return out;
}

class SimulatorPlaybackTest : public ::testing::Test {
 protected:
  void TearDown() override {
    simulator.Stop();
    if (HasFailure()) {
      for (const std::string& line : LogLines()) std::printf("%s\n", line.c_str());
    }
    DeleteFileA(logPath.c_str());
  }

  std::vector<std::string> LogLines() const { return WholeLogLines(logPath); }
  std::vector<std::string> Gestures() const {
    std::vector<std::string> gestures;
    for (const std::string& line : LogLines()) {
      if (JsonMember(line, "event") == "gesture") gestures.push_back(line);
    }
    return gestures;
  }
  // Waits (bounded) for the simulator to log a gesture of the kind after the
  // first `seenBefore` ones and returns it. The first press of a double click
  // is logged as a click of its own, which this passes over.
  std::string NextGesture(size_t seenBefore, const std::string& kind) {
    for (int i = 0; i < 300; ++i) {
      const auto gestures = Gestures();
      for (size_t g = seenBefore; g < gestures.size(); ++g) {
        if (JsonMember(gestures[g], "kind") == kind) return gestures[g];
      }
      Sleep(10);
    }
    return "no " + kind + " logged";
  }

  bool StartSimulator(std::uint32_t seed) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    logPath = std::string(temp) + "sim_playback_" + std::to_string(GetCurrentProcessId()) + ".jsonl";
    DeleteFileA(logPath.c_str());
    if (!simulator.Start(WindowsPath(SIMULATOR_EXE),
                         {"--seed", std::to_string(seed), "--draw", "1", "--pos", "0,0", "--log", logPath})) {
      ADD_FAILURE() << "the simulator did not start";
      return false;
    }
    for (int i = 0; i < 500 && screen.gameWindow == nullptr; ++i) {
      screen.gameWindow = FindWindowA(nullptr, kTitle);
      Sleep(20);
    }
    if (screen.gameWindow == nullptr) return false;
    for (int i = 0; i < 300; ++i) {
      for (const std::string& line : LogLines()) {
        if (JsonMember(line, "event") == "deal") return true;
      }
      Sleep(10);
    }
    return false;
  }

  void PrepareToPlay() {
    screen.anchorX = kAnchorX;
    screen.anchorY = kAnchorY;
    HomeIconSeen = false;
    screen.SetDefaultElementRects();
    AutoPlayActive = true;
    AlwaysPlayAgain = true;
    PlayHintOnce = false;
    PlaySpeed = 1;
    ScreenMode = screen_mode::kCardTable;
    Element20Point = ScreenPoint{0, 0};
    SetForegroundWindow(screen.gameWindow);
    for (int i = 0; i < 100 && GetForegroundWindow() != screen.gameWindow; ++i) Sleep(10);
  }

  // A cursor move reaches the X server, and through it the game's window,
  // some time after SendInput has returned. On a loaded machine a move still
  // on its way when the next gesture starts lands after that gesture's own
  // move, and the button goes down there. So before the next gesture the
  // cursor must be seen where the last one left it, in area (screen
  // coordinates, inclusive). Wine answers a cursor query from the X server
  // only once the last move is some time old (before that it repeats the
  // position it was sent), so only readings past that age count.
  static void WaitUntilCursorRestsIn(const RECT& area, DWORD gestureEnd) {
    constexpr DWORD kServerAnswersAfterMs = 120;
    constexpr DWORD kGiveUpAfterMs = 5000;
    POINT at{};
    for (;;) {
      const DWORD age = GetTickCount() - gestureEnd;
      if (GetCursorPos(&at) && age >= kServerAnswersAfterMs && at.x >= area.left && at.x <= area.right &&
          at.y >= area.top && at.y <= area.bottom)
        return;
      if (age > kGiveUpAfterMs) break;
      Sleep(5);
    }
    ADD_FAILURE() << "the cursor stayed at " << at.x << "," << at.y << ", not in " << area.left << ","
                  << area.top << " - " << area.right << "," << area.bottom;
  }

  // Plays actions with the cursor put back after each gesture, and waits
  // until it is back.
  void PlayAndWaitForCursor(const std::vector<int>& actions) {
    POINT before{};
    GetCursorPos(&before);
    screen.PlayActions(actions);
    WaitUntilCursorRestsIn(RECT{before.x, before.y, before.x, before.y}, GetTickCount());
  }

  void PlayMove(const Move& m) {
    MovePoints.x = m.from.x;
    MovePoints.y = m.from.y;
    MovePoints.x2 = m.to.x;
    MovePoints.y2 = m.to.y;
    PlayAndWaitForCursor({kPlayMovePoints});
  }

  SimulatorProcess simulator;
  GameScreen screen;
  std::string logPath;
};

TEST_F(SimulatorPlaybackTest, PlayedMovesAreTheMovesTheSimulatorLogs) {
  std::uint32_t seed = 0;
  std::vector<Move> moves;
  ASSERT_TRUE(FindSeed(seed, moves)) << "no deal with the three kinds of move";
  ASSERT_TRUE(StartSimulator(seed)) << "the simulator did not come up";
  PrepareToPlay();
  ASSERT_EQ(GetForegroundWindow(), screen.gameWindow);

  KlondikeModel mirror(MirrorOptions());
  mirror.Deal(seed);

  const char* const kinds[] = {"double_click", "drag", "drag"};
  for (size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", move " << i);
    const size_t before = Gestures().size();
    PlayMove(moves[i]);
    const std::string gesture = NextGesture(before, kinds[i]);
    EXPECT_EQ(JsonMember(gesture, "result"), "moved") << gesture;
    mirror.PlayMovePoints(moves[i].from.x, moves[i].from.y, moves[i].to.x, moves[i].to.y);
  }

  // Draw the whole stock with plain clicks, then the redeal mark's click
  // turns the waste back over. The clicks alternate 40 px apart so that two
  // in a row do not make a double click. The cursor stays where it clicked.
  const ScreenPoint stock = mirror.StockDrawPoint();
  RECT frame{};
  ASSERT_TRUE(GetWindowRect(screen.gameWindow, &frame));
  for (int draw = 0; !mirror.Stock().empty(); ++draw) {
    const size_t before = Gestures().size();
    const int x = stock.x + (draw % 2 == 0 ? -20 : 20);
    ASSERT_TRUE(ClickInRect(screen.gameWindow, x - 3, stock.y - 3, x + 3, stock.y + 3, 0, false, 20, 0, 8));
    // The click lands at a point of [x - 3, x + 3) x [y - 3, y + 3).
    WaitUntilCursorRestsIn(RECT{frame.left + x - 3, frame.top + stock.y - 3, frame.left + x + 2,
                                frame.top + stock.y + 2},
                           GetTickCount());
    const std::string gesture = NextGesture(before, "click");
    ASSERT_EQ(JsonMember(gesture, "result"), "moved") << gesture;
    mirror.Click(stock.x, stock.y);
  }
  const ScreenPoint mark = mirror.RedealMarkPoint();
  Element20Point = mark;
  {
    const size_t before = Gestures().size();
    PlayMove(Move{mark, {-1, -1}});
    const std::string gesture = NextGesture(before, "click");
    EXPECT_EQ(JsonMember(gesture, "result"), "moved") << gesture;
  }
  mirror.Click(mark.x, mark.y);
  EXPECT_EQ(mirror.Stock().size(), 24u);
  EXPECT_TRUE(mirror.Waste().empty());

  // An element click: the first power-up.
  {
    const size_t before = Gestures().size();
    PlayAndWaitForCursor({16});
    const std::string gesture = NextGesture(before, "click");
    EXPECT_EQ(JsonMember(gesture, "result"), "power_up_1") << gesture;
    EXPECT_TRUE(ForceRethink);
  }

  // The simulator's last board agrees with the mirror on the stock.
  std::string lastBoard;
  for (const std::string& line : LogLines()) {
    if (JsonMember(line, "event") == "board") lastBoard = line;
  }
  const std::string stockField = "\"stock\":" + std::to_string(mirror.Stock().size()) + ",";
  EXPECT_NE(lastBoard.find(stockField), std::string::npos) << lastBoard;
}

}  // namespace
