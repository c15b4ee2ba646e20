/*
 * Defines the values shared between screen readings, with their start values.
 */
#include "ScreenFlags.h"

bool HomeIconSeen = false;
bool ZoomResetPending = false;
bool GameOffScreen = false;
bool GameCovered = false;
unsigned CoveredReadings = 0;
CheckedCopyTicks LastCheckedCopy;
int WonCount = 0;
int StripTolerance = 30;
