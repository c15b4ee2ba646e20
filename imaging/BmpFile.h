// Standard Windows BMP files, 24 bits per pixel, rows stored bottom-up.
#pragma once

#include <cstdint>

// Writes width x height pixels (blue, green, red) whose top row starts at
// topRow, each row rowBytes after the one above it. False when the picture is
// empty or the file cannot be written whole.
bool WriteBmp24(const char* path, const uint8_t* topRow, int width, int height, int rowBytes);
