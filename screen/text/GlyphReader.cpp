/*
 * Reads text from a picture by reducing it to two colours, cutting it into glyphs at empty columns
 * and naming each cut. ReduceToTwoColours makes one byte per pixel, from which ReadGlyphs finds
 * the inked columns, optionally trims rows, packs the cut into InkRows and hands it to
 * MatchInkRows. In dump mode an unmatched glyph goes on to DumpGlyph, which saves its picture and
 * the run lengths from TemplateTextOf. Those runs follow the layout that the glyph book unpacks.
 */
#include "GlyphReader.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <set>

#include "DebugLog.h"
#include "PixelKernels.h"
#include "MatchTolerance.h"
#include "TextRecog.h"

namespace {

constexpr COLORREF kFrameGreen = RGB(0, 255, 0);

uint8_t PixelIsA(const uint8_t* p, COLORREF colourA, int tolerance) {
  return PixelIsColour(p, colourA, tolerance) ? 1 : 0;
}

}  // namespace

TwoColourArea TwoColoursOf(const PixelView& area, COLORREF colourA, COLORREF colourB,
                           int tolerance) {
  return ReduceToTwoColours(area, colourA, colourB, tolerance, false);
}

// A pixel within the tolerance of colourA becomes A and any other becomes B, even one unlike both
// colours.
TwoColourArea ReduceToTwoColours(const PixelView& area, COLORREF colourA, COLORREF colourB,
                                 int tolerance, bool border) {
  TwoColourArea result;
  result.colourA = colourA;
  result.colourB = colourB;
  if (area.Empty()) return result;
  const int w = area.width, h = area.height;
  result.width = w;
  result.height = h;
  result.isA.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const uint8_t* p = area.Row(y);
    uint8_t* out = result.isA.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x, p += 3) out[x] = PixelIsA(p, colourA, tolerance);
  }
  if (border && !(w == 1 && h == 1)) {
    const uint8_t green[3] = {GetBValue(kFrameGreen), GetGValue(kFrameGreen), GetRValue(kFrameGreen)};
    // The ring is treated as if a green frame had been drawn over the outermost pixels: it becomes
    // A only when green is within the tolerance of colourA, otherwise B. What those pixels held
    // before is lost.
    const uint8_t ring = PixelIsA(green, colourA, tolerance);
    for (int x = 0; x < w; ++x) {
      result.isA[x] = ring;
      result.isA[static_cast<size_t>(h - 1) * w + x] = ring;
    }
    for (int y = 0; y < h; ++y) {
      result.isA[static_cast<size_t>(y) * w] = ring;
      result.isA[static_cast<size_t>(y) * w + w - 1] = ring;
    }
  }
  return result;
}

namespace {

std::vector<uint8_t> InkColumns(const TwoColourArea& area, COLORREF ink) {
  // The comparison is exact, so an ink colour equal to neither of the two leaves every column
  // empty and the text comes out empty.
  const uint8_t inkIfA = SameRgb(area.colourA, ink), inkIfB = SameRgb(area.colourB, ink);
  std::vector<uint8_t> columns(static_cast<size_t>(area.width), 0);
  for (int y = 0; y < area.height; ++y) {
    const uint8_t* row = area.isA.data() + static_cast<size_t>(y) * area.width;
    for (int x = 0; x < area.width; ++x) columns[x] |= row[x] ? inkIfA : inkIfB;
  }
  return columns;
}

// Finds ink that follows an empty column and returns that empty column: for 0 0 1 1 0 from 0 the
// result is 1. Ink already under way at from is passed over, so 1 1 0 1 gives 2.
int StartColumn(const std::vector<uint8_t>& inkColumns, int from) {
  bool seenEmpty = false;
  for (int c = std::max(from, 0); c < static_cast<int>(inkColumns.size()); ++c) {
    if (!inkColumns[c])
      seenEmpty = true;
    else if (seenEmpty)
      return c - 1;
  }
  return -1;
}

// For 0 0 1 1 0 from 2 this returns 4. Ink that runs to the right edge gives -1, which ends
// ReadGlyphs, so the last glyph needs an empty column after it.
int EndColumn(const std::vector<uint8_t>& inkColumns, int from) {
  for (int c = std::max(from, 0); c < static_cast<int>(inkColumns.size()); ++c)
    if (!inkColumns[c]) return c;
  return -1;
}

}  // namespace

int GlyphStartColumn(const TwoColourArea& area, int from, COLORREF ink) {
  return StartColumn(InkColumns(area, ink), from);
}

int GlyphEndColumn(const TwoColourArea& area, int from, COLORREF ink) {
  return EndColumn(InkColumns(area, ink), from);
}

CString ReadGlyphs(const TwoColourArea& area, const ReadOptions& options) {
  CString text;
  if (area.width <= 0 || area.height <= 0) return text;
  const std::vector<uint8_t> inkColumns = InkColumns(area, options.ink);
  // The row trim looks for the ink colour as the colour edge search does,
  // within MatchTolerance.
  const uint8_t colourA[3] = {GetBValue(area.colourA), GetGValue(area.colourA), GetRValue(area.colourA)};
  const uint8_t colourB[3] = {GetBValue(area.colourB), GetGValue(area.colourB), GetRValue(area.colourB)};
  // Trimming accepts colours near the ink, while matching below counts whatever differs from the
  // background as ink. The two can disagree when ink and background are not the area's own two
  // colours.
  const bool trimInkIfA = PixelIsColour(colourA, options.ink, MatchTolerance);
  const bool trimInkIfB = PixelIsColour(colourB, options.ink, MatchTolerance);
  const bool matchInkIfA = !SameRgb(area.colourA, options.background);
  const bool matchInkIfB = !SameRgb(area.colourB, options.background);
  const int gap = std::max(options.gap, 0);

  // 64 bits wide because end plus a very large gap could overflow an int; the loop test keeps the
  // cast below in range.
  int64_t x = 0;
  while (x < area.width) {
    const int start = StartColumn(inkColumns, static_cast<int>(x));
    if (start < 0) break;
    // Starts one further on because start itself is empty and would be returned at once.
    const int end = EndColumn(inkColumns, start + 1);
    if (end < 0) break;

    int top = 0, bottom = area.height - 1;
    bool rowsFound = true;
    if (options.trim) {
      // Columns start .. end - 1, rows 0 .. height - 2.
      top = -1;
      for (int y = 0; y < area.height - 1 && top < 0; ++y)
        for (int c = start; c < end; ++c) {
          const bool a = area.isA[static_cast<size_t>(y) * area.width + c] != 0;
          if (a ? trimInkIfA : trimInkIfB) {
            top = y;
            break;
          }
        }
      bottom = -1;
      for (int y = area.height - 2; y >= 0 && bottom < 0; --y)
        for (int c = start; c < end; ++c) {
          const bool a = area.isA[static_cast<size_t>(y) * area.width + c] != 0;
          if (a ? trimInkIfA : trimInkIfB) {
            bottom = y;
            break;
          }
        }
      // Without ink in the searched rows the glyph is not matched or dumped, but it still adds a
      // '.' to the text.
      rowsFound = top >= 0 && bottom >= top;
    }

    char character = '.';
    if (rowsFound) {
      // The cut keeps the empty column on both sides: start 1 and end 4 give width 4 for two inked
      // columns. Templates need the same left margin, because scoring lines up the top-left
      // corners.
      const int w = end - start + 1, h = bottom - top + 1;
      InkRows glyph;
      glyph.Reset(w, h);
      for (int y = 0; y < h; ++y) {
        const uint8_t* row = area.isA.data() + static_cast<size_t>(top + y) * area.width + start;
        for (int i = 0; i < w; ++i)
          if (row[i] ? matchInkIfA : matchInkIfB) glyph.Set(i, y);
      }
      // Dump mode also asks for an exact match, so a glyph that is merely close to a template is
      // dumped as new.
      character = MatchInkRows(glyph, options.glyphSetId, options.dump);
      if (character == '.' && options.dump) {
        PixelImage pixels;
        pixels.Reset(w, h);
        for (int y = 0; y < h; ++y)
          for (int i = 0; i < w; ++i) {
            const COLORREF c = area.ColourAt(start + i, top + y);
            uint8_t* p = pixels.Row(y) + 3 * i;
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
          }
        DumpGlyph(pixels.View(), glyph, DumpBase("new_lett_"));
      }
    }
    text += character;
    // With gap 0 the search resumes on the glyph's last inked column, with 1 on the empty column
    // after it; both find the same next glyph. From 2 on, a neighbour only one empty column away
    // is skipped, since no empty column is seen before it.
    x = static_cast<int64_t>(end) - 1 + gap;
  }
  return text;
}

InkRows InkOf(const PixelView& glyph, COLORREF background) {
  InkRows ink;
  if (glyph.Empty()) return ink;
  ink.Reset(glyph.width, glyph.height);
  const uint8_t b = GetBValue(background), g = GetGValue(background), r = GetRValue(background);
  for (int y = 0; y < glyph.height; ++y) {
    const uint8_t* p = glyph.Row(y);
    for (int x = 0; x < glyph.width; ++x, p += 3)
      if (p[0] != b || p[1] != g || p[2] != r) ink.Set(x, y);
  }
  return ink;
}

// Writes each row as alternating runs, blank first, with 0 after the row and -1 after the last
// one. Rows .##. and .#.. become ",1,2,1,0,1,1,2,0,-1". Rows should begin blank: one starting with
// ink writes a run of 0 first, which the table layout takes as the end of a row.
std::string TemplateTextOf(const InkRows& glyph) {
  std::string text;
  if (glyph.width <= 0 || glyph.height <= 0) return text;
  text = ",";
  char number[16];
  for (int y = 0; y < glyph.height; ++y) {
    bool ink = false;
    int run = 0;
    for (int x = 0; x < glyph.width; ++x) {
      const bool here = glyph.At(x, y);
      if (here != ink) {
        std::snprintf(number, sizeof(number), "%d,", run);
        text += number;
        run = 0;
        ink = here;
      }
      ++run;
    }
    std::snprintf(number, sizeof(number), "%d,", run);
    text += number;
    text += y + 1 < glyph.height ? "0," : "0,-1";
  }
  return text;
}

std::string DumpBase(const char* prefix) { return GlyphDumpFolder() + prefix; }

void DumpGlyph(const PixelView& glyph, const InkRows& ink, const std::string& base) {
  // Both last as long as the process and are shared by all base names, so a picture is dumped once
  // per run and numbering starts at 1 again in the next.
  static std::set<uint32_t> dumped;
  static int counter = 0;
  if (glyph.Empty()) return;
  const uint32_t crc = CrcOfPixels(glyph, 0xFFFFFFFFu);
  ++counter;
  if (!dumped.insert(crc).second) {
    // Gives the number back for a picture already dumped, so file numbers have no holes.
    --counter;
    return;
  }
  const std::string name = base + std::to_string(counter);
  WriteBmpFile(glyph, (name + ".bmp").c_str());
  const std::string line = TemplateTextOf(ink);
  if (FILE* file = std::fopen((name + ".txt").c_str(), "w")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
  WriteDebugLog("case 0x%x: return 'new lett %d' ; %s", static_cast<unsigned>(crc), counter,
                line.c_str());
}
