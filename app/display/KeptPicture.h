// A picture the display draws again and again, prepared (scaled, with its
// transparency mask) once and kept while it stays the same picture: the same
// change count from the picture's owner and the same size. The change count
// names the picture, never its handle value, which GDI hands out again after
// a delete. A preparation that failed is tried again at the next call.
#pragma once

#include <windows.h>

#include <cstdint>

#include "ScaledTransPicture.h"

class KeptPicture {
 public:
  // The prepared picture of source at width x height; prepared again when
  // the change count or the size differs from the last prepared one, or
  // the last preparation failed. Empty when source cannot be drawn.
  const ScaledTransPicture& For(HBITMAP source, uint64_t changeCount, SIZE size, HDC reference);

 private:
  ScaledTransPicture picture_;
  bool made_ = false;
  uint64_t changeCount_ = 0;
  SIZE size_{};
};
