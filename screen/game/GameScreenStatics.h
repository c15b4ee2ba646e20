// The state that the locating call, the screen reader and the action player
// keep from one call to the next. It lives for the whole run; tests put it back to its start
// values between cases.
#pragma once

#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "ScreenPoint.h"

struct LocateStatics {
  HWND ConfirmedGameWindow = nullptr;
  bool LastLocateFound = false;
  RECT PreviousWindowRect = {};
  HWND PreviousGameWindow = nullptr;
  DWORD WindowChangeTick = 0;
  int SearchArea = 0;  // 1-6 the six areas in turn, 7 around the last anchor
  POINT AnchorHit = {};
};

struct ScreenStateStatics {
  CString LastScreenState;  // a copy of BlankScreenState until the first reading
  bool LastScreenStateSet = false;
  DWORD TableEnteredTick = 0;
  bool TableEntryPending = true;
  bool ReferenceStripTaken = false;
  uint32_t HeaderChecksumCurrent = 0;
  uint32_t HeaderChecksumPrevious = 0;
};

// The last points the action player played, against which a repeat of the
// same move is counted.
struct PlaybackStatics {
  ScreenPoint LastClickPoint{-1, -1};
  ScreenPoint LastDragStart{-1, -1};
};

LocateStatics& GameLocateStatics();
ScreenStateStatics& GameScreenStateStatics();
PlaybackStatics& GamePlaybackStatics();

// Back to the start values of a new run: these statics, the element counters'
// arming flags, the reference strip, the snapshots and the display capture.
void ResetGameScreenStatics();
