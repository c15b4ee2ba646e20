#include "ScaledTransPicture.h"

#include <emmintrin.h>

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

// Bytes of a monochrome bitmap's row as SetBitmapBits takes it: rows padded
// to 16 bits.
size_t MonochromeRowBytes(int width) { return static_cast<size_t>((width + 15) / 16) * 2; }

// Rows of 32-bit colours into monochrome rows: a bit (first pixel in the
// highest bit) is 1 where the colour is pure white. False when a fourth
// byte is not 0: GDI's own conversion is not the same everywhere for those.
bool WhiteBitsOf(const uint32_t* colours, int width, int height, std::vector<uint8_t>& rows) {
  const size_t rowBytes = MonochromeRowBytes(width);
  rows.assign(rowBytes * static_cast<size_t>(height), 0);
  const __m128i white = _mm_set1_epi32(0x00FFFFFF);
  __m128i fourthBytes = _mm_setzero_si128();
  uint32_t fourthByteRest = 0;
  for (int y = 0; y < height; ++y) {
    const uint32_t* in = colours + static_cast<size_t>(y) * width;
    uint8_t* out = rows.data() + rowBytes * y;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
      const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 4));
      fourthBytes = _mm_or_si128(fourthBytes, _mm_or_si128(first, second));
      const int low = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(first, white)));
      const int high = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(second, white)));
      // movemask puts the first pixel in bit 0; the bitmap wants it in bit 7.
      const unsigned lsbFirst = static_cast<unsigned>(low | (high << 4));
      unsigned msbFirst = 0;
      for (int b = 0; b < 8; ++b) msbFirst |= ((lsbFirst >> b) & 1u) << (7 - b);
      out[x / 8] = static_cast<uint8_t>(msbFirst);
    }
    for (; x < width; ++x) {
      fourthByteRest |= in[x];
      if (in[x] == 0x00FFFFFFu) out[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
    }
  }
  alignas(16) uint32_t lanes[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), fourthBytes);
  return ((lanes[0] | lanes[1] | lanes[2] | lanes[3] | fourthByteRest) & 0xFF000000u) == 0;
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
  maskRowsKept_ = false;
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
  ++bitmapSetsMade_;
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

// GDI turns a colour picture into a monochrome one by matching each pixel
// against the source DC's background colour in the picture's own format.
// For 24- and 32-bit pictures that is the colour itself, which is read here
// in one copy and matched far faster than GDI's conversion does it; a
// picture of fewer bits per pixel (where white may stand for more than one
// colour) is left to GDI, and so is one with anything in its fourth bytes.
bool ScaledTransPicture::ReadMaskRows(HBITMAP picture, HDC reference, std::vector<uint8_t>& maskRows) {
  BITMAP description{};
  if (!::GetObjectA(picture, sizeof(description), &description)) return false;
  const int bits = description.bmBitsPixel * description.bmPlanes;
  if (bits != 24 && bits != 32) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = sourceSize_.cx;
  info.bmiHeader.biHeight = -sourceSize_.cy;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  colours_.resize(static_cast<size_t>(sourceSize_.cx) * sourceSize_.cy);
  // Read before the picture is selected into a DC, as GetDIBits asks.
  if (::GetDIBits(reference, picture, 0, sourceSize_.cy, colours_.data(), &info, DIB_RGB_COLORS) !=
      sourceSize_.cy)
    return false;
  return WhiteBitsOf(colours_.data(), sourceSize_.cx, sourceSize_.cy, maskRows);
}

bool ScaledTransPicture::Renew(HBITMAP picture, HDC reference) {
  std::vector<uint8_t> maskRows;
  const bool maskRead = ReadMaskRows(picture, reference, maskRows);
  const bool maskSame = maskRead && maskRowsKept_ && maskRows == maskRows_;
  maskRowsKept_ = false;
  gdi::MemoryDc sourceDc(::CreateCompatibleDC(reference));
  if (!sourceDc) return false;
  // Fails when the picture is held by another DC.
  const HGDIOBJ previous = ::SelectObject(sourceDc.Get(), picture);
  if (!previous || previous == HGDI_ERROR) return false;
  // Colour to monochrome: pixels of the source DC's background colour
  // become 1. The transparent colour is pure white, whatever a fresh DC has.
  ::SetBkColor(sourceDc.Get(), RGB(255, 255, 255));
  bool renewed = StretchInto(pictureDc_.Get(), width_, height_, sourceDc.Get(), sourceSize_);
  if (renewed && !maskSame) {
    const bool fullMaskMade =
        maskRead ? ::SetBitmapBits(fullMask_.Get(), static_cast<DWORD>(maskRows.size()), maskRows.data()) != 0
                 : ::BitBlt(fullMaskDc_.Get(), 0, 0, sourceSize_.cx, sourceSize_.cy, sourceDc.Get(), 0, 0,
                            SRCCOPY) != FALSE;
    renewed = fullMaskMade && StretchInto(maskDc_.Get(), width_, height_, fullMaskDc_.Get(), sourceSize_);
  }
  ::SelectObject(sourceDc.Get(), previous);
  if (renewed && maskRead) {
    maskRows_.swap(maskRows);
    maskRowsKept_ = true;
  }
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
