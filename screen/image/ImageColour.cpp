#include "ImageColour.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CaptureCache.h"
#include "GdiOwners.h"
#include "PixelKernels.h"
#include "MatchTolerance.h"

int CountColourInBitmap(HBITMAP bitmap, COLORREF colour, int tolerance) {
  PixelImage scratch;
  return CountColour(RowsForReading(bitmap, scratch), colour, tolerance);
}

int CountColourPixels(HWND window, COLORREF colour, int left, int top, int right, int bottom,
                      int tolerance) {
  PixelImage scratch;
  return CountColour(CaptureAreaRows(window, left, top, right, bottom, scratch), colour, tolerance);
}

namespace {

bool FingerprintOf(const PixelView& pixels, uint32_t* fingerprint) {
  *fingerprint = 0xFFFFFFFFu;
  if (pixels.indexed) return true;
  if (pixels.Empty()) return false;
  *fingerprint = CrcOfPixels(pixels, 0xFFFFFFFFu);
  return true;
}

// Stores the new bitmap in *out; when *out held the source, the source is
// deleted once, after its pixels were read, and never left with the caller.
void HandOut(HBITMAP source, HBITMAP made, HBITMAP* out) {
  if (source && *out == source) DeleteHandedBitmap(source);
  *out = made;
}

}  // namespace

bool BitmapCrc32(HBITMAP bitmap, uint32_t* fingerprint) {
  if (!fingerprint) return false;
  PixelImage scratch;
  return FingerprintOf(RowsForReading(bitmap, scratch), fingerprint);
}

uint32_t RegionCrc32(HWND window, int left, int top, int right, int bottom, bool drawArea) {
  PixelImage scratch;
  uint32_t fingerprint = 0xFFFFFFFFu;
  FingerprintOf(CaptureAreaRows(window, left, top, right, bottom, scratch), &fingerprint);
  if (drawArea) {
    gdi::WindowDc dc(window, true);
    if (dc) DrawFrame(dc.Get(), left, top, right, bottom, DebugPenGreen);
  }
  return fingerprint;
}

bool FindColourEdge(HBITMAP bitmap, COLORREF colour, POINT* hit, int left, int top, int right,
                    int bottom, int axis, int end, bool inclusive) {
  if (!hit) return false;
  const std::pair<int, int> size = GetBitmapSize(bitmap);
  const int64_t width = size.first, height = size.second;
  int64_t l = left, t = top, r = right, b = bottom;
  if (inclusive) {
    ++r;
    ++b;
  }
  // Clamped on every side: a box that starts left of or above the picture
  // reads only the part that lies on it.
  l = std::clamp<int64_t>(l, 0, width);
  r = std::clamp<int64_t>(r, 0, width);
  t = std::clamp<int64_t>(t, 0, height);
  b = std::clamp<int64_t>(b, 0, height);
  if (l == width || t == height) return false;
  *hit = POINT{-1, -1};
  PixelImage scratch;
  const PixelView pixels = DecodeForReading(bitmap, scratch);
  if (pixels.width != width || pixels.height != height) return false;
  ColourEdgeInBox(pixels, colour, MatchTolerance, hit, static_cast<int>(l), static_cast<int>(t),
                  static_cast<int>(r), static_cast<int>(b), axis, end);
  return hit->x != -1;
}

bool MaskColour(HBITMAP source, COLORREF ink, COLORREF other, HBITMAP* out, int tolerance) {
  PixelImage picture;
  picture.Decode(source);
  const int inkB = GetBValue(ink), inkG = GetGValue(ink), inkR = GetRValue(ink);
  const int otherB = GetBValue(other), otherG = GetGValue(other), otherR = GetRValue(other);
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    uint8_t* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, p += 3) {
      if (PixelIsColour(p, ink, tolerance)) {
        p[0] = static_cast<uint8_t>(inkB);
        p[1] = static_cast<uint8_t>(inkG);
        p[2] = static_cast<uint8_t>(inkR);
        ++count;
      } else {
        p[0] = static_cast<uint8_t>(otherB);
        p[1] = static_cast<uint8_t>(otherG);
        p[2] = static_cast<uint8_t>(otherR);
      }
    }
  }
  if (out) HandOut(source, picture.MakeBitmap(), out);
  return count > 0;
}

void DrawFrameOnBitmap(HBITMAP bitmap, int left, int top, int right, int bottom) {
  if (!bitmap) return;
  gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
  if (!dc) return;
  const HGDIOBJ previous = ::SelectObject(dc.Get(), bitmap);
  if (!previous || previous == HGDI_ERROR) return;
  DrawFrame(dc.Get(), left, top, right, bottom, DebugPenGreen);
  ::SelectObject(dc.Get(), previous);
  BitmapDrawnInto(bitmap);
}

bool SaveBitmapAsBmp(HBITMAP bitmap, const char* path) {
  PixelImage scratch;
  return WriteBmpFile(DecodeForReading(bitmap, scratch), path);
}

namespace {

void Paint(PixelImage& picture, int x, int y, COLORREF colour) {
  uint8_t* p = picture.Row(y) + 3 * x;
  p[0] = GetBValue(colour);
  p[1] = GetGValue(colour);
  p[2] = GetRValue(colour);
}

// Every pixel of the picture within Manhattan distance spread of (x, y).
void SpreadColour(PixelImage& picture, int x, int y, int spread, COLORREF colour) {
  for (int dy = -spread; dy <= spread; ++dy) {
    const int yy = y + dy;
    if (yy < 0 || yy >= picture.Height()) continue;
    const int reach = spread - (dy < 0 ? -dy : dy);
    const int from = std::max(0, x - reach), to = std::min(picture.Width() - 1, x + reach);
    for (int xx = from; xx <= to; ++xx) Paint(picture, xx, yy, colour);
  }
}

}  // namespace

bool ReplaceColour(HBITMAP source, COLORREF from, COLORREF to, HBITMAP* out, int tolerance,
                   int spread) {
  PixelImage picture;
  picture.Decode(source);
  const bool spreads = spread > 0 && !IsPaletteBitmap(source);
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      if (!PixelIsColour(picture.Row(y) + 3 * x, from, tolerance)) continue;
      Paint(picture, x, y, to);
      ++count;
      if (spreads) SpreadColour(picture, x, y, spread, to);
    }
  if (out) HandOut(source, picture.MakeBitmap(), out);
  return count > 0;
}

namespace {

bool Inside(const RECT& box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

bool SameColour(const uint8_t* p, COLORREF colour) {
  return p[0] == GetBValue(colour) && p[1] == GetGValue(colour) && p[2] == GetRValue(colour);
}

// Grows a blob from (x, y) as a recursive flood would: a pixel is taken while
// the box's extents are within the maxima and the pixel has exactly the
// colour; stepping off the picture rejects the blob. Taken pixels are marked
// (each channel + 1) and get their colour back afterwards.
RECT FillColourBlob(PixelImage& picture, int x, int y, COLORREF colour, int maxWidth,
                    int maxHeight, bool diagonal) {
  RECT box{x, y, x, y};
  std::vector<POINT> taken;
  std::vector<POINT> pending{{x, y}};
  static const int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  const int directions = diagonal ? 8 : 4;
  while (!pending.empty()) {
    const POINT at = pending.back();
    pending.pop_back();
    if (at.x < 0 || at.y < 0 || at.x >= picture.Width() || at.y >= picture.Height()) {
      box = RECT{-maxWidth, -maxHeight, maxWidth, maxHeight};
      continue;
    }
    if (box.right - box.left > maxWidth || box.bottom - box.top > maxHeight) continue;
    uint8_t* p = picture.Row(at.y) + 3 * at.x;
    if (!SameColour(p, colour)) continue;
    box.left = std::min<LONG>(box.left, at.x);
    box.right = std::max<LONG>(box.right, at.x);
    box.top = std::min<LONG>(box.top, at.y);
    box.bottom = std::max<LONG>(box.bottom, at.y);
    taken.push_back(at);
    for (int c = 0; c < 3; ++c) ++p[c];
    for (int d = directions - 1; d >= 0; --d)
      pending.push_back(POINT{at.x + kSteps[d][0], at.y + kSteps[d][1]});
  }
  for (const POINT& at : taken) Paint(picture, at.x, at.y, colour);
  return box;
}

}  // namespace

bool FindColourBlobs(HBITMAP* bitmap, COLORREF colour, int minWidth, int minHeight, int maxWidth,
                     int maxHeight, std::list<RECT>& boxes, unsigned maxCount, bool diagonal) {
  if (!bitmap || IsPaletteBitmap(*bitmap)) return true;
  PixelImage picture;
  picture.Decode(*bitmap);
  bool previous = false;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const bool is = SameColour(picture.Row(y) + 3 * x, colour);
      const bool starts = is && !previous;
      previous = is;
      if (!starts) continue;
      if (std::any_of(boxes.begin(), boxes.end(), [&](const RECT& b) { return Inside(b, x, y); }))
        continue;
      const RECT box = FillColourBlob(picture, x, y, colour, maxWidth, maxHeight, diagonal);
      const bool single = box.left == x && box.right == x && box.top == y && box.bottom == y;
      const int w = box.right - box.left, h = box.bottom - box.top;
      if (!single && w >= minWidth && w <= maxWidth && h >= minHeight && h <= maxHeight)
        boxes.push_back(box);
      if (maxCount != 0 && boxes.size() > maxCount) return true;
    }
  return true;
}
