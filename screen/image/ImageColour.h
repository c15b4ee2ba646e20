// Colour counting, two-colour masks, colour edges and fingerprints.
//
// Colour test: a pixel is of a colour within a tolerance t when blue, green
// and red each differ from the colour's by at most t (inclusive). Pixels are
// addressed top-down from the bitmap's top-left corner. A NULL or unreadable
// bitmap is an empty picture: counts are 0, a fingerprint keeps its start
// value, a mask is NULL.
#pragma once

#include <windows.h>

#include <cstdint>
#include <list>

// Pixels of the whole bitmap that are of the colour within the tolerance.
int CountColourInBitmap(HBITMAP bitmap, COLORREF colour, int tolerance);

// The same over an inclusive window-relative rectangle of the window.
int CountColourPixels(HWND window, COLORREF colour, int left, int top, int right, int bottom,
                      int tolerance);

// Fingerprint of the pixel bytes: start 0xFFFFFFFF, rows from the top, each
// row's blue, green, red bytes left to right (no row padding) through
// CCrc32Static::UpdateByte, no final step. A palette image gives true with
// the start value; an empty picture false with the start value.
bool BitmapCrc32(HBITMAP bitmap, uint32_t* fingerprint);

// Fingerprint of an inclusive window-relative rectangle of the window
// (0xFFFFFFFF when nothing could be read). drawArea outlines the area.
uint32_t RegionCrc32(HWND window, int left, int top, int right, int bottom, bool drawArea);

// Outermost column (axis 0) or row (axis 1) of the box that holds a pixel of
// the colour within MatchTolerance; end 0 the first (leftmost / topmost),
// end 1 the last. Right and bottom are exclusive unless inclusive is set. The
// box is clamped to the bitmap on every side. When the box starts at or past
// the bitmap's right or bottom edge the result is false and *hit untouched;
// otherwise *hit is (-1, -1) when nothing is found.
bool FindColourEdge(HBITMAP bitmap, COLORREF colour, POINT* hit, int left, int top, int right,
                    int bottom, int axis, int end, bool inclusive);

// Two-colour copy: pixels of the ink colour within the tolerance become
// exactly ink, all others exactly other; a new bitmap in *out (NULL for an
// empty source). When *out holds the source's handle, the source is deleted
// and *out receives the new bitmap (masking in place). True when at least one
// pixel was ink.
bool MaskColour(HBITMAP source, COLORREF ink, COLORREF other, HBITMAP* out, int tolerance);

// Outlines the inclusive rectangle inside the bitmap in pure green.
void DrawFrameOnBitmap(HBITMAP bitmap, int left, int top, int right, int bottom);

// Writes the bitmap as a 24-bit Windows BMP file; false when it cannot.
bool SaveBitmapAsBmp(HBITMAP bitmap, const char* path);

// Pixels of the from colour within the tolerance become exactly to; with a
// spread above 0 every pixel within that Manhattan distance of a replaced one
// becomes to as well. Output and ownership as in MaskColour; true when at
// least one pixel was replaced.
bool ReplaceColour(HBITMAP source, COLORREF from, COLORREF to, HBITMAP* out, int tolerance,
                   int spread);

// Appends to boxes (inclusive) the blobs of exactly the colour (4- or, with
// diagonal, 8-connected) whose extents right - left and bottom - top lie in
// [minimum, maximum]; blobs that touch the border and single pixels are never
// listed; boxes already in the list are not scanned again. Stops once the
// list holds more than maxCount boxes (0: no limit). The picture itself is
// left as it was; a palette image gives no blob. Returns true.
bool FindColourBlobs(HBITMAP* bitmap, COLORREF colour, int minWidth, int minHeight, int maxWidth,
                     int maxHeight, std::list<RECT>& boxes, unsigned maxCount, bool diagonal);
