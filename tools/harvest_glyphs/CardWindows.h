// The reading windows of a card, as the assistant's board reader cuts them,
// from the point the simulator's log gives for the card (the centre of its
// rank window).
#pragma once

#include <windows.h>

#include "SimLogReader.h"

struct CardWindows {
  RECT rank;
  RECT suit;
};

CardWindows WindowsOf(const TruthCard& card);
