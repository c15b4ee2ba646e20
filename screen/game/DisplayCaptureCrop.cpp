// The display's picture of the table (or of the choice screen), cropped from
// the tick's window capture. It is taken on every reading, so it is copied
// row by row into the section DisplayCapture keeps while its size stays the
// same, and only a crop that changed a pixel tells the display to scale it
// again.
#include <windows.h>

#include "GameScreen.h"
#include "GdiOwners.h"
#include "RowCrop.h"
#include "ScreenCapture.h"
#include "ScreenCopy.h"
#include "ScreenObjects.h"

void GameScreen::CaptureDisplay(RECT rect) {
  const DibRows source = KeptWindowCaptureRows();
  int width = 0, height = 0;
  const bool sized = CaptureSize(rect.left, rect.top, rect.right, rect.bottom, &width, &height);
  const bool keptRows = !source.Empty() && source.pixelBytes * 8 == CapturePixelBits;
  if (gameWindow == ::GetDesktopWindow() || !keptRows || !sized) {
    // No kept capture to copy rows from: a new crop through GDI.
    gdi::Bitmap picture;
    CaptureRect(gameWindow, rect.left, rect.top, rect.right, rect.bottom, gdi::Out(picture));
    ReplaceDisplayCapture(picture.Release(), rect);
    return;
  }
  bool made = false;
  const DibRows target = KeepDisplayCaptureSection(width, height, rect, &made);
  if (target.Empty()) return;
  // GDI may still be drawing from the section (the display's last scaling).
  ::GdiFlush();
  if (CropRows(source, rect.left, rect.top, target) && !made) DisplayCaptureDrawnInto();
}
