// The owner of the display's picture of the table: the only writer of
// DisplayCapture, its rectangle and its serial.
#include "CaptureHolder.h"
#include "ScreenObjects.h"

namespace {
CaptureHolder holder;
RECT rect = {};
unsigned serial = 0;

void Changed() { ++serial; }
}  // namespace

const HBITMAP& DisplayCapture = holder.Held();
const RECT& DisplayCaptureRect = rect;
const unsigned& DisplayCaptureSerial = serial;

void ReplaceDisplayCapture(HBITMAP picture, RECT shown) {
  holder.Adopt(picture);
  rect = shown;
  Changed();
}

DibRows KeepDisplayCaptureSection(int width, int height, RECT shown, bool* made) {
  bool fresh = false;
  const DibRows rows = holder.KeepSection(width, height, &fresh);
  if (made) *made = fresh;
  if (fresh || rows.Empty() || !::EqualRect(&rect, &shown)) {
    rect = shown;
    Changed();
  }
  return rows;
}

void DisplayCaptureDrawnInto() { Changed(); }
