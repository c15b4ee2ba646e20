#pragma once
// Whether a rectangle of the desktop lies wholly on the screen: on the
// monitors themselves, not merely inside the virtual screen's bounding box
// (monitors of different sizes leave holes in it, and what lies in a hole or
// past an edge is never shown and cannot be clicked).

#include <windows.h>

#include <vector>

// True when the monitors (which may overlap, as a mirrored output does)
// cover every pixel of rect, in screen coordinates with right and bottom
// exclusive. An empty rectangle is not on the screen.
bool RectCoveredByMonitors(const RECT& rect, const std::vector<RECT>& monitors);

// The same against the monitors attached now.
bool RectWhollyOnScreen(const RECT& rect);
