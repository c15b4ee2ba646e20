// Display and drawing aids for developers: straight onto the screen, a
// window or a bitmap.
#include "CaptureCache.h"
#include "GdiOwners.h"
#include "ImageExtras.h"

namespace {

// Runs draw(dc) in a memory DC holding the bitmap.
template <typename Draw>
void OnBitmap(HBITMAP bitmap, Draw draw) {
  if (!bitmap) return;
  gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
  if (!dc) return;
  const HGDIOBJ previous = ::SelectObject(dc.Get(), bitmap);
  if (!previous || previous == HGDI_ERROR) return;
  draw(dc.Get());
  ::SelectObject(dc.Get(), previous);
  BitmapDrawnInto(bitmap);
}

template <typename Draw>
void OnWindow(HWND window, Draw draw) {
  gdi::WindowDc dc(window, true);
  if (dc) draw(dc.Get());
}

}  // namespace

bool ShowBitmapInWindow(HWND window, HBITMAP bitmap) {
  const std::pair<int, int> size = GetBitmapSize(bitmap);
  gdi::WindowDc target(window);
  gdi::MemoryDc source(::CreateCompatibleDC(target.Get()));
  if (target && source && bitmap) {
    gdi::SelectGuard select(source.Get(), bitmap);
    ::BitBlt(target.Get(), 0, 0, size.first, size.second, source.Get(), 0, 0, SRCCOPY);
  }
  return true;
}

bool ShowBitmap(HBITMAP bitmap) { return ShowBitmapInWindow(nullptr, bitmap); }

bool ShowResourceBitmap(int resourceId) {
  gdi::Bitmap resource(LoadResourceBitmap(resourceId));
  return ShowBitmap(resource.Get());
}

bool ShowResourceInWindow(HWND window, int resourceId) {
  gdi::Bitmap resource(LoadResourceBitmap(resourceId));
  return ShowBitmapInWindow(window, resource.Get());
}

void ShowDcRect(HDC dc, int width, int height) {
  const RECT area{0, 0, width, height};
  gdi::Bitmap copy;
  CopyDcRect(dc, &area, gdi::Out(copy));
  ShowBitmap(copy.Get());
}

void DrawFilledFrame(HDC dc, int left, int top, int right, int bottom, HPEN pen) {
  gdi::SelectGuard select(dc, pen);
  const POINT outline[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  ::Polygon(dc, outline, 5);
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2, HPEN pen) {
  gdi::SelectGuard select(dc, pen);
  const POINT line[2] = {{x1, y1}, {x2, y2}};
  ::Polyline(dc, line, 2);
}

void DrawQuad(HDC dc, const POINT points[4], HPEN pen) {
  gdi::SelectGuard select(dc, pen);
  ::Polygon(dc, points, 4);
}

void DrawLineOnBitmap(HBITMAP bitmap, int x1, int y1, int x2, int y2) {
  OnBitmap(bitmap, [&](HDC dc) { DrawLine(dc, x1, y1, x2, y2, DebugPenGreen); });
}

void DrawLineOnWindow(HWND window, int x1, int y1, int x2, int y2) {
  OnWindow(window, [&](HDC dc) { DrawLine(dc, x1, y1, x2, y2, DebugPenGreen); });
}

void DrawQuadOnBitmap(HBITMAP bitmap, const POINT points[4]) {
  OnBitmap(bitmap, [&](HDC dc) { DrawQuad(dc, points, DebugPenGreen); });
}

void DrawFrameOnWindow(HWND window, int left, int top, int right, int bottom) {
  OnWindow(window, [&](HDC dc) { DrawFrame(dc, left, top, right, bottom, DebugPenGreen); });
}

void DrawFilledFrameOnBitmap(HBITMAP bitmap, int left, int top, int right, int bottom) {
  OnBitmap(bitmap,
           [&](HDC dc) { DrawFilledFrame(dc, left, top, right, bottom, DebugPenGreen); });
}

void DrawTextOnWindow(HWND window, int left, int top, int right, int bottom, const char* text) {
  if (!text) return;
  OnWindow(window, [&](HDC dc) {
    RECT area{left, top, right, bottom};
    ::DrawTextA(dc, text, -1, &area, DT_CENTER);
  });
}
