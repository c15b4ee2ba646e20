// The move engine: Engine::Step turns the screen state of one tick into an
// action list, and Engine::FindMove runs the rule cascade that picks the next
// card move. Step starts FindMove on a worker thread; FindMove and the board
// queries are plain code and can be run directly (tests, the Klondike harness).
//
// The class holds no data of the game: everything it reads and writes is
// process-wide (EngineHandover.h, TableFacts.h, EngineOptions.h). It owns only
// its memory of the screen state its worker last started from, and its
// worker's thread, so the worker never outlives it.
#pragma once

#include <vector>

#include "CString.h"
#include "Card.h"
#include "EngineHandover.h"
#include "EngineOptions.h"
#include "ScreenElements.h"
#include "ScreenPoint.h"
#include "TableFacts.h"
#include "WorkerThread.h"

// Codes 0-25 click the screen element of that index, kPlayMovePoints plays
// the move points (ScreenElements.h).
using ActionList = std::vector<int>;

class Engine {
 public:
  Engine();
  // Waits for a running worker to end: it calls this object and writes the
  // move points, so it must never outlive the engine. The cascade always ends.
  virtual ~Engine();

  // One tick on the UI thread; state is the 27-character screen state.
  ActionList Step(CString state);
  // Sets x, y, x2, y2 of MovePoints to -1.
  void ResetMovePoints();
  // The rule cascade over EngineBoard and EngineScreenState. Returns the click
  // point ((-1, -1) when no move); a drag target goes into MovePoints.x2/y2.
  ScreenPoint FindMove();
  // The worker's whole job: FindMove, then y and x of MovePoints, then clears
  // EngineWorkerRunning (release order).
  void RunWorker();

  // --- Board queries over EngineBoard -------------------------------------
  card GetColumnBase(int column) const;
  card GetColumnFront(int column) const;
  // The n-th readable card from the front (the front is 0); the readable card
  // nearest element 0 when there are fewer; a blank card when none.
  card GetColumnCard(int column, int n) const;
  card GetFoundationTop(int foundation) const;
  card GetWasteTop() const;
  card GetWasteSecond() const;
  card GetWasteThird() const;
  int EmptyColumnCount() const;

  // --- Rule predicates ------------------------------------------------------
  bool AllFoundationsStarted() const;
  bool FitsFoundation(char rank, char suit) const;
  bool FitsColumnFront(char rank, int colour) const;
  bool HighBaseFitsOn(char rank, int colour) const;
  bool LowBaseFitsOn(char rank, int colour) const;
  bool WasteTopFitsOn(char rank, int colour) const;
  bool LowKingBase() const;
  bool LowQueenBase(int colour) const;
  bool LowSingleFollows(char rank, char suit) const;
  bool LowSingleFitsFoundation() const;
  bool WasteTopIsKing() const;
  bool WasteKingRelaxed() const;
  bool WasteKingForLowQueen() const;

  // --- Split finders (0 = none) -----------------------------------------------
  int FindFoundationSplit(int column) const;
  int FindWastePairSplit(int column) const;
  bool CanTakeWastePairCover(char rank, int colour) const;

  // Heights are measured up from TableauReferenceY.
  static bool IsHigh(const card& c);
  static bool IsLow(const card& c);

 protected:
  // Starts RunWorker on the engine's worker thread; false when the thread
  // cannot be created. Step has already set EngineWorkerRunning. A subclass
  // may run the worker in place instead (the harness and tests do).
  virtual bool StartWorker();

 private:
  // EngineScreenState as it was when the worker last started; emptied by an
  // element click, so the next table counts as changed. Kept per engine, so
  // a new engine starts with no memory of another's table.
  CString LastWorkerScreenState;
  WorkerThread m_worker;
};
