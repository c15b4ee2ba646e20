// A picture drawn with pure white transparent into a rectangle of a fixed
// size, prepared once and kept: the picture and its transparency mask are
// each stretched (half-tone) into that size a single time, so a draw only
// combines two small pictures with the destination. A picture prepared again
// at the same sizes renews the pixels of the same bitmaps. The pixels are those of
// stretching the picture and its monochrome mask on every draw, as the
// half-tone filter sees the same full-size sources either way; what a kept
// copy saves is the mask of the full picture, the stretches and the GDI
// objects of every repaint.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "GdiOwners.h"

class ScaledTransPicture {
 public:
  ScaledTransPicture() = default;
  ~ScaledTransPicture() { Clear(); }
  ScaledTransPicture(const ScaledTransPicture&) = delete;
  ScaledTransPicture& operator=(const ScaledTransPicture&) = delete;

  // Stretches the picture and its mask into width x height, in the format of
  // the reference DC (half-tone when the size differs, a plain copy when it
  // does not). The bitmaps of the last preparation are kept and only their
  // pixels renewed while the picture's size, the size asked for and the
  // reference's format stay the same. False, and nothing kept, without a
  // picture or a size, or when GDI refuses (the picture held by another DC).
  bool Prepare(HBITMAP picture, int width, int height, HDC reference);
  // Draws what was prepared with its top-left at (x, y); where the picture
  // was white the destination is left as it was. The destination never shows
  // the picture half combined.
  void Draw(HDC dc, int x, int y) const;
  // The same straight into a destination that is not on the screen (a paint
  // buffer), with no copy of it.
  void DrawOffScreen(HDC dc, int x, int y) const;
  void Clear();

  bool Empty() const { return !pictureDc_; }
  // Sets of bitmaps made over the picture's life: one per change of size or
  // format, not one per preparation.
  unsigned BitmapSetsMade() const { return bitmapSetsMade_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  bool Keeps(SIZE sourceSize, int width, int height, HDC reference) const;
  // New bitmaps and DCs for these sizes; false (nothing kept) when GDI refuses.
  bool Make(SIZE sourceSize, int width, int height, HDC reference);
  // The picture's pixels, and its mask, stretched into the kept bitmaps.
  bool Renew(HBITMAP picture, HDC reference);
  // The full-size mask written into fullMask_ from the picture's colours,
  // with whether any of its pixels changed; false when GDI must make it
  // (see the .cpp).
  bool WriteMaskFromColours(HBITMAP picture, HDC reference, bool* changed);
  // The full-size mask made by GDI from the picture selected into sourceDc.
  bool WriteMaskByGdi(HDC sourceDc, HDC reference);

  // The bitmaps outlive the DCs they stay selected into.
  gdi::Bitmap picture_;
  // White where the destination shows through, black where the picture
  // covers it (half-tone greys along the edges of white areas).
  gdi::Bitmap mask_;
  // The full-size mask the scaled one is stretched from: a 32-bit section
  // of pure white and black, which GDI stretches (half-tone) to the same
  // pixels as a monochrome mask, and faster.
  gdi::Bitmap fullMask_;
  uint32_t* fullMaskBits_ = nullptr;
  gdi::MemoryDc pictureDc_;
  gdi::MemoryDc maskDc_;
  gdi::MemoryDc fullMaskDc_;
  int width_ = 0;
  int height_ = 0;
  SIZE sourceSize_{};
  int format_ = 0;  // of the reference DC the bitmaps were made for
  // Whether mask_ holds fullMask_ stretched: a picture whose white pixels
  // did not change then needs no new mask.
  bool maskScaled_ = false;
  // The picture's colours as 32-bit rows, kept for the next renewal.
  std::vector<uint32_t> colours_;
  unsigned bitmapSetsMade_ = 0;
};
