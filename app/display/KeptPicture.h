// A picture the display draws on every paint, prepared (scaled, with its
// transparency mask) once and kept while it stays the same picture: the
// same bitmap, the same change count and the same size.
#pragma once

#include <windows.h>

#include "ScaledTransPicture.h"

class KeptPicture {
 public:
  // The prepared picture of source at width x height; prepared again when
  // any of the three differs from the last call. Empty when source cannot
  // be drawn.
  const ScaledTransPicture& For(HBITMAP source, unsigned changeCount, SIZE size, HDC reference);

 private:
  ScaledTransPicture picture_;
  bool made_ = false;
  HBITMAP source_ = nullptr;
  unsigned changeCount_ = 0;
  SIZE size_{};
};
