/*
 * Turns a table of run-length coded glyph pictures into rows of ink bits and scores captured
 * glyphs against them. SelectGlyphTable only records the table; the next ActiveGlyphBook call
 * checks and unpacks it, and later calls reuse that book until another selection. MatchInkRows
 * walks one set of the book and keeps the template that GlyphScore rates best.
 */
#include "GlyphBook.h"

#include <algorithm>

#include "GlyphTable.h"

void InkRows::Reset(int w, int h) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  // Rounds up to whole 64-bit words: width 64 takes 1, width 65 takes 2.
  words = (width + 63) / 64;
  ink = 0;
  bits.assign(static_cast<size_t>(words) * height, 0);
}

const GlyphSet* GlyphBook::Find(int id) const {
  for (const GlyphSet& set : sets)
    if (set.id == id) return &set;
  return nullptr;
}

namespace {

struct ActiveTable {
  const int* table = GlyphTable;
  int size = GlyphTableSize;
  bool built = false;
  GlyphBook book;
};

ActiveTable& Active() {
  static ActiveTable active;
  return active;
}

// Unpacks one set of a checked table.
GlyphSet UnpackSet(int id, const GlyphSetSpan& span) {
  GlyphSet set;
  set.id = id;
  set.minimumScore = span.minimumScore;
  const int* at = span.first;
  while (at < span.end) {
    // Measure the template, then fill its bits.
    const int* start = at;
    int rows = 0, width = 0;
    // A row is a list of run lengths, blank first and then ink and blank in turn, ended by 0; a
    // negative code ends the template. So 1,2,1,0 is a row 4 wide with ink at x 1 and 2.
    while (*at >= 0) {
      int rowWidth = 0;
      while (*at != 0) rowWidth += *at++;
      width = rowWidth;
      ++rows;
      ++at;
    }
    GlyphTemplate templ;
    templ.character = GlyphCodeToChar(*at);
    templ.rows.Reset(width, rows);
    const int* p = start;
    for (int y = 0; y < rows; ++y, ++p) {
      int x = 0;
      bool ink = false;
      for (; *p != 0; ++p, ink = !ink) {
        if (ink)
          for (int i = 0; i < *p; ++i) templ.rows.Set(x + i, y);
        x += *p;
      }
    }
    set.templates.push_back(std::move(templ));
    at = p + 1;  // past the code
  }
  return set;
}

GlyphBook BuildBook(const int* table, int size) {
  GlyphBook book;
  if (!CheckGlyphTable(table, size)) return book;
  for (int id : {GlyphSetDigits, GlyphSetRanks, GlyphSetSuits}) {
    GlyphSetSpan span;
    // A missing set discards those already unpacked, so sets is either complete or empty.
    if (!FindGlyphSet(table, size, id, &span)) return GlyphBook();
    book.sets.push_back(UnpackSet(id, span));
  }
  book.valid = true;
  return book;
}

// Adds neighbouring bits into 2-, 4- and then 8-bit counts; the multiply sums the eight bytes into
// the top one. 0xFF goes through 0xAA and 0x44 to 0x08.
inline int PopCount(uint64_t v) {
  v = v - ((v >> 1) & 0x5555555555555555ull);
  v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((v * 0x0101010101010101ull) >> 56);
}

inline int ScoreOf(int overlap, int glyphInk, int templInk) {
  const int larger = std::max(glyphInk, templInk);
  if (larger == 0) return 0;
  const float share = static_cast<float>(overlap) / static_cast<float>(larger);
  return static_cast<int>(share * 100.0f);
}

}  // namespace

void SelectGlyphTable(const int* table, int size) {
  ActiveTable& active = Active();
  active.table = table;
  active.size = size;
  active.built = false;
}

const GlyphBook& ActiveGlyphBook() {
  ActiveTable& active = Active();
  if (!active.built) {
    active.book = BuildBook(active.table, active.size);
    // Set after a failed check too, so a bad table is not checked again on each read.
    active.built = true;
  }
  return active.book;
}

int GlyphScore(const InkRows& glyph, const InkRows& templ, int* overlapOut) {
  const int rows = std::min(glyph.height, templ.height);
  const int words = std::min(glyph.words, templ.words);
  int overlap = 0;
  for (int y = 0; y < rows; ++y) {
    const uint64_t* g = glyph.Row(y);
    const uint64_t* t = templ.Row(y);
    for (int k = 0; k < words; ++k) overlap += PopCount(g[k] & t[k]);
  }
  if (overlapOut) *overlapOut = overlap;
  return ScoreOf(overlap, glyph.ink, templ.ink);
}

char MatchInkRows(const InkRows& glyph, int setId, bool exact) {
  const GlyphBook& book = ActiveGlyphBook();
  const GlyphSet* set = book.valid ? book.Find(setId) : nullptr;
  if (!set) return '.';
  const int minimum = exact ? 100 : set->minimumScore;
  int best = 0;
  char result = '.';
  for (const GlyphTemplate& templ : set->templates) {
    // The score can be no higher than with every smaller ink count overlapping.
    const int bound = ScoreOf(std::min(glyph.ink, templ.rows.ink), glyph.ink, templ.rows.ink);
    // Saves the bit counting when the template can't win: 30 ink against 40 caps the score at 75,
    // below a minimum of 80. As best starts at 0, a glyph without ink stays '.'.
    if (bound < minimum || bound <= best) continue;
    int overlap = 0;
    const int score = GlyphScore(glyph, templ.rows, &overlap);
    if (score < minimum || score <= best) continue;
    if (exact && (overlap != glyph.ink || overlap != templ.rows.ink)) continue;
    best = score;
    result = templ.character;
  }
  return result;
}
