#pragma once
// The monitors' rectangles as the mouse functions see them: the attached
// monitors, or a list a test installs in their place.

#include <windows.h>

#include <vector>

using MonitorSource = std::vector<RECT> (*)();

// Installs a replacement (nullptr puts the attached monitors back) and
// returns the one installed before.
MonitorSource SetMonitorSource(MonitorSource source);

// Every monitor's rectangle, screen coordinates, right and bottom exclusive.
std::vector<RECT> MonitorRects();
