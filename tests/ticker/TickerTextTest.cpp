// Which messages show, and the scrolling line.
#include <gtest/gtest.h>

#include "TickerText.h"

namespace {

// Checks which messages ComposeTickerText joins into one text, and how NextTickerLine moves a long
// text on by one character per paint. Item and LocalTime build records from plain times, so the
// cases need no file or window. The scroll position belongs to the caller: NextTickerLine takes it
// by reference and leaves the next paint's position in it.
std::tm LocalTime(std::time_t when) {
  std::tm time = *std::localtime(&when);
  // Leaves it to mktime to decide whether daylight saving applies, should the fields be turned
  // back into a time.
  time.tm_isdst = -1;
  return time;
}

TickerItem Item(const char* name, const char* text, std::time_t start, std::time_t end, int seconds) {
  TickerItem item;
  item.name = name;
  item.text = text;
  item.start = LocalTime(start);
  item.end = LocalTime(end);
  item.displaySeconds = seconds;
  return item;
}

TEST(TickerText, OnlyAcceptedCurrentMessagesWithinTheirSecondsShow) {
  const std::time_t now = std::time(nullptr);
  const std::time_t hour = 3600;
  const std::vector<TickerItem> items = {
      Item("news", "first", now - hour, now + hour, 10),
      Item("other", "not accepted", now - hour, now + hour, 10),
      Item("news", "over", now - 2 * hour, now - hour, 10),
      Item("news", "not yet", now + hour, now + 2 * hour, 10),
      Item("tips", "second", now - hour, now + hour, 3),
  };
  const std::vector<std::string> accepted = {"news", "tips"};
  struct Case {
    int seconds;
    // "second" has 3 seconds, so it shows at 2 and is gone at 3. "first" has 10 and is gone at 10,
    // which leaves nothing.
    const char* expected;
  } const cases[] = {{0, "first ... second"}, {2, "first ... second"}, {3, "first"}, {10, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    std::string text = "kept:";
    ComposeTickerText(items, accepted, c.seconds, now, text);
    EXPECT_EQ(text, std::string("kept:") + c.expected) << "appends to what is there";
  }
}

TEST(TickerText, StartAndEndAreInclusive) {
  // The division drops the seconds: 125 becomes 2 * 60 = 120.
  const std::time_t now = std::time(nullptr) / 60 * 60;  // whole minutes, as the file gives them
  const std::vector<TickerItem> items = {Item("n", "edge", now, now + 60, 5)};
  for (const std::time_t when : {now, now + 60}) {
    std::string text;
    ComposeTickerText(items, {"n"}, 0, when, text);
    EXPECT_EQ(text, "edge");
  }
  std::string text;
  ComposeTickerText(items, {"n"}, 0, now + 61, text);
  EXPECT_EQ(text, "");
}

TEST(TickerText, ATextThatFitsDoesNotScroll) {
  size_t offset = 0;
  for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(NextTickerLine("short", 5, offset), "short");
  EXPECT_EQ(offset, 0u);
}

TEST(TickerText, ALongTextScrollsOneCharacterPerPaintAndWrapsAround) {
  const std::string text = "ABCDEFGH";  // 8 characters, 5 fit
  // With 5 characters fitting, offset 3 leaves "DEFGH", which just fills the line. Offset 4 leaves
  // four characters, so the separator and the whole text follow.
  struct Step {
    size_t offsetBefore;
    const char* line;
    size_t offsetAfter;
  } const steps[] = {
      {0, "ABCDEFGH", 1},
      {1, "BCDEFGH", 2},
      {3, "DEFGH", 4},
      {4, "EFGH ... ABCDEFGH", 5},  // shorter than what fits: the text follows again
      {7, "H ... ABCDEFGH", 0},     // the last step goes back to the start
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.offsetBefore);
    size_t offset = s.offsetBefore;
    EXPECT_EQ(NextTickerLine(text, 5, offset), s.line);
    EXPECT_EQ(offset, s.offsetAfter);
  }
  size_t offset = 0;
  // Eight paints take the offset from 0 through 7 and back to 0.
  for (size_t paint = 0; paint < text.size(); ++paint) NextTickerLine(text, 5, offset);
  EXPECT_EQ(offset, 0u) << "a whole round comes back to the start";
}

TEST(TickerText, AnOffsetBeyondAShorterTextStartsAgain) {
  // 30 lies past the 8 characters, so the line is drawn from 0 and the offset becomes 1.
  size_t offset = 30;  // the text got shorter since the last paint
  EXPECT_EQ(NextTickerLine("ABCDEFGH", 5, offset), "ABCDEFGH");
  EXPECT_EQ(offset, 1u);
}

}  // namespace
