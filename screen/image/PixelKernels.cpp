#include "PixelKernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <vector>

#include "Crc32.h"

namespace {

// Five pixels (15 bytes) are tested per step; the 16th byte of a step always
// passes. For the 15-bit mask of failing bytes, the number of pixels with at
// least one failing byte.
struct FailTable {
  std::array<uint8_t, 1 << 15> pixels{};
  FailTable() {
    for (int mask = 0; mask < (1 << 15); ++mask) {
      int count = 0;
      for (int p = 0; p < 5; ++p) count += (mask >> (3 * p)) & 7 ? 1 : 0;
      pixels[mask] = static_cast<uint8_t>(count);
    }
  }
};

const FailTable& Fails() {
  static const FailTable table;
  return table;
}

// Bytes of a step that fail their [low, high] band, as 15 bits.
inline unsigned FailingBytes(const uint8_t* at, __m128i low, __m128i high) {
  const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i inBand = _mm_cmpeq_epi8(_mm_min_epu8(_mm_max_epu8(p, low), high), p);
  return ~static_cast<unsigned>(_mm_movemask_epi8(inBand)) & 0x7FFFu;
}

struct Band {
  __m128i low;
  __m128i high;
};

inline uint8_t Low(int value, int tolerance) { return static_cast<uint8_t>(std::max(0, value - tolerance)); }
inline uint8_t High(int value, int tolerance) { return static_cast<uint8_t>(std::min(255, value + tolerance)); }

}  // namespace

int FuzzyAllowance(int percent, int width, int height) {
  const float share = static_cast<float>(percent) / 100.0f;
  const float pixels = static_cast<float>(width * height);
  return static_cast<int>(share * pixels);
}

bool SearchTemplate(const PixelView& picture, const PixelView& templ, int tolerance, int allowance,
                    POINT* hit) {
  if (picture.Empty() || templ.Empty()) return false;
  const int w = templ.width, h = templ.height;
  if (w > picture.width || h > picture.height) return false;
  if (picture.indexed || templ.indexed) tolerance = allowance = 0;
  if (allowance < 0) return false;
  const int64_t pixelCount = static_cast<int64_t>(w) * h;
  if (tolerance < 0 || pixelCount <= allowance) {
    // Either no pixel can pass or every candidate passes whatever its pixels.
    if (pixelCount > allowance) return false;
    if (hit) *hit = POINT{w / 2, h / 2};
    return true;
  }
  tolerance = std::min(tolerance, 255);

  const int steps = (w + 4) / 5;
  std::vector<Band> bands(static_cast<size_t>(steps) * h);
  for (int j = 0; j < h; ++j) {
    const uint8_t* row = templ.Row(j);
    for (int k = 0; k < steps; ++k) {
      alignas(16) uint8_t low[16], high[16];
      for (int b = 0; b < 16; ++b) {
        const int p = 5 * k + b / 3;
        if (b == 15 || p >= w) {
          low[b] = 0;
          high[b] = 255;
        } else {
          const int v = row[3 * p + b % 3];
          low[b] = Low(v, tolerance);
          high[b] = High(v, tolerance);
        }
      }
      Band& band = bands[static_cast<size_t>(j) * steps + k];
      band.low = _mm_load_si128(reinterpret_cast<const __m128i*>(low));
      band.high = _mm_load_si128(reinterpret_cast<const __m128i*>(high));
    }
  }

  const uint8_t* fails = Fails().pixels.data();
  const Band* firstBand = bands.data();
  for (int t = 0; t + h <= picture.height; ++t) {
    for (int x = 0; x + w <= picture.width; ++x) {
      int misses = 0;
      bool passes = true;
      const Band* band = firstBand;
      for (int j = 0; j < h && passes; ++j) {
        const uint8_t* at = picture.At(x, t + j);
        for (int k = 0; k < steps; ++k, ++band, at += 15) {
          const unsigned failing = FailingBytes(at, band->low, band->high);
          if (!failing) continue;
          misses += fails[failing];
          if (misses > allowance) {
            passes = false;
            break;
          }
        }
      }
      if (passes) {
        if (hit) *hit = POINT{x + w / 2, t + h / 2};
        return true;
      }
    }
  }
  return false;
}

int CountColour(const PixelView& picture, COLORREF colour, int tolerance) {
  if (picture.Empty() || tolerance < 0) return 0;
  tolerance = std::min(tolerance, 255);
  const int channel[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
  alignas(16) uint8_t low[16], high[16];
  for (int b = 0; b < 16; ++b) {
    low[b] = b == 15 ? 0 : Low(channel[b % 3], tolerance);
    high[b] = b == 15 ? 255 : High(channel[b % 3], tolerance);
  }
  const __m128i lowBand = _mm_load_si128(reinterpret_cast<const __m128i*>(low));
  const __m128i highBand = _mm_load_si128(reinterpret_cast<const __m128i*>(high));
  const uint8_t* fails = Fails().pixels.data();
  const int wholeSteps = picture.width / 5;
  const int rest = picture.width % 5;
  const unsigned restMask = (1u << (3 * rest)) - 1;
  int64_t count = 0;
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* at = picture.Row(y);
    int failing = 0;
    for (int k = 0; k < wholeSteps; ++k, at += 15) failing += fails[FailingBytes(at, lowBand, highBand)];
    if (rest) failing += fails[FailingBytes(at, lowBand, highBand) & restMask];
    count += picture.width - failing;
  }
  return static_cast<int>(count);
}

namespace {

// The fingerprint's step complements the running value after every byte. The
// plain step s(c, b) = (c >> 8) ^ T[(c ^ b) & 0xFF] is linear in c and b, so
// eight complemented steps equal eight plain ones (done eight bytes at a time
// with derived tables) followed by one constant: the complemented steps run
// from 0 over eight zero bytes.
struct CrcSlices {
  uint32_t table[8][256];
  uint32_t afterEight;
  CrcSlices() {
    const uint32_t* base = CCrc32Static::Table;
    for (int i = 0; i < 256; ++i) table[0][i] = base[i];
    for (int k = 1; k < 8; ++k)
      for (int i = 0; i < 256; ++i)
        table[k][i] = (table[k - 1][i] >> 8) ^ base[table[k - 1][i] & 0xFF];
    uint32_t c = 0;
    for (int i = 0; i < 8; ++i) c = ~((c >> 8) ^ base[c & 0xFF]);
    afterEight = c;
  }
};

const CrcSlices& Slices() {
  static const CrcSlices slices;
  return slices;
}

inline uint32_t Load32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

}  // namespace

uint32_t CrcOfPixels(const PixelView& picture, uint32_t crc) {
  if (picture.Empty()) return crc;
  const CrcSlices& s = Slices();
  const uint32_t* base = CCrc32Static::Table;
  const int bytes = 3 * picture.width;
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* at = picture.Row(y);
    int i = 0;
    for (; i + 8 <= bytes; i += 8, at += 8) {
      const uint32_t low = crc ^ Load32(at), high = Load32(at + 4);
      crc = s.table[7][low & 0xFF] ^ s.table[6][(low >> 8) & 0xFF] ^
            s.table[5][(low >> 16) & 0xFF] ^ s.table[4][low >> 24] ^ s.table[3][high & 0xFF] ^
            s.table[2][(high >> 8) & 0xFF] ^ s.table[1][(high >> 16) & 0xFF] ^
            s.table[0][high >> 24];
      crc ^= s.afterEight;
    }
    for (; i < bytes; ++i, ++at) crc = ~((crc >> 8) ^ base[(crc ^ *at) & 0xFF]);
  }
  return crc;
}

void ColourEdgeInBox(const PixelView& picture, COLORREF colour, int tolerance, POINT* hit,
                     int left, int top, int right, int bottom, int axis, int end) {
  *hit = POINT{-1, -1};
  if (picture.Empty()) return;
  if (picture.indexed) tolerance = 0;
  auto is = [&](int x, int y) { return PixelIsColour(picture.At(x, y), colour, tolerance); };
  if (axis == 0 && (end == 0 || end == 1)) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        if (!is(x, y)) continue;
        if (hit->x == -1 || (end == 0 ? x < hit->x : x > hit->x)) *hit = POINT{x, y};
      }
  } else if (axis == 1 && end == 0) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (is(x, y)) {
          *hit = POINT{x, y};
          return;
        }
  } else if (axis == 1 && end == 1) {
    for (int y = bottom - 1; y >= top; --y)
      for (int x = left; x < right; ++x)
        if (is(x, y)) {
          *hit = POINT{x, y};
          return;
        }
  }
}

void DrawOutline(PixelImage& picture, int left, int top, int right, int bottom,
                 COLORREF colour) {
  if (picture.IsEmpty() || (left == right && top == bottom)) return;
  auto set = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) return;
    uint8_t* p = picture.Row(y) + 3 * x;
    p[0] = GetBValue(colour);
    p[1] = GetGValue(colour);
    p[2] = GetRValue(colour);
  };
  const int x0 = std::max(std::min(left, right), -1), x1 = std::min(std::max(left, right), picture.Width());
  const int y0 = std::max(std::min(top, bottom), -1), y1 = std::min(std::max(top, bottom), picture.Height());
  for (int x = x0; x <= x1; ++x) {
    set(x, top);
    set(x, bottom);
  }
  for (int y = y0; y <= y1; ++y) {
    set(left, y);
    set(right, y);
  }
}
