/*
 * Decides whether the composed frame can be used again: Holds fits the surface and compares,
 * Composed records what was drawn.
 */
#include "KeptFrame.h"

bool FrameContent::operator==(const FrameContent& other) const {
  return picture == other.picture && changeCount == other.changeCount && size.cx == other.size.cx &&
         size.cy == other.size.cy && at.x == other.at.x && at.y == other.at.y && skinStamp == other.skinStamp;
}

bool KeptFrame::Holds(HDC reference, int width, int height, const FrameContent& content) {
  // A new bitmap for another size or format has no picture in it yet.
  const bool fitted = surface_.Fit(reference, width, height);
  // The bitmap count catches a surface whose bitmap was replaced since the last composition, even
  // when the content is equal.
  return fitted && held_ && content == content_ && surface_.BitmapsMade() == surfaceBitmaps_;
}

void KeptFrame::Composed(const FrameContent& content, bool complete) {
  ++framesComposed_;
  content_ = content;
  held_ = complete && !surface_.Empty();
  surfaceBitmaps_ = surface_.BitmapsMade();
}
