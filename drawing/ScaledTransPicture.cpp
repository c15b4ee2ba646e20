#include "ScaledTransPicture.h"

#include <emmintrin.h>

#include "CTransBmp.h"
#include "OffScreenSurface.h"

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

// A memory DC compatible with the reference with the bitmap selected for
// good: the DC's own one-pixel bitmap needs no putting back.
gdi::MemoryDc HoldingDc(HDC reference, HBITMAP bitmap) {
  gdi::MemoryDc dc(::CreateCompatibleDC(reference));
  if (!dc) return dc;
  const HGDIOBJ previous = ::SelectObject(dc.Get(), bitmap);
  if (!previous || previous == HGDI_ERROR) dc.Reset();
  return dc;
}

// Pure white as a 32-bit pixel, its fourth byte 0.
constexpr uint32_t kWhitePixel = 0x00FFFFFFu;

// The mask of 32-bit colours written over a 32-bit section's pixels: white
// where the colour is pure white, black elsewhere. Returns in
// *changed whether any pixel of the section changed. False when a fourth
// byte is not 0: GDI's own conversion is not the same everywhere for those.
bool WriteWhiteMask(const uint32_t* colours, size_t count, uint32_t* mask, bool* changed) {
  const __m128i white = _mm_set1_epi32(static_cast<int>(kWhitePixel));
  __m128i fourthBytes = _mm_setzero_si128();
  __m128i differs = _mm_setzero_si128();
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i colour = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + i));
    fourthBytes = _mm_or_si128(fourthBytes, colour);
    // All ones where pure white, kept to the three colour bytes.
    const __m128i next = _mm_and_si128(_mm_cmpeq_epi32(colour, white), white);
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i));
    differs = _mm_or_si128(differs, _mm_xor_si128(old, next));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mask + i), next);
  }
  alignas(16) uint32_t lanes[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), fourthBytes);
  uint32_t fourth = lanes[0] | lanes[1] | lanes[2] | lanes[3];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), differs);
  uint32_t difference = lanes[0] | lanes[1] | lanes[2] | lanes[3];
  for (; i < count; ++i) {
    fourth |= colours[i];
    const uint32_t next = colours[i] == kWhitePixel ? kWhitePixel : 0u;
    difference |= mask[i] ^ next;
    mask[i] = next;
  }
  *changed = difference != 0;
  return (fourth & 0xFF000000u) == 0;
}

// The description of 32-bit top-down rows of the size.
BITMAPINFO TopDown32BitInfo(SIZE size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// A new 32-bit top-down DIB section of the size; where its pixels lie lands
// in *bits.
HBITMAP MakeSection32(SIZE size, HDC reference, uint32_t** bits) {
  BITMAPINFO info = TopDown32BitInfo(size);
  void* pixels = nullptr;
  const HBITMAP section = ::CreateDIBSection(reference, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  *bits = section ? static_cast<uint32_t*>(pixels) : nullptr;
  return section;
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
  fullMaskBits_ = nullptr;
  width_ = height_ = 0;
  sourceSize_ = SIZE{0, 0};
  format_ = 0;
  maskScaled_ = false;
}

bool ScaledTransPicture::Keeps(SIZE sourceSize, int width, int height, HDC reference) const {
  return !Empty() && sourceSize.cx == sourceSize_.cx && sourceSize.cy == sourceSize_.cy && width == width_ &&
         height == height_ && PixelFormatOf(reference) == format_;
}

bool ScaledTransPicture::Make(SIZE sourceSize, int width, int height, HDC reference) {
  Clear();
  uint32_t* fullMaskBits = nullptr;
  gdi::Bitmap fullMask(MakeSection32(sourceSize, reference, &fullMaskBits));
  gdi::Bitmap scaledPicture(::CreateCompatibleBitmap(reference, width, height));
  gdi::Bitmap scaledMask(::CreateCompatibleBitmap(reference, width, height));
  if (!fullMask || !scaledPicture || !scaledMask) return false;
  gdi::MemoryDc fullMaskDc = HoldingDc(reference, fullMask.Get());
  gdi::MemoryDc pictureDc = HoldingDc(reference, scaledPicture.Get());
  gdi::MemoryDc maskDc = HoldingDc(reference, scaledMask.Get());
  if (!fullMaskDc || !pictureDc || !maskDc) return false;
  ++bitmapSetsMade_;
  fullMask_ = std::move(fullMask);
  fullMaskBits_ = fullMaskBits;
  picture_ = std::move(scaledPicture);
  mask_ = std::move(scaledMask);
  fullMaskDc_ = std::move(fullMaskDc);
  pictureDc_ = std::move(pictureDc);
  maskDc_ = std::move(maskDc);
  sourceSize_ = sourceSize;
  width_ = width;
  height_ = height;
  format_ = PixelFormatOf(reference);
  return true;
}

// GDI turns a colour picture into a monochrome one by matching each pixel
// against the source DC's background colour in the picture's own format.
// For 24- and 32-bit pictures that is the colour itself, which is read here
// in one copy and matched far faster than GDI's conversion does it; a
// picture of fewer bits per pixel (where white may stand for more than one
// colour) is left to GDI, and so is one with anything in its fourth bytes.
bool ScaledTransPicture::WriteMaskFromColours(HBITMAP picture, HDC reference, bool* changed) {
  BITMAP description{};
  if (!::GetObjectA(picture, sizeof(description), &description)) return false;
  const int bits = description.bmBitsPixel * description.bmPlanes;
  if (bits != 24 && bits != 32) return false;
  BITMAPINFO info = TopDown32BitInfo(sourceSize_);
  colours_.resize(static_cast<size_t>(sourceSize_.cx) * sourceSize_.cy);
  // Read before the picture is selected into a DC, as GetDIBits asks.
  if (::GetDIBits(reference, picture, 0, sourceSize_.cy, colours_.data(), &info, DIB_RGB_COLORS) !=
      sourceSize_.cy)
    return false;
  // The section's pixels are written directly: GDI must be done with them.
  ::GdiFlush();
  return WriteWhiteMask(colours_.data(), colours_.size(), fullMaskBits_, changed);
}

bool ScaledTransPicture::WriteMaskByGdi(HDC sourceDc, HDC reference) {
  gdi::Bitmap monochrome(::CreateBitmap(sourceSize_.cx, sourceSize_.cy, 1, 1, nullptr));
  gdi::MemoryDc monochromeDc(::CreateCompatibleDC(reference));
  if (!monochrome || !monochromeDc) return false;
  gdi::SelectGuard select(monochromeDc.Get(), monochrome.Get());
  if (!::BitBlt(monochromeDc.Get(), 0, 0, sourceSize_.cx, sourceSize_.cy, sourceDc, 0, 0, SRCCOPY)) return false;
  // Monochrome to colour: 1 bits take the target's background colour, 0
  // bits its text colour.
  ::SetBkColor(fullMaskDc_.Get(), RGB(255, 255, 255));
  ::SetTextColor(fullMaskDc_.Get(), RGB(0, 0, 0));
  return ::BitBlt(fullMaskDc_.Get(), 0, 0, sourceSize_.cx, sourceSize_.cy, monochromeDc.Get(), 0, 0, SRCCOPY) !=
         FALSE;
}

bool ScaledTransPicture::Renew(HBITMAP picture, HDC reference) {
  bool maskChanged = true;
  const bool maskWritten = WriteMaskFromColours(picture, reference, &maskChanged);
  gdi::MemoryDc sourceDc(::CreateCompatibleDC(reference));
  if (!sourceDc) return false;
  // Fails when the picture is held by another DC.
  const HGDIOBJ previous = ::SelectObject(sourceDc.Get(), picture);
  if (!previous || previous == HGDI_ERROR) return false;
  // Colour to monochrome: pixels of the source DC's background colour
  // become 1. The transparent colour is pure white, whatever a fresh DC has.
  ::SetBkColor(sourceDc.Get(), RGB(255, 255, 255));
  bool renewed = StretchInto(pictureDc_.Get(), width_, height_, sourceDc.Get(), sourceSize_);
  // A picture whose white pixels did not change needs no new mask.
  if (renewed && (!maskWritten || maskChanged || !maskScaled_)) {
    maskScaled_ = false;
    renewed = (maskWritten || WriteMaskByGdi(sourceDc.Get(), reference)) &&
              StretchInto(maskDc_.Get(), width_, height_, fullMaskDc_.Get(), sourceSize_);
    maskScaled_ = renewed;
  }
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
