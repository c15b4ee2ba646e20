// CTransBmp: a bitmap that draws itself with pure white (255, 255, 255) as
// the transparent colour, at its own size or stretched. Every drawing call
// makes and deletes its own mask, work bitmaps and DCs; nothing is cached
// (ScaledTransPicture keeps a prepared picture for repeated draws).
#pragma once

#include <windows.h>

#include "ClassLib.h"

class CTransBmp : public CBitmap {
 public:
  CTransBmp() = default;
  ~CTransBmp() override = default;

  // Width and height of the picture; 0 x 0 without one.
  SIZE GetSize() const;
  // A monochrome mask: 1 where the picture is pure white, 0 elsewhere. The
  // caller deletes it. NULL without a picture.
  HBITMAP CreateMask(HDC reference) const;

  // The picture at its own size with its top-left at (x, y); where it is
  // white the destination is left as it was.
  void DrawTrans(HDC dc, int x, int y) const;
  void DrawTrans(CDC* dc, int x, int y) const { DrawTrans(dc ? dc->GetSafeHdc() : nullptr, x, y); }
  // The same, stretched (half-tone) into width x height at (x, y).
  void StretchDrawTrans(HDC dc, int x, int y, int width, int height) const;
  void StretchDrawTrans(CDC* dc, int x, int y, int width, int height) const {
    StretchDrawTrans(dc ? dc->GetSafeHdc() : nullptr, x, y, width, height);
  }

  // Plain copies, white included.
  void Draw(HDC dc, int x, int y) const;
  void Draw(CDC* dc, int x, int y) const { Draw(dc ? dc->GetSafeHdc() : nullptr, x, y); }
  void StretchDraw(HDC dc, int x, int y, int width, int height) const;
  void StretchDraw(CDC* dc, int x, int y, int width, int height) const {
    StretchDraw(dc ? dc->GetSafeHdc() : nullptr, x, y, width, height);
  }
  // A new screen-compatible bitmap of the picture's size: the colour with
  // the picture drawn over it transparently. The caller deletes it.
  HBITMAP DrawOnColour(COLORREF colour) const;

  // The drawing for any bitmap handle, so a plain CBitmap can be drawn too.
  static SIZE SizeOf(HBITMAP picture);
  static HBITMAP CreateMaskOf(HBITMAP picture, HDC reference);
  static void StretchDrawTransOf(HBITMAP picture, HDC dc, int x, int y, int width, int height);
};
