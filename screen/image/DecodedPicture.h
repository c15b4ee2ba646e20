// Decoded pixels as the image library's inner loops read them: 24-bit rows
// top-down, blue, green, red per pixel. A view may point into a larger
// picture (a rectangle of the tick's capture) without copying. Every buffer
// made here carries slack bytes after its last row, so loops may read up to
// 16 bytes past the last pixel of any row.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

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

class DecodedPicture {
 public:
  static constexpr int kSlack = 32;

  DecodedPicture() = default;
  // Black picture (width or height <= 0: empty).
  void Reset(int width, int height, bool indexed = false);
  // Reads the bitmap's pixels (any depth). NULL or unreadable: empty.
  void Decode(HBITMAP bitmap);
  // Copies the inclusive rectangle of the view; pixels off the view are
  // black; an empty or inverted rectangle gives an empty picture.
  void CropFrom(const PixelView& source, int left, int top, int right, int bottom);

  PixelView View() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  uint8_t* Row(int y) { return pixels_.data() + static_cast<ptrdiff_t>(y) * stride_; }

  // A new 24-bit DIB section with these pixels; NULL when empty.
  HBITMAP MakeBitmap() const;

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  bool indexed_ = false;
  std::vector<uint8_t> pixels_;
};

// True for a bitmap of 8 bits per pixel or fewer (a palette image).
bool IsPaletteBitmap(HBITMAP bitmap);

// The view decoded from a bitmap that is only read: the pixels of the tick's
// capture when the bitmap is WindowCapture, else decoded into scratch.
PixelView DecodeForReading(HBITMAP bitmap, DecodedPicture& scratch);

// A new 24-bit DIB section holding a copy of the view; NULL when empty.
HBITMAP MakeBitmapFromView(const PixelView& view);

// Writes the view as a 24-bit bottom-up Windows BMP file.
bool WriteBmpFile(const PixelView& view, const char* path);
