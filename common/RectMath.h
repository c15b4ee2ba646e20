// Further point and rectangle arithmetic. Nothing in the program calls these;
// they complete the helper library. Rectangles are (left, top, right, bottom).
#pragma once

#include <windows.h>

POINT AddPoints(int x1, int y1, int x2, int y2);
POINT MakePoint(int x, int y);

// (left + (right - left) / 2, top + (bottom - top) / 2): unlike RectCenter
// without the + 1, so (0, 0, 1, 1) gives (0, 0).
POINT RectMidpoint(int left, int top, int right, int bottom);

int RectWidth(int left, int top, int right, int bottom);   // right - left + 1
int RectHeight(int left, int top, int right, int bottom);  // bottom - top + 1

RECT OffsetRectBy(RECT rect, int dx, int dy);
RECT InflateRectBy(int d, int left, int top, int right, int bottom);
void InflateRectInPlace(RECT& rect, int d);
RECT RectAroundPoint(int d, int x, int y);  // (x - d, y - d, x + d, y + d)

// x = left + rand() % (right - left), y = top + rand() % (bottom - top), both
// values drawn before either is used. A side of width or height 0 or less
// gives left (or top).
POINT RandomPointInRect(int left, int top, int right, int bottom);

// With set, both coordinates (all four fields) become v first; then whether
// every one equals v.
bool PointIsValue(POINT& point, int v, bool set);
bool RectIsValue(RECT& rect, int v, bool set);

bool RectsEqual(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                int bottom2);

// Distance between the RectCenter points of the two rectangles.
float RectCentreDistance(RECT a, RECT b);
