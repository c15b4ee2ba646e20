// The live window a user names by a part of its title (the browser showing
// the real game, or the simulator), and its pixels as the program sees them.
#pragma once

#include <windows.h>

#include <string>

#include "PixelImage.h"

// The first visible, not minimised top-level window, front to back, whose
// title contains the part (case-insensitive). Console windows and the
// windows of this process are passed over: a console's title holds the very
// command line that names the part. NULL when there is none.
HWND FindWindowByTitlePart(const std::string& part);

// The window's whole window rectangle through the program's own capture path
// (one pixel wider and taller than the window; pixel (x, y) is the
// window-relative point (x, y)). Empty when nothing could be captured.
PixelImage CaptureWindowPicture(HWND window);
