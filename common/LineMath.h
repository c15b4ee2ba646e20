// Line arithmetic in float. Nothing in the program calls these; they complete
// the helper library. Results that are truncated to int and are not finite
// (a vertical or degenerate line where there is no guard) give INT_MIN.
#pragma once

#include <windows.h>

// (x1 + trunc((x2 - x1) * t), y1 + trunc((y2 - y1) * t)).
POINT InterpolatePoint(int x1, int y1, int x2, int y2, float t);

// The point d pixels beyond (x2, y2) on the line from (x1, y1).
POINT ExtendLine(int x1, int y1, int x2, int y2, int d);

// (y2 - y1) / (x2 - x1), or 1.0 for a vertical line.
float LineSlope(int x1, int y1, int x2, int y2);

// y of the line at x (no guard for a vertical line).
float LineYAtX(int x1, int y1, int x2, int y2, int x);

// Angle of the line in degrees: 90 for a vertical line, else atan(slope).
float LineAngle(int x1, int y1, int x2, int y2);

// a - LineAngle(x1, y1, x2, y2).
float AngleDifference(int x1, int y1, int x2, int y2, float a);

// Distance of (px, py) from the line through (x1, y1) and (x2, y2).
float PointLineDistance(int x1, int y1, int x2, int y2, int px, int py);

// Crossing of the line through points 1 and 2 with the line through points 3
// and 4 (no guard for vertical or parallel lines).
POINT LineIntersection(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

// (x, y) turned by angle degrees around (cx, cy).
POINT RotatePoint(float cx, float cy, float angle, int x, int y);
