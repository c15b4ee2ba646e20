/*
 * Holds the engine's globals; no worker runs at start, and the move points begin unset.
 */
#include "EngineHandover.h"

mainType EngineBoard;
mainType LastWorkerBoard;
CString EngineScreenState;
ScreenPoint EngineStockPoint;
ScreenPoint LastWorkerStockPoint;

MovePointSet MovePoints;
std::atomic<bool> EngineWorkerRunning{false};
std::atomic<bool> NoProgressMove{false};
std::atomic<bool> RelaxedRules{false};
std::atomic<bool> EngineRanThisGame{false};
