/*
 * Searches, counts, fingerprints and masks bitmaps by visiting pixels one at a time, and reads
 * text from a window on top of that. The window functions capture a rectangle, pass it to their
 * bitmap counterpart or to Search, and delete the capture themselves. TextReader masks its capture
 * to two colours, splits it at blank columns and turns each glyph into run lengths. It then scores
 * those against the templates of the set chosen in Setup, which must be called before ReadText.
 */
#include "ReferenceImage.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Crc32.h"
#include "GdiOwners.h"
#include "PixelImage.h"
#include "ScreenCapture.h"

namespace reference {
namespace {

// The tolerance is inclusive and applies to each channel separately: with 10, a difference of 10
// in all three passes, while 11 in one fails. The BYTE channels are promoted to int, so the
// subtraction cannot wrap.
bool PixelPasses(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Tries positions row by row from the top left and stops at the first that fits, not the best. The
// hit is the template's centre, rounded down, and is left untouched when nothing is found.
bool Search(HBITMAP picture, HBITMAP templ, POINT* hit, bool fuzzy, int percent, int tolerance) {
  const PixelImage p = PixelImage::FromBitmap(picture);
  const PixelImage t = PixelImage::FromBitmap(templ);
  const int W = p.Width(), H = p.Height(), w = t.Width(), h = t.Height();
  if (w == 0 || h == 0 || W == 0 || H == 0) return false;
  if (w > W || h > H) return false;
  int allowance = 0;
  // The fraction is cut off: 10 percent of a 5 x 5 template is 2.5, so two pixels may differ.
  if (fuzzy) allowance = static_cast<int>(static_cast<float>(percent) / 100.0f * static_cast<float>(w * h));
  for (int top = 0; top <= H - h; ++top)
    for (int x = 0; x <= W - w; ++x) {
      int misses = 0;
      bool dropped = false;
      for (int j = 0; j < h && !dropped; ++j)
        for (int i = 0; i < w; ++i) {
          if (PixelPasses(t.GetPixel(i, j), p.GetPixel(x + i, top + j), tolerance)) continue;
          ++misses;
          if (misses > allowance) {
            dropped = true;
            break;
          }
        }
      // The second test matters for a negative allowance: a position without misses never reaches
      // the check in the loop, yet must not count as a hit.
      if (!dropped && misses <= allowance) {
        *hit = POINT{x + w / 2, top + h / 2};
        return true;
      }
    }
  return false;
}

}  // namespace

bool FindBitmapInBitmap(HBITMAP picture, HBITMAP templ, POINT* hit, int tolerance) {
  return Search(picture, templ, hit, false, 0, tolerance);
}

bool FindBitmapInBitmapFuzzy(HBITMAP picture, HBITMAP templ, POINT* hit, int percent,
                             int tolerance) {
  return Search(picture, templ, hit, true, percent, tolerance);
}

bool FindBitmapInWindowFuzzy(HWND window, HBITMAP templ, POINT* hit, int left, int top, int right,
                             int bottom, int percent, int tolerance) {
  HBITMAP capture = nullptr;
  CaptureRect(window, left, top, right, bottom, &capture, false);
  const bool found = Search(capture, templ, hit, true, percent, tolerance);
  // Search reports positions within the capture, so the rectangle's origin is added to get back to
  // window coordinates.
  if (found) {
    hit->x += left;
    hit->y += top;
  }
  if (capture) ::DeleteObject(capture);
  return found;
}

int CountColourInBitmap(HBITMAP bitmap, COLORREF colour, int tolerance) {
  const PixelImage image = PixelImage::FromBitmap(bitmap);
  int count = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (PixelPasses(image.GetPixel(x, y), colour, tolerance)) ++count;
  return count;
}

int CountColourPixels(HWND window, COLORREF colour, int left, int top, int right, int bottom,
                      int tolerance) {
  HBITMAP capture = nullptr;
  CaptureRect(window, left, top, right, bottom, &capture, false);
  const int count = CountColourInBitmap(capture, colour, tolerance);
  if (capture) ::DeleteObject(capture);
  return count;
}

// Feeds blue, green and red of each pixel, row by row from the top, and applies no final
// inversion. An empty image returns false and leaves the start value 0xFFFFFFFF, which RegionCrc32
// then returns.
bool BitmapCrc32(HBITMAP bitmap, uint32_t* fingerprint) {
  *fingerprint = 0xFFFFFFFFu;
  const PixelImage image = PixelImage::FromBitmap(bitmap);
  if (image.IsEmpty()) return false;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const COLORREF c = image.GetPixel(x, y);
      CCrc32Static::UpdateByte(GetBValue(c), *fingerprint);
      CCrc32Static::UpdateByte(GetGValue(c), *fingerprint);
      CCrc32Static::UpdateByte(GetRValue(c), *fingerprint);
    }
  return true;
}

uint32_t RegionCrc32(HWND window, int left, int top, int right, int bottom) {
  HBITMAP capture = nullptr;
  CaptureRect(window, left, top, right, bottom, &capture, false);
  uint32_t fingerprint = 0;
  BitmapCrc32(capture, &fingerprint);
  if (capture) ::DeleteObject(capture);
  return fingerprint;
}

// Axis 0 looks for the leftmost (end 0) or rightmost (end 1) match, axis 1 for the topmost or
// bottommost row with a match. Right and bottom are exclusive unless inclusive is set. A start
// beyond the bitmap returns before the hit is written; a search without a match leaves it at (-1,
// -1).
bool FindColourEdge(HBITMAP bitmap, COLORREF colour, POINT* hit, int left, int top, int right,
                    int bottom, int axis, int end, bool inclusive, int tolerance) {
  if (inclusive) {
    ++right;
    ++bottom;
  }
  const std::pair<int, int> size = GetBitmapSize(bitmap);
  const int W = size.first, H = size.second;
  left = std::max(0, std::min(left, W));
  right = std::max(0, std::min(right, W));
  top = std::max(0, std::min(top, H));
  bottom = std::max(0, std::min(bottom, H));
  if (left == W || top == H) return false;
  *hit = POINT{-1, -1};
  const PixelImage image = PixelImage::FromBitmap(bitmap);
  // The strict comparison keeps the topmost of equal columns: matches at (5, 0), (3, 1) and (3, 2)
  // with end 0 give (3, 1). Clamping keeps x from being negative, so -1 can mean that nothing was
  // found yet.
  if (axis == 0 && (end == 0 || end == 1)) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (PixelPasses(image.GetPixel(x, y), colour, tolerance) &&
            (hit->x == -1 || (end == 0 ? x < hit->x : x > hit->x)))
          *hit = POINT{x, y};
  } else if (axis == 1 && end == 0) {
    for (int y = top; y < bottom && hit->x == -1; ++y)
      for (int x = left; x < right; ++x)
        if (PixelPasses(image.GetPixel(x, y), colour, tolerance)) {
          *hit = POINT{x, y};
          break;
        }
  } else if (axis == 1 && end == 1) {
    // Rows are walked upwards, but within the row the leftmost match still wins.
    for (int y = bottom - 1; y >= top && hit->x == -1; --y)
      for (int x = left; x < right; ++x)
        if (PixelPasses(image.GetPixel(x, y), colour, tolerance)) {
          *hit = POINT{x, y};
          break;
        }
  }
  return hit->x != -1;
}

// Near matches are rewritten to the exact ink colour, which lets the column search compare with
// ==. Returns whether any pixel matched; the bitmap is made either way.
bool MaskColour(HBITMAP source, COLORREF ink, COLORREF other, HBITMAP* out, int tolerance) {
  PixelImage image = PixelImage::FromBitmap(source);
  int count = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      if (PixelPasses(image.GetPixel(x, y), ink, tolerance)) {
        image.SetPixel(x, y, ink);
        ++count;
      } else {
        image.SetPixel(x, y, other);
      }
    }
  // Passing the source's own handle in *out replaces it in place. Because *out is read here,
  // callers must initialise it; another handle found there is overwritten without being deleted.
  if (*out == source && source) ::DeleteObject(source);
  *out = image.MakeBitmap();
  return count > 0;
}

namespace {

bool ColumnHoldsInk(const PixelImage& image, int column, COLORREF ink) {
  for (int y = 0; y < image.Height(); ++y)
    if (image.GetPixel(column, y) == ink) return true;
  return false;
}

// Returns the blank column just before the ink, as templates also start with one. Ink at the
// starting column is passed over until a blank column has been seen.
int FindGlyphStart(const PixelImage& image, int from, COLORREF ink) {
  bool seenEmpty = false;
  for (int c = from; c < image.Width(); ++c) {
    const bool ink_ = ColumnHoldsInk(image, c, ink);
    if (!ink_) seenEmpty = true;
    else if (seenEmpty) return c - 1;
  }
  return -1;
}

// A glyph that touches the right edge has no blank column after it and gives -1, which ends the
// reading.
int FindGlyphEnd(const PixelImage& image, int from, COLORREF ink) {
  for (int c = from; c < image.Width(); ++c)
    if (!ColumnHoldsInk(image, c, ink)) return c;
  return -1;
}

// The run stream of a glyph: rows of alternating background / ink runs, each
// closed by 0, the whole closed by -1.
std::vector<int> RunStream(const PixelImage& glyph, COLORREF background) {
  // The first column must be background: ink there would push a run of 0, the same value that
  // closes a row.
  std::vector<int> stream;
  for (int y = 0; y < glyph.Height(); ++y) {
    bool ink = false;
    int run = 0;
    for (int x = 0; x < glyph.Width(); ++x) {
      const bool here = glyph.GetPixel(x, y) != background;
      if (here != ink) {
        stream.push_back(run);
        run = 0;
        ink = here;
      }
      ++run;
    }
    stream.push_back(run);
    stream.push_back(0);
  }
  stream.push_back(-1);
  return stream;
}

// One template of the table against the glyph's stream, by walking both run
// streams together. Returns the score; *exactMatch when the ink is identical.
int CompareStreams(const int* templ, const std::vector<int>& glyph, bool* identical) {
  // The score is the shared ink as a percentage of the larger ink total, cut to an integer: 12
  // shared pixels with totals of 15 and 16 give 75. Both shapes are aligned at their top left,
  // without any shifting.
  int overlap = 0, templInk = 0, glyphInk = 0;
  size_t g = 0;
  const int* t = templ;
  // Rows, while both have rows.
  while (*t >= 0 && glyph[g] >= 0) {
    // Walk one row of each: runs alternate background/ink from background.
    int tRest = *t, gRest = glyph[g];
    bool tInk = false, gInk = false;
    if (tInk) templInk += tRest;
    if (gInk) glyphInk += gRest;
    while (*t != 0 && glyph[g] != 0) {
      // Advancing by the shorter rest keeps both streams at the same column. Rows 2, 2, 1 and 1,
      // 3, 1 take steps of 1, 1, 2 and 1, sharing 2 ink pixels out of 2 and 3.
      const int step = std::min(tRest, gRest);
      if (tInk && gInk) overlap += step;
      tRest -= step;
      gRest -= step;
      if (tRest == 0) {
        ++t;
        tInk = !tInk;
        tRest = *t;
        if (*t != 0 && tInk) templInk += *t;
      }
      if (gRest == 0) {
        ++g;
        gInk = !gInk;
        gRest = glyph[g];
        if (glyph[g] != 0 && gInk) glyphInk += glyph[g];
      }
    }
    // The stream whose row goes on skips the rest of it, counting its ink.
    while (*t != 0) {
      // A run's ink is counted on entering it, so the current run is already in the total and only
      // later ones are added.
      ++t;
      tInk = !tInk;
      if (*t != 0 && tInk) templInk += *t;
    }
    while (glyph[g] != 0) {
      ++g;
      gInk = !gInk;
      if (glyph[g] != 0 && gInk) glyphInk += glyph[g];
    }
    ++t;
    ++g;
  }
  // Rows left in one stream only.
  auto countRest = [](auto at, int* ink) {
    while (*at >= 0) {
      bool isInk = false;
      while (*at != 0) {
        if (isInk) *ink += *at;
        isInk = !isInk;
        ++at;
      }
      ++at;
    }
  };
  // Leftover rows add ink without overlap, which lowers the score. The negative glyph code ends
  // the template just as -1 ends the glyph.
  countRest(t, &templInk);
  countRest(glyph.begin() + static_cast<std::ptrdiff_t>(g), &glyphInk);
  if (identical) *identical = overlap == templInk && overlap == glyphInk;
  const int larger = std::max(templInk, glyphInk);
  if (larger == 0) return 0;
  const float quotient = static_cast<float>(overlap) / static_cast<float>(larger);
  return static_cast<int>(quotient * 100.0f);
}

// Zero already closes rows, so '0' has the code -9999. Codes -1 to -9 are digits, and others are
// negated character codes: -5 gives '5' and -65 gives 'A'.
char CodeToChar(int code) {
  if (code == -9999) return '0';
  if (code >= -9) return static_cast<char>('0' - code);
  return static_cast<char>(-code);
}

}  // namespace

char TextReader::MatchGlyph(HBITMAP glyphBitmap, COLORREF background, bool exact) {
  const PixelImage glyph = PixelImage::FromBitmap(glyphBitmap);
  const std::vector<int> stream = RunStream(glyph, background);
  // Find the set by scanning the whole table.
  int first = -1, endAt = -1, minimum = 0;
  // The first value equal to the set id is taken as the header, so an id must not occur earlier in
  // the table as a run length or score.
  for (int i = 0; i < size_; ++i)
    if (table_[i] == setId_) {
      minimum = table_[i + 1];
      first = i + 3;
      for (int j = i + 1; j < size_; ++j)
        if (table_[j] == 2000) {
          endAt = j;
          break;
        }
      break;
    }
  if (first < 0 || endAt < 0) return '.';
  if (exact) minimum = 100;
  int best = 0;
  char result = '.';
  int at = first;
  while (at < endAt) {
    int codeAt = at;
    while (table_[codeAt] >= 0) ++codeAt;
    bool identical = false;
    const int score = CompareStreams(table_ + at, stream, &identical);
    // On equal scores the earlier template wins, and a score of 0 never wins, even with a minimum
    // of 0.
    if (score >= minimum && score > best && (!exact || identical)) {
      best = score;
      result = CodeToChar(table_[codeAt]);
    }
    at = codeAt + 1;
  }
  return result;
}

CString TextReader::ReadText(int left, int top, int right, int bottom, COLORREF colourA,
                             COLORREF colourB, int tolerance, int gap, bool trim, bool swap,
                             bool border, int matchTolerance) {
  HBITMAP capture = nullptr;
  CaptureRect(window_, left, top, right, bottom, &capture, false);
  CString text;
  if (!capture) return text;
  const std::pair<int, int> size = GetBitmapSize(capture);
  // The frame is drawn into the capture itself and so gets masked with it. The block destroys
  // select and dc before the capture is deleted, since GDI cannot delete a bitmap that is still
  // selected into a DC.
  if (border) {
    gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    gdi::SelectGuard select(dc.Get(), capture);
    DrawFrame(dc.Get(), 0, 0, size.first - 1, size.second - 1, DebugPenGreen);
  }
  HBITMAP masked = nullptr;
  MaskColour(capture, colourA, colourB, &masked, tolerance);
  ::DeleteObject(capture);
  // The mask matches colourA in either case; swap only makes the pixels that did not match count
  // as ink.
  const COLORREF ink = swap ? colourB : colourA;
  const COLORREF background = swap ? colourA : colourB;
  const PixelImage image = PixelImage::FromBitmap(masked);
  int x = 0;
  for (;;) {
    const int start = FindGlyphStart(image, x, ink);
    if (start == -1) break;
    const int end = FindGlyphEnd(image, start + 1, ink);
    if (end == -1) break;
    int firstRow = 0, lastRow = image.Height() - 1;
    if (trim) {
      POINT topHit{-1, -1}, bottomHit{-1, -1};
      // With inclusive false, both searches leave out column end and the image's last row. If they
      // find no ink, firstRow is -1 and the glyph is reported as '.'.
      FindColourEdge(masked, ink, &topHit, start, 0, end, image.Height() - 1, 1, 0, false, matchTolerance);
      FindColourEdge(masked, ink, &bottomHit, start, 0, end, image.Height() - 1, 1, 1, false, matchTolerance);
      firstRow = topHit.y;
      lastRow = bottomHit.y;
    }
    char character = '.';
    if (firstRow >= 0 && lastRow >= firstRow) {
      HBITMAP glyph = nullptr;
      CropBitmap(masked, start, firstRow, end, lastRow, &glyph);
      character = MatchGlyph(glyph, background, false);
      ::DeleteObject(glyph);
    }
    text += character;
    // For ink in columns 4 to 8, end is 9, and a gap of 1 resumes at 9, so the next glyph may
    // start at 10. A gap of 2 would resume on that ink and pass the glyph over.
    x = end - 1 + gap;
  }
  ::DeleteObject(masked);
  return text;
}

}  // namespace reference
