// A picture drawn with pure white transparent into a rectangle of a fixed
// size, prepared once and kept: the picture and its transparency mask are
// each stretched (half-tone) into that size a single time, so a draw only
// combines two small pictures with the destination. The pixels are those of
// stretching both on every draw, as the half-tone filter sees the same two
// full-size sources either way; what a kept copy saves is the mask of the
// full picture and the stretches on every repaint.
#pragma once

#include <windows.h>

#include "GdiOwners.h"

class ScaledTransPicture {
 public:
  // Stretches the picture and its mask into width x height, in the format of
  // the reference DC (half-tone when the size differs, a plain copy when it
  // does not). False, and nothing kept, without a picture or a size.
  bool Prepare(HBITMAP picture, int width, int height, HDC reference);
  // Draws what was prepared with its top-left at (x, y); where the picture
  // was white the destination is left as it was.
  void Draw(HDC dc, int x, int y) const;
  void Clear();

  bool Empty() const { return !picture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  gdi::Bitmap picture_;
  // White where the destination shows through, black where the picture
  // covers it (half-tone greys along the edges of white areas).
  gdi::Bitmap mask_;
  int width_ = 0;
  int height_ = 0;
};
