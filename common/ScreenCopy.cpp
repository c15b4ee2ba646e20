#include "ScreenCopy.h"

#include "VirtualScreen.h"

#include <algorithm>
#include <climits>

namespace {

// A DC on the whole screen, made once: taking the screen's DC for every copy
// costs more than the copy of a small window under Wine.
HDC ScreenDc() {
  static const HDC dc = ::CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  return dc;
}

// The one memory DC the copies select their target into.
HDC CopyDc() {
  static const HDC dc = ::CreateCompatibleDC(nullptr);
  return dc;
}

// Where a DIB section's pixels lie. GDI's description does not tell a
// top-down section from a bottom-up one, so this is only used on sections
// made here, which are all top-down.
DibRows DescribeDib(HBITMAP bitmap) {
  DibRows rows;
  DIBSECTION section{};
  if (!bitmap || ::GetObject(bitmap, sizeof(section), &section) != sizeof(section)) return rows;
  const int bitCount = section.dsBm.bmBitsPixel;
  if (!section.dsBm.bmBits || (bitCount != 24 && bitCount != 32)) return rows;
  rows.bits = static_cast<uint8_t*>(section.dsBm.bmBits);
  rows.width = section.dsBm.bmWidth;
  rows.height = section.dsBm.bmHeight < 0 ? -section.dsBm.bmHeight : section.dsBm.bmHeight;
  rows.stride = section.dsBm.bmWidthBytes;
  rows.pixelBytes = bitCount / 8;
  return rows;
}

}  // namespace

DibRows TopDownDibRows(HBITMAP bitmap) { return DescribeDib(bitmap); }

HBITMAP MakeTopDownDib(int width, int height, int bitsPerPixel) {
  if (width <= 0 || height <= 0 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: rows top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && !bits) {
    ::DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

bool CopyScreenInto(HBITMAP target, int left, int top, int right, int bottom) {
  int width = 0, height = 0;
  if (!target || !CaptureSize(left, top, right, bottom, &width, &height)) return false;
  const HDC screen = ScreenDc(), memory = CopyDc();
  if (!screen || !memory) return false;
  const HGDIOBJ previous = ::SelectObject(memory, target);
  if (!previous || previous == HGDI_ERROR) return false;
  const RECT bounds = VirtualScreenRect();
  const RECT wanted{left, top, right + 1, bottom + 1};
  RECT on{};
  bool copied = true;
  if (!::IntersectRect(&on, &wanted, &bounds)) {
    ::PatBlt(memory, 0, 0, width, height, BLACKNESS);
  } else {
    if (!::EqualRect(&on, &wanted)) ::PatBlt(memory, 0, 0, width, height, BLACKNESS);
    copied = ::BitBlt(memory, on.left - left, on.top - top, on.right - on.left, on.bottom - on.top,
                      screen, on.left, on.top, SRCCOPY) != FALSE;
  }
  ::SelectObject(memory, previous);
  ::GdiFlush();
  return copied;
}

bool CaptureSize(int left, int top, int right, int bottom, int* width, int* height) {
  const int64_t w = static_cast<int64_t>(right) - left + 1;
  const int64_t h = static_cast<int64_t>(bottom) - top + 1;
  if (w <= 0 || h <= 0 || w > kLargestCaptureSide || h > kLargestCaptureSide) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}
