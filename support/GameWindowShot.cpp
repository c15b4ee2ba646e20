#include "GameWindowShot.h"

#include "GdiOwners.h"
#include "Wnd.h"

namespace support {

namespace {

// A game window bigger than this on a side is not a browser page we could
// have read; a picture of it would only fill the disk.
const int kLargestPictureSide = 16384;

// The screen's pixels under the rectangle (what the user sees there).
PixelImage CaptureScreenRect(const RECT& rect) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0 || width > kLargestPictureSide || height > kLargestPictureSide) return PixelImage();
  gdi::WindowDc screen(nullptr);
  if (!screen) return PixelImage();
  gdi::MemoryDc memory(::CreateCompatibleDC(screen.Get()));
  gdi::Bitmap bitmap(::CreateCompatibleBitmap(screen.Get(), width, height));
  if (!memory || !bitmap) return PixelImage();
  {
    gdi::SelectGuard select(memory.Get(), bitmap.Get());
    if (!::BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), rect.left, rect.top, SRCCOPY)) return PixelImage();
  }
  return PixelImage::FromBitmap(bitmap.Get());
}

}  // namespace

GameWindowShot TakeGameWindowShot(HWND window) {
  GameWindowShot shot;
  if (!window || !::IsWindow(window)) return shot;
  shot.exists = true;
  shot.title = WindowTextOf(window).str();
  ::GetWindowRect(window, &shot.rect);
  if (::IsWindowVisible(window) && !::IsIconic(window)) shot.picture = CaptureScreenRect(shot.rect);
  return shot;
}

}  // namespace support
