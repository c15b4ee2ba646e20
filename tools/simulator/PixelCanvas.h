// Plain pixel drawing on a 24-bit picture: fills, outlines and pixel art given
// as text rows. No blending and no anti-aliasing, so every colour a reader
// looks for lands exactly as written. Everything is clipped to the picture.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "PixelImage.h"
#include "SimGeometry.h"

namespace sim {

struct Rgb {
  unsigned char r = 0, g = 0, b = 0;
  COLORREF Ref() const { return RGB(r, g, b); }
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Pixel art: one string per row; '.' and ' ' leave the picture alone, any
// other character is looked up in the palette given to DrawArt.
using Art = std::vector<std::string>;
struct PaletteEntry {
  char key;
  Rgb colour;
};

class PixelCanvas {
 public:
  explicit PixelCanvas(PixelImage& image) : image_(image) {}

  int Width() const { return image_.Width(); }
  int Height() const { return image_.Height(); }

  void Fill(const Box& box, Rgb colour);
  void Frame(const Box& box, Rgb colour, int thickness = 1);
  void Set(int x, int y, Rgb colour);
  void DrawArt(int x, int y, const Art& art, const std::vector<PaletteEntry>& palette);
  // Every non-blank character of the art in one colour, each art pixel drawn
  // as a scale x scale block.
  void DrawMask(int x, int y, const Art& art, Rgb colour, int scale = 1);
  // Gives about half of the box's pixels of colour `base` the colour `alt`,
  // in a fixed irregular pattern tied to the box's corner. A picture with
  // this grain matches itself only in its own place: shifted by a pixel or
  // more, half its grain disagrees, so even a search that forgives a share
  // of wrong pixels finds it exactly there.
  // Different seeds give unrelated patterns.
  void Grain(const Box& box, Rgb base, Rgb alt, uint32_t seed = 0);

 private:
  PixelImage& image_;
};

}  // namespace sim
