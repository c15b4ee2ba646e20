// Pixels that many reads of one tick share: the decoded game-window capture
// and the decoded template resources.
#pragma once

#include <windows.h>

#include "PictureReading.h"
#include "ScreenCapture.h"

// The pixels of WindowCapture, decoded once per capture (kept while both
// WindowCaptureSerial and the handle are unchanged). Empty when there is no
// capture. The view stays valid until the next decode.
PixelView WindowCapturePixels();

// Drops the decoded capture; called by whatever draws into WindowCapture.
void ForgetWindowCapturePixels();

// The pixels of the inclusive rectangle as CaptureRect would hand them out:
// for the desktop window a live copy of the screen, for any other window the
// rectangle of the tick's capture (black where it leaves the capture). Points
// into the decoded capture when the rectangle lies inside it, otherwise the
// pixels are put into scratch. Empty for an empty or inverted rectangle or
// when nothing was captured. drawFrame applies to live copies only.
PixelView CaptureArea(HWND window, int left, int top, int right, int bottom,
                      PixelImage& scratch, bool drawFrame = false);

// A resource template decoded once per run; NULL when the program has no
// bitmap with that id (only the low 16 bits count).
const PixelImage* ResourcePixels(int resourceId);
