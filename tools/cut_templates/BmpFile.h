// 24-bit BMP files from pixel pictures.
#pragma once

#include <string>

#include "PixelImage.h"

bool WriteBmpFile(const std::string& path, const PixelImage& picture);
// Copies the inclusive rectangle out of a picture; pixels outside it are black.
PixelImage CropPicture(const PixelImage& picture, int left, int top, int right, int bottom);
