// A 24-bit picture in memory: rows top-down (row 0 is the top of the picture),
// each row 3 bytes per pixel in blue, green, red order, padded to a stride of
// (3 * width + 3) & ~3 bytes. Made from a GDI bitmap and turned back into one.
//
// Every non-empty picture carries kSlack bytes after its last row, so inner
// loops may read up to 16 bytes past the last pixel of any row without a
// bounds check of their own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "PixelView.h"

class PixelImage {
 public:
  static constexpr int kSlack = 32;

  PixelImage() = default;
  PixelImage(int width, int height);  // black picture

  // Reads any GDI bitmap as 24-bit pixels. NULL or an unreadable bitmap gives
  // an empty picture (width and height 0).
  static PixelImage FromBitmap(HBITMAP bitmap);

  // Black picture of this size (width or height <= 0: empty). Keeps the
  // allocation when it is big enough, so a scratch picture can be reused.
  void Reset(int width, int height, bool indexed = false);
  // As FromBitmap, into this picture; a bitmap of 8 bits per pixel or fewer
  // marks the picture as indexed.
  void Decode(HBITMAP bitmap);
  // Copies the inclusive rectangle of the view; pixels off the view are
  // black, and the indexed mark is the view's. An empty or inverted
  // rectangle, or a side over 32768, gives an empty picture.
  void CropFrom(const PixelView& source, int left, int top, int right, int bottom);

  // A new 24-bit DIB section holding a copy of the pixels; the caller owns it.
  // NULL for an empty picture.
  HBITMAP MakeBitmap() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }
  bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }
  // Palette picture: its colours are only compared for equality.
  bool IsIndexed() const { return indexed_; }

  uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * stride_; }
  const uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * stride_; }
  const uint8_t* Bits() const { return pixels_.data(); }
  // The whole picture; an empty view for an empty picture. Valid until the
  // picture is changed or destroyed.
  PixelView View() const;

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // The inclusive rectangle as a new picture; pixels off this one are black.
  // An empty or inverted rectangle gives an empty picture.
  PixelImage Crop(int left, int top, int right, int bottom) const;

  // Writes the picture as a 24-bit BMP file; false for an empty picture or a
  // failed write.
  bool SaveBmp(const char* path) const;

  // RGB of one pixel; black outside the picture.
  COLORREF GetPixel(int x, int y) const;
  // Ignored outside the picture.
  void SetPixel(int x, int y, COLORREF colour);

  static int StrideFor(int width) { return (3 * width + 3) & ~3; }

 private:
  // Copies the part of the source's inclusive rectangle that lies on the
  // source into this picture, which is already the rectangle's size.
  void CopyFrom(const PixelView& source, int left, int top, int right, int bottom);

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  bool indexed_ = false;
  std::vector<uint8_t> pixels_;
};
