/*
 * Translates between template codes and characters, finds one set in a flat int table and checks a
 * whole table's structure. CheckGlyphTable walks the sections and has CheckTemplate consume one
 * template at a time, both moving the same position forward. FindGlyphSet compares plain values,
 * which is unambiguous in a checked table: no run, score or code there can equal a set id or the
 * end marker.
 */
#include "GlyphTable.h"

#include <set>

#include "GlyphBook.h"

char GlyphCodeToChar(int code) {
  if (code == GlyphCodeZero) return '0';
  // Code -3 gives '0' + 3, the character '3'; -65 falls through to the next line and gives 'A'.
  if (code >= -9 && code <= -1) return static_cast<char>('0' - code);
  if (code < -9 && code >= -255) return static_cast<char>(-code);
  return '.';
}

int GlyphCharToCode(char ch) {
  if (ch == '0') return GlyphCodeZero;
  if (ch >= '1' && ch <= '9') return -(ch - '0');
  return -static_cast<int>(static_cast<unsigned char>(ch));
}

bool FindGlyphSet(const int* table, int size, int setId, GlyphSetSpan* span) {
  if (!table || size <= 0) return false;
  for (int i = 0; i < size; ++i) {
    if (table[i] != setId) continue;
    if (i + 3 > size) return false;
    for (int j = i + 3; j < size; ++j)
      if (table[j] == GlyphSectionEnd) {
        if (span) *span = GlyphSetSpan{table + i + 3, table + j, table[i + 1]};
        return true;
      }
    return false;
  }
  return false;
}

namespace {

constexpr int kLongestRun = 255;

// One template from *at; moves *at past its code. False when it is malformed.
bool CheckTemplate(const int* table, int size, int* at) {
  int width = -1;
  int rows = 0;
  int i = *at;
  while (i < size) {
    if (table[i] < 0) {  // the code closes the template
      if (rows == 0 || GlyphCodeToChar(table[i]) == '.') return false;
      *at = i + 1;
      return true;
    }
    int runs = 0, rowWidth = 0;
    while (i < size && table[i] != 0) {
      if (table[i] < 1 || table[i] > kLongestRun) return false;
      rowWidth += table[i];
      ++runs;
      ++i;
    }
    // Fails a row cut off by the table's end and a 0 with no runs before it.
    if (i >= size || runs == 0 || runs % 2 == 0) return false;
    // Runs 4, 1, 1 and 2, 3, 1 both add up to 6, so they may share a template.
    if (width != -1 && rowWidth != width) return false;
    width = rowWidth;
    ++rows;
    ++i;  // past the row's 0
  }
  return false;
}

}  // namespace

bool CheckGlyphTable(const int* table, int size) {
  if (!table || size <= 0) return false;
  std::set<int> seen;
  int at = 0;
  while (at < size) {
    const int id = table[at];
    if (id != GlyphSetDigits && id != GlyphSetRanks && id != GlyphSetSuits) return false;
    if (!seen.insert(id).second) return false;
    // The smallest section is three header values and its end marker; a section without templates
    // passes.
    if (at + 3 >= size || table[at + 1] < 0 || table[at + 1] > 100 || table[at + 2] != 0)
      return false;
    at += 3;
    while (at < size && table[at] != GlyphSectionEnd)
      if (!CheckTemplate(table, size, &at)) return false;
    if (at >= size) return false;  // no end marker
    ++at;
  }
  // Other ids and repeats were refused above, so three entries mean all sets are present, in
  // whatever order.
  return seen.size() == 3;
}

void UseGlyphTable(const int* table, int size) {
  if (table)
    SelectGlyphTable(table, size);
  else
    SelectGlyphTable(GlyphTable, GlyphTableSize);
}
