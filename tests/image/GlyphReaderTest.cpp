// Reading text: cutting glyphs at empty columns, the border ring, row trim,
// scores and ties, the "10" of the rank ten, and numbers.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "GlyphTable.h"
#include "TestPictures.h"
#include "TextRecog.h"

using namespace testpics;

namespace {

constexpr COLORREF kDark = RGB(17, 19, 31);
constexpr COLORREF kRed = RGB(186, 4, 4);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Uses a table for the fixture's life.
class GlyphReading : public ::testing::Test {
 protected:
  void UseTable(std::vector<int> table) {
    table_ = std::move(table);
    UseGlyphTable(table_.data(), static_cast<int>(table_.size()));
  }
  void TearDown() override { UseGlyphTable(nullptr, 0); }

  // Reads as the board reader reads ranks: ink colour A on white, tolerance
  // 75, gap 1, trim, border as given.
  CString ReadCard(const PixelImage& picture, int setId, COLORREF ink, bool border = true) {
    CaptureScope scope(picture);
    TextRecog reader;
    reader.Setup(GameWindow(), 0, 0, setId);
    return reader.ReadText(0, 0, picture.Width() - 1, picture.Height() - 1, ink, kWhite, false, 75,
                           1, true, false, border);
  }

  std::vector<int> table_;
};

std::vector<int> RankTable() {
  std::vector<TemplateEntry> ranks;
  for (char c : std::string("A23456789K")) ranks.push_back({ShapeOf(c), c});
  ranks.push_back({ShapeOf('0'), 'T'});  // the ten is read through its zero
  return BuildTable({}, ranks, {{ShapeOf('H'), 'H'}, {ShapeOf('S'), 'S'}});
}

}  // namespace

TEST_F(GlyphReading, CutsGlyphsAtEmptyColumns) {
  UseTable(RankTable());
  struct Case {
    const char* name;
    std::string characters;
    std::vector<int> xs;  // left column of each shape
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"one glyph", "A", {4}, 14, "A"},
      {"two glyphs one column apart", "K2", {2, 8}, 16, "K2"},
      {"ten: the one is unknown, the zero reads T", "10", {2, 6}, 16, ".T"},
      {"touching glyphs read as one unknown glyph", "K2", {2, 7}, 16, "."},
      {"ink up to the right edge ends the reading", "AK", {2, 9}, 14, "A"},
      {"nothing drawn", "", {}, 12, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelImage picture = Filled(c.width, 12, kWhite);
    for (size_t i = 0; i < c.characters.size(); ++i)
      DrawShape(picture, ShapeOf(c.characters[i]), c.xs[i], 3, kDark);
    EXPECT_EQ(CString(c.expected.c_str()), ReadCard(picture, GlyphSetRanks, kDark, false));
  }
}

TEST_F(GlyphReading, BorderRingMakesEdgeGlyphsReadable) {
  // A shape whose first column lies on the area's left edge: with the ring
  // blanked, what is left of it is read; without, it is skipped.
  const Shape k = ShapeOf('K');
  Shape rest;
  for (const std::string& row : k) rest.push_back(row.substr(1));
  UseTable(BuildTable({}, {{rest, 'K'}, {ShapeOf('A'), 'A'}}, {}));
  PixelImage picture = Filled(16, 11, kWhite);
  DrawShape(picture, k, 0, 2, kDark);
  DrawShape(picture, ShapeOf('A'), 8, 2, kDark);
  EXPECT_EQ(CString("KA"), ReadCard(picture, GlyphSetRanks, kDark, true));
  EXPECT_EQ(CString("A"), ReadCard(picture, GlyphSetRanks, kDark, false));
  // A glyph whose ink reaches the last column ends the reading unread
  // without the ring; with it, its last column is blanked and what is left
  // counts as a glyph (here an unknown one).
  PixelImage right = Filled(14, 11, kWhite);
  DrawShape(right, ShapeOf('K'), 2, 2, kDark);
  DrawShape(right, ShapeOf('A'), 9, 2, kDark);
  UseTable(RankTable());
  EXPECT_EQ(CString("K"), ReadCard(right, GlyphSetRanks, kDark, false));
  EXPECT_EQ(CString("K."), ReadCard(right, GlyphSetRanks, kDark, true));
}

TEST_F(GlyphReading, TrimKeepsOnlyInkedRowsAboveTheLastRow) {
  UseTable(RankTable());
  for (int top : {1, 2, 4}) {
    PixelImage picture = Filled(12, 12, kWhite);
    DrawShape(picture, ShapeOf('7'), 3, top, kDark);
    EXPECT_EQ(CString("7"), ReadCard(picture, GlyphSetRanks, kDark, false)) << top;
  }
  // Ink in the area's last row is outside the row search: it does not widen
  // the glyph.
  PixelImage picture = Filled(12, 12, kWhite);
  DrawShape(picture, ShapeOf('7'), 3, 2, kDark);
  picture.SetPixel(4, 11, kDark);
  EXPECT_EQ(CString("7"), ReadCard(picture, GlyphSetRanks, kDark, false));
}

TEST_F(GlyphReading, RedSuitsAndInkOutsideTheTolerance) {
  UseTable(RankTable());
  PixelImage picture = Filled(24, 12, kWhite);
  DrawShape(picture, ShapeOf('H'), 3, 2, kRed);
  DrawShape(picture, ShapeOf('S'), 12, 2, kDark);
  EXPECT_EQ(CString("H"), ReadCard(picture, GlyphSetSuits, kRed));
  EXPECT_EQ(CString("S"), ReadCard(picture, GlyphSetSuits, kDark));
  // Slightly different inks stay within the tolerance of 75.
  PixelImage shaded = Filled(24, 12, kWhite);
  DrawShape(shaded, ShapeOf('H'), 3, 2, RGB(150, 40, 30));
  EXPECT_EQ(CString("H"), ReadCard(shaded, GlyphSetSuits, kRed));
}

TEST_F(GlyphReading, ScoresAndTies) {
  struct Case {
    const char* name;
    Shape glyph;
    std::vector<TemplateEntry> templates;
    char expected;
  };
  const Shape XXX = {"XXX"};
  const Case cases[] = {
      // Ink 4 and 3, overlap 3: 75, accepted.
      {"score 75 is enough", {"XX", "X."}, {{{"XX", "XX"}, 'A'}}, 'A'},
      // Ink 4 and 2, overlap 2: 50.
      {"score 50 is not", {"X.", "X."}, {{{"XX", "XX"}, 'A'}}, '.'},
      {"equal scores: the earlier template", XXX, {{{"XXXX"}, 'A'}, {{"XXX", "X.."}, 'K'}}, 'A'},
      {"equal scores, other order", XXX, {{{"XXX", "X.."}, 'K'}, {{"XXXX"}, 'A'}}, 'K'},
      {"a higher score later wins", XXX, {{{"XXXX"}, 'A'}, {{"XXX"}, 'K'}}, 'K'},
      // Glyph has an extra inked row: ink 6 against 3, overlap 3: 50.
      {"extra row below lowers the score", {"XXX", "XXX"}, {{XXX, 'A'}}, '.'},
      {"empty set", XXX, {}, '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseTable(BuildTable({}, c.templates, {}));
    PixelImage picture = Filled(10, 6, kWhite);
    DrawShape(picture, c.glyph, 3, 1, kDark);
    const CString text = ReadCard(picture, GlyphSetRanks, kDark, false);
    EXPECT_EQ(CString(c.expected), text);
    // The same glyph bitmap matched on its own.
    PixelImage glyph = Filled(static_cast<int>(c.glyph[0].size()) + 2, static_cast<int>(c.glyph.size()), kWhite);
    DrawShape(glyph, c.glyph, 1, 0, kDark);
    const gdi::Bitmap bitmap = ToBitmap(glyph);
    TextRecog reader;
    reader.Setup(GameWindow(), 0, 0, GlyphSetRanks);
    EXPECT_EQ(c.expected, reader.MatchGlyph(bitmap.Get(), kWhite, false));
  }
}

TEST_F(GlyphReading, ExactModeTakesOnlyIdenticalInk) {
  UseTable(BuildTable({}, {{ShapeOf('A'), 'A'}, {{"XX", "XX"}, 'K'}}, {}));
  TextRecog reader;
  reader.Setup(GameWindow(), 0, 0, GlyphSetRanks);
  PixelImage same = Filled(7, 7, kWhite);
  DrawShape(same, ShapeOf('A'), 1, 0, kDark);
  const gdi::Bitmap sameBitmap = ToBitmap(same);
  EXPECT_EQ('A', reader.MatchGlyph(sameBitmap.Get(), kWhite, true));
  PixelImage close = Filled(4, 2, kWhite);
  DrawShape(close, {"XX", "X."}, 1, 0, kDark);
  const gdi::Bitmap closeBitmap = ToBitmap(close);
  EXPECT_EQ('K', reader.MatchGlyph(closeBitmap.Get(), kWhite, false));
  EXPECT_EQ('.', reader.MatchGlyph(closeBitmap.Get(), kWhite, true));
}

TEST_F(GlyphReading, NumbersInWhiteOnBlack) {
  std::vector<TemplateEntry> digits;
  for (char c : std::string("0123456789")) digits.push_back({ShapeOf(c), c});
  UseTable(BuildTable(digits, {}, {}));
  PixelImage picture = Filled(30, 11, kBlack);
  DrawShape(picture, ShapeOf('3'), 2, 2, RGB(250, 250, 250));
  DrawShape(picture, ShapeOf('0'), 9, 2, RGB(240, 245, 250));
  DrawShape(picture, ShapeOf('5'), 16, 2, kWhite);
  CaptureScope scope(picture);
  TextRecog reader;
  reader.Setup(GameWindow(), 0, 0, GlyphSetDigits);
  const CString text = reader.ReadText(0, 0, 29, 10, kWhite, kBlack, false, 25, 1, true, false, false);
  EXPECT_EQ(CString("305"), text);
  EXPECT_EQ(305, reader.ParseNumber(text));
  // Swapped: the ink is colour B, drawn on a ground of colour A.
  const CString swapped = reader.ReadText(0, 0, 29, 10, kBlack, kWhite, false, 25, 1, true, true, false);
  EXPECT_EQ(CString("305"), swapped);
  // The gap moves where the next glyph is looked for; a negative gap reads as 0.
  for (int gap : {0, -1, -1000, INT_MIN})
    EXPECT_EQ(CString("305"), reader.ReadText(0, 0, 29, 10, kWhite, kBlack, false, 25, gap, true,
                                              false, false)) << gap;
  EXPECT_EQ(CString("35"), reader.ReadText(0, 0, 29, 10, kWhite, kBlack, false, 25, 4, true, false,
                                           false));
}

TEST(ParseNumberTest, DigitsInOrderAndTheSign) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"1.2", 12},          {"", 0},           {"-5", -5},          {"3.05", 305},
      {"...", 0},           {"123456789", 123456789}, {"2147483647", INT_MAX},
      {"99999999999", INT_MAX}, {"-99999999999", -INT_MAX}, {"5-", 5},
  };
  TextRecog reader;
  for (const Case& c : cases) EXPECT_EQ(c.value, reader.ParseNumber(c.text)) << c.text;
}
