// The state that the locating call and the screen reader keep from one call
// to the next. It lives for the whole run; tests put it back to its start
// values between cases.
#pragma once

#include <windows.h>

#include <cstdint>

#include "CString.h"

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

LocateStatics& GameLocateStatics();
ScreenStateStatics& GameScreenStateStatics();

// Back to the start values of a new run: these statics, the element counters'
// arming flags, the reference strip, the snapshots and the display capture.
void ResetGameScreenStatics();
