/*
 * Picks the pixel source for a bitmap that is only read: WindowCapture goes to the capture's own
 * views, any other bitmap is decoded into the caller's scratch.
 */
#include "PictureReading.h"

#include "CaptureCache.h"

bool IsPaletteBitmap(HBITMAP bitmap) {
  BITMAP description{};
  if (!bitmap || ::GetObject(bitmap, sizeof(description), &description) != sizeof(description))
    return false;
  return description.bmBitsPixel * description.bmPlanes <= 8;
}

PixelView RowsForReading(HBITMAP bitmap, PixelImage& scratch) {
  // Without the null test, a null bitmap would match a null WindowCapture.
  if (bitmap && bitmap == WindowCapture) return WindowCaptureRows();
  scratch.Decode(bitmap);
  return scratch.View();
}

PixelView DecodeForReading(HBITMAP bitmap, PixelImage& scratch) {
  if (bitmap && bitmap == WindowCapture) return WindowCapturePixels();
  scratch.Decode(bitmap);
  return scratch.View();
}
