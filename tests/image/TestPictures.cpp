/*
 * Draws repeatable pictures pixel by pixel and encodes the same glyph shapes as integer tables, so
 * that a glyph reader can be run on pictures whose text is known. ShapeOf supplies the shapes to
 * both sides: CardTable paints them through DrawShape, while CardTableGlyphs turns them into run
 * lengths through BuildTable and TemplateValues. CaptureScope puts such a picture in place of a
 * window's capture until it is destroyed.
 */
#include "TestPictures.h"

#include <map>
#include <random>

#include "GlyphTable.h"
#include "ScreenCapture.h"

namespace testpics {

PixelImage Filled(int width, int height, COLORREF colour) {
  PixelImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, colour);
  return image;
}

// The C++ standard fixes the output of mt19937, so a seed and palette give the same picture with
// any library. The mask keeps the top byte of the COLORREF zero.
PixelImage Random(int width, int height, uint32_t seed, const std::vector<COLORREF>& colours) {
  std::mt19937 random(seed);
  PixelImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t r = random();
      image.SetPixel(x, y, colours.empty() ? (r & 0xFFFFFF) : colours[r % colours.size()]);
    }
  return image;
}

PixelImage Cut(const PixelImage& source, int left, int top, int width, int height) {
  PixelImage cut(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) cut.SetPixel(x, y, source.GetPixel(left + x, top + y));
  return cut;
}

void Paste(PixelImage& target, const PixelImage& source, int x, int y) {
  for (int j = 0; j < source.Height(); ++j)
    for (int i = 0; i < source.Width(); ++i) target.SetPixel(x + i, y + j, source.GetPixel(i, j));
}

gdi::Bitmap ToBitmap(const PixelImage& image) { return gdi::Bitmap(image.MakeBitmap()); }

CaptureScope::CaptureScope(const PixelImage& image) : CaptureScope(image.MakeBitmap()) {}

// The exchange returns the capture that was in place, and the destructor puts it back. Nested
// scopes must therefore end in the reverse order of their creation.
CaptureScope::CaptureScope(HBITMAP owned) : previous_(ExchangeWindowCapture(owned)) {}

CaptureScope::~CaptureScope() { ReplaceWindowCapture(previous_); }

HWND GameWindow() { return reinterpret_cast<HWND>(static_cast<intptr_t>(0x1234)); }

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. A character without a shape makes at() throw std::out_of_range.
const Shape& ShapeOf(char character) {
  static const std::map<char, Shape> shapes = {
      {'0', {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."}},
      {'1', {"..X", ".XX", "X.X", "..X", "..X", "..X", "XXX"}},
      {'2', {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"}},
      {'3', {"XXXX.", "....X", "....X", ".XXX.", "....X", "....X", "XXXX."}},
      {'4', {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."}},
      {'5', {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."}},
      {'6', {"..XX.", ".X...", "X....", "XXXX.", "X...X", "X...X", ".XXX."}},
      {'7', {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."}},
      {'8', {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."}},
      {'9', {".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."}},
      {'A', {"..X..", ".X.X.", "X...X", "X...X", "XXXXX", "X...X", "X...X"}},
      {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
      {'H', {".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."}},
      {'S', {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX", "XXXXXXX", "...X...", "..XXX.."}},
  };
  return shapes.at(character);
}

void DrawShape(PixelImage& image, const Shape& shape, int x, int y, COLORREF ink) {
  for (size_t j = 0; j < shape.size(); ++j)
    for (size_t i = 0; i < shape[j].size(); ++i)
      if (shape[j][i] == 'X') image.SetPixel(x + static_cast<int>(i), y + static_cast<int>(j), ink);
}

// Each row becomes background and ink runs in turn, starting with background and closed by 0. The
// row ".XX" is padded to "..XX." and gives 2, 2, 1, 0.
std::vector<int> TemplateValues(const Shape& shape, char character) {
  std::vector<int> values;
  for (const std::string& row : shape) {
    // Without the leading '.', a row that starts with ink would push a run of 0, which reads as
    // the end of the row.
    const std::string padded = "." + row + ".";
    char kind = '.';
    int run = 0;
    for (char c : padded) {
      if (c != kind) {
        values.push_back(run);
        run = 0;
        kind = c;
      }
      ++run;
    }
    values.push_back(run);
    values.push_back(0);
  }
  values.push_back(GlyphCharToCode(character));
  return values;
}

std::vector<int> BuildTable(const std::vector<TemplateEntry>& digits,
                            const std::vector<TemplateEntry>& ranks,
                            const std::vector<TemplateEntry>& suits, int minimumScore) {
  std::vector<int> table;
  const std::pair<int, const std::vector<TemplateEntry>*> sets[] = {
      {GlyphSetDigits, &digits}, {GlyphSetRanks, &ranks}, {GlyphSetSuits, &suits}};
  for (const auto& set : sets) {
    // A section opens with its set id, the minimum score and a 0; the reference reader skips these
    // three values to reach the first template.
    table.insert(table.end(), {set.first, minimumScore, 0});
    for (const TemplateEntry& entry : *set.second) {
      const std::vector<int> values = TemplateValues(entry.shape, entry.character);
      table.insert(table.end(), values.begin(), values.end());
    }
    table.push_back(GlyphSectionEnd);
  }
  return table;
}

PixelImage CardTable(uint32_t seed, std::vector<GlyphArea>* reads) {
  // The felt takes one draw per pixel, then each card draws rank, suit and offset in that order.
  // Adding or moving a draw changes the picture that a seed gives.
  std::mt19937 random(seed);
  PixelImage table(865, 701);
  for (int y = 0; y < 701; ++y)
    for (int x = 0; x < 865; ++x) {
      const int n = static_cast<int>(random() % 9);
      table.SetPixel(x, y, RGB(20 + n, 110 + n, 40 + n));
    }
  const char ranks[] = "A23456789K";
  const char suits[] = "HS";
  const COLORREF dark = RGB(17, 19, 31), red = RGB(186, 4, 4);
  for (int column = 0; column < 7; ++column)
    for (int row = 0; row < 4; ++row) {
      const int left = 60 + column * 110, top = 180 + row * 120;
      for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 90; ++x) table.SetPixel(left + x, top + y, RGB(255, 255, 255));
      const char rank = ranks[random() % 10];
      const char suit = suits[random() % 2];
      const COLORREF ink = suit == 'H' ? red : dark;
      // With an offset of 0 to 2, a rank five pixels wide ends at left + 10 at most. The area from
      // left + 1 to left + 14 thus keeps blank columns on both sides, which the glyph search
      // needs.
      const int rankX = left + 4 + static_cast<int>(random() % 3);
      DrawShape(table, ShapeOf(rank), rankX, top + 4, ink);
      DrawShape(table, ShapeOf(suit), left + 4, top + 16, ink);
      if (reads) {
        reads->push_back({RECT{left + 1, top + 2, left + 14, top + 13}, ink});
        reads->push_back({RECT{left + 1, top + 14, left + 14, top + 25}, ink});
      }
    }
  // Buttons: solid blocks with a lighter frame.
  for (int b = 0; b < 4; ++b)
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 120; ++x)
        table.SetPixel(100 + b * 170 + x, 40 + y,
                       (x < 2 || y < 2 || x > 117 || y > 27) ? RGB(250, 220, 90) : RGB(200, 150, 30));
  return table;
}

std::vector<int> CardTableGlyphs() {
  std::vector<TemplateEntry> digits, ranks;
  // A std::string leaves out the literal's terminating null, which would otherwise reach ShapeOf
  // and make it throw.
  for (char c : std::string("0123456789")) digits.push_back({ShapeOf(c), c});
  for (char c : std::string("A23456789K")) ranks.push_back({ShapeOf(c), c});
  return BuildTable(digits, ranks, {{ShapeOf('H'), 'H'}, {ShapeOf('S'), 'S'}});
}

}  // namespace testpics
