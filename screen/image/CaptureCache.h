// Pixels that many reads of one tick share: the decoded game-window capture
// and the decoded template resources.
#pragma once

#include <windows.h>

#include "PictureReading.h"
#include "ScreenCapture.h"

// The pixels of WindowCapture as rows of the pixel size it has: read in
// place while it is the 32-bit DIB section the capture keeps (4-byte
// pixels, no slack after the last row), decoded once per capture for any
// other bitmap (kept while both WindowCaptureSerial and the handle are
// unchanged). Empty when there is no capture. Valid until the next capture.
PixelView WindowCaptureRows();

// The same pixels as 3-byte rows with slack, for readers that need that
// form; made from the rows once per capture when they are 4-byte.
PixelView WindowCapturePixels();

// The pixels of the inclusive rectangle as CaptureRect would hand them out:
// for the desktop window a live copy of the screen, for any other window the
// rectangle of the tick's capture (black where it leaves the capture), as
// 3-byte pixels with slack. Points into the capture when it has 3-byte rows
// and the rectangle lies inside it, otherwise the pixels are put into
// scratch. Empty for an empty or inverted rectangle or when nothing was
// captured. drawFrame applies to live copies only.
PixelView CaptureArea(HWND window, int left, int top, int right, int bottom,
                      PixelImage& scratch, bool drawFrame = false);

// As CaptureArea, but for readers that take either pixel size: a rectangle
// inside the capture is a view into its rows as they are, with no copy.
PixelView CaptureAreaRows(HWND window, int left, int top, int right, int bottom,
                          PixelImage& scratch, bool drawFrame = false);

// A resource template decoded once per run; NULL when the program has no
// bitmap with that id (only the low 16 bits count).
const PixelImage* ResourcePixels(int resourceId);
