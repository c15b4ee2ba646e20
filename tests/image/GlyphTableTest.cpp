// The glyph table's format, its start-up check and the set lookup.
#include <gtest/gtest.h>

#include <vector>

#include "GlyphTable.h"
#include "TestPictures.h"
#include "TextRecog.h"

using namespace testpics;

// A template's code is the negated digit or the negated character value, so -9 gives '9' and -65
// gives 'A'. The digit zero has the separate code -9999, since a plain 0 already closes a row in
// the table. Values that name nothing, such as 5 or -300, give '.'.
TEST(GlyphTableFormat, CodesNameCharacters) {
  struct Case {
    int code;
    char character;
  };
  const Case cases[] = {{-9999, '0'}, {-1, '1'}, {-9, '9'}, {-65, 'A'}, {-84, 'T'},
                        {-83, 'S'},  {0, '.'},  {5, '.'}, {-300, '.'}};
  for (const Case& c : cases) EXPECT_EQ(c.character, GlyphCodeToChar(c.code)) << c.code;
  // The way to a code and back must agree, also for '0', whose code does not follow from its
  // digit.
  for (char ch : {'0', '1', '9', 'A', 'K', 'H'}) EXPECT_EQ(ch, GlyphCodeToChar(GlyphCharToCode(ch)));
}

TEST(GlyphTableFormat, LookupFindsEachSet) {
  // The third suit is drawn as a K but named C: the name comes from the entry, not from the look
  // of the shape.
  const std::vector<int> table =
      BuildTable({{ShapeOf('1'), '1'}, {ShapeOf('2'), '2'}}, {{ShapeOf('A'), 'A'}},
                 {{ShapeOf('H'), 'H'}, {ShapeOf('S'), 'S'}, {ShapeOf('K'), 'C'}});
  ASSERT_TRUE(CheckGlyphTable(table.data(), static_cast<int>(table.size())));
  struct Case {
    int id;
    int templates;
  };
  for (const Case& c : {Case{GlyphSetDigits, 2}, Case{GlyphSetRanks, 1}, Case{GlyphSetSuits, 3}}) {
    GlyphSetSpan span;
    ASSERT_TRUE(FindGlyphSet(table.data(), static_cast<int>(table.size()), c.id, &span));
    EXPECT_EQ(75, span.minimumScore);
    int count = 0;
    // Run lengths are positive and a row ends with 0, so a negative value can only be the code
    // that closes a template. Counting the negatives therefore counts the templates.
    for (const int* at = span.first; at < span.end; ++at) count += *at < 0;
    EXPECT_EQ(c.templates, count) << c.id;
    // The span stops at the set's end marker, which is not part of the template data.
    EXPECT_EQ(GlyphSectionEnd, *span.end);
  }
  // The id 2010 belongs to none of the sets, and the miss must not write through the null span.
  EXPECT_FALSE(FindGlyphSet(table.data(), static_cast<int>(table.size()), 2010, nullptr));
  // A row of background only is a valid row.
  std::vector<int> blankRow = BuildTable({}, {}, {});
  // The new template goes in behind the three header values of the first set. Its runs alternate
  // between background and ink, starting with background: 1, 1, 1 is three columns with ink in the
  // middle, and a lone 3 is three columns of background. The code -1 names it '1'.
  blankRow.insert(blankRow.begin() + 3, {1, 1, 1, 0, 3, 0, 1, 1, 1, 0, -1});
  EXPECT_TRUE(CheckGlyphTable(blankRow.data(), static_cast<int>(blankRow.size())));
}

TEST(GlyphTableFormat, StartUpCheckRejectsMalformedTables) {
  const std::vector<int> good = BuildTable({{ShapeOf('1'), '1'}}, {{ShapeOf('A'), 'A'}}, {});
  ASSERT_TRUE(CheckGlyphTable(good.data(), static_cast<int>(good.size())));
  EXPECT_TRUE(CheckGlyphTable(GlyphTable, GlyphTableSize));  // the built-in table

  struct Case {
    const char* name;
    std::vector<int> table;
  };
  // A set without templates takes four values (id, score, reserved value, end marker), so this
  // cuts off exactly the last set.
  std::vector<int> noSuits(good.begin(), good.end() - 4);
  std::vector<int> unclosed = {20010, 75, 0, 1, 1, 1, 0, 2000, 2004, 75, 0, 2000, 2005, 75, 0, 2000};
  // The first row is 1 + 1 + 1 = 3 columns wide, the second 1 + 2 + 1 = 4.
  std::vector<int> widths = {20010, 75, 0, 1, 1, 1, 0, 1, 2, 1, 0, -1, 2000,
                             2004,  75, 0, 2000, 2005, 75, 0, 2000};
  // Two runs are background and then ink. A valid row has an odd number of runs, because it ends
  // in background.
  std::vector<int> evenRuns = {20010, 75, 0, 1, 1, 0, -1, 2000, 2004, 75, 0, 2000, 2005, 75, 0, 2000};
  std::vector<int> noEnd(good.begin(), good.end() - 1);
  std::vector<int> twice = good;
  twice.insert(twice.end(), {2004, 75, 0, 2000});
  std::vector<int> longRun = {20010, 75, 0, 1, 300, 1, 0, -1, 2000, 2004, 75, 0, 2000, 2005, 75, 0, 2000};
  std::vector<int> badCode = {20010, 75, 0, 1, 1, 1, 0, -700, 2000, 2004, 75, 0, 2000, 2005, 75, 0, 2000};
  std::vector<int> reserved = good;
  reserved[2] = 7;
  const Case cases[] = {
      {"a set missing", noSuits},       {"template without its code", unclosed},
      {"rows of two widths", widths},   {"row ending in ink", evenRuns},
      {"no final end marker", noEnd},   {"a set twice", twice},
      {"run out of range", longRun},    {"code that names nothing", badCode},
      {"reserved value set", reserved}, {"empty", {}},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(CheckGlyphTable(c.table.data(), static_cast<int>(c.table.size()))) << c.name;
}

TEST(GlyphTableFormat, MalformedTableReadsEveryGlyphAsUnknown) {
  PixelImage picture = Filled(20, 12, RGB(255, 255, 255));
  DrawShape(picture, ShapeOf('1'), 3, 2, RGB(0, 0, 0));
  DrawShape(picture, ShapeOf('2'), 9, 2, RGB(0, 0, 0));
  CaptureScope scope(picture);
  // The same glyphs, but a template whose rows differ in width.
  std::vector<int> table = BuildTable({{ShapeOf('1'), '1'}, {ShapeOf('2'), '2'}}, {}, {});
  TextRecog reader;
  reader.Setup(GameWindow(), 0, 0, GlyphSetDigits);
  UseGlyphTable(table.data(), static_cast<int>(table.size()));
  // The table was put in use after Setup, so this also shows that the reader looks the table up
  // when it reads.
  EXPECT_EQ(CString("12"), reader.ReadText(0, 0, 19, 11, RGB(0, 0, 0), RGB(255, 255, 255), false,
                                           10, 1, true, false, true));
  // Index 4 lies in the first row of the first template, behind the three header values, so that
  // row alone grows by one column.
  table[4] += 1;
  UseGlyphTable(table.data(), static_cast<int>(table.size()));
  // The template of '2' is still intact, yet it reads as '.' too: one bad template makes the whole
  // table unusable.
  EXPECT_EQ(CString(".."), reader.ReadText(0, 0, 19, 11, RGB(0, 0, 0), RGB(255, 255, 255), false,
                                           10, 1, true, false, true));
  // The vector dies with this test, so its table must be out of use before then. The checks above
  // do not end the test when they fail, so this line is still reached.
  UseGlyphTable(nullptr, 0);
}
