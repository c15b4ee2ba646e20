#pragma once
// Whether other windows lie over a window: the windows above its top-level
// window in the Z order (topmost windows, its own popups, this program's
// windows, anything raised over it), as they show now. A capture of the
// screen copies what lies on top, so a page under another window reads that
// window's pixels; and a press lands on whatever lies on top of its point.

#include <windows.h>

// True when a window above window's top-level window draws over any part of
// area (screen coordinates, right and bottom exclusive): the area minus those
// windows is not the whole area.
bool AreaUnderAnotherWindow(HWND window, const RECT& area);

// True when a window above window's top-level window would take a press at
// the screen point.
bool PointUnderAnotherWindow(HWND window, POINT screenPoint);

// Whether the desktop compositor hides a window that is visible by its style
// (cloaked). Tests install a stand-in, since not every system has a
// compositor to ask; nullptr puts the system's back. Returns the one
// installed before.
using CloakTest = bool (*)(HWND window);
CloakTest SetCloakTest(CloakTest test);
