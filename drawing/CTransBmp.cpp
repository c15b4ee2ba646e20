/*
 * Draws a bitmap plainly or with white left out, and makes masks and coloured copies of it. The
 * transparent calls all end in StretchDrawTransOf, which leaves the work to a ScaledTransPicture
 * made for that one call; the plain ones blit from a temporary memory DC. The static functions
 * take a bare handle, and the members pass their own. New bitmaps are held by an owner until they
 * are finished, so an early return leaks nothing.
 */
#include "CTransBmp.h"

#include "GdiOwners.h"
#include "ScaledTransPicture.h"

SIZE CTransBmp::SizeOf(HBITMAP picture) {
  BITMAP info{};
  // A failed read gives 0 x 0 as well, which callers treat as having no picture.
  if (!picture || !::GetObjectA(picture, sizeof(info), &info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

SIZE CTransBmp::GetSize() const { return SizeOf(*this); }

HBITMAP CTransBmp::CreateMaskOf(HBITMAP picture, HDC reference) {
  const SIZE size = SizeOf(picture);
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  gdi::MemoryDc maskDc(::CreateCompatibleDC(reference));
  gdi::MemoryDc pictureDc(::CreateCompatibleDC(reference));
  // One plane of one bit per pixel makes the later BitBlt convert colour to monochrome, which is
  // what builds the mask.
  gdi::Bitmap mask(::CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
  if (!maskDc || !pictureDc || !mask) return nullptr;
  {
    // The inner block ends both selections before the mask is handed out, since a bitmap still
    // selected into a DC cannot be deleted or selected into another.
    gdi::SelectGuard selectMask(maskDc.Get(), mask.Get());
    gdi::SelectGuard selectPicture(pictureDc.Get(), picture);
    // Colour to monochrome: pixels of the source DC's background colour
    // become 1. The transparent colour is pure white, whatever a fresh DC has.
    ::SetBkColor(pictureDc.Get(), RGB(255, 255, 255));
    ::BitBlt(maskDc.Get(), 0, 0, size.cx, size.cy, pictureDc.Get(), 0, 0, SRCCOPY);
  }
  return mask.Release();
}

HBITMAP CTransBmp::CreateMask(HDC reference) const { return CreateMaskOf(*this, reference); }

void CTransBmp::StretchDrawTransOf(HBITMAP picture, HDC dc, int x, int y, int width, int height) {
  ScaledTransPicture scaled;
  // When the preparation fails, the drawing step is skipped.
  if (scaled.Prepare(picture, width, height, dc)) scaled.Draw(dc, x, y);
}

void CTransBmp::DrawTrans(HDC dc, int x, int y) const {
  const SIZE size = GetSize();
  // The picture's own size as the target makes this the stretched drawing at a scale of one.
  StretchDrawTransOf(*this, dc, x, y, size.cx, size.cy);
}

void CTransBmp::StretchDrawTrans(HDC dc, int x, int y, int width, int height) const {
  StretchDrawTransOf(*this, dc, x, y, width, height);
}

void CTransBmp::Draw(HDC dc, int x, int y) const {
  const SIZE size = GetSize();
  if (!dc || size.cx <= 0 || size.cy <= 0) return;
  gdi::MemoryDc pictureDc(::CreateCompatibleDC(dc));
  if (!pictureDc) return;
  gdi::SelectGuard select(pictureDc.Get(), static_cast<HBITMAP>(*this));
  ::BitBlt(dc, x, y, size.cx, size.cy, pictureDc.Get(), 0, 0, SRCCOPY);
}

void CTransBmp::StretchDraw(HDC dc, int x, int y, int width, int height) const {
  const SIZE size = GetSize();
  if (!dc || size.cx <= 0 || size.cy <= 0) return;
  gdi::MemoryDc pictureDc(::CreateCompatibleDC(dc));
  if (!pictureDc) return;
  gdi::SelectGuard select(pictureDc.Get(), static_cast<HBITMAP>(*this));
  ::StretchBlt(dc, x, y, width, height, pictureDc.Get(), 0, 0, size.cx, size.cy, SRCCOPY);
}

HBITMAP CTransBmp::DrawOnColour(COLORREF colour) const {
  const SIZE size = GetSize();
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  gdi::WindowDc screen(nullptr);
  // Made from the screen DC, not the memory DC: a new memory DC holds a monochrome bitmap, and a
  // bitmap compatible with it would lose the colour.
  gdi::Bitmap result(::CreateCompatibleBitmap(screen.Get(), size.cx, size.cy));
  gdi::MemoryDc resultDc(::CreateCompatibleDC(screen.Get()));
  gdi::Brush brush(::CreateSolidBrush(colour));
  if (!result || !resultDc || !brush) return nullptr;
  {
    gdi::SelectGuard select(resultDc.Get(), result.Get());
    // FillRect leaves out the right and bottom edges, so the full width and height cover exactly
    // the whole bitmap.
    const RECT all{0, 0, size.cx, size.cy};
    ::FillRect(resultDc.Get(), &all, brush.Get());
    // Must follow the fill: the picture's white pixels leave the destination alone, so the colour
    // shows through there.
    DrawTrans(resultDc.Get(), 0, 0);
  }
  return result.Release();
}
