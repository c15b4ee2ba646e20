/*
 * Copies a rectangle between pixel buffers row by row, comparing before writing. For a target row
 * that meets the source, the part left of it, the part on it and the part right of it go to
 * Blacken, Assign and Blacken, and their answers are merged into one changed flag.
 */
#include "RowCrop.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Writes n bytes of from over to when they differ; says whether they did.
bool Assign(uint8_t* to, const uint8_t* from, size_t n) {
  if (n == 0 || std::memcmp(to, from, n) == 0) return false;
  std::memcpy(to, from, n);
  return true;
}

bool Blacken(uint8_t* to, size_t n) {
  if (std::all_of(to, to + n, [](uint8_t b) { return b == 0; })) return false;
  std::memset(to, 0, n);
  return true;
}

}  // namespace

bool CropRows(const DibRows& source, int left, int top, const DibRows& target) {
  if (source.Empty() || target.Empty() || source.pixelBytes != target.pixelBytes || source.pixelBytes <= 0)
    return false;
  const size_t pixel = static_cast<size_t>(target.pixelBytes);
  // The columns of target that lie on source, in target's coordinates;
  // wide arithmetic, so no rectangle can overflow.
  const int64_t firstX = std::max<int64_t>(0, -static_cast<int64_t>(left));
  // Target width 10, source width 8: left = -3 gives columns 3 to 10, left = 5 gives 0 to 3, the
  // end excluded.
  const int64_t endX = std::min<int64_t>(target.width, static_cast<int64_t>(source.width) - left);
  const bool columnsOn = firstX < endX;
  bool changed = false;
  for (int y = 0; y < target.height; ++y) {
    uint8_t* row = target.bits + static_cast<size_t>(y) * static_cast<size_t>(target.stride);
    const int64_t sourceY = static_cast<int64_t>(top) + y;
    if (!columnsOn || sourceY < 0 || sourceY >= source.height) {
      // The write stands before || changed; the other way round, the first changed row would stop
      // later rows from being written.
      changed = Blacken(row, pixel * static_cast<size_t>(target.width)) || changed;
      continue;
    }
    const uint8_t* from = source.bits + static_cast<size_t>(sourceY) * static_cast<size_t>(source.stride) +
                          static_cast<size_t>(firstX + left) * pixel;
    changed = Blacken(row, pixel * static_cast<size_t>(firstX)) || changed;
    changed = Assign(row + pixel * static_cast<size_t>(firstX), from, pixel * static_cast<size_t>(endX - firstX)) ||
              changed;
    changed = Blacken(row + pixel * static_cast<size_t>(endX), pixel * static_cast<size_t>(target.width - endX)) ||
              changed;
  }
  return changed;
}
