// The built-in glyph table: the pixel shapes of the game's digits, card ranks
// and card suits, as the recogniser cuts them out of a capture.
//
// Format (a flat array of int, written by the glyph harvest tool into
// GlyphTableData.cpp; easy to generate by hand or by program):
//
//   table    := section(20010) section(2004) section(2005)
//   section  := <set id> <minimum score 0..100> 0 template* 2000
//   template := row+ <code>
//   row      := <background run> (<ink run> <background run>)* 0
//   code     := -9999 for '0', -1..-9 for '1'..'9', otherwise -(character code)
//               ('A' -65, 'T' -84, 'J' -74, 'Q' -81, 'K' -75,
//                'C' -67, 'D' -68, 'H' -72, 'S' -83)
//
// A row lists run lengths in pixels (each 1..255) from the left, starting and
// ending with a background run, so a row has an odd number of runs and a row
// without ink is one run as wide as the template. All rows of a template are
// equally wide. The first and last row hold ink, and exactly one empty column
// lies left of the leftmost ink and right of the rightmost ink. Several
// templates may stand for one character; on equal scores the earlier wins.
// The rank ten is read through the zero of "10": its templates carry 'T'.
//
// Example, a '1' six pixels wide and three rows high:
//     ....X.      4, 1, 1, 0,
//     ..XXX.      2, 3, 1, 0,
//     ....X.      4, 1, 1, 0, -1,
//
// The recogniser checks the table once before its first read (every set
// present once, every template closed by its code, runs in range, rows of one
// template equally wide, every section ending at 2000). A table that fails the
// check is not used: every glyph then reads as '.'.
#pragma once

extern const int GlyphTable[];
extern const int GlyphTableSize;

constexpr int GlyphSetDigits = 20010;
constexpr int GlyphSetRanks = 2004;
constexpr int GlyphSetSuits = 2005;
constexpr int GlyphSectionEnd = 2000;
constexpr int GlyphCodeZero = -9999;

// The character a template code names; '.' for a value that is no code.
char GlyphCodeToChar(int code);
// The code of a character ('0' -9999, '1'..'9' -1..-9, others -code).
int GlyphCharToCode(char ch);

// One set of a table: its templates run from first to end (exclusive).
struct GlyphSetSpan {
  const int* first = nullptr;
  const int* end = nullptr;
  int minimumScore = 0;
};

// Scans the table for the set id; false when the id is not there or the set
// has no end marker.
bool FindGlyphSet(const int* table, int size, int setId, GlyphSetSpan* span);

// The start-up check described above; true for a well-formed table.
bool CheckGlyphTable(const int* table, int size);

// The table the recogniser reads with: the built-in one unless a tool or a
// test has chosen another (NULL goes back to the built-in one). The array
// must outlive its use.
void UseGlyphTable(const int* table, int size);
