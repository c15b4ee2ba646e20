// capture_demo <bmp path>: paints a window in known colours, captures it the
// way the assistant captures the game window, writes the capture as a BMP
// and checks a few of its pixels. Exits 0 when they are right.
#include <windows.h>

#include <cstdio>

#include "GdiOwners.h"
#include "MessageWait.h"
#include "PixelImage.h"
#include "ScreenCapture.h"
#include "WindowAreaCapture.h"

namespace {

constexpr int kLeft = 80, kTop = 80, kWidth = 320, kHeight = 200;
constexpr int kBandHeight = kHeight / 5;
constexpr COLORREF kBands[5] = {RGB(220, 40, 40), RGB(40, 180, 70), RGB(40, 70, 220),
                                RGB(240, 210, 40), RGB(255, 255, 255)};
const char kLabel[] = "Vantrel Zorvik capture demo";

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(window, &paint);
  for (int i = 0; i < 5; ++i) {
    gdi::Brush brush(::CreateSolidBrush(kBands[i]));
    RECT band{0, i * kBandHeight, kWidth, (i + 1) * kBandHeight};
    ::FillRect(dc, &band, brush.Get());
  }
  // The label sits in the last band, right of the pixels that are checked.
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(0, 0, 0));
  ::TextOutA(dc, 40, 4 * kBandHeight + 12, kLabel, sizeof(kLabel) - 1);
  ::EndPaint(window, &paint);
}

LRESULT CALLBACK DemoProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    Paint(window);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return ::DefWindowProcA(window, message, wParam, lParam);
}

// Band colour at window-relative (x, y), checked at the left edge of each band.
bool CaptureShowsTheBands(HBITMAP capture, bool report) {
  const PixelImage pixels = PixelImage::FromBitmap(capture);
  if (pixels.Width() != kWidth + 1 || pixels.Height() != kHeight + 1) {
    if (report) std::printf("capture is %dx%d, expected %dx%d\n", pixels.Width(), pixels.Height(),
                            kWidth + 1, kHeight + 1);
    return false;
  }
  bool ok = true;
  for (int i = 0; i < 5; ++i) {
    for (int x : {2, 20, kWidth - 1}) {
      if (i == 4 && x != 2) continue;  // the label may cover the rest of the last band
      const int y = i * kBandHeight + kBandHeight / 2;
      const COLORREF seen = pixels.GetPixel(x, y);
      if (seen != kBands[i]) {
        ok = false;
        if (report) std::printf("pixel (%d,%d) is %06lX, expected %06lX\n", x, y, seen, kBands[i]);
      }
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: capture_demo <output.bmp>\n");
    return 2;
  }
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DemoProcedure;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "CaptureDemoWindow";
  ::RegisterClassA(&windowClass);
  HWND window = ::CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, kLabel,
                                  WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth, kHeight, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
  if (!window) {
    std::printf("capture_demo: no window\n");
    return 1;
  }
  ::UpdateWindow(window);

  // The X server shows a painted window a moment later: capture until the
  // bands appear, for a few seconds at most.
  bool ok = false;
  for (int attempt = 0; attempt < 150 && !ok; ++attempt) {
    WaitWithMessages(20);
    ok = RenewWindowCapture(window) && CaptureShowsTheBands(WindowCapture, false);
  }
  if (!ok) CaptureShowsTheBands(WindowCapture, true);

  const PixelImage pixels = PixelImage::FromBitmap(WindowCapture);
  const bool written = pixels.SaveBmp(argv[1]);
  std::printf("capture_demo: %dx%d capture of a %dx%d window, %s, %s %s\n", pixels.Width(),
              pixels.Height(), kWidth, kHeight, ok ? "pixels as painted" : "PIXELS WRONG",
              written ? "written to" : "could not write", argv[1]);

  ReplaceWindowCapture(nullptr);
  ::DestroyWindow(window);
  return ok && written ? 0 : 1;
}
