#include "CaptureCache.h"

#include <memory>
#include <unordered_map>

#include "GdiOwners.h"

namespace {

struct CaptureState {
  bool valid = false;
  unsigned serial = 0;
  HBITMAP handle = nullptr;
  PixelImage pixels;
};

CaptureState& Capture() {
  static CaptureState state;
  return state;
}

}  // namespace

PixelView WindowCapturePixels() {
  CaptureState& state = Capture();
  if (!state.valid || state.serial != WindowCaptureSerial || state.handle != WindowCapture) {
    state.pixels.Decode(WindowCapture);
    state.serial = WindowCaptureSerial;
    state.handle = WindowCapture;
    state.valid = true;
  }
  return state.pixels.View();
}

void ForgetWindowCapturePixels() { Capture().valid = false; }

PixelView CaptureArea(HWND window, int left, int top, int right, int bottom,
                      PixelImage& scratch, bool drawFrame) {
  if (window == ::GetDesktopWindow()) {
    HBITMAP raw = nullptr;
    CaptureScreenRect(window, left, top, right, bottom, &raw, drawFrame);
    gdi::Bitmap live(raw);
    scratch.Decode(live.Get());
    return scratch.View();
  }
  if (static_cast<int64_t>(right) < left || static_cast<int64_t>(bottom) < top) return PixelView();
  const PixelView whole = WindowCapturePixels();
  if (whole.Empty()) return PixelView();
  if (left >= 0 && top >= 0 && right < whole.width && bottom < whole.height) {
    PixelView area = whole;
    area.bits = whole.At(left, top);
    area.width = right - left + 1;
    area.height = bottom - top + 1;
    return area;
  }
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
