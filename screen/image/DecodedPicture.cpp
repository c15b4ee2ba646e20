#include "DecodedPicture.h"

#include "BmpFile.h"

#include <algorithm>
#include <cstring>

#include "CaptureCache.h"
#include "GdiOwners.h"
#include "PixelImage.h"

namespace {

BITMAPINFO TopDown24(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

void DecodedPicture::Reset(int width, int height, bool indexed) {
  if (width <= 0 || height <= 0) {
    width_ = height_ = stride_ = 0;
    indexed_ = false;
    pixels_.clear();
    return;
  }
  width_ = width;
  height_ = height;
  stride_ = PixelImage::StrideFor(width);
  indexed_ = indexed;
  pixels_.assign(static_cast<size_t>(stride_) * height_ + kSlack, 0);
}

void DecodedPicture::Decode(HBITMAP bitmap) {
  // GetDIBits into our own buffer through a memory DC: the rows arrive
  // top-down in 24 bits either way, and a memory DC costs far less to make
  // than a DC of the screen.
  BITMAP description{};
  if (!bitmap || ::GetObject(bitmap, sizeof(description), &description) != sizeof(description) ||
      description.bmWidth <= 0 || description.bmHeight <= 0) {
    Reset(0, 0);
    return;
  }
  Reset(description.bmWidth, description.bmHeight,
        description.bmBitsPixel * description.bmPlanes <= 8);
  BITMAPINFO info = TopDown24(width_, height_);
  gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
  if (!dc || ::GetDIBits(dc.Get(), bitmap, 0, static_cast<UINT>(height_), pixels_.data(), &info,
                         DIB_RGB_COLORS) != height_)
    Reset(0, 0);
}

void DecodedPicture::CropFrom(const PixelView& source, int left, int top, int right, int bottom) {
  const int64_t w = static_cast<int64_t>(right) - left + 1;
  const int64_t h = static_cast<int64_t>(bottom) - top + 1;
  if (w <= 0 || h <= 0 || w > 1 << 15 || h > 1 << 15) {
    Reset(0, 0);
    return;
  }
  Reset(static_cast<int>(w), static_cast<int>(h), source.indexed);
  if (source.Empty()) return;
  const int fromX = std::max(left, 0), toX = std::min(right, source.width - 1);
  const int fromY = std::max(top, 0), toY = std::min(bottom, source.height - 1);
  if (fromX > toX || fromY > toY) return;
  const size_t bytes = static_cast<size_t>(toX - fromX + 1) * 3;
  for (int y = fromY; y <= toY; ++y)
    std::memcpy(Row(y - top) + 3 * (fromX - left), source.At(fromX, y), bytes);
}

PixelView DecodedPicture::View() const {
  PixelView view;
  if (Empty()) return view;
  view.bits = pixels_.data();
  view.width = width_;
  view.height = height_;
  view.stride = stride_;
  view.indexed = indexed_;
  return view;
}

HBITMAP DecodedPicture::MakeBitmap() const { return MakeBitmapFromView(View()); }

bool IsPaletteBitmap(HBITMAP bitmap) {
  BITMAP description{};
  if (!bitmap || ::GetObject(bitmap, sizeof(description), &description) != sizeof(description))
    return false;
  return description.bmBitsPixel * description.bmPlanes <= 8;
}

PixelView DecodeForReading(HBITMAP bitmap, DecodedPicture& scratch) {
  if (bitmap && bitmap == WindowCapture) return WindowCapturePixels();
  scratch.Decode(bitmap);
  return scratch.View();
}


HBITMAP MakeBitmapFromView(const PixelView& view) {
  if (view.Empty()) return nullptr;
  BITMAPINFO info = TopDown24(view.width, view.height);
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) {
    if (bitmap) ::DeleteObject(bitmap);
    return nullptr;
  }
  const int stride = PixelImage::StrideFor(view.width);
  auto* target = static_cast<uint8_t*>(bits);
  for (int y = 0; y < view.height; ++y)
    std::memcpy(target + static_cast<size_t>(y) * stride, view.Row(y),
                static_cast<size_t>(view.width) * 3);
  ::GdiFlush();
  return bitmap;
}

bool WriteBmpFile(const PixelView& view, const char* path) {
  return !view.Empty() && WriteBmp24(path, view.bits, view.width, view.height, view.stride);
}
