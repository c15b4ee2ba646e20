// Point arithmetic on plain integers, usable without the platform headers.
#pragma once

// x1 = x2 and y1 = y2. Callers mark unset points with (-1, -1) or (0, 0) and
// test for them with this.
bool PointsEqual(int x1, int y1, int x2, int y2);

// Euclidean distance between (x1, y1) and (x2, y2).
float PointDistance(int x1, int y1, int x2, int y2);

// left <= x <= right and top <= y <= bottom: the bounds are inclusive.
bool PointInRect(int left, int top, int right, int bottom, int x, int y);
