#include "SearchMemo.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace {

// An area larger than this is not kept: copying and comparing it would cost
// a good part of searching it.
const size_t MaxKeptAreaBytes = 512 * 1024;
// All kept areas together; past it everything is forgotten and kept anew.
const size_t MaxKeptBytes = 16 * 1024 * 1024;

struct KeptSearch {
  int width = 0;
  int height = 0;
  int pixelBytes = 0;
  std::vector<uint8_t> rows;  // the area's pixels, rows without slack
  bool found = false;
  POINT hit{};
};

using Key = std::tuple<int, int, int, LONG, LONG, LONG, LONG>;

struct Memo {
  std::map<Key, KeptSearch> kept;
  size_t bytes = 0;
};

Memo& TheMemo() {
  static Memo memo;
  return memo;
}

size_t RowBytes(const PixelView& area) { return static_cast<size_t>(area.width) * area.pixelBytes; }

bool SamePixels(const KeptSearch& kept, const PixelView& area) {
  if (kept.width != area.width || kept.height != area.height || kept.pixelBytes != area.pixelBytes) return false;
  const size_t rowBytes = RowBytes(area);
  for (int y = 0; y < area.height; ++y)
    if (std::memcmp(area.Row(y), kept.rows.data() + rowBytes * y, rowBytes) != 0) return false;
  return true;
}

void CopyPixels(const PixelView& area, KeptSearch& kept) {
  const size_t rowBytes = RowBytes(area);
  kept.width = area.width;
  kept.height = area.height;
  kept.pixelBytes = area.pixelBytes;
  kept.rows.resize(rowBytes * area.height);
  for (int y = 0; y < area.height; ++y) std::memcpy(kept.rows.data() + rowBytes * y, area.Row(y), rowBytes);
}

}  // namespace

bool RememberedSearch(const TemplateSearchKey& key, const PixelView& area, POINT* hit,
                      const std::function<bool(POINT*)>& search) {
  // Palette views compare colours in another way; they never come from the
  // capture, and are not kept.
  if (area.Empty() || area.indexed || RowBytes(area) * area.height > MaxKeptAreaBytes) return search(hit);
  Memo& memo = TheMemo();
  const Key k{key.templateId & 0xFFFF, key.tolerance, key.allowance, key.area.left, key.area.top,
              key.area.right, key.area.bottom};
  auto at = memo.kept.find(k);
  if (at != memo.kept.end() && SamePixels(at->second, area)) {
    if (at->second.found && hit) *hit = at->second.hit;
    return at->second.found;
  }
  POINT found{};
  const bool ok = search(&found);
  if (ok && hit) *hit = found;
  const size_t bytes = RowBytes(area) * area.height;
  if (at == memo.kept.end()) {
    if (memo.bytes + bytes > MaxKeptBytes) {
      memo.kept.clear();
      memo.bytes = 0;
    }
    at = memo.kept.emplace(k, KeptSearch{}).first;
  }
  memo.bytes -= at->second.rows.size();
  CopyPixels(area, at->second);
  memo.bytes += at->second.rows.size();
  at->second.found = ok;
  at->second.hit = found;
  return ok;
}

void ForgetRememberedSearches() {
  Memo& memo = TheMemo();
  memo.kept.clear();
  memo.bytes = 0;
}
