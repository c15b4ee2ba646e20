// Glyph recogniser: reads a short line of text (a card's rank or suit, the
// digits of a number) from an inclusive window-relative rectangle. The
// rectangle is reduced to ink and background, cut into glyphs at columns
// without ink and each glyph is named by the best template of one set of the
// glyph table (GlyphTable.h); '.' stands for a glyph that nothing matches.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "CString.h"

// How ReadText reads: the fields are its arguments of the same names.
struct TextReadOptions {
  int tolerance = 0;
  int gap = 1;
  bool trim = true;
  bool swap = false;
  bool border = false;
  bool dump = false;
};

class TextRecog {
 public:
  TextRecog() = default;
  virtual ~TextRecog() = default;

  // Chooses the source (the game window: reads cut from the tick's capture;
  // the desktop window: live reads) and the glyph set (20010 digits, 2004
  // ranks, 2005 suits). The anchor is only kept.
  void Setup(HWND window, int anchorX, int anchorY, int glyphSetId);

  // Reads the rectangle. colourA is the colour the reduction keeps (within
  // tolerance, per channel, inclusive); every other pixel becomes colourB.
  // Ink is colourA, or colourB with swap. gap: where the search for the next
  // glyph resumes after a glyph ending at column e (e - 1 + gap; a negative gap
  // counts as 0). trim cuts each glyph to its inked rows; border blanks the
  // rectangle's outermost ring first, so a character touching the edge is
  // still read. dump: only exact matches count, and every glyph without one
  // is saved (see SetGlyphDumpFolder). One character per glyph, left to right;
  // empty when no glyph was found.
  CString ReadText(int left, int top, int right, int bottom, COLORREF colourA, COLORREF colourB,
                   bool dump, int tolerance, int gap, bool trim, bool swap, bool border);
  // The same with the reading's settings named (see TextReadOptions).
  CString ReadText(const RECT& area, COLORREF colourA, COLORREF colourB, const TextReadOptions& options);

  // The character of the best template for the glyph bitmap (pixels equal to
  // background are background, all others ink), or '.'.
  char MatchGlyph(HBITMAP glyph, COLORREF background, bool exact);

  // Column scans of a two-colour bitmap of (right - left + 1) x
  // (bottom - top + 1) pixels; -1 when there is none. Start: past the ink at
  // from, the last empty column before the next ink. End: the first column at
  // or after from without ink.
  int FindGlyphStart(HBITMAP bitmap, RECT rectangle, int from, COLORREF ink);
  int FindGlyphEnd(HBITMAP bitmap, RECT rectangle, int from, COLORREF ink);

  // Digits of the text in order (others skipped), negated when the text
  // starts with '-'. Values beyond the int range saturate at INT_MAX / -INT_MAX.
  int ParseNumber(const CString& text);

  // Saves a glyph that no template matched exactly, once per fingerprint:
  // <base><n>.bmp, the glyph's template line in <base><n>.txt, and a line in the
  // debug log.
  void DumpUnknownGlyph(HBITMAP glyph, COLORREF background, const char* baseName);

  // Named values of ReadChar's dump and border flags, for its callers.
  static constexpr bool kDumpUnknown = true;
  static constexpr bool kNoDump = false;
  static constexpr bool kBlankBorder = true;
  static constexpr bool kKeepBorder = false;
  // Not used by the program itself.
  CString ReadChar(int left, int top, int right, int bottom, COLORREF ink, COLORREF background,
                   bool dump, int tolerance, bool border);
  CString ReadTextEx(int left, int top, int right, int bottom, HBITMAP bitmap, COLORREF ink,
                     COLORREF other, bool dump, int tolerance, int gap, bool trim);
  CString ReadImageByCrc(int left, int top, int right, int bottom, bool dump, bool drawFrame);
  CString LabelFromCrc(uint32_t crc);
  void DumpUnknownImage(HBITMAP bitmap, const char* baseName);

 private:
  HWND window_ = nullptr;
  int anchorX_ = 0;
  int anchorY_ = 0;
  int glyphSetId_ = 0;
};

// Folder that dump mode writes into (ending in '\'). Empty: the program's
// default, its path cut before the last capital 'R' followed by "unknown\".
void SetGlyphDumpFolder(const std::string& folder);
std::string GlyphDumpFolder();

// The template line of a glyph in the table's own format: ",<runs>,0,...,0,-1"
// (rows from the top, each closed by 0, the last followed by -1). Empty for an
// empty bitmap.
std::string GlyphTemplateText(HBITMAP glyph, COLORREF background);
