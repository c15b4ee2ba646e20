// Screen capture and bitmap access. Rectangles are inclusive: (left, top,
// right, bottom) covers right - left + 1 by bottom - top + 1 pixels. Every
// bitmap handed out is new and belongs to the caller (DeleteObject); no
// function here changes or deletes a bitmap it is given.
#pragma once

#include <windows.h>

#include <utility>

#include "ScreenCopy.h"

// The game window's whole window rectangle as copied from the screen at the
// start of the current tick, one pixel wider and taller than the window; its
// pixel (x, y) is the window-relative point (x, y). NULL until the first
// capture. Read-only here: it changes only through the functions below.
extern const HBITMAP& WindowCapture;

// Bumped on every change of WindowCapture, so a decoded copy of its pixels
// can be kept while the serial is unchanged. The functions below are the only
// ones that change the capture, and each bumps it.
extern const unsigned& WindowCaptureSerial;

// CaptureWindowArea of the window into WindowCapture: the tick's capture,
// renewed in place while the window keeps its size, whichever reading asks
// for it, otherwise replaced (the old bitmap deleted). Returns whether the
// copy succeeded.
bool RenewWindowCapture(HWND window);

// WindowCapture becomes its kept section of width x height (the one it holds
// when it has that size), pixels left as they are, for a caller that fills
// the rows itself; the capture counts as changed. Empty rows, and no
// capture, when no section could be made.
DibRows KeepWindowCaptureSection(int width, int height);

// WindowCapture's rows while it is the section the capture keeps (what
// RenewWindowCapture makes); empty while it holds a bitmap handed in.
DibRows KeptWindowCaptureRows();

// DIB sections the capture has made in the run: one per window size when
// every reading renews the kept one.
unsigned WindowCaptureSectionsMade();

// Makes next (NULL allowed) the capture and hands back the bitmap it held,
// which is then the caller's; next belongs to the capture from now on.
HBITMAP ExchangeWindowCapture(HBITMAP next);

// As ExchangeWindowCapture, deleting the bitmap the capture held unless it
// is next itself: handing in the capture's own bitmap tells the readers that
// its pixels were renewed in place.
void ReplaceWindowCapture(HBITMAP next);

// For functions that draw into a bitmap or delete one they were handed: when
// it is the capture's own, the capture counts as renewed in place, or lets go
// of it before it is deleted, so it never names a deleted bitmap.
void BitmapDrawnInto(HBITMAP bitmap);
void DeleteHandedBitmap(HBITMAP bitmap);

// Solid 1-pixel pens, RGB(0,255,0) and RGB(255,0,0), made at start-up, kept
// for the whole run and deleted at exit.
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
