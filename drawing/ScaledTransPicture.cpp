#include "ScaledTransPicture.h"

#include "CTransBmp.h"

namespace {

// Copies source (sourceSize) into the whole of target (width x height):
// half-tone when the sizes differ. A monochrome source takes the target
// DC's colours: its 1 bits white, its 0 bits black.
bool StretchInto(HDC reference, HBITMAP target, int width, int height, HBITMAP source, SIZE sourceSize) {
  gdi::MemoryDc targetDc(::CreateCompatibleDC(reference));
  gdi::MemoryDc sourceDc(::CreateCompatibleDC(reference));
  if (!targetDc || !sourceDc) return false;
  gdi::SelectGuard selectTarget(targetDc.Get(), target);
  gdi::SelectGuard selectSource(sourceDc.Get(), source);
  ::SetBkColor(targetDc.Get(), RGB(255, 255, 255));
  ::SetTextColor(targetDc.Get(), RGB(0, 0, 0));
  if (width == sourceSize.cx && height == sourceSize.cy)
    return ::BitBlt(targetDc.Get(), 0, 0, width, height, sourceDc.Get(), 0, 0, SRCCOPY) != FALSE;
  ::SetStretchBltMode(targetDc.Get(), HALFTONE);
  ::SetBrushOrgEx(targetDc.Get(), 0, 0, nullptr);
  return ::StretchBlt(targetDc.Get(), 0, 0, width, height, sourceDc.Get(), 0, 0, sourceSize.cx, sourceSize.cy,
                      SRCCOPY) != FALSE;
}

}  // namespace

void ScaledTransPicture::Clear() {
  // The DCs go first: a bitmap still selected into a DC cannot be deleted.
  pictureDc_.Reset();
  maskDc_.Reset();
  picture_.Reset();
  mask_.Reset();
  width_ = height_ = 0;
}

bool ScaledTransPicture::Prepare(HBITMAP picture, int width, int height, HDC reference) {
  Clear();
  const SIZE size = CTransBmp::SizeOf(picture);
  if (!reference || size.cx <= 0 || size.cy <= 0 || width <= 0 || height <= 0) return false;
  gdi::Bitmap fullMask(CTransBmp::CreateMaskOf(picture, reference));
  gdi::Bitmap scaledPicture(::CreateCompatibleBitmap(reference, width, height));
  gdi::Bitmap scaledMask(::CreateCompatibleBitmap(reference, width, height));
  if (!fullMask || !scaledPicture || !scaledMask) return false;
  if (!StretchInto(reference, scaledPicture.Get(), width, height, picture, size) ||
      !StretchInto(reference, scaledMask.Get(), width, height, fullMask.Get(), size))
    return false;
  gdi::MemoryDc pictureDc(::CreateCompatibleDC(reference));
  gdi::MemoryDc maskDc(::CreateCompatibleDC(reference));
  if (!pictureDc || !maskDc) return false;
  picture_ = std::move(scaledPicture);
  mask_ = std::move(scaledMask);
  // Selected for good: the DCs' own one-pixel bitmaps need no putting back.
  ::SelectObject(pictureDc.Get(), picture_.Get());
  ::SelectObject(maskDc.Get(), mask_.Get());
  pictureDc_ = std::move(pictureDc);
  maskDc_ = std::move(maskDc);
  width_ = width;
  height_ = height;
  return true;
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
