// The hint display's picture without its markers: the skin under the
// display with the element snapshot or the table picture drawn over it.
// It is composed once and kept, and composed again only when what it shows
// changes: another picture, the picture's change count, its size or place,
// the skin, or the frame's own size or pixel format. Change counts name the
// pictures, never their handle values or addresses, which GDI and the
// program hand out again.
#pragma once

#include <windows.h>

#include <cstdint>

#include "OffScreenSurface.h"

// What the frame shows over the skin.
struct FrameContent {
  static constexpr int kNoPicture = -2;
  static constexpr int kTablePicture = -1;
  int picture = kNoPicture;  // kNoPicture, kTablePicture or an element's index
  uint64_t changeCount = 0;  // of that picture, from its owner
  SIZE size{};               // drawn size
  POINT at{};                // drawn top-left corner
  uint64_t skinStamp = 0;    // the skin's handle stamp

  bool operator==(const FrameContent& other) const;
  bool operator!=(const FrameContent& other) const { return !(*this == other); }
};

class KeptFrame {
 public:
  // True when the frame holds this content at width x height in the
  // reference's format. Otherwise the frame is made ready for it (Dc() to
  // compose into, unless GDI refused: then Empty()), and the caller
  // composes it and tells Composed.
  bool Holds(HDC reference, int width, int height, const FrameContent& content);
  // The frame now shows content; an incomplete composition (a picture that
  // could not be drawn) is composed again at the next Holds.
  void Composed(const FrameContent& content, bool complete);

  HDC Dc() const { return surface_.Dc(); }
  bool Empty() const { return surface_.Empty(); }
  // Compositions over the frame's life.
  unsigned FramesComposed() const { return framesComposed_; }

 private:
  OffScreenSurface surface_;
  FrameContent content_;
  bool held_ = false;
  unsigned surfaceBitmaps_ = 0;  // surface_.BitmapsMade() when content_ was composed
  unsigned framesComposed_ = 0;
};
