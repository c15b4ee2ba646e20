/*
 * Draws a picture with see-through parts by combining it and a mask with an off-screen copy of the
 * destination, which is written back in one final blit.
 */
#include "ReferenceDrawing.h"

#include "CTransBmp.h"
#include "GdiOwners.h"

void ReferenceStretchDrawTrans(HBITMAP picture, HDC dc, int x, int y, int width, int height) {
  const SIZE size = CTransBmp::SizeOf(picture);
  if (!dc || size.cx <= 0 || size.cy <= 0 || width <= 0 || height <= 0) return;
  gdi::Bitmap mask(CTransBmp::CreateMaskOf(picture, dc));
  gdi::MemoryDc workDc(::CreateCompatibleDC(dc));
  gdi::Bitmap work(::CreateCompatibleBitmap(dc, width, height));
  gdi::MemoryDc pictureDc(::CreateCompatibleDC(dc));
  gdi::MemoryDc maskDc(::CreateCompatibleDC(dc));
  if (!mask || !workDc || !work || !pictureDc || !maskDc) return;

  // Declared after the DCs and bitmaps, so the guards are destroyed before them.
  gdi::SelectGuard selectWork(workDc.Get(), work.Get());
  gdi::SelectGuard selectPicture(pictureDc.Get(), picture);
  gdi::SelectGuard selectMask(maskDc.Get(), mask.Get());
  ::BitBlt(workDc.Get(), 0, 0, width, height, dc, x, y, SRCCOPY);
  ::SetBkColor(workDc.Get(), RGB(255, 255, 255));
  ::SetTextColor(workDc.Get(), RGB(0, 0, 0));
  const bool stretched = width != size.cx || height != size.cy;
  if (stretched) {
    ::SetStretchBltMode(workDc.Get(), HALFTONE);
    ::SetBrushOrgEx(workDc.Get(), 0, 0, nullptr);
  }
  auto combine = [&](HDC source, DWORD rop) {
    if (stretched)
      ::StretchBlt(workDc.Get(), 0, 0, width, height, source, 0, 0, size.cx, size.cy, rop);
    else
      ::BitBlt(workDc.Get(), 0, 0, width, height, source, 0, 0, rop);
  };
  // With destination 100 and picture 30 in a channel, the XOR gives 122; a white mask keeps 122
  // and the last XOR restores 100, while a black mask gives 0 and then 30. Both picture passes
  // must scale identically to cancel.
  combine(pictureDc.Get(), SRCINVERT);
  combine(maskDc.Get(), SRCAND);
  combine(pictureDc.Get(), SRCINVERT);
  ::BitBlt(dc, x, y, width, height, workDc.Get(), 0, 0, SRCCOPY);
}
