// The display's drawing as it was made before its pictures were prepared
// and kept: on every draw a new mask of the whole picture and three
// half-tone stretches straight into a copy of the destination. The tests
// hold the new drawing against it.
#pragma once

#include <windows.h>

// The picture stretched into width x height at (x, y) of dc, pure white
// transparent.
void ReferenceStretchDrawTrans(HBITMAP picture, HDC dc, int x, int y, int width, int height);
