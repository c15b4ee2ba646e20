// Engine::Step on screen states, and the hand-over from the worker thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "EngineTestSupport.h"

using namespace enginetest;

namespace {

const ActionList kNone{};
const ActionList kPlay{kPlayMovePoints};

// A table on which the cascade clicks the Ace in column 3.
void AceTable(mainType& b) {
  SetColumn(b, 0, {"9C"}, 200);
  SetColumn(b, 3, {"5D", "AS"}, 200);
}
const ScreenPoint kAcePoint = ColumnPoint(3, 1, 200);

class EngineStepTest : public SharedStateFixture {
 protected:
  InlineEngine engine;
};

struct ElementCase {
  const char* name;
  CString state;
  int counter;
  bool stuck;
  bool noPowers;
  ActionList expected;
};

TEST_F(EngineStepTest, ElementsPowerUpsAndTheButtonByProgress) {
  const ElementCase cases[] = {
      {"lowest element 0-14 wins", State({7, 3, 14, 16, 15}), 5, true, false, ActionList{3}},
      {"element 14 alone", State({14}), 0, false, false, ActionList{14}},
      {"power-up 16 when the counter reaches 2", State({16, 17, 15}), 2, false, false, ActionList{16}},
      {"power-up 17 when stuck", State({17, 15}), 0, true, false, ActionList{17}},
      {"no power-up while progressing", State({16, 17}), 1, false, false, kNone},
      {"no power-up when powers are off", State({16, 17, 15}), 2, false, true, ActionList{15}},
      {"element 15 when stuck", State({15}), 0, true, false, ActionList{15}},
      {"element 15 needs a counter of 2", State({15}), 1, false, false, kNone},
  };
  for (const ElementCase& c : cases) {
    ResetSharedState();
    Element20Count = c.counter;
    StuckFlag = c.stuck;
    DoNotUsePowers = c.noPowers;
    EXPECT_EQ(engine.Step(c.state), c.expected) << c.name;
  }
}

TEST_F(EngineStepTest, ElementClickResetsCountersAndMovePoints) {
  Element20Count = 3;
  StuckFlag = true;
  RepeatMoveCount = 7;
  MovePoints.x = 10;
  MovePoints.y = 20;
  MovePoints.x2 = 30;
  EXPECT_EQ(engine.Step(State({5})), ActionList{5});
  EXPECT_EQ(Element20Count.load(), 0);
  EXPECT_FALSE(StuckFlag.load());
  EXPECT_EQ(RepeatMoveCount, 0);
  EXPECT_EQ(Click(), (ScreenPoint{-1, -1}));
  EXPECT_EQ(Target(), (ScreenPoint{-1, -1}));
}

TEST_F(EngineStepTest, ChangedTableRunsTheCascadeAndAnUnchangedOneRepeatsTheMove) {
  AceTable(BoardSnapshot);
  EXPECT_EQ(engine.Step(State({22})), kPlay);
  EXPECT_EQ(engine.runs, 1);
  EXPECT_EQ(Click(), kAcePoint);

  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_EQ(engine.Step(State({22})), kPlay);
    EXPECT_EQ(Click(), kAcePoint);
  }
  EXPECT_EQ(engine.runs, 1);

  // Any change counts: a screen state, the stock point, a forced rethink,
  // changed options, a board.
  engine.Step(State({25}));
  EXPECT_EQ(engine.runs, 2);
  StockPoint = ScreenPoint{41, 500};
  engine.Step(State({25}));
  EXPECT_EQ(engine.runs, 3);
  ForceRethink = true;
  engine.Step(State({25}));
  EXPECT_EQ(engine.runs, 4);
  EXPECT_FALSE(ForceRethink);
  OptionsChanged = true;
  engine.Step(State({25}));
  EXPECT_EQ(engine.runs, 5);
  EXPECT_FALSE(OptionsChanged);
  BoardSnapshot.column[3].pop_back();
  engine.Step(State({25}));
  EXPECT_EQ(engine.runs, 6);
  engine.Step(State({25}));
  EXPECT_EQ(engine.runs, 6);
}

TEST_F(EngineStepTest, NoMoveGivesAnEmptyList) {
  EXPECT_EQ(engine.Step(State({25})), kNone);
  EXPECT_EQ(engine.runs, 1);
  EXPECT_EQ(engine.Step(State({25})), kNone);
  EXPECT_EQ(engine.runs, 1);
}

TEST_F(EngineStepTest, TheFirstTableAfterAnElementClickCountsAsChanged) {
  AceTable(BoardSnapshot);
  engine.Step(State({22}));
  EXPECT_EQ(engine.Step(State({2})), ActionList{2});
  EXPECT_EQ(engine.Step(State({22})), kPlay);
  EXPECT_EQ(engine.runs, 2);
}

TEST_F(EngineStepTest, ANewEngineThinksAboutTheFirstTableItSees) {
  // Each engine keeps its own memory of the state its worker started from:
  // the same table that one engine has thought about is new to the next.
  AceTable(BoardSnapshot);
  EXPECT_EQ(engine.Step(State({22})), kPlay);
  InlineEngine next;
  EXPECT_EQ(next.Step(State({22})), kPlay);
  EXPECT_EQ(next.runs, 1);
}

TEST_F(EngineStepTest, FailedWorkerStartLeavesNoMoveAndTheFlagClear) {
  AceTable(BoardSnapshot);
  engine.failStart = true;
  EXPECT_EQ(engine.Step(State({22})), kNone);
  EXPECT_FALSE(EngineWorkerRunning.load());
  // The copies were taken, so the same table is not retried.
  engine.failStart = false;
  EXPECT_EQ(engine.Step(State({22})), kNone);
  EXPECT_EQ(engine.runs, 0);
}

TEST_F(EngineStepTest, ChoiceScreenClicksARandomMarkerAndDropsAnOldDragTarget) {
  ScreenMode = screen_mode::kChoiceScreen;
  MarkerPoints = {ScreenPoint{10, 20}, ScreenPoint{30, 40}, ScreenPoint{50, 60}};
  MovePoints.x2 = 400;
  MovePoints.y2 = 300;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(engine.Step(State({})), kPlay);
    const ScreenPoint p = Click();
    EXPECT_TRUE(p == MarkerPoints[0] || p == MarkerPoints[1] || p == MarkerPoints[2]) << p;
    EXPECT_EQ(Target(), (ScreenPoint{-1, -1}));
  }
  EXPECT_EQ(engine.runs, 0);

  // Markers outside the choice screen are ignored.
  ScreenMode = screen_mode::kCardTable;
  EXPECT_EQ(engine.Step(State({})), kNone);
}

TEST_F(EngineStepTest, NoProgressBookkeeping) {
  // A column change clears the counter...
  AceTable(BoardSnapshot);
  engine.Step(State({22}));
  Element20Count = 3;
  StuckFlag = true;
  BoardSnapshot.column[3].pop_back();
  engine.Step(State({22}));
  EXPECT_EQ(Element20Count.load(), 0);
  EXPECT_FALSE(StuckFlag.load());

  // ...but leaves it at 1 after a move without progress.
  Element20Count = 3;
  NoProgressMove = true;
  BoardSnapshot.column[0].pop_back();
  engine.Step(State({22}));
  EXPECT_EQ(Element20Count.load(), 1);
  EXPECT_FALSE(NoProgressMove.load());

  // A foundation change keeps the counter after such a move.
  Element20Count = 2;
  NoProgressMove = true;
  SetFoundation(BoardSnapshot, 0, "AS");
  engine.Step(State({22}));
  EXPECT_EQ(Element20Count.load(), 2);
  EXPECT_TRUE(NoProgressMove.load());

  // The gold bar over the waste counts as progress.
  StuckFlag = true;
  Element20Count = 2;
  NoProgressMove = false;
  engine.Step(State({22, 23}));
  EXPECT_EQ(Element20Count.load(), 0);
  EXPECT_FALSE(StuckFlag.load());

  // Without a change nothing is cleared.
  StuckFlag = true;
  Element20Count = 2;
  engine.Step(State({22}));  // unchanged board, no mark
  EXPECT_TRUE(StuckFlag.load());
}

// --- The real worker thread --------------------------------------------------------

bool WaitForWorker(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (EngineWorkerRunning.load(std::memory_order_acquire)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class EngineWorkerTest : public SharedStateFixture {};

TEST_F(EngineWorkerTest, WorkerHandsOverTheMoveAndClearsTheFlag) {
  Engine engine;
  engine.Step(State({0}));
  AceTable(BoardSnapshot);
  BoardSnapshot.column[3][0] = MakeCard("8H", ColumnX(3), 800);
  SetColumn(BoardSnapshot, 5, {"9S"}, 300);
  const ActionList first = engine.Step(State({22}));
  ASSERT_TRUE(WaitForWorker(std::chrono::seconds(10)));
  // Rule 3 takes the Ace; a drag target would come from rule 5 and above.
  EXPECT_EQ(Click(), kAcePoint);
  EXPECT_EQ(Target(), (ScreenPoint{-1, -1}));
  EXPECT_TRUE(first.empty() || first == kPlay);
  EXPECT_EQ(engine.Step(State({22})), kPlay);
}

TEST_F(EngineWorkerTest, DragTargetIsCompleteWhenTheFlagClears) {
  Engine engine;
  engine.Step(State({0}));
  SetColumn(BoardSnapshot, 0, {"7H", "6S"}, 200);
  SetColumn(BoardSnapshot, 5, {"9H", "8S"}, 300);
  engine.Step(State({22}));
  ASSERT_TRUE(WaitForWorker(std::chrono::seconds(10)));
  EXPECT_EQ(Click(), ColumnPoint(0, 0, 200));
  EXPECT_EQ(Target(), ColumnPoint(5, 1, 300));
}

TEST_F(EngineWorkerTest, NoSecondWorkerAndNoNewCopiesWhileOneRuns) {
  Engine engine;
  engine.Step(State({0}));
  EngineWorkerRunning = true;  // as if a worker were still computing
  AceTable(BoardSnapshot);
  EXPECT_EQ(engine.Step(State({22})), kNone);
  EXPECT_TRUE(EngineBoard == mainType());
  EXPECT_TRUE(EngineWorkerRunning.load());
  EngineWorkerRunning = false;
  EXPECT_EQ(engine.Step(State({22})), kNone);  // a worker starts now
  ASSERT_TRUE(WaitForWorker(std::chrono::seconds(10)));
  EXPECT_EQ(Click(), kAcePoint);
}

TEST_F(EngineWorkerTest, DestroyingTheEngineWaitsForItsWorker) {
  {
    Engine engine;
    engine.Step(State({0}));
    AceTable(BoardSnapshot);
    engine.Step(State({22}));
  }
  EXPECT_FALSE(EngineWorkerRunning.load());
  EXPECT_EQ(Click(), kAcePoint);
}

// The hand-over's order: a reader on another thread that finds the running
// flag clear must find the move points already stored. The worker's job runs
// here again and again while a reader thread judges every state it catches,
// until it has judged states of enough different runs (the two threads then
// ran side by side). Its view is bracketed by a sequence counter that is odd
// while this thread puts flag and points back for the next run, so only what
// a run itself leaves is judged.
TEST_F(EngineWorkerTest, AReaderThatSeesTheFlagClearSeesTheMove) {
  constexpr long kRunsToJudge = 10000;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  Engine engine;
  AceTable(EngineBoard);
  EngineWorkerRunning = true;
  std::atomic<unsigned> sequence{0};
  std::atomic<bool> done{false};
  std::atomic<long> runsJudged{0};  // runs of which the reader saw the flag clear
  std::atomic<long> incomplete{0};  // states with the flag clear and no click point
  std::thread reader([&] {
    unsigned lastJudged = 0;
    while (!done.load()) {
      const unsigned before = sequence.load();
      const bool running = EngineWorkerRunning.load(std::memory_order_acquire);
      const int x = MovePoints.x.load();
      const int y = MovePoints.y.load();
      if (before % 2 != 0 || sequence.load() != before || running) continue;
      if (before != lastJudged) ++runsJudged;
      lastJudged = before;
      if (x == -1 || y == -1) ++incomplete;
    }
  });
  while (runsJudged.load() < kRunsToJudge && std::chrono::steady_clock::now() < deadline) {
    ++sequence;
    EngineWorkerRunning = true;
    engine.ResetMovePoints();
    ++sequence;
    engine.RunWorker();
  }
  done = true;
  reader.join();
  EXPECT_EQ(incomplete.load(), 0);
  EXPECT_GE(runsJudged.load(), kRunsToJudge) << "the reader did not run beside the worker's job";
  EXPECT_EQ(Click(), kAcePoint);
}

}  // namespace
