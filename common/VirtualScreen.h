#pragma once
// The virtual screen (the bounding rectangle of every monitor) and the
// primary monitor, as the system reports them now.

#include <windows.h>

// The virtual screen in screen coordinates (right and bottom exclusive); the
// primary screen when the system reports no virtual screen.
RECT VirtualScreenRect();

// The primary monitor's size in pixels; it lies at the screen's origin.
SIZE PrimaryScreenSize();
