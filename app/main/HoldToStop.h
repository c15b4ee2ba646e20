// Holding the primary mouse button down for a while stops auto-play: the
// user takes the mouse back. The watch decides, tick by tick, when a hold has
// lasted long enough; the dialog then looks whether the cursor is over its
// AutoPlay button (pressing that one is a plain click, not a hold).
#pragma once

#include <windows.h>

constexpr DWORD kHoldToStopMs = 3000;
// A cursor that moved further than this from where the hold started starts
// the hold anew.
constexpr float kHoldToStopRadius = 15.0f;

class HoldToStopWatch {
 public:
  // One auto-play tick. buttonDown: the primary button is held; autoPlayOn:
  // auto-play is on at this moment (after the tick's step). True when the
  // hold has lasted kHoldToStopMs.
  bool Tick(bool buttonDown, bool autoPlayOn, POINT cursor, DWORD now);

 private:
  DWORD holdStart_ = 0;
  bool started_ = false;
  POINT holdPoint_ = {0, 0};
};
