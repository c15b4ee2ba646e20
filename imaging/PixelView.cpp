/*
 * Turns a view of 3-byte or 4-byte pixels into a 24-bit DIB section or BMP file. CopyRowAs24Bit
 * does the narrowing for both; a view that already has 3-byte pixels goes to WriteBmp24 as it is,
 * with its own stride.
 */
#include "PixelView.h"

#include <cstring>
#include <vector>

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
  // GDI allocates the pixel memory behind bits, and it lives as long as the bitmap does.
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
    CopyRowAs24Bit(view, y, target + static_cast<size_t>(y) * stride);
  ::GdiFlush();
  return bitmap;
}

void CopyRowAs24Bit(const PixelView& view, int y, uint8_t* target) {
  const uint8_t* from = view.Row(y);
  if (view.pixelBytes == 3) {
    // Copies only the pixels, 15 bytes for width 5, and leaves the padding of the target row as it
    // was.
    std::memcpy(target, from, static_cast<size_t>(view.width) * 3);
    return;
  }
  for (int x = 0; x < view.width; ++x, from += view.pixelBytes, target += 3) {
    target[0] = from[0];
    target[1] = from[1];
    target[2] = from[2];
  }
}

bool WriteBmpFile(const PixelView& view, const char* path) {
  if (view.Empty()) return false;
  if (view.pixelBytes == 3) return WriteBmp24(path, view.bits, view.width, view.height, view.stride);
  // WriteBmp24 reads 3 bytes per pixel, so the narrowed rows need a buffer with a stride of their
  // own: width 3 gives (9 + 3) & ~3 = 12.
  const size_t stride = static_cast<size_t>((3 * view.width + 3) & ~3);
  std::vector<uint8_t> rows(stride * static_cast<size_t>(view.height));
  for (int y = 0; y < view.height; ++y) CopyRowAs24Bit(view, y, rows.data() + stride * y);
  return WriteBmp24(path, rows.data(), view.width, view.height, static_cast<int>(stride));
}
