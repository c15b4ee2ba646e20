// Engine::Step: turns the screen state of one tick into an action list and
// starts the rule cascade on a worker when the table changed.
#include "Engine.h"

#include "Random.h"

namespace {

// Pile lengths and the rank letters of the positions both piles have; suits
// do not count here.
bool RanksDiffer(const std::vector<card>& a, const std::vector<card>& b) {
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].rankLetter != b[i].rankLetter) return true;
  }
  return false;
}

bool FoundationsDiffer(const mainType& a, const mainType& b) {
  for (int k = 0; k < 4; ++k) {
    if (RanksDiffer(a.foundation[k], b.foundation[k])) return true;
  }
  return false;
}

bool ColumnsDiffer(const mainType& a, const mainType& b) {
  for (int c = 0; c < 7; ++c) {
    if (RanksDiffer(a.column[c], b.column[c])) return true;
  }
  return false;
}

// Consumes a one-shot flag.
bool Take(bool& flag) {
  const bool was = flag;
  flag = false;
  return was;
}

}  // namespace

Engine::Engine() { ResetMovePoints(); }

Engine::~Engine() {
  // The worker runs this object's cascade and writes the move points: let a
  // running one finish before the engine goes away.
  m_worker.Join();
}

void Engine::ResetMovePoints() { MovePoints.Reset(); }

void Engine::RunWorker() {
  const ScreenPoint point = FindMove();
  MovePoints.y.store(point.y);
  MovePoints.x.store(point.x);
  EngineWorkerRunning.store(false, std::memory_order_release);
}

ActionList Engine::Step(CString state) {
  // Only Step sets the flag, so a worker seen idle here stays idle until
  // Step starts the next one.
  const bool workerIdle = !EngineWorkerRunning.load(std::memory_order_acquire);
  if (workerIdle) {
    EngineStockPoint = StockPoint.load();
    EngineBoard = BoardSnapshot;
    EngineScreenState = state;
  }

  bool changed = Take(ForceRethink);
  changed = (EngineStockPoint != LastWorkerStockPoint) || changed;
  changed = (LastWorkerBoard != EngineBoard) || changed;
  changed = (LastWorkerScreenState != EngineScreenState) || changed;
  changed = Take(OptionsChanged) || changed;

  // No-progress bookkeeping.
  const bool wasteMark = ElementPresent(EngineScreenState, element::kWasteMark);
  if (FoundationsDiffer(LastWorkerBoard, EngineBoard) || wasteMark) {
    StuckFlag.store(false);
    if (!NoProgressMove.load()) Element20Count.store(0);
  }
  if (ColumnsDiffer(LastWorkerBoard, EngineBoard) || wasteMark) {
    StuckFlag.store(false);
    Element20Count.store(0);
    if (NoProgressMove.exchange(false)) Element20Count.store(1);
  }
  const bool noProgress = Element20Count.load() >= 2 || StuckFlag.load();

  for (int j = 0; j <= element::kLastButton; ++j) {
    if (!ElementPresent(state, j)) continue;
    Element20Count.store(0);
    StuckFlag.store(false);
    RepeatMoveCount = 0;
    LastWorkerScreenState.Empty();
    ResetMovePoints();
    return ActionList{j};
  }

  if (!DoNotUsePowers && noProgress) {
    if (ElementPresent(state, element::kFirstPowerUp)) return ActionList{element::kFirstPowerUp};
    if (ElementPresent(state, element::kSecondPowerUp)) return ActionList{element::kSecondPowerUp};
  }

  if (!MarkerPoints.empty() && ScreenMode == screen_mode::kChoiceScreen) {
    const ScreenPoint marker = MarkerPoints[GetRandom(static_cast<int>(MarkerPoints.size()))];
    // A drag target left from an earlier move would turn the marker click
    // into a drag.
    MovePoints.x2.store(-1);
    MovePoints.y2.store(-1);
    MovePoints.x.store(marker.x);
    MovePoints.y.store(marker.y);
    return ActionList{kPlayMovePoints};
  }

  if (ElementPresent(state, element::kNoProgressButton) && (Element20Count.load() >= 2 || StuckFlag.load()))
    return ActionList{element::kNoProgressButton};

  if (workerIdle && changed) {
    LastWorkerStockPoint = EngineStockPoint;
    LastWorkerBoard = EngineBoard;
    LastWorkerScreenState = EngineScreenState;
    ResetMovePoints();
    EngineWorkerRunning.store(true);
    if (!StartWorker()) EngineWorkerRunning.store(false);
  }

  if (MovePoints.HasClickPoint()) return ActionList{kPlayMovePoints};
  return ActionList{};
}
