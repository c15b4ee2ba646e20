// Pictures, glyph shapes and glyph tables that the image and glyph tests draw
// themselves.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GdiOwners.h"
#include "PixelImage.h"

namespace testpics {

// A picture of one colour.
PixelImage Filled(int width, int height, COLORREF colour);

// Noise: every pixel one of the given colours, or any colour when empty.
PixelImage Random(int width, int height, uint32_t seed, const std::vector<COLORREF>& colours = {});

// Copies part of a picture (pixels off the source are black).
PixelImage Cut(const PixelImage& source, int left, int top, int width, int height);

// Paints source into target with its top-left corner at (x, y).
void Paste(PixelImage& target, const PixelImage& source, int x, int y);

gdi::Bitmap ToBitmap(const PixelImage& image);

// Makes the picture the tick's capture of the game window for the scope's
// life; reads through any window but the desktop then crop it.
class CaptureScope {
 public:
  explicit CaptureScope(const PixelImage& image);
  explicit CaptureScope(HBITMAP owned);
  ~CaptureScope();
  CaptureScope(const CaptureScope&) = delete;
  CaptureScope& operator=(const CaptureScope&) = delete;

 private:
  HBITMAP previous_;
};

// Any window handle other than the desktop: reads come from WindowCapture.
HWND GameWindow();

// --- Glyphs ------------------------------------------------------------------------
// A glyph shape: rows of '.' (background) and 'X' (ink), all equally wide,
// first and last row inked, no empty column at either side.
using Shape = std::vector<std::string>;

const Shape& ShapeOf(char character);  // '0'-'9', 'A', 'K', 'H', 'S'

// Draws the shape's ink with its top-left corner at (x, y).
void DrawShape(PixelImage& image, const Shape& shape, int x, int y, COLORREF ink);

struct TemplateEntry {
  Shape shape;
  char character;
};

// A table in the recogniser's format with the three sets; sets without
// entries are empty. Each shape gets its empty column at either side.
std::vector<int> BuildTable(const std::vector<TemplateEntry>& digits,
                            const std::vector<TemplateEntry>& ranks,
                            const std::vector<TemplateEntry>& suits, int minimumScore = 75);

// The table rows of one shape (with the empty side columns), code included.
std::vector<int> TemplateValues(const Shape& shape, char character);

// A card table of 865 x 701: felt with a little noise, twenty-eight cards with
// a rank and a suit drawn in their corner, a few buttons. The rectangles of
// the rank and suit areas (inclusive) come back in reads.
struct GlyphArea {
  RECT area;
  COLORREF ink;
};
PixelImage CardTable(uint32_t seed, std::vector<GlyphArea>* reads);

// The table that names the glyphs of CardTable: digits and ranks from the
// same shapes, suits 'H' and 'S'.
std::vector<int> CardTableGlyphs();

}  // namespace testpics
