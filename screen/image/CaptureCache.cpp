#include "CaptureCache.h"

#include <memory>
#include <unordered_map>

#include "GdiOwners.h"
#include "ScreenCopy.h"

namespace {

// The tick's capture as the readers see it. The 32-bit top-down DIB section
// the capture keeps (what RenewWindowCapture makes) is read in place; any other bitmap is
// decoded once. The 3-byte form for readers that need it is made from the
// rows only when first asked for.
struct CaptureState {
  bool valid = false;
  unsigned serial = 0;
  HBITMAP handle = nullptr;
  PixelView rows;           // in place, or into decoded
  PixelImage decoded;       // a bitmap that cannot be read in place
  bool threeByteMade = false;
  PixelImage threeByte;     // rows as 3-byte pixels, when asked for
};

CaptureState& Capture() {
  static CaptureState state;
  return state;
}

CaptureState& Current() {
  CaptureState& state = Capture();
  if (state.valid && state.serial == WindowCaptureSerial && state.handle == WindowCapture)
    return state;
  state.serial = WindowCaptureSerial;
  state.handle = WindowCapture;
  state.valid = true;
  state.threeByteMade = false;
  state.rows = PixelView();
  const DibRows dib = KeptWindowCaptureRows();
  if (!dib.Empty() && dib.pixelBytes == 4) {
    // Pixels GDI drew into the section must have landed before they are read.
    ::GdiFlush();
    state.decoded.Reset(0, 0);
    state.rows.bits = dib.bits;
    state.rows.width = dib.width;
    state.rows.height = dib.height;
    state.rows.stride = dib.stride;
    state.rows.pixelBytes = 4;
  } else {
    state.decoded.Decode(WindowCapture);
    state.rows = state.decoded.View();
  }
  return state;
}

// The inclusive rectangle of the view as a view into it, when it lies inside.
bool Inside(const PixelView& whole, int left, int top, int right, int bottom, PixelView* area) {
  if (left < 0 || top < 0 || right >= whole.width || bottom >= whole.height) return false;
  *area = whole;
  area->bits = whole.At(left, top);
  area->width = right - left + 1;
  area->height = bottom - top + 1;
  return true;
}

}  // namespace

PixelView WindowCaptureRows() { return Current().rows; }

PixelView WindowCapturePixels() {
  CaptureState& state = Current();
  if (state.rows.pixelBytes == 3 || state.rows.Empty()) return state.rows;
  if (!state.threeByteMade) {
    state.threeByte.CropFrom(state.rows, 0, 0, state.rows.width - 1, state.rows.height - 1);
    state.threeByteMade = true;
  }
  return state.threeByte.View();
}

PixelView CaptureAreaRows(HWND window, int left, int top, int right, int bottom,
                          PixelImage& scratch, bool drawFrame) {
  if (window == ::GetDesktopWindow() || static_cast<int64_t>(right) < left ||
      static_cast<int64_t>(bottom) < top)
    return CaptureArea(window, left, top, right, bottom, scratch, drawFrame);
  const PixelView whole = WindowCaptureRows();
  if (whole.Empty()) return PixelView();
  PixelView area;
  if (Inside(whole, left, top, right, bottom, &area)) return area;
  scratch.CropFrom(whole, left, top, right, bottom);
  return scratch.View();
}

PixelView CaptureArea(HWND window, int left, int top, int right, int bottom,
                      PixelImage& scratch, bool drawFrame) {
  if (window == ::GetDesktopWindow()) {
    gdi::Bitmap live;
    CaptureScreenRect(window, left, top, right, bottom, gdi::Out(live), drawFrame);
    scratch.Decode(live.Get());
    return scratch.View();
  }
  if (static_cast<int64_t>(right) < left || static_cast<int64_t>(bottom) < top) return PixelView();
  const PixelView whole = WindowCaptureRows();
  if (whole.Empty()) return PixelView();
  PixelView area;
  if (whole.pixelBytes == 3 && Inside(whole, left, top, right, bottom, &area)) return area;
  // Only the rectangle is turned into 3-byte pixels (or, off the capture,
  // filled up with black).
  scratch.CropFrom(whole, left, top, right, bottom);
  return scratch.View();
}

const PixelImage* ResourcePixels(int resourceId) {
  static std::unordered_map<int, std::unique_ptr<PixelImage>> decoded;
  const int id = resourceId & 0xFFFF;
  auto found = decoded.find(id);
  if (found == decoded.end()) {
    gdi::Bitmap bitmap(LoadResourceBitmap(id));
    std::unique_ptr<PixelImage> pixels;
    if (bitmap) {
      pixels = std::make_unique<PixelImage>();
      pixels->Decode(bitmap.Get());
      if (pixels->IsEmpty()) pixels.reset();
    }
    found = decoded.emplace(id, std::move(pixels)).first;
  }
  return found->second.get();
}
