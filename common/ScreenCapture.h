// Screen capture and bitmap access. Rectangles are inclusive: (left, top,
// right, bottom) covers right - left + 1 by bottom - top + 1 pixels. Every
// bitmap handed out is new and belongs to the caller (DeleteObject); no
// function here changes or deletes a bitmap it is given.
#pragma once

#include <windows.h>

#include <utility>

// The game window's whole window rectangle as copied from the screen at the
// start of the current tick, one pixel wider and taller than the window; its
// pixel (x, y) is the window-relative point (x, y). NULL until the first
// capture. Replaced (and the old one deleted) by CaptureWindowArea.
extern HBITMAP WindowCapture;

// Bumped on every replacement of WindowCapture, so a decoded copy of it can
// be kept while the serial is unchanged. Whoever replaces or deletes
// WindowCapture other than through CaptureWindowArea bumps it too.
extern unsigned WindowCaptureSerial;

// Solid 1-pixel pens, RGB(0,255,0) and RGB(255,0,0), made at start-up and
// kept for the whole run.
extern HPEN DebugPenGreen, DebugPenRed;

// With the desktop window: CaptureScreenRect, the rectangle in screen
// coordinates. With any other window: CropBitmap of WindowCapture; the window
// and the frame flag are then ignored.
bool CaptureRect(HWND window, int left, int top, int right, int bottom, HBITMAP* out,
                 bool drawFrame = false);

// Copies the rectangle live from the window's whole-window DC. Returns whether
// the copy succeeded; a bitmap is handed out whenever one could be made, even
// when the copy failed. An empty or inverted rectangle gives NULL and false.
// drawFrame outlines the rectangle on the window with DebugPenGreen after the
// copy (a developer aid).
bool CaptureScreenRect(HWND window, int left, int top, int right, int bottom, HBITMAP* out,
                       bool drawFrame = false);

// Copies a rectangle of source into a new bitmap of the source's format;
// pixels outside the source are black. Returns true exactly when *out holds a
// new bitmap: a NULL source or an empty or inverted rectangle gives NULL.
bool CropBitmap(HBITMAP source, int left, int top, int right, int bottom, HBITMAP* out);

// (width, height) of the bitmap; (0, 0) for NULL or a handle that is not a
// bitmap.
std::pair<int, int> GetBitmapSize(HBITMAP bitmap);

// Bitmap resource id (low 16 bits) of the program's own module, as a
// display-compatible bitmap; NULL when there is none.
HBITMAP LoadResourceBitmap(int id);

// Outlines the rectangle with the pen (every pixel of the outline, none
// inside) and selects the previous pen again.
void DrawFrame(HDC dc, int left, int top, int right, int bottom, HPEN pen);
