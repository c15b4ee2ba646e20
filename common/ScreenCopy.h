// The screen copy every locating call starts with, made cheap: the window's
// rectangle goes straight into a DIB section that is kept while the window
// keeps its size, so a tick makes no bitmap, clears nothing and converts
// nothing. The rows are 32 bits per pixel (blue, green, red, unused byte),
// top-down: under Wine on a 24-bit X display that is the server's own pixel
// layout, and a copy into 24-bit rows costs about 60 % more (measured by
// tools/bench_screen).
#pragma once

#include <windows.h>

#include <cstdint>

// Bits per pixel of the kept captures.
constexpr int CapturePixelBits = 32;
// Larger sides than this are no window's: no capture is made of them.
constexpr int kLargestCaptureSide = 1 << 15;

// Width and height of the inclusive rectangle (left, top, right, bottom);
// false when it is empty, inverted or has a side longer than
// kLargestCaptureSide.
bool CaptureSize(int left, int top, int right, int bottom, int* width, int* height);

// Where the pixels of a top-down DIB section lie while it is alive and
// unchanged in size. GDI may still be drawing into a section: pixels drawn
// through GDI need a GdiFlush before they are read.
struct DibRows {
  uint8_t* bits = nullptr;  // top-left pixel
  int width = 0;
  int height = 0;
  int stride = 0;      // bytes from one row to the next
  int pixelBytes = 0;  // 3 or 4
  bool Empty() const { return !bits || width <= 0 || height <= 0; }
};

// Where the pixels of a section made by MakeTopDownDib lie; all zero for a
// bitmap that is no 24- or 32-bit DIB section. GDI's description does not
// say which way the rows run: only for sections known to be made there.
DibRows TopDownDibRows(HBITMAP bitmap);

// A new top-down DIB section of 24 or 32 bits per pixel, black; NULL when
// the size is not positive or GDI refuses.
HBITMAP MakeTopDownDib(int width, int height, int bitsPerPixel);

// Copies the screen's inclusive rectangle into the top-left corner of a DIB
// section at least that large. Only the part on the screen is read; when the
// rectangle leaves the screen the target is first made black, so the result
// is what a copy onto a black bitmap gives. Returns whether the copy
// succeeded (a rectangle wholly off the screen copies nothing and succeeds).
bool CopyScreenInto(HBITMAP target, int left, int top, int right, int bottom);
