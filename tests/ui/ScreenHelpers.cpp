/*
 * Lets the interface tests act on the live desktop: it pumps messages, copies screen pixels into a
 * PixelImage and sends mouse input. SendInput only queues the input, so its effect on a window
 * shows once PumpAll or PumpUntil has dispatched the messages. Captures read the screen itself, so
 * a window lying on top would be captured too.
 */
#include "ScreenHelpers.h"

#include "GdiOwners.h"

void PumpAll() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

bool PumpUntil(const std::function<bool()>& done, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    PumpAll();
    if (done()) return true;
    ::Sleep(5);
  }
  // One last pump and check cover what arrived during the final sleep.
  PumpAll();
  return done();
}

PixelImage CaptureClient(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  gdi::WindowDc screen(nullptr);
  gdi::MemoryDc memory(::CreateCompatibleDC(screen.Get()));
  gdi::Bitmap bitmap(::CreateCompatibleBitmap(screen.Get(), client.right, client.bottom));
  {
    // This scope ends before FromBitmap, so the bitmap is no longer selected when its pixels are
    // read.
    gdi::SelectGuard select(memory.Get(), bitmap.Get());
    ::BitBlt(memory.Get(), 0, 0, client.right, client.bottom, screen.Get(), origin.x, origin.y, SRCCOPY);
  }
  return PixelImage::FromBitmap(bitmap.Get());
}

PixelImage LoadPicture(UINT resourceId) {
  gdi::Bitmap bitmap(::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId)));
  return PixelImage::FromBitmap(bitmap.Get());
}

void MovePointerTo(HWND window, int x, int y) {
  POINT point{x, y};
  ::ClientToScreen(window, &point);
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Maps pixels 0 to width - 1 onto 0 to 65535, rounded: with width 1920, x = 1919 gives 65535.
  input.mi.dx = static_cast<LONG>((point.x * 65535LL + (width - 1) / 2) / (width - 1));
  input.mi.dy = static_cast<LONG>((point.y * 65535LL + (height - 1) / 2) / (height - 1));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  ::SendInput(1, &input, sizeof(INPUT));
}

void LeftButton(bool down) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  ::SendInput(1, &input, sizeof(INPUT));
}

Rgb ToRgb(COLORREF colour) { return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }
