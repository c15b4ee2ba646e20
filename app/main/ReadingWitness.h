#pragma once
// What the program shows a watcher outside it of its readings, as properties
// of its main window (read with GetProp from any process): how many readings
// it threw away because another window lay over the game's page, and, while
// it plays a move, when the reading that move was worked out from was copied
// from the screen. A test holds these against the times it had a window over
// the page.

#include <windows.h>

#include "ScreenFlags.h"

extern const char* const kCoveredReadingsProperty;
// The four system tick counts (low 32 bits) around the checks before and
// after the copy, in the order of CheckedCopyTicks.
extern const char* const kMoveCheckTickProperties[4];

void PublishCoveredReadings(HWND window, unsigned count);
void PublishMoveReading(HWND window, const CheckedCopyTicks& copy);
// Takes the properties off again: a window must not be destroyed with them.
void WithdrawReadingWitness(HWND window);
