#include "ScaledTransPicture.h"

#include "CTransBmp.h"

namespace {

// Copies what sourceDc shows (sourceSize) into the whole of the bitmap
// selected into targetDc (width x height): half-tone when the sizes differ.
// A monochrome source takes the target DC's colours: its 1 bits white, its
// 0 bits black.
bool StretchInto(HDC targetDc, int width, int height, HDC sourceDc, SIZE sourceSize) {
  ::SetBkColor(targetDc, RGB(255, 255, 255));
  ::SetTextColor(targetDc, RGB(0, 0, 0));
  if (width == sourceSize.cx && height == sourceSize.cy)
    return ::BitBlt(targetDc, 0, 0, width, height, sourceDc, 0, 0, SRCCOPY) != FALSE;
  ::SetStretchBltMode(targetDc, HALFTONE);
  ::SetBrushOrgEx(targetDc, 0, 0, nullptr);
  return ::StretchBlt(targetDc, 0, 0, width, height, sourceDc, 0, 0, sourceSize.cx, sourceSize.cy, SRCCOPY) !=
         FALSE;
}

// The pixel format a bitmap made compatible with the DC takes: that of the
// bitmap selected into it.
int FormatOf(HDC dc) {
  BITMAP info{};
  const HGDIOBJ current = ::GetCurrentObject(dc, OBJ_BITMAP);
  if (!current || !::GetObjectA(current, sizeof(info), &info)) return 0;
  return info.bmPlanes * info.bmBitsPixel;
}

// A memory DC compatible with the reference with the bitmap selected for
// good: the DC's own one-pixel bitmap needs no putting back.
gdi::MemoryDc HoldingDc(HDC reference, HBITMAP bitmap) {
  gdi::MemoryDc dc(::CreateCompatibleDC(reference));
  if (!dc) return dc;
  const HGDIOBJ previous = ::SelectObject(dc.Get(), bitmap);
  if (!previous || previous == HGDI_ERROR) dc.Reset();
  return dc;
}

}  // namespace

void ScaledTransPicture::Clear() {
  // The DCs go first: a bitmap still selected into a DC cannot be deleted.
  pictureDc_.Reset();
  maskDc_.Reset();
  fullMaskDc_.Reset();
  picture_.Reset();
  mask_.Reset();
  fullMask_.Reset();
  width_ = height_ = 0;
  sourceSize_ = SIZE{0, 0};
  format_ = 0;
}

bool ScaledTransPicture::Keeps(SIZE sourceSize, int width, int height, HDC reference) const {
  return !Empty() && sourceSize.cx == sourceSize_.cx && sourceSize.cy == sourceSize_.cy && width == width_ &&
         height == height_ && FormatOf(reference) == format_;
}

bool ScaledTransPicture::Make(SIZE sourceSize, int width, int height, HDC reference) {
  Clear();
  gdi::Bitmap fullMask(::CreateBitmap(sourceSize.cx, sourceSize.cy, 1, 1, nullptr));
  gdi::Bitmap scaledPicture(::CreateCompatibleBitmap(reference, width, height));
  gdi::Bitmap scaledMask(::CreateCompatibleBitmap(reference, width, height));
  if (!fullMask || !scaledPicture || !scaledMask) return false;
  gdi::MemoryDc fullMaskDc = HoldingDc(reference, fullMask.Get());
  gdi::MemoryDc pictureDc = HoldingDc(reference, scaledPicture.Get());
  gdi::MemoryDc maskDc = HoldingDc(reference, scaledMask.Get());
  if (!fullMaskDc || !pictureDc || !maskDc) return false;
  fullMask_ = std::move(fullMask);
  picture_ = std::move(scaledPicture);
  mask_ = std::move(scaledMask);
  fullMaskDc_ = std::move(fullMaskDc);
  pictureDc_ = std::move(pictureDc);
  maskDc_ = std::move(maskDc);
  sourceSize_ = sourceSize;
  width_ = width;
  height_ = height;
  format_ = FormatOf(reference);
  return true;
}

bool ScaledTransPicture::Renew(HBITMAP picture, HDC reference) {
  gdi::MemoryDc sourceDc(::CreateCompatibleDC(reference));
  if (!sourceDc) return false;
  // Fails when the picture is held by another DC.
  const HGDIOBJ previous = ::SelectObject(sourceDc.Get(), picture);
  if (!previous || previous == HGDI_ERROR) return false;
  // Colour to monochrome: pixels of the source DC's background colour
  // become 1. The transparent colour is pure white, whatever a fresh DC has.
  ::SetBkColor(sourceDc.Get(), RGB(255, 255, 255));
  const bool renewed =
      ::BitBlt(fullMaskDc_.Get(), 0, 0, sourceSize_.cx, sourceSize_.cy, sourceDc.Get(), 0, 0, SRCCOPY) &&
      StretchInto(pictureDc_.Get(), width_, height_, sourceDc.Get(), sourceSize_) &&
      StretchInto(maskDc_.Get(), width_, height_, fullMaskDc_.Get(), sourceSize_);
  ::SelectObject(sourceDc.Get(), previous);
  return renewed;
}

bool ScaledTransPicture::Prepare(HBITMAP picture, int width, int height, HDC reference) {
  const SIZE size = CTransBmp::SizeOf(picture);
  const bool drawable = reference && size.cx > 0 && size.cy > 0 && width > 0 && height > 0;
  if (drawable && (Keeps(size, width, height, reference) || Make(size, width, height, reference)) &&
      Renew(picture, reference))
    return true;
  Clear();
  return false;
}

void ScaledTransPicture::DrawOffScreen(HDC dc, int x, int y) const {
  if (!dc || Empty()) return;
  // destination ^ picture, & mask, ^ picture: the destination where the
  // mask is white, the picture where it is black.
  ::BitBlt(dc, x, y, width_, height_, pictureDc_.Get(), 0, 0, SRCINVERT);
  ::BitBlt(dc, x, y, width_, height_, maskDc_.Get(), 0, 0, SRCAND);
  ::BitBlt(dc, x, y, width_, height_, pictureDc_.Get(), 0, 0, SRCINVERT);
}

void ScaledTransPicture::Draw(HDC dc, int x, int y) const {
  if (!dc || Empty()) return;
  // The three steps run on a copy of the destination.
  gdi::MemoryDc workDc(::CreateCompatibleDC(dc));
  gdi::Bitmap work(::CreateCompatibleBitmap(dc, width_, height_));
  if (!workDc || !work) return;
  gdi::SelectGuard selectWork(workDc.Get(), work.Get());
  ::BitBlt(workDc.Get(), 0, 0, width_, height_, dc, x, y, SRCCOPY);
  DrawOffScreen(workDc.Get(), 0, 0);
  ::BitBlt(dc, x, y, width_, height_, workDc.Get(), 0, 0, SRCCOPY);
}
