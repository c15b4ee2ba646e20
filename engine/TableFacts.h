// What the screen reader and the action player leave for the engine about the
// table: the board of the last reading, the points the cascade clicks, the
// progress counters and the kind of screen. Written by the game screen
// (screen/game), read by the engine; declared here, the lowest reader.
//
// Threads: the worker reads StockPoint, Element20Point, Element20Count,
// TableauOrigin and TableauReferenceY live and may set StuckFlag, so those are
// atomic; the rest belong to the UI thread.
#pragma once

#include <atomic>
#include <vector>

#include "Card.h"
#include "ScreenPoint.h"

// The columns of the table stand this many pixels apart.
constexpr int kColumnPitch = 89;

extern mainType BoardSnapshot;  // the board of the last table reading

extern std::atomic<ScreenPoint> StockPoint;      // draws from the stock or turns a card; starts (0, 0)
extern std::atomic<ScreenPoint> Element20Point;  // the last hit of the redeal mark; starts (0, 0)
extern std::atomic<int> Element20Count;          // new appearances of the redeal mark
extern std::atomic<bool> StuckFlag;              // the table is considered stuck
extern int RepeatMoveCount;                      // plays in a row from the same click point
extern std::atomic<ScreenPoint> TableauOrigin;   // (X + 104, Y - 296) from the anchor
extern std::atomic<int> TableauReferenceY;       // Y of the anchor: heights are measured from it

extern int ScreenMode;                         // kind of screen of the last anchor hit: 1-8, 10, 11 (11 = card table)
extern std::vector<ScreenPoint> MarkerPoints;  // markers of the choice screen, last reading
extern bool ForceRethink;                      // set by the action player after actions 15-17; consumed by Engine::Step
