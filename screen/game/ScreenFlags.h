// Values the game screen keeps from one call to the next and others read:
// what the locating call saw of the browser, the won-games counter of the
// won-element detector, and the tolerance of the card-back searches.
#pragma once

#include <windows.h>

extern bool HomeIconSeen;      // the home icon was at the game window's right edge on the last locating call
extern bool GameOffScreen;     // the game's page was not wholly on the screen at the last locating call: nothing was read
extern bool GameCovered;       // another window lay over part of the game's page at the last locating call: nothing was read
extern unsigned CoveredReadings;  // readings thrown away in the run because another window lay over the page
extern bool ZoomResetPending;  // a zoom reset of a newly chosen window is still due (the status text shows it)
extern int WonCount;           // games won, counted by the won-element detector; shown by the statistics
extern int StripTolerance;     // per-channel tolerance of the searches for the reference strip: 30

// When the last reading that was kept was taken: system tick counts read
// just before and just after each of the two checks that no window lay over
// the page, the one before its copy of the screen and the one after it.
struct CheckedCopyTicks {
  DWORD firstCheckFrom = 0;
  DWORD firstCheckTo = 0;
  DWORD secondCheckFrom = 0;
  DWORD secondCheckTo = 0;
};
extern CheckedCopyTicks LastCheckedCopy;
