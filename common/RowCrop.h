// Cropping one pixel buffer out of another by row copies, for crops taken
// again and again into the same buffer: only rows that differ are written,
// and the caller learns whether anything changed.
#pragma once

#include "ScreenCopy.h"

// Fills target (its whole width x height) with source's rectangle whose
// top-left is (left, top); pixels of the rectangle that lie outside source
// become black (every byte 0). Both must have the same pixel size. Returns
// whether any byte of target changed; false too when nothing could be
// copied (an empty buffer or differing pixel sizes), target then untouched.
bool CropRows(const DibRows& source, int left, int top, const DibRows& target);
