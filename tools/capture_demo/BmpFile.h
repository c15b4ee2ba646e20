// Writes a picture as a standard 24-bit Windows BMP file.
#pragma once

#include <string>

#include "PixelImage.h"

bool WriteBmpFile(const PixelImage& image, const std::string& path);
