/*
 * Turns window areas and bitmaps into characters, and saves pictures of what it could not name.
 * ReadText captures an area, reduces it to two colours and leaves cutting and matching to
 * ReadGlyphs; ReadTextEx does the same from a bitmap the caller supplies. The single-glyph and
 * column-scan methods decode a bitmap and pass it to the same helpers. Setup must come before the
 * reads and matches, which use the window or glyph set it stores. The dump folder and the record
 * of dumped images are shared by all recognisers in the process.
 */
#include "TextRecog.h"

#include <algorithm>
#include <climits>
#include <set>

#include "CaptureCache.h"
#include "DebugLog.h"
#include "GdiOwners.h"
#include "GlyphReader.h"
#include "ModulePath.h"
#include "PixelKernels.h"

namespace {

// The function-local static is built on first use, so the folder can be set or read even during
// static initialisation.
std::string& ChosenDumpFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

void SetGlyphDumpFolder(const std::string& folder) { ChosenDumpFolder() = folder; }

std::string GlyphDumpFolder() {
  if (!ChosenDumpFolder().empty()) return ChosenDumpFolder();
  // Beside the program's build folder: its path cut before the last capital R.
  std::string program = GetModulePath();
  const size_t lastR = program.rfind('R');
  program = lastR == std::string::npos ? std::string() : program.substr(0, lastR);
  return program + "unknown\\";
}

std::string GlyphTemplateText(HBITMAP glyph, COLORREF background) {
  PixelImage decoded;
  return TemplateTextOf(InkOf(DecodeForReading(glyph, decoded), background));
}

void TextRecog::Setup(HWND window, int anchorX, int anchorY, int glyphSetId) {
  window_ = window;
  anchorX_ = anchorX;
  anchorY_ = anchorY;
  glyphSetId_ = glyphSetId;
}

CString TextRecog::ReadText(const RECT& area, COLORREF colourA, COLORREF colourB,
                            const TextReadOptions& options) {
  return ReadText(area.left, area.top, area.right, area.bottom, colourA, colourB, options.dump,
                  options.tolerance, options.gap, options.trim, options.swap, options.border);
}

CString TextRecog::ReadText(int left, int top, int right, int bottom, COLORREF colourA,
                            COLORREF colourB, bool dump, int tolerance, int gap, bool trim,
                            bool swap, bool border) {
  PixelImage scratch;
  const PixelView area = CaptureArea(window_, left, top, right, bottom, scratch);
  const TwoColourArea twoColours = ReduceToTwoColours(area, colourA, colourB, tolerance, border);
  ReadOptions options;
  options.glyphSetId = glyphSetId_;
  // swap exchanges only the roles of the colours: the reduction above still matches pixels against
  // colourA.
  options.ink = swap ? colourB : colourA;
  options.background = swap ? colourA : colourB;
  options.dump = dump;
  options.gap = gap;
  options.trim = trim;
  return ReadGlyphs(twoColours, options);
}

CString TextRecog::ReadTextEx(int left, int top, int right, int bottom, HBITMAP bitmap,
                              COLORREF ink, COLORREF other, bool dump, int tolerance, int gap,
                              bool trim) {
  PixelImage decoded, area;
  // The corners are inclusive and count from the bitmap's own origin: left 10 and right 14 read
  // columns 0 to 4.
  area.CropFrom(DecodeForReading(bitmap, decoded), 0, 0, right - left, bottom - top);
  ReadOptions options;
  options.glyphSetId = glyphSetId_;
  options.ink = ink;
  options.background = other;
  options.dump = dump;
  options.gap = gap;
  options.trim = trim;
  return ReadGlyphs(TwoColoursOf(area.View(), ink, other, tolerance), options);
}

char TextRecog::MatchGlyph(HBITMAP glyph, COLORREF background, bool exact) {
  PixelImage decoded;
  const PixelView view = DecodeForReading(glyph, decoded);
  if (view.Empty()) return '.';
  return MatchInkRows(InkOf(view, background), glyphSetId_, exact);
}

namespace {

// A bitmap the column scans read: its pixels as they are, with ink exactly
// the given colour.
TwoColourArea InkClasses(HBITMAP bitmap, RECT rectangle, COLORREF ink) {
  PixelImage decoded, area;
  area.CropFrom(DecodeForReading(bitmap, decoded), 0, 0, rectangle.right - rectangle.left,
                rectangle.bottom - rectangle.top);
  // Flipping all 24 colour bits gives a second colour that can never equal the ink, so with
  // tolerance 0 only exact ink pixels count as ink.
  return TwoColoursOf(area.View(), ink, ink ^ 0xFFFFFF, 0);
}

}  // namespace

// from and the result count from the bitmap's left edge, not from rectangle.left, which only helps
// to set the width.
int TextRecog::FindGlyphStart(HBITMAP bitmap, RECT rectangle, int from, COLORREF ink) {
  return GlyphStartColumn(InkClasses(bitmap, rectangle, ink), from, ink);
}

int TextRecog::FindGlyphEnd(HBITMAP bitmap, RECT rectangle, int from, COLORREF ink) {
  return GlyphEndColumn(InkClasses(bitmap, rectangle, ink), from, ink);
}

// "1,234" gives 1234, and a text without digits gives 0. A minus sign counts only as the first
// character, so "3-5" gives 35.
int TextRecog::ParseNumber(const CString& text) {
  int64_t value = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char ch = text[i];
    if (ch < '0' || ch > '9') continue;
    // Clamping after each digit keeps the 64-bit product far from overflow however long the text
    // is.
    value = std::min<int64_t>(value * 10 + (ch - '0'), INT_MAX);
  }
  if (text.GetLength() > 0 && text[0] == '-') value = -value;
  return static_cast<int>(value);
}

void TextRecog::DumpUnknownGlyph(HBITMAP glyph, COLORREF background, const char* baseName) {
  PixelImage decoded;
  const PixelView view = DecodeForReading(glyph, decoded);
  DumpGlyph(view, InkOf(view, background), baseName ? baseName : "");
}

CString TextRecog::ReadChar(int left, int top, int right, int bottom, COLORREF /*ink*/,
                            COLORREF background, bool dump, int /*tolerance*/, bool border) {
  PixelImage scratch, copy;
  const PixelView area = CaptureArea(window_, left, top, right, bottom, scratch);
  if (area.Empty()) return CString('.');
  // Works on a copy, so the outline below is not drawn into the captured pixels.
  copy.CropFrom(area, 0, 0, area.width - 1, area.height - 1);
  if (border) DrawOutline(copy, 0, 0, copy.Width() - 1, copy.Height() - 1, RGB(0, 255, 0));
  const InkRows ink = InkOf(copy.View(), background);
  // dump doubles as the exact flag, so a glyph that only resembles a template is dumped as well.
  const char character = MatchInkRows(ink, glyphSetId_, dump);
  if (character == '.' && dump) DumpGlyph(copy.View(), ink, DumpBase("new_lett_"));
  return CString(character);
}

CString TextRecog::LabelFromCrc(uint32_t /*crc*/) {
  // No picture of the game is known by its fingerprint yet.
  return CString(".");
}

CString TextRecog::ReadImageByCrc(int left, int top, int right, int bottom, bool dump,
                                  bool drawFrame) {
  gdi::Bitmap capture;
  CaptureRect(window_, left, top, right, bottom, gdi::Out(capture), drawFrame);
  PixelImage decoded;
  const PixelView view = DecodeForReading(capture.Get(), decoded);
  uint32_t crc = 0xFFFFFFFFu;
  // Must stay the same calculation as in DumpUnknownImage: the value logged there is the one
  // LabelFromCrc receives here.
  if (!view.indexed && !view.Empty()) crc = CrcOfPixels(view, crc);
  const CString label = LabelFromCrc(crc);
  if (label == "." && dump) DumpUnknownImage(capture.Get(), DumpBase("new_image_").c_str());
  return label;
}

// Saves each fingerprint once per process, whatever the base name. The number is shared by all
// base names and is taken back for a repeat, so saved pictures are numbered 1, 2, 3 without gaps.
// The log line has the form of a switch case for the fingerprint.
void TextRecog::DumpUnknownImage(HBITMAP bitmap, const char* baseName) {
  static std::set<uint32_t> dumped;
  static int counter = 0;
  PixelImage decoded;
  const PixelView view = DecodeForReading(bitmap, decoded);
  uint32_t crc = 0xFFFFFFFFu;
  if (!view.indexed && !view.Empty()) crc = CrcOfPixels(view, crc);
  ++counter;
  if (!dumped.insert(crc).second) {
    --counter;
    return;
  }
  const std::string name = std::string(baseName ? baseName : "") + std::to_string(counter) + ".bmp";
  WriteBmpFile(view, name.c_str());
  WriteDebugLog("case 0x%x: return \"new image %d\" ;", static_cast<unsigned>(crc), counter);
}
