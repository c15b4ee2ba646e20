/*
 * Keeps one bitmap selected in a memory DC along with the size and bits per pixel it was made for.
 * Fit compares each request with those values and rebuilds only on a difference, while Replace
 * builds a new bitmap every time and carries the old pixels over.
 */
#include "OffScreenSurface.h"

int PixelFormatOf(HDC dc) {
  if (!dc) return 0;
  if (::GetObjectType(dc) == OBJ_MEMDC) {
    BITMAP info{};
    const HGDIOBJ current = ::GetCurrentObject(dc, OBJ_BITMAP);
    if (!current || !::GetObjectA(current, sizeof(info), &info)) return 0;
    return info.bmPlanes * info.bmBitsPixel;
  }
  return ::GetDeviceCaps(dc, PLANES) * ::GetDeviceCaps(dc, BITSPIXEL);
}

void OffScreenSurface::Clear() {
  // The DC goes first: a bitmap still selected into a DC cannot be deleted.
  dc_.Reset();
  bitmap_.Reset();
  width_ = height_ = format_ = 0;
}

bool OffScreenSurface::Fit(HDC reference, int width, int height) {
  const int format = PixelFormatOf(reference);
  if (dc_ && width == width_ && height == height_ && format == format_) return true;
  Clear();
  if (!reference || width <= 0 || height <= 0) return false;
  // Made from the reference because a fresh memory DC holds a monochrome bitmap and would yield
  // another. Declared before the DC, so an early return destroys the DC first.
  gdi::Bitmap bitmap(::CreateCompatibleBitmap(reference, width, height));
  gdi::MemoryDc dc(::CreateCompatibleDC(reference));
  if (!bitmap || !dc) return false;
  // The DC's own one-pixel bitmap needs no putting back: it goes with the DC.
  const HGDIOBJ previous = ::SelectObject(dc.Get(), bitmap.Get());
  if (!previous || previous == HGDI_ERROR) return false;
  ++bitmapsMade_;
  bitmap_ = std::move(bitmap);
  dc_ = std::move(dc);
  width_ = width;
  height_ = height;
  format_ = format;
  return true;
}

bool OffScreenSurface::Replace(HDC reference, int width, int height, POINT at) {
  if (!dc_ || width <= 0 || height <= 0) return false;
  gdi::Bitmap next(::CreateCompatibleBitmap(reference, width, height));
  gdi::MemoryDc copyDc(::CreateCompatibleDC(reference));
  if (!next || !copyDc) return false;
  {
    // A bitmap can be selected into only one DC at a time, so this selection ends with the block,
    // before dc_ takes the bitmap.
    gdi::SelectGuard select(copyDc.Get(), next.Get());
    ::BitBlt(copyDc.Get(), at.x, at.y, width_, height_, dc_.Get(), 0, 0, SRCCOPY);
  }
  ++bitmapsMade_;
  ::SelectObject(dc_.Get(), next.Get());
  // Comes after the selection above, which made dc_ let go of the old bitmap.
  bitmap_ = std::move(next);
  width_ = width;
  height_ = height;
  format_ = PixelFormatOf(reference);
  return true;
}

void OffScreenSurface::Reselect() const {
  if (dc_) ::SelectObject(dc_.Get(), bitmap_.Get());
}
