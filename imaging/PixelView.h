// A read-only look at pixels (rows top-down, blue, green, red per pixel,
// 3 bytes a pixel, or 4 with an unused fourth byte as in a 32-bit screen
// capture) that may point into a larger picture, such as one rectangle of a
// capture, without copying it. Views of 4-byte pixels carry no slack after
// their last row: whatever reads them stays inside the rows.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct PixelView {
  const uint8_t* bits = nullptr;  // top-left pixel
  int width = 0;
  int height = 0;
  int stride = 0;
  bool indexed = false;  // palette image: colours compare for equality only
  int pixelBytes = 3;    // 3, or 4 for 32-bit rows

  bool Empty() const { return width <= 0 || height <= 0 || !bits; }
  const uint8_t* Row(int y) const { return bits + static_cast<ptrdiff_t>(y) * stride; }
  const uint8_t* At(int x, int y) const { return Row(y) + pixelBytes * x; }
};

// A new 24-bit DIB section holding a copy of the view (4-byte pixels lose
// their fourth byte); the caller owns it.
// NULL when the view is empty.
HBITMAP MakeBitmapFromView(const PixelView& view);

// Row y of the view as 3-byte pixels: width * 3 bytes written to target.
void CopyRowAs24Bit(const PixelView& view, int y, uint8_t* target);

// Writes the view as a 24-bit Windows BMP file; false when the view is empty
// or the write fails.
bool WriteBmpFile(const PixelView& view, const char* path);
