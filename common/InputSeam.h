#pragma once
// The one door through which every synthesised input event leaves the
// program: SendInput, or a replacement a test installs to record the exact
// records without moving the real cursor.

#include <windows.h>

using SendInputFunction = UINT(WINAPI*)(UINT count, LPINPUT inputs, int size);

// Installs a replacement for SendInput (nullptr puts the system's back) and
// returns the one that was installed before.
SendInputFunction SetSendInputFunction(SendInputFunction replacement);

// Sends records through the installed function; returns the number inserted.
// The mouse functions send one record per call; typed keys send a down/up pair.
UINT SendInputRecords(UINT count, INPUT* inputs);

// Sends one INPUT record alone; returns the number of events inserted (0 or 1).
UINT SendOneInput(INPUT& input);

// One key event (down, or up), through the same door; false when it was not
// inserted.
bool SendKeyEvent(WORD virtualKey, bool up);
