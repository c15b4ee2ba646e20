/*
 * Returns the prepared picture, remaking it when the count, size or last result requires; a
 * different reference alone does not.
 */
#include "KeptPicture.h"

const ScaledTransPicture& KeptPicture::For(HBITMAP source, uint64_t changeCount, SIZE size, HDC reference) {
  const bool same = made_ && changeCount == changeCount_ && size.cx == size_.cx && size.cy == size_.cy;
  if (!same) {
    made_ = picture_.Prepare(source, size.cx, size.cy, reference);
    changeCount_ = changeCount;
    size_ = size;
  }
  return picture_;
}
