// Finding the hint markers in a picture of the hint display: each marker is
// a red ring around a yellow dot, drawn with its top-left corner at (x - 12,
// y - 12) of its marker point (x, y), so the dot's centre lies at (x - 1,
// y - 1).
#pragma once

#include <windows.h>

#include <vector>

#include "PixelImage.h"

// The marker points found, in the picture's coordinates, left to right.
std::vector<POINT> FindHintMarkers(const PixelImage& picture);
