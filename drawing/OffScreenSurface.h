// A bitmap held selected in a memory DC of its own, kept while the size and
// the pixel format asked for stay the same: for a picture drawn again and
// again at one size (a paint buffer, a composed frame), so that drawing it
// anew makes no GDI object.
#pragma once

#include <windows.h>

#include "GdiOwners.h"

// Bits per pixel of what a bitmap compatible with the DC gets: those of the
// bitmap selected into a memory DC, the device's own otherwise.
int PixelFormatOf(HDC dc);

class OffScreenSurface {
 public:
  OffScreenSurface() = default;
  ~OffScreenSurface() { Clear(); }
  OffScreenSurface(const OffScreenSurface&) = delete;
  OffScreenSurface& operator=(const OffScreenSurface&) = delete;

  // Holds a width x height bitmap compatible with the reference: the one
  // held already when it has that size and format, else a new one whose
  // pixels are undefined. False, and nothing held, for no size or when GDI
  // refuses.
  bool Fit(HDC reference, int width, int height);
  // A new width x height bitmap compatible with the reference in the same
  // DC, holding the current pixels at `at`; the DC keeps its state, and
  // whatever a caller selected into it instead of the held bitmap is put
  // aside, not deleted. False, with the old bitmap kept, when GDI refuses.
  bool Replace(HDC reference, int width, int height, POINT at);
  // Selects the held bitmap into the DC again (after a caller's RestoreDC
  // went back to an older selection).
  void Reselect() const;
  void Clear();

  HDC Dc() const { return dc_.Get(); }
  bool Empty() const { return !dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bitmaps made over the surface's life (by Fit and Replace).
  unsigned BitmapsMade() const { return bitmapsMade_; }

 private:
  // The bitmap outlives the DC it stays selected into.
  gdi::Bitmap bitmap_;
  gdi::MemoryDc dc_;
  int width_ = 0;
  int height_ = 0;
  int format_ = 0;
  unsigned bitmapsMade_ = 0;
};
