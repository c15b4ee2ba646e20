// What the engine owns for the whole run: its copies of the board and of the
// screen state, and the hand-over of the worker's move to the UI thread.
//
// Threads: the worker reads EngineBoard, EngineScreenState and
// EngineStockPoint (the UI thread leaves them alone while EngineWorkerRunning
// is set), writes the move points and may set NoProgressMove, RelaxedRules and
// EngineRanThisGame. Every value both threads touch is atomic.
#pragma once

#include <atomic>

#include "CString.h"
#include "Card.h"
#include "ScreenPoint.h"

// The point to click (x, y) and the drag target (x2, y2); -1 = unset. A move
// exists only when x > -1 and y > -1; it is a drag when x2, y2 are set too.
//
// Hand-over from the worker: it writes x2, y2 (a drag) while it runs, then y,
// then x, then clears EngineWorkerRunning with release order. A reader loads
// EngineWorkerRunning with acquire order and, once it is clear, takes the
// points as a move only when x and y are set.
struct MovePointSet {
  std::atomic<int> x{-1};
  std::atomic<int> y{-1};
  std::atomic<int> x2{-1};
  std::atomic<int> y2{-1};

  bool HasClickPoint() const { return x.load() > -1 && y.load() > -1; }
  // All four back to -1: no move.
  void Reset() {
    x.store(-1);
    y.store(-1);
    x2.store(-1);
    y2.store(-1);
  }
};

extern mainType EngineBoard;              // the engine's copy, taken while no worker runs
extern mainType LastWorkerBoard;          // EngineBoard when the worker last started
extern CString EngineScreenState;         // the engine's copy of the screen state
extern ScreenPoint EngineStockPoint;      // copy of StockPoint, taken while no worker runs
extern ScreenPoint LastWorkerStockPoint;  // EngineStockPoint when the worker last started

extern MovePointSet MovePoints;
extern std::atomic<bool> EngineWorkerRunning;
extern std::atomic<bool> NoProgressMove;     // the chosen move does not count as progress
extern std::atomic<bool> RelaxedRules;       // recomputed at the start of every cascade run
extern std::atomic<bool> EngineRanThisGame;  // set by every cascade run; the statistics clear it per counted game
