#pragma once
// Absolute mouse coordinates over the whole virtual desktop. SendInput's
// absolute coordinates without MOUSEEVENTF_VIRTUALDESK map onto the primary
// monitor only, so a point on a monitor left of, right of or above it would
// be reached somewhere else (or stop at the primary's edge); with the flag,
// 0..65535 spans the virtual screen, the bounding rectangle of every monitor.

#include <windows.h>

#include "VirtualScreen.h"

// The absolute coordinate for a screen pixel along one axis of a virtual
// screen that starts at `origin` and is `extent` pixels long:
//
//   65535.0 / (extent - 1) * (pixel - origin), quotient first, then the
//   product, in double precision, truncated toward zero.
//
// The virtual screen's first pixel maps to 0 and its last (origin + extent -
// 1) to 65535, which is what the virtual-desk flag spans. On one monitor the
// virtual screen is the primary screen (origin 0), so this is the primary
// screen's formula unchanged: on 1920 x 1080, (1919, 1079) gives (65535,
// 65535) and (960, 540) gives (32784, 32797). An extent under two pixels
// gives 0 instead of a division by zero.
int NormalisedMouseCoordinate(int pixel, int origin, int extent);

// Whether absolute moves must carry the virtual-desk flag: only when the
// virtual screen is more than the primary monitor. On one monitor both
// readings of 0..65535 mean the same pixels, and the record stays the plain
// move-and-absolute one: Wine drops a move that carries any further flag
// when the cursor already stands on its point, so a cursor put back where
// the window system had already moved it would leave no event at all.
bool NeedsVirtualDeskFlag(const RECT& virtualScreen, SIZE primaryScreen);

// One absolute move to the screen point on the given virtual screen;
// extraFlags (a button event that must land on that very point) ride along.
INPUT AbsoluteMouseInput(POINT screenPoint, DWORD extraFlags, const RECT& virtualScreen,
                         SIZE primaryScreen);

// Moves the cursor to a point in screen coordinates on any monitor; returns
// the number of events inserted.
UINT MoveMouseTo(int x, int y);
