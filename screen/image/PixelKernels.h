// The inner loops of the image library, on decoded pixels. Each gives exactly
// the result of the plain pixel-by-pixel reading of its function: candidates
// and pixels may be tested in bigger steps, but the first passing candidate in
// search order is still the one reported.
#pragma once

#include <windows.h>

#include <cstdint>

#include "PictureReading.h"

// Failing pixels a fuzzy search allows, in single precision:
// (int)((float)percent / 100.0f * (float)(w * h)).
int FuzzyAllowance(int percent, int width, int height);

// Template search with at most allowance failing pixels per candidate
// (0: exact). Palette images compare for equality and allow no failure.
// The picture may have 3- or 4-byte pixels, the template 3-byte ones.
// An empty picture or template, or a template larger than the picture, is a
// miss; on a miss *hit is untouched.
bool SearchTemplate(const PixelView& picture, const PixelView& templ, int tolerance, int allowance,
                    POINT* hit);

// Pixels within the tolerance of the colour (per channel, inclusive); 3- or
// 4-byte pixels.
int CountColour(const PixelView& picture, COLORREF colour, int tolerance);

// Whether one pixel is of the colour within the tolerance.
inline bool PixelIsColour(const uint8_t* pixel, COLORREF colour, int tolerance) {
  const int db = pixel[0] - GetBValue(colour);
  const int dg = pixel[1] - GetGValue(colour);
  const int dr = pixel[2] - GetRValue(colour);
  return (db < 0 ? -db : db) <= tolerance && (dg < 0 ? -dg : dg) <= tolerance &&
         (dr < 0 ? -dr : dr) <= tolerance;
}

// Fingerprint of the view's pixel bytes (rows top-down, blue, green, red; the
// fourth byte of 4-byte pixels is not part of it), continuing from crc.
uint32_t CrcOfPixels(const PixelView& picture, uint32_t crc);

// FindColourEdge's search on decoded pixels, with the box already made
// exclusive and clamped to the picture (0 <= left <= right <= width, same for
// rows). Leaves *hit at (-1, -1) when nothing is found.
void ColourEdgeInBox(const PixelView& picture, COLORREF colour, int tolerance, POINT* hit,
                     int left, int top, int right, int bottom, int axis, int end);

// Sets the outline of the inclusive rectangle to the colour, as a one-pixel
// pen's closed polyline through the four corners draws it (a one-pixel
// rectangle draws nothing); pixels off the picture are skipped.
void DrawOutline(PixelImage& picture, int left, int top, int right, int bottom,
                 COLORREF colour);
