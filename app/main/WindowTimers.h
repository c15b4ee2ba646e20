// The main dialog arms its window timers through one replaceable call, so a
// test can make the platform refuse a timer.
#pragma once

#include <windows.h>

using TimerSetter = UINT_PTR(WINAPI*)(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC proc);

// Installs setter (nullptr: the platform's SetTimer again); returns the
// previous one.
TimerSetter ReplaceTimerSetter(TimerSetter setter);

// Arms, or re-arms, the window's timer without a callback; false when the
// platform refused it.
bool SetWindowTimer(HWND window, UINT_PTR id, UINT periodMs);
