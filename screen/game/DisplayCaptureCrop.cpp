// The display's picture of the table (or of the choice screen), cropped from
// the tick's window capture. It is taken on every reading, so it is copied
// row by row into a DIB section kept while its size stays the same, and
// only a crop that changed a pixel tells the display to scale it again.
#include <windows.h>

#include <cstdint>

#include "GameScreen.h"
#include "GdiOwners.h"
#include "RowCrop.h"
#include "ScreenCapture.h"
#include "ScreenCopy.h"
#include "ScreenObjects.h"

namespace {

// Larger sides than this are no crop of a window: GDI is left to refuse them.
constexpr int64_t kLargestSide = 1 << 15;

// The section made here for DisplayCapture and where its pixels lay when it
// was made, so a handle deleted elsewhere and given out again for another
// bitmap is not written into.
struct KeptDisplayDib {
  HBITMAP handle = nullptr;
  DibRows rows;
};
KeptDisplayDib keptDisplay;

bool SameRows(const DibRows& a, const DibRows& b) {
  return a.bits == b.bits && a.width == b.width && a.height == b.height && a.stride == b.stride &&
         a.pixelBytes == b.pixelBytes;
}

// DisplayCapture's rows when it holds the section made here and that has
// the size wanted; empty otherwise.
DibRows KeptRows(int width, int height) {
  const HBITMAP held = DisplayCapture;
  if (!held || held != keptDisplay.handle) return DibRows();
  const DibRows now = TopDownDibRows(held);
  if (now.Empty() || !SameRows(now, keptDisplay.rows) || now.width != width || now.height != height)
    return DibRows();
  return now;
}

}  // namespace

void GameScreen::CaptureDisplay(RECT rect) {
  const bool sameRect = EqualRect(&rect, &DisplayCaptureRect) != FALSE;
  DisplayCaptureRect = rect;
  const DibRows source = CaptureRowsOf(WindowCapture);
  const int64_t width = static_cast<int64_t>(rect.right) - rect.left + 1;
  const int64_t height = static_cast<int64_t>(rect.bottom) - rect.top + 1;
  const bool sized = width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
  const bool keptRows = !source.Empty() && source.pixelBytes * 8 == CapturePixelBits;
  if (gameWindow == ::GetDesktopWindow() || !keptRows || !sized) {
    // No kept capture to copy rows from: a new crop through GDI.
    HBITMAP raw = nullptr;
    CaptureRect(gameWindow, rect.left, rect.top, rect.right, rect.bottom, &raw);
    gdi::Bitmap picture(raw);
    DisplayCapture.DeleteObject();
    if (picture) DisplayCapture.Attach(picture.Release());
    keptDisplay = KeptDisplayDib();
    ++DisplayCaptureSerial;
    return;
  }
  DibRows target = KeptRows(static_cast<int>(width), static_cast<int>(height));
  bool changed = !sameRect;
  if (target.Empty()) {
    gdi::Bitmap fresh(MakeTopDownDib(static_cast<int>(width), static_cast<int>(height), CapturePixelBits));
    target = TopDownDibRows(fresh.Get());
    DisplayCapture.DeleteObject();
    keptDisplay = KeptDisplayDib();
    if (!fresh || target.Empty()) {
      ++DisplayCaptureSerial;
      return;
    }
    keptDisplay.handle = fresh.Get();
    keptDisplay.rows = target;
    DisplayCapture.Attach(fresh.Release());
    changed = true;
  }
  // GDI may still be drawing from the section (the display's last scaling).
  ::GdiFlush();
  if (CropRows(source, rect.left, rect.top, target)) changed = true;
  if (changed) ++DisplayCaptureSerial;
}
