#pragma once
// Which button events a gesture sends. With swapped buttons (SM_SWAPBUTTON)
// the logical left and right are exchanged first, so the events go to the
// physical button that acts as the requested logical one.

#include <windows.h>

struct ButtonEvents {
  DWORD down;
  DWORD up;
};

// The physical button that acts as the requested logical one. The middle
// button (2) is never swapped; any other number becomes the left button when
// the buttons are swapped.
int PhysicalButton(int button);

// Clicks know three buttons: 0 left, 2 middle, anything else right.
ButtonEvents ClickEvents(int physicalButton);

// Drags and presses know only left (0) and "anything else" (right).
ButtonEvents PressEvents(int physicalButton);
