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

// Bytes of a step that fail their [low, high] band, one bit per byte, of
// the bytes in used.
inline unsigned FailingBytes(const uint8_t* at, __m128i low, __m128i high, unsigned used) {
  const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i inBand = _mm_cmpeq_epi8(_mm_min_epu8(_mm_max_epu8(p, low), high), p);
  return ~static_cast<unsigned>(_mm_movemask_epi8(inBand)) & used;
}

inline uint8_t Low(int value, int tolerance) { return static_cast<uint8_t>(std::max(0, value - tolerance)); }
inline uint8_t High(int value, int tolerance) { return static_cast<uint8_t>(std::min(255, value + tolerance)); }

}  // namespace

int FuzzyAllowance(int percent, int width, int height) {
  const float share = static_cast<float>(percent) / 100.0f;
  const float pixels = static_cast<float>(width * height);
  return static_cast<int>(share * pixels);
}

namespace {

// One 16-byte comparison of a template row against the picture: the
// template pixels it covers as a band per byte (bytes that are no pixel of
// the step, or a pixel another step already covers, take any value), and
// where it lies from a candidate's top-left pixel.
struct Step {
  __m128i low;
  __m128i high;
  ptrdiff_t offset;
};

// Failing template pixels of one step, from the failing bytes.
template <int PixelBytes>
inline int FailingPixels(unsigned failingBytes, const uint8_t* threeByteTable);

template <>
inline int FailingPixels<3>(unsigned failingBytes, const uint8_t* threeByteTable) {
  return threeByteTable[failingBytes];
}

template <>
inline int FailingPixels<4>(unsigned failingBytes, const uint8_t*) {
  // The unused fourth byte always passes, so a pixel's nibble has bits 0-2;
  // fold each onto its bit 0, then add the four bits up in bits 12-15.
  const unsigned folded = (failingBytes | (failingBytes >> 1) | (failingBytes >> 2)) & 0x1111u;
  return static_cast<int>(((folded * 0x1111u) >> 12) & 0xFu);
}

// The steps of the template against a picture of PixelBytes per pixel. With
// 3-byte pixels a step covers 5 pixels and its last byte belongs to the next
// pixel (the picture's slack covers reads past a row). With 4-byte pixels a
// step covers 4 pixels and never reads past the template's width: a row's
// last step starts 4 pixels before the row's end and skips the pixels it
// shares with the step before.
template <int PixelBytes>
std::vector<Step> MakeSteps(const PixelView& templ, int tolerance, ptrdiff_t pictureStride) {
  const int perStep = PixelBytes == 3 ? 5 : 4;
  const int w = templ.width, h = templ.height;
  const int steps = (w + perStep - 1) / perStep;
  std::vector<Step> out;
  out.reserve(static_cast<size_t>(steps) * h);
  for (int j = 0; j < h; ++j) {
    const uint8_t* row = templ.Row(j);
    for (int k = 0; k < steps; ++k) {
      int first = perStep * k;
      const int covered = first;  // pixels before this one are another step's
      if (PixelBytes == 4 && first + perStep > w) first = w - perStep;
      alignas(16) uint8_t low[16], high[16];
      for (int b = 0; b < 16; ++b) {
        const int p = first + b / PixelBytes, channel = b % PixelBytes;
        if (channel == 3 || (b == 15 && PixelBytes == 3) || p >= w || p < covered) {
          low[b] = 0;
          high[b] = 255;
        } else {
          const int v = row[templ.pixelBytes * p + channel];
          low[b] = Low(v, tolerance);
          high[b] = High(v, tolerance);
        }
      }
      Step step;
      step.low = _mm_load_si128(reinterpret_cast<const __m128i*>(low));
      step.high = _mm_load_si128(reinterpret_cast<const __m128i*>(high));
      step.offset = static_cast<ptrdiff_t>(j) * pictureStride + static_cast<ptrdiff_t>(first) * PixelBytes;
      out.push_back(step);
    }
  }
  return out;
}

// Sampled candidates below this many make ordering the steps not worth it.
const int64_t OrderingMinCandidates = 2048;
const int OrderingSamples = 128;

// Puts the steps that fail most often on candidates of this picture first, so
// a wrong place is given up after fewer steps. Whether a candidate passes
// does not depend on the order in which its pixels are compared (the misses
// only grow), so the result stays the same. The failure rate is counted on a
// spread of candidates of the picture itself.
template <int PixelBytes>
void OrderSteps(std::vector<Step>& steps, const PixelView& picture, int w, int h) {
  const int columns = picture.width - w + 1, rows = picture.height - h + 1;
  const int64_t candidates = static_cast<int64_t>(columns) * rows;
  if (candidates < OrderingMinCandidates || steps.size() < 2) return;
  const uint8_t* table = Fails().pixels.data();
  std::vector<int> failures(steps.size(), 0);
  const int64_t spacing = candidates / OrderingSamples;
  for (int n = 0; n < OrderingSamples; ++n) {
    const int64_t at = n * spacing + spacing / 2;
    const uint8_t* base = picture.At(static_cast<int>(at % columns), static_cast<int>(at / columns));
    for (size_t i = 0; i < steps.size(); ++i)
      failures[i] += FailingPixels<PixelBytes>(
          FailingBytes(base + steps[i].offset, steps[i].low, steps[i].high, 0xFFFFu), table);
  }
  std::vector<size_t> order(steps.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return failures[a] > failures[b]; });
  std::vector<Step> sorted;
  sorted.reserve(steps.size());
  for (size_t i : order) sorted.push_back(steps[i]);
  steps.swap(sorted);
}

// Whether the candidate whose top-left pixel is at base passes every step
// with at most allowance failing pixels.
template <int PixelBytes>
inline bool CandidatePasses(const uint8_t* base, const Step* first, const Step* last, int allowance,
                            const uint8_t* table) {
  const unsigned usedBytes = PixelBytes == 3 ? 0x7FFFu : 0xFFFFu;
  int misses = 0;
  for (const Step* step = first; step != last; ++step) {
    const unsigned failing = FailingBytes(base + step->offset, step->low, step->high, usedBytes);
    if (!failing) continue;
    misses += FailingPixels<PixelBytes>(failing, table);
    if (misses > allowance) return false;
  }
  return true;
}

// An exact search on 4-byte pixels first tests one template pixel of four
// neighbouring candidates in a single comparison: the pixel at the same
// place of each lies in four neighbouring picture pixels. A candidate whose
// pixel fails cannot pass with no failure allowed, so only the others are
// compared whole, in their order; the result stays that of comparing every
// candidate whole.
struct Probe {
  __m128i low;
  __m128i high;
  ptrdiff_t offset;  // of the pixel from a candidate's top-left pixel
};

// Candidates tested at once by a probe.
const int ProbeLanes = 4;
const int ProbeSamples = 64;

// The probe on the pixel of the first step that fails most often on a
// spread of the picture's candidates (the first step fails most often once
// the steps are ordered).
Probe MakeProbe(const PixelView& templ, const Step& firstStep, const PixelView& picture, int tolerance) {
  const int w = templ.width, h = templ.height;
  const int columns = picture.width - w + 1, rows = picture.height - h + 1;
  const int64_t candidates = static_cast<int64_t>(columns) * rows;
  const int samples = static_cast<int>(std::min<int64_t>(candidates, ProbeSamples));
  const int64_t spacing = candidates / samples;
  int failures[ProbeLanes] = {};
  for (int n = 0; n < samples; ++n) {
    const int64_t at = n * spacing + spacing / 2;
    const uint8_t* base = picture.At(static_cast<int>(at % columns), static_cast<int>(at / columns));
    const unsigned failing = FailingBytes(base + firstStep.offset, firstStep.low, firstStep.high, 0xFFFFu);
    for (int lane = 0; lane < ProbeLanes; ++lane)
      if ((failing >> (4 * lane)) & 0xFu) ++failures[lane];
  }
  // Bytes a step does not test (shared with the step before, in a row's
  // last step) pass whatever they hold, so such a pixel never fails here.
  const int stepPixel = static_cast<int>(std::max_element(failures, failures + ProbeLanes) - failures);
  const ptrdiff_t offset = firstStep.offset + static_cast<ptrdiff_t>(stepPixel) * 4;
  const int y = static_cast<int>(offset / picture.stride);
  const int x = static_cast<int>((offset % picture.stride) / 4);
  const uint8_t* q = templ.At(x, y);
  alignas(16) uint8_t low[16], high[16];
  for (int b = 0; b < 16; ++b) {
    const int channel = b % 4;
    low[b] = channel == 3 ? 0 : Low(q[channel], tolerance);
    high[b] = channel == 3 ? 255 : High(q[channel], tolerance);
  }
  Probe probe;
  probe.low = _mm_load_si128(reinterpret_cast<const __m128i*>(low));
  probe.high = _mm_load_si128(reinterpret_cast<const __m128i*>(high));
  probe.offset = offset;
  return probe;
}

// Of the four candidates whose probe pixels start at at, those whose pixel
// passes, one bit per candidate.
inline unsigned PassingLanes(const uint8_t* at, const Probe& probe) {
  const unsigned failing = FailingBytes(at, probe.low, probe.high, 0xFFFFu);
  unsigned passing = 0;
  for (int lane = 0; lane < ProbeLanes; ++lane)
    if (!((failing >> (4 * lane)) & 0xFu)) passing |= 1u << lane;
  return passing;
}

template <int PixelBytes>
bool ScanCandidates(const PixelView& picture, const PixelView& templ, int tolerance, int allowance,
                    POINT* hit) {
  const int w = templ.width, h = templ.height;
  std::vector<Step> steps = MakeSteps<PixelBytes>(templ, tolerance, picture.stride);
  OrderSteps<PixelBytes>(steps, picture, w, h);
  const uint8_t* table = Fails().pixels.data();
  const Step* first = steps.data();
  const Step* last = first + steps.size();
  const int columns = picture.width - w + 1;
  const bool probed = PixelBytes == 4 && allowance == 0;
  const Probe probe = probed ? MakeProbe(templ, steps.front(), picture, tolerance) : Probe{};
  for (int t = 0; t + h <= picture.height; ++t) {
    const uint8_t* rowStart = picture.Row(t);
    int x = 0;
    if (probed) {
      // Every pixel a group reads lies under one of its candidates, so
      // inside the picture.
      for (; x + ProbeLanes <= columns; x += ProbeLanes) {
        const uint8_t* base = rowStart + static_cast<ptrdiff_t>(x) * PixelBytes;
        for (unsigned lanes = PassingLanes(base + probe.offset, probe); lanes; lanes &= lanes - 1) {
          const int lane = __builtin_ctz(lanes);
          if (CandidatePasses<PixelBytes>(base + lane * PixelBytes, first, last, allowance, table)) {
            if (hit) *hit = POINT{x + lane + w / 2, t + h / 2};
            return true;
          }
        }
      }
    }
    for (; x < columns; ++x) {
      const uint8_t* base = rowStart + static_cast<ptrdiff_t>(x) * PixelBytes;
      if (CandidatePasses<PixelBytes>(base, first, last, allowance, table)) {
        if (hit) *hit = POINT{x + w / 2, t + h / 2};
        return true;
      }
    }
  }
  return false;
}

// Templates narrower than a 4-byte step, pixel by pixel.
bool ScanPixelByPixel(const PixelView& picture, const PixelView& templ, int tolerance,
                      int allowance, POINT* hit) {
  const int w = templ.width, h = templ.height;
  for (int t = 0; t + h <= picture.height; ++t)
    for (int x = 0; x + w <= picture.width; ++x) {
      int misses = 0;
      for (int j = 0; j < h && misses <= allowance; ++j)
        for (int i = 0; i < w && misses <= allowance; ++i) {
          const uint8_t* p = picture.At(x + i, t + j);
          const uint8_t* q = templ.At(i, j);
          if (PixelIsColour(p, RGB(q[2], q[1], q[0]), tolerance)) continue;
          ++misses;
        }
      if (misses <= allowance) {
        if (hit) *hit = POINT{x + w / 2, t + h / 2};
        return true;
      }
    }
  return false;
}

}  // namespace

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
  if (picture.pixelBytes == 3) return ScanCandidates<3>(picture, templ, tolerance, allowance, hit);
  if (w < 4) return ScanPixelByPixel(picture, templ, tolerance, allowance, hit);
  return ScanCandidates<4>(picture, templ, tolerance, allowance, hit);
}

int CountColour(const PixelView& picture, COLORREF colour, int tolerance) {
  if (picture.Empty() || tolerance < 0) return 0;
  tolerance = std::min(tolerance, 255);
  const int channel[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
  const int bytes = picture.pixelBytes;
  alignas(16) uint8_t low[16], high[16];
  for (int b = 0; b < 16; ++b) {
    const bool unused = bytes == 3 ? b == 15 : b % 4 == 3;
    low[b] = unused ? 0 : Low(channel[b % bytes], tolerance);
    high[b] = unused ? 255 : High(channel[b % bytes], tolerance);
  }
  const __m128i lowBand = _mm_load_si128(reinterpret_cast<const __m128i*>(low));
  const __m128i highBand = _mm_load_si128(reinterpret_cast<const __m128i*>(high));
  const uint8_t* fails = Fails().pixels.data();
  int64_t count = 0;
  if (bytes == 3) {
    const int wholeSteps = picture.width / 5;
    const int rest = picture.width % 5;
    const unsigned restMask = (1u << (3 * rest)) - 1;
    for (int y = 0; y < picture.height; ++y) {
      const uint8_t* at = picture.Row(y);
      int failing = 0;
      for (int k = 0; k < wholeSteps; ++k, at += 15)
        failing += fails[FailingBytes(at, lowBand, highBand, 0x7FFFu)];
      if (rest) failing += fails[FailingBytes(at, lowBand, highBand, restMask)];
      count += picture.width - failing;
    }
    return static_cast<int>(count);
  }
  // 4-byte rows carry no slack: the pixels after the last whole step are
  // tested one by one.
  const int wholeSteps = picture.width / 4;
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* at = picture.Row(y);
    int failing = 0;
    for (int k = 0; k < wholeSteps; ++k, at += 16)
      failing += FailingPixels<4>(FailingBytes(at, lowBand, highBand, 0xFFFFu), fails);
    for (int x = 4 * wholeSteps; x < picture.width; ++x, at += 4)
      if (!PixelIsColour(at, colour, tolerance)) ++failing;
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
  // 4-byte rows are fingerprinted as the 3-byte rows they hold.
  std::vector<uint8_t> packed(picture.pixelBytes == 3 ? 0 : static_cast<size_t>(bytes));
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* at = picture.Row(y);
    if (!packed.empty()) {
      CopyRowAs24Bit(picture, y, packed.data());
      at = packed.data();
    }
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
