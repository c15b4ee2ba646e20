/*
 * Loads the file as a DIB section, which keeps its colours from being mapped to the display's.
 */
#include "BmpPicture.h"

#include <windows.h>

#include "GdiOwners.h"

PixelImage LoadBmpPicture(const std::string& path) {
  gdi::Bitmap bitmap(static_cast<HBITMAP>(
      ::LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
  return bitmap ? PixelImage::FromBitmap(bitmap.Get()) : PixelImage();
}
