// A read-only look at 24-bit pixels (rows top-down, blue, green, red per
// pixel) that may point into a larger picture, such as one rectangle of a
// capture, without copying it.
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

  bool Empty() const { return width <= 0 || height <= 0 || !bits; }
  const uint8_t* Row(int y) const { return bits + static_cast<ptrdiff_t>(y) * stride; }
  const uint8_t* At(int x, int y) const { return Row(y) + 3 * x; }
};

// A new 24-bit DIB section holding a copy of the view; the caller owns it.
// NULL when the view is empty.
HBITMAP MakeBitmapFromView(const PixelView& view);

// Writes the view as a 24-bit Windows BMP file; false when the view is empty
// or the write fails.
bool WriteBmpFile(const PixelView& view, const char* path);
