#pragma once
// Where a gesture given up lets go of its button. A button let go of on the
// page is read by the page as a drop (or a click) there, so once the point
// pressed can no longer be found on the screen, the release goes where the
// page reads it as off its table: over the window's own frame as it is now,
// never on another point of the page, and never at the old screen point that
// the page has since left.

#include <windows.h>

#include <vector>

#include "PressCheck.h"
#include "PressedWindow.h"

// How far from the page a release off it stays, so that a coordinate
// rounded by a pixel still misses the page.
constexpr int kReleaseClearOfPage = 4;

// A screen point off the page: on a monitor and within the window's frame
// (the window's rectangle outside the page) when any of the frame is on a
// monitor, otherwise on a monitor beside the window; in either case at least
// kReleaseClearOfPage pixels from the page, and of those the one nearest to
// `aim`. False when every monitor pixel lies on the page or next to it.
// Rectangles in screen coordinates, right and bottom exclusive.
bool PointOffThePage(const RECT& window, const RECT& page, const std::vector<RECT>& monitors,
                     POINT aim, POINT* point);

// Where a button that went down at pressPoint (screen) on the pressed window
// is let go of when its gesture is given up:
// - the window unchanged: where it went down (the start is still there);
// - the window moved, same size, the start still on a monitor: the start
//   where the window has taken it;
// - the window resized, or moved so far that its start lies past the
//   screen's edge: off the page (PointOffThePage, aimed at the start as the
//   window's top-left corner would have taken it);
// - the window minimised or gone: where it went down, the only place that
//   was the game's when last seen (no point of the screen is its page now).
POINT GiveUpReleasePoint(const PressedWindow& pressed, POINT pressPoint, const WindowQuery& query,
                         const std::vector<RECT>& monitors);
