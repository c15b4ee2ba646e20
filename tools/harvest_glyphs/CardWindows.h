// The reading windows of a card, as the assistant's board reader cuts them,
// from the point the board reader gives for the card (the centre of its rank
// window; the simulator's log gives the same point).
#pragma once

#include <windows.h>

#include "SimLogReader.h"

struct CardWindows {
  RECT rank;
  RECT suit;
};

// inColumn: a card of a tableau column; otherwise the waste or a foundation,
// whose windows are a pixel wider.
CardWindows CardWindowsAt(int x, int y, bool inColumn);
CardWindows WindowsOf(const TruthCard& card);
