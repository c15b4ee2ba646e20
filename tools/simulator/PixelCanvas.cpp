/*
 * Writes straight into the image's rows, three bytes a pixel in blue, green, red order. Box edges
 * are inclusive on all four sides. Fill clips its box once and then writes without further checks,
 * while Set tests each pixel, so shapes may hang over the picture's edge. Frame and DrawMask are
 * built on Fill, DrawArt and Grain on Set.
 */
#include "PixelCanvas.h"

#include <algorithm>

namespace sim {

void PixelCanvas::Set(int x, int y, Rgb colour) {
  if (!image_.Contains(x, y)) return;
  uint8_t* p = image_.Row(y) + 3 * x;
  p[0] = colour.b;
  p[1] = colour.g;
  p[2] = colour.r;
}

void PixelCanvas::Fill(const Box& box, Rgb colour) {
  // A box wholly outside the picture ends up with l > r or t > b here, so the loops below do
  // nothing.
  const int l = std::max(box.l, 0), r = std::min(box.r, image_.Width() - 1);
  const int t = std::max(box.t, 0), b = std::min(box.b, image_.Height() - 1);
  for (int y = t; y <= b; ++y) {
    uint8_t* row = image_.Row(y);
    for (int x = l; x <= r; ++x) {
      row[3 * x] = colour.b;
      row[3 * x + 1] = colour.g;
      row[3 * x + 2] = colour.r;
    }
  }
}

void PixelCanvas::Frame(const Box& box, Rgb colour, int thickness) {
  for (int i = 0; i < thickness; ++i) {
    const Box b{box.l + i, box.t + i, box.r - i, box.b - i};
    // Each ring lies one pixel further in. A box 3 pixels wide has a single column left at i = 1,
    // and at i = 2 its left edge passes its right, which ends the drawing.
    if (b.l > b.r || b.t > b.b) return;
    Fill(Box{b.l, b.t, b.r, b.t}, colour);
    Fill(Box{b.l, b.b, b.r, b.b}, colour);
    Fill(Box{b.l, b.t, b.l, b.b}, colour);
    Fill(Box{b.r, b.t, b.r, b.b}, colour);
  }
}

void PixelCanvas::DrawArt(int x, int y, const Art& art, const std::vector<PaletteEntry>& palette) {
  for (size_t row = 0; row < art.size(); ++row) {
    for (size_t col = 0; col < art[row].size(); ++col) {
      const char c = art[row][col];
      if (c == '.' || c == ' ') continue;
      // The first entry with the key wins; a character missing from the palette draws nothing.
      for (const PaletteEntry& e : palette) {
        if (e.key == c) {
          Set(x + static_cast<int>(col), y + static_cast<int>(row), e.colour);
          break;
        }
      }
    }
  }
}

void PixelCanvas::DrawMask(int x, int y, const Art& art, Rgb colour, int scale) {
  for (size_t row = 0; row < art.size(); ++row) {
    for (size_t col = 0; col < art[row].size(); ++col) {
      const char c = art[row][col];
      if (c == '.' || c == ' ') continue;
      Fill(BoxAt(x + static_cast<int>(col) * scale, y + static_cast<int>(row) * scale, scale, scale),
           colour);
    }
  }
}

void PixelCanvas::Grain(const Box& box, Rgb base, Rgb alt, uint32_t seed) {
  for (int y = box.t; y <= box.b; ++y) {
    for (int x = box.l; x <= box.r; ++x) {
      if (!image_.Contains(x, y)) continue;
      const uint8_t* p = image_.Row(y) + 3 * x;
      // Only exact matches of base change, so the grain has to come after the shape is painted.
      if (p[0] != base.b || p[1] != base.g || p[2] != base.r) continue;
      uint32_t h = static_cast<uint32_t>(x - box.l) * 73856093u ^ static_cast<uint32_t>(y - box.t) * 19349663u;
      h ^= seed * 2654435761u;
      h ^= h >> 13;
      h *= 0x5bd1e995u;
      h ^= h >> 15;
      if (h & 1u) Set(x, y, alt);
    }
  }
}

}  // namespace sim
