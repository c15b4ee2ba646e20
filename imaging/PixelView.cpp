#include "PixelView.h"

#include <cstring>

#include "BmpFile.h"

HBITMAP MakeBitmapFromView(const PixelView& view) {
  if (view.Empty()) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = view.width;
  info.bmiHeader.biHeight = -view.height;  // negative: rows top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) {
    if (bitmap) ::DeleteObject(bitmap);
    return nullptr;
  }
  // Row by row: a view into a larger picture has that picture's stride,
  // not the one the DIB section was made with.
  const size_t stride = static_cast<size_t>((3 * view.width + 3) & ~3);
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
