/*
 * Fills a 24-bit picture from a GDI bitmap or from a rectangle of a view, and hands it on as a
 * view, a new bitmap or a BMP file. Decoding and cropping first call Reset, which sets size,
 * stride and a black buffer together, and only then write pixels, so whatever is not written stays
 * black. MakeBitmap and SaveBmp both work from View(), which turns an empty picture into an empty
 * view that they refuse.
 */
#include "PixelImage.h"

#include "GdiOwners.h"

#include <algorithm>
#include <cstring>

namespace {

BITMAPINFO TopDown24BitInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: rows top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

PixelImage::PixelImage(int width, int height) { Reset(width, height); }

void PixelImage::Reset(int width, int height, bool indexed) {
  if (width <= 0 || height <= 0) {
    width_ = height_ = stride_ = 0;
    indexed_ = false;
    pixels_.clear();
    return;
  }
  width_ = width;
  height_ = height;
  stride_ = StrideFor(width);
  indexed_ = indexed;
  // assign also zeroes memory kept from an earlier picture. Width 5 and height 2 take 16 * 2 + 32
  // = 64 bytes.
  pixels_.assign(static_cast<size_t>(stride_) * height_ + kSlack, 0);
}

PixelImage PixelImage::FromBitmap(HBITMAP bitmap) {
  PixelImage image;
  image.Decode(bitmap);
  return image;
}

void PixelImage::Decode(HBITMAP bitmap) {
  BITMAP description{};
  if (!bitmap || ::GetObject(bitmap, sizeof(description), &description) != sizeof(description) ||
      description.bmWidth <= 0 || description.bmHeight <= 0) {
    Reset(0, 0);
    return;
  }
  // Only the mark depends on the depth: a bitmap of 8 bits and one plane is indexed, one of 24
  // bits is not, and both are stored as 3 bytes per pixel.
  Reset(description.bmWidth, description.bmHeight,
        description.bmBitsPixel * description.bmPlanes <= 8);
  BITMAPINFO info = TopDown24BitInfo(width_, height_);
  // A memory DC, not the screen's: taking the screen DC costs milliseconds
  // under Wine, and GetDIBits only needs a DC for the colour conversion.
  gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
  // GetDIBits pads rows to 4 bytes just as StrideFor does, so it can write straight into pixels_.
  // Fewer lines than asked for count as a failure, and no half-read picture is kept.
  if (!dc || ::GetDIBits(dc.Get(), bitmap, 0, static_cast<UINT>(height_), pixels_.data(), &info,
                         DIB_RGB_COLORS) != height_)
    Reset(0, 0);
}

void PixelImage::CropFrom(const PixelView& source, int left, int top, int right, int bottom) {
  // 64-bit sides: a rectangle from captured coordinates may span the whole
  // int range, and a wrapped width must not pass for a small one.
  const int64_t w = static_cast<int64_t>(right) - left + 1;
  const int64_t h = static_cast<int64_t>(bottom) - top + 1;
  // The shift binds tighter than the comparison, so a side of exactly 32768 still passes.
  if (w <= 0 || h <= 0 || w > 1 << 15 || h > 1 << 15) {
    Reset(0, 0);
    return;
  }
  // The source must not be a view of this picture, because Reset overwrites the pixels before they
  // are copied.
  Reset(static_cast<int>(w), static_cast<int>(h), source.indexed);
  CopyFrom(source, left, top, right, bottom);
}

PixelImage PixelImage::Crop(int left, int top, int right, int bottom) const {
  if (right < left || bottom < top) return PixelImage();
  PixelImage out;
  out.Reset(right - left + 1, bottom - top + 1, indexed_);
  out.CopyFrom(View(), left, top, right, bottom);
  return out;
}

void PixelImage::CopyFrom(const PixelView& source, int left, int top, int right, int bottom) {
  if (source.Empty()) return;
  // Copy only the part that lies on the source, row by row.
  const int fromX = std::max(left, 0), toX = std::min(right, source.width - 1);
  const int fromY = std::max(top, 0), toY = std::min(bottom, source.height - 1);
  if (fromX > toX || fromY > toY) return;
  // The part keeps the source's stride and pixel size, so its rows still step through the whole
  // source.
  PixelView part = source;
  part.bits = source.At(fromX, fromY);
  part.width = toX - fromX + 1;
  part.height = toY - fromY + 1;
  // The target is shifted by what was cut off: with left = -2, source column 0 lands in column 2,
  // and columns 0 and 1 stay black.
  for (int y = 0; y < part.height; ++y)
    CopyRowAs24Bit(part, y, Row(fromY + y - top) + 3 * (fromX - left));
}

PixelView PixelImage::View() const {
  PixelView view;
  if (IsEmpty()) return view;
  view.bits = pixels_.data();
  view.width = width_;
  view.height = height_;
  view.stride = stride_;
  view.indexed = indexed_;
  return view;
}

HBITMAP PixelImage::MakeBitmap() const { return MakeBitmapFromView(View()); }

COLORREF PixelImage::GetPixel(int x, int y) const {
  if (!Contains(x, y)) return RGB(0, 0, 0);
  const uint8_t* p = Row(y) + 3 * x;
  return RGB(p[2], p[1], p[0]);
}

void PixelImage::SetPixel(int x, int y, COLORREF colour) {
  if (!Contains(x, y)) return;
  uint8_t* p = Row(y) + 3 * x;
  p[0] = GetBValue(colour);
  p[1] = GetGValue(colour);
  p[2] = GetRValue(colour);
}

bool PixelImage::SaveBmp(const char* path) const { return WriteBmpFile(View(), path); }
