// The image functions and the glyph reader read plainly from their definition:
// every call decodes its bitmaps afresh, reads pixel by pixel through the
// pixel buffer and makes a GDI bitmap wherever the definition does. Slow on
// purpose; the library's results must equal these.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "CString.h"

namespace reference {

bool FindBitmapInBitmap(HBITMAP picture, HBITMAP templ, POINT* hit, int tolerance);
bool FindBitmapInBitmapFuzzy(HBITMAP picture, HBITMAP templ, POINT* hit, int percent,
                             int tolerance);
bool FindBitmapInWindowFuzzy(HWND window, HBITMAP templ, POINT* hit, int left, int top, int right,
                             int bottom, int percent, int tolerance);
int CountColourInBitmap(HBITMAP bitmap, COLORREF colour, int tolerance);
int CountColourPixels(HWND window, COLORREF colour, int left, int top, int right, int bottom,
                      int tolerance);
bool BitmapCrc32(HBITMAP bitmap, uint32_t* fingerprint);
uint32_t RegionCrc32(HWND window, int left, int top, int right, int bottom);
bool FindColourEdge(HBITMAP bitmap, COLORREF colour, POINT* hit, int left, int top, int right,
                    int bottom, int axis, int end, bool inclusive, int tolerance);
bool MaskColour(HBITMAP source, COLORREF ink, COLORREF other, HBITMAP* out, int tolerance);

// The glyph reader over a table given as plain integers.
class TextReader {
 public:
  TextReader(const int* table, int size) : table_(table), size_(size) {}
  void Setup(HWND window, int glyphSetId) {
    window_ = window;
    setId_ = glyphSetId;
  }
  CString ReadText(int left, int top, int right, int bottom, COLORREF colourA, COLORREF colourB,
                   int tolerance, int gap, bool trim, bool swap, bool border, int matchTolerance);
  char MatchGlyph(HBITMAP glyph, COLORREF background, bool exact);

 private:
  const int* table_;
  int size_;
  HWND window_ = nullptr;
  int setId_ = 0;
};

}  // namespace reference
