#include "KeptPicture.h"

const ScaledTransPicture& KeptPicture::For(HBITMAP source, unsigned changeCount, SIZE size, HDC reference) {
  const bool same = made_ && source == source_ && changeCount == changeCount_ && size.cx == size_.cx &&
                    size.cy == size_.cy;
  if (!same) {
    picture_.Prepare(source, size.cx, size.cy, reference);
    made_ = true;
    source_ = source;
    changeCount_ = changeCount;
    size_ = size;
  }
  return picture_;
}
