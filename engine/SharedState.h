// Process-wide values that several subsystems share for the whole run: the
// boards, the engine's copies, the move points and worker flag, the points and
// counters the screen reader leaves for the engine, the screen flags and the
// nine settings. No platform headers: the engine and its tests use these
// without windows.h.
//
// Points are ScreenPoint, a plain pair of ints (window-relative pixels), not
// the platform's POINT; convert at the border (ScreenPoint{p.x, p.y}).
//
// Threads: the engine's worker reads EngineBoard and EngineScreenState (which
// the UI thread leaves alone while EngineWorkerRunning is set), writes the
// move points and may set StuckFlag, NoProgressMove, RelaxedRules and
// EngineRanThisGame, and reads StockPoint, Element20Point, Element20Count,
// TableauOrigin and TableauReferenceY live. Every value the two threads share
// is atomic; the rest belong to the UI thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "CString.h"
#include "Card.h"

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

inline bool operator==(const ScreenPoint& a, const ScreenPoint& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const ScreenPoint& a, const ScreenPoint& b) { return !(a == b); }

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
};

// --- Boards and the engine's copies ---------------------------------------
extern mainType BoardSnapshot;     // the board of the last table reading
extern mainType EngineBoard;       // the engine's copy, taken while no worker runs
extern mainType LastWorkerBoard;   // EngineBoard when the worker last started
extern CString EngineScreenState;  // the engine's copy of the screen state
extern ScreenPoint EngineStockPoint;      // copy of StockPoint, taken while no worker runs
extern ScreenPoint LastWorkerStockPoint;  // EngineStockPoint when the worker last started

// --- Engine hand-over and flags -----------------------------------------------
extern MovePointSet MovePoints;
extern std::atomic<bool> EngineWorkerRunning;
extern std::atomic<bool> NoProgressMove;     // the chosen move does not count as progress
extern std::atomic<bool> RelaxedRules;       // recomputed at the start of every cascade run
extern std::atomic<bool> EngineRanThisGame;  // set by every cascade run, cleared per counted game
extern bool ForceRethink;                    // set after actions 15-17; consumed by Engine::Step
extern bool OptionsChanged;                  // options confirmed; consumed by Engine::Step

// --- Left by the screen reader for the engine ----------------------------------
extern std::atomic<ScreenPoint> StockPoint;      // draws from the stock or turns a card; starts (0, 0)
extern std::atomic<ScreenPoint> Element20Point;  // the last hit of the redeal mark; starts (0, 0)
extern std::atomic<int> Element20Count;          // new appearances of the redeal mark
extern std::atomic<bool> StuckFlag;              // the table is considered stuck
extern int RepeatMoveCount;                      // plays in a row from the same click point
extern std::atomic<ScreenPoint> TableauOrigin;   // (X + 104, Y - 296) from the anchor
extern std::atomic<int> TableauReferenceY;       // Y of the anchor: heights are measured from it

// --- Screen reading --------------------------------------------------------------
extern int ScreenMode;                        // 1-8, 10, 11 (11 = card table)
extern std::vector<ScreenPoint> MarkerPoints;  // markers of the choice screen, last reading
extern bool HomeIconSeen;
extern bool ZoomResetPending;
extern int MatchTolerance;  // per-channel tolerance of template searches; 0 between searches
extern int StripTolerance;  // 30

// --- Main dialog ----------------------------------------------------------------------
extern bool AutoPlayActive;
extern bool PlayHintOnce;
extern std::uint32_t HintStartTick;
extern int WonCount;

// --- Settings, with their defaults --------------------------------------------------
extern int PlaySpeed;             // 4 (1..10)
extern bool AlwaysHint;           // true
extern bool MinimizeToTray;       // false
extern bool AlwaysOnTop;          // true
extern bool AlwaysPlayAgain;      // true
extern int PlayTime;              // 6 (0..6, 6 = never stop)
extern bool PlaySoundOnStart2;    // false
extern CString SoundFile;         // "Quillon.wav"
extern bool DoNotUsePowers;       // false
