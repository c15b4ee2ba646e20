// Reading back a BMP file the tools wrote (a shot of a window, a template, a
// glyph dump) as 24-bit pixels.
#pragma once

#include <string>

#include "PixelImage.h"

// Empty when the file is missing or is no bitmap Windows can load.
PixelImage LoadBmpPicture(const std::string& path);
