// The in-memory steps of a text read: two-colour reduction of an area, glyph
// cutting at columns without ink, matching, and the dump of unknown glyphs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CString.h"
#include "PictureReading.h"
#include "GlyphBook.h"

// An area after the two-colour reduction: each pixel is colourA or colourB.
struct TwoColourArea {
  int width = 0;
  int height = 0;
  COLORREF colourA = 0;
  COLORREF colourB = 0;
  std::vector<uint8_t> isA;  // row-major, 1 where the pixel became colourA

  COLORREF ColourAt(int x, int y) const {
    return isA[static_cast<size_t>(y) * width + x] ? colourA : colourB;
  }
};

// Reduces the view: pixels within tolerance of colourA become colourA, the
// rest colourB. With border, the outermost ring counts as pure green first
// (as a one-pixel frame drawn over the area would leave it).
TwoColourArea ReduceToTwoColours(const PixelView& area, COLORREF colourA, COLORREF colourB,
                                 int tolerance, bool border);

// The same reduction as a plain two-colour copy of a view (no ring).
TwoColourArea TwoColoursOf(const PixelView& area, COLORREF colourA, COLORREF colourB,
                           int tolerance);

struct ReadOptions {
  int glyphSetId = 0;
  COLORREF ink = 0;
  COLORREF background = 0;
  bool dump = false;
  int gap = 1;
  bool trim = false;
};

// Cuts the area into glyphs and names each one.
CString ReadGlyphs(const TwoColourArea& area, const ReadOptions& options);

// Column scans over an area (columns hold ink when a pixel equals ink).
int GlyphStartColumn(const TwoColourArea& area, int from, COLORREF ink);
int GlyphEndColumn(const TwoColourArea& area, int from, COLORREF ink);

// Ink bits of a view: a pixel is background when it equals background.
InkRows InkOf(const PixelView& glyph, COLORREF background);

// The glyph's template line in the table's format (",runs,0,...,0,-1").
std::string TemplateTextOf(const InkRows& glyph);

// Dump of a glyph that nothing matched exactly: once per fingerprint, as
// <base><n>.bmp and <base><n>.txt plus a debug-log line.
void DumpGlyph(const PixelView& glyph, const InkRows& ink, const std::string& base);

// Base file names of the dumps: the dump folder plus the prefix.
std::string DumpBase(const char* prefix);

// True for RGB values that are the same colour (the top byte is ignored).
inline bool SameRgb(COLORREF a, COLORREF b) { return ((a ^ b) & 0xFFFFFF) == 0; }
