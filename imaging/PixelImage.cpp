#include "PixelImage.h"

#include "BmpFile.h"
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

PixelImage::PixelImage(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  stride_ = StrideFor(width);
  pixels_.assign(static_cast<size_t>(stride_) * height_, 0);
}

PixelImage PixelImage::FromBitmap(HBITMAP bitmap) {
  if (!bitmap) return PixelImage();
  BITMAP description{};
  if (::GetObject(bitmap, sizeof(description), &description) != sizeof(description)) return PixelImage();
  if (description.bmWidth <= 0 || description.bmHeight <= 0) return PixelImage();

  PixelImage image(description.bmWidth, description.bmHeight);
  BITMAPINFO info = TopDown24BitInfo(image.width_, image.height_);
  // A memory DC, not the screen's: taking the screen DC costs milliseconds
  // under Wine, and GetDIBits only needs a DC for the colour conversion.
  gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
  const int rows = ::GetDIBits(dc.Get(), bitmap, 0, static_cast<UINT>(image.height_),
                               image.pixels_.data(), &info, DIB_RGB_COLORS);
  if (rows != image.height_) return PixelImage();
  return image;
}

HBITMAP PixelImage::MakeBitmap() const {
  if (IsEmpty()) return nullptr;
  BITMAPINFO info = TopDown24BitInfo(width_, height_);
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) {
    if (bitmap) ::DeleteObject(bitmap);
    return nullptr;
  }
  std::copy(pixels_.begin(), pixels_.end(), static_cast<uint8_t*>(bits));
  ::GdiFlush();
  return bitmap;
}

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

PixelImage PixelImage::Crop(int left, int top, int right, int bottom) const {
  if (right < left || bottom < top) return PixelImage();
  PixelImage out(right - left + 1, bottom - top + 1);
  // Copy only the part that lies on this picture, row by row.
  const int fromX = std::max(left, 0), toX = std::min(right, width_ - 1);
  if (fromX > toX) return out;
  for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y)
    std::memcpy(out.Row(y - top) + 3 * (fromX - left), Row(y) + 3 * fromX, 3u * static_cast<size_t>(toX - fromX + 1));
  return out;
}

bool PixelImage::SaveBmp(const char* path) const {
  return !IsEmpty() && WriteBmp24(path, Row(0), width_, height_, stride_);
}
