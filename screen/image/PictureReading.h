// How the image library gets at the pixels of a bitmap it only reads. The
// buffers are the imaging layer's PixelImage; its slack bytes after the last
// row are what let the inner loops here read past the end of a row.
#pragma once

#include <windows.h>

#include "PixelImage.h"
#include "PixelView.h"

// True for a bitmap of 8 bits per pixel or fewer (a palette image).
bool IsPaletteBitmap(HBITMAP bitmap);

// The view decoded from a bitmap that is only read: the pixels of the tick's
// capture when the bitmap is WindowCapture, else decoded into scratch.
PixelView DecodeForReading(HBITMAP bitmap, PixelImage& scratch);

// As DecodeForReading, for readers that take 3- or 4-byte pixels: the tick's
// capture is read in place.
PixelView RowsForReading(HBITMAP bitmap, PixelImage& scratch);
