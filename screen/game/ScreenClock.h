// The clock and the mouse-button probe that the screen reader consults. Live
// they are GetTickCount and the primary-button test; tests put their own in
// place to step through the blank period of a table visit and to hold the
// button without touching the real mouse.
#pragma once

#include <windows.h>

using TickFunction = DWORD (*)();
using ButtonProbe = bool (*)();

// The current tick count in milliseconds.
DWORD ScreenTick();
// Whether the primary mouse button is held right now.
bool PrimaryButtonHeld();

// nullptr puts the live source back.
void SetScreenTickSource(TickFunction source);
void SetPrimaryButtonProbe(ButtonProbe probe);
