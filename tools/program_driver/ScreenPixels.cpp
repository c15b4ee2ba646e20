/*
 * Copies parts of the screen into pictures and answers simple questions about their colours. The
 * captures all go through CaptureScreen, which takes screen coordinates and gives an empty picture
 * on failure.
 */
#include "ScreenPixels.h"

#include <cstdlib>
#include <map>

PixelImage CaptureScreen(const RECT& rect) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  // Right and bottom are exclusive: {10, 10, 13, 12} is 3 x 2 pixels.
  if (width <= 0 || height <= 0) return {};
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  PixelImage picture;
  if (memory && bitmap) {
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const BOOL copied = BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // The bitmap leaves the DC before it is read, and a selected bitmap could not be deleted
    // either.
    SelectObject(memory, old);
    if (copied) picture = PixelImage::FromBitmap(bitmap);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return picture;
}

PixelImage CaptureWholeScreen() {
  const RECT rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return CaptureScreen(rect);
}

PixelImage CaptureClient(HWND window) {
  RECT client{};
  if (!GetClientRect(window, &client)) return {};
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // A client rectangle starts at 0,0, so its right and bottom are the width and height.
  return CaptureScreen({origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
}

bool ColoursNear(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// On a tie the colour that reached the count first stays; an empty picture gives black.
COLORREF DominantColour(const PixelImage& picture) {
  std::map<COLORREF, int> counts;
  COLORREF best = RGB(0, 0, 0);
  int bestCount = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const COLORREF c = picture.GetPixel(x, y);
      const int n = ++counts[c];
      if (n > bestCount) {
        bestCount = n;
        best = c;
      }
    }
  }
  return best;
}

// Here right and bottom are inclusive, unlike in CaptureScreen: {0, 0, 2, 2} covers 9 pixels.
// Positions outside the picture are not counted.
int PixelsUnlike(const PixelImage& picture, const RECT& rect, COLORREF colour, int tolerance) {
  int count = 0;
  for (int y = rect.top; y <= rect.bottom; ++y)
    for (int x = rect.left; x <= rect.right; ++x)
      if (picture.Contains(x, y) && !ColoursNear(picture.GetPixel(x, y), colour, tolerance)) ++count;
  return count;
}
