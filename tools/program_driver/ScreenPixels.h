// Pixels as they are on the screen: what a user sees of the program and the
// game. Rectangles are screen coordinates, right and bottom exclusive.
#pragma once

#include <windows.h>

#include <string>

#include "PixelImage.h"

// The rectangle as it is on the screen now; empty for an empty rectangle or
// a failed copy.
PixelImage CaptureScreen(const RECT& rect);
// The whole screen.
PixelImage CaptureWholeScreen();
// A window's client area (client coordinates map to the picture's).
PixelImage CaptureClient(HWND window);

// Colours within tolerance on every channel.
bool ColoursNear(COLORREF a, COLORREF b, int tolerance);
// The colour most of the picture's pixels have (black for an empty picture).
COLORREF DominantColour(const PixelImage& picture);
// How many pixels of the inclusive rectangle differ from the colour by more
// than tolerance on some channel.
int PixelsUnlike(const PixelImage& picture, const RECT& rect, COLORREF colour, int tolerance);
