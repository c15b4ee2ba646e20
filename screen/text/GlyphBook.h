// The glyph table as the recogniser matches with it: checked once, then every
// template unpacked into rows of ink bits, so a glyph is scored against a
// template with a few word operations per row.
#pragma once

#include <cstdint>
#include <vector>

// Ink bits of a picture, rows top-down, bit x of word x / 64 of a row.
struct InkRows {
  int width = 0;
  int height = 0;
  int words = 0;  // per row
  int ink = 0;    // ink pixels in all
  std::vector<uint64_t> bits;

  void Reset(int w, int h);
  void Set(int x, int y) {
    bits[static_cast<size_t>(y) * words + x / 64] |= uint64_t{1} << (x % 64);
    ++ink;
  }
  bool At(int x, int y) const {
    return (bits[static_cast<size_t>(y) * words + x / 64] >> (x % 64)) & 1;
  }
  const uint64_t* Row(int y) const { return bits.data() + static_cast<size_t>(y) * words; }
};

struct GlyphTemplate {
  InkRows rows;
  char character = '.';
};

struct GlyphSet {
  int id = 0;
  int minimumScore = 0;
  std::vector<GlyphTemplate> templates;
};

// The table the recogniser reads with; sets is empty when it failed its check.
struct GlyphBook {
  bool valid = false;
  std::vector<GlyphSet> sets;
  const GlyphSet* Find(int id) const;
};

// Chooses the table; it is checked and unpacked again before the next read.
void SelectGlyphTable(const int* table, int size);
const GlyphBook& ActiveGlyphBook();

// Score of a glyph against a template, both aligned at their top-left corners:
// ink pixels at the same position over the larger ink count, percent,
// single precision, truncated; 0 when neither has ink.
int GlyphScore(const InkRows& glyph, const InkRows& templ, int* overlap = nullptr);

// The best template's character, or '.': scores at or above the set's
// minimum (100 and identical ink when exact), the earliest of equal bests.
char MatchInkRows(const InkRows& glyph, int setId, bool exact);
