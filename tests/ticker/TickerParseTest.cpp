// Reading the ticker file: date lines, records, line breaks.
#include <gtest/gtest.h>

#include "TickerItem.h"

namespace {

// The fields hold calendar values, the full year and months from 1. They are not looked at when ok
// is false.
struct TimeCase {
  const char* line;
  bool ok;
  int year, month, day, hour, minute;
};

TEST(TickerParse, DateLines) {
  // Date and time may be parted by a space, a dash, or a dash with spaces. Without AM or PM the
  // hour is taken as written; with PM, 9 becomes 21.
  const TimeCase cases[] = {
      {"6/1/2015 9:30 PM", true, 2015, 6, 1, 21, 30},
      {"6/1/2015-09:30", true, 2015, 6, 1, 9, 30},
      {"6/1/2015 - 09:30 AM", true, 2015, 6, 1, 9, 30},
      {"12/31/2020 12:15 PM", true, 2020, 12, 31, 12, 15},  // noon stays 12
      {"12/31/2020 12:15 AM", true, 2020, 12, 31, 0, 15},   // midnight is 0
      {"1/2/2021 11:59 PM", true, 2021, 1, 2, 23, 59},
      {"1/2/2021 7:05", true, 2021, 1, 2, 7, 5},
      {"6/1/2015", false, 0, 0, 0, 0, 0},             // neither space nor dash
      {"6/1/2015 late", false, 0, 0, 0, 0, 0},        // no time
      {"13/1/2015 9:30", false, 0, 0, 0, 0, 0},       // no such month
      {"6/1/2015 25:00", false, 0, 0, 0, 0, 0},       // no such hour
      {"soon 9:30", false, 0, 0, 0, 0, 0},            // no date
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::tm time{};
    ASSERT_EQ(ParseTickerTime(c.line, time), c.ok);
    // For a refused line only the return value counts.
    if (!c.ok) continue;
    // tm counts years from 1900 and months from 0, so June 2015 is stored as 115 and 5.
    EXPECT_EQ(time.tm_year + 1900, c.year);
    EXPECT_EQ(time.tm_mon + 1, c.month);
    EXPECT_EQ(time.tm_mday, c.day);
    EXPECT_EQ(time.tm_hour, c.hour);
    EXPECT_EQ(time.tm_min, c.minute);
    EXPECT_EQ(time.tm_sec, 0);
    EXPECT_EQ(time.tm_isdst, -1) << "daylight saving comes from the system";
  }
}

// A false result does not mean an empty list: items read before the stop are kept, so texts is
// compared in both cases.
struct FileCase {
  const char* name;
  const char* text;
  bool ok;
  std::vector<std::string> texts;  // the items' texts, in order
};

TEST(TickerParse, Records) {
  // A record is five lines: start, end, seconds, name, text. A date line with neither space nor
  // dash stops the reading and gives false. One that has a separator but cannot be read costs only
  // its own record; reading goes on with the next and the result stays true. An incomplete last
  // record is dropped and is no error either.
  const FileCase cases[] = {
      {"one record, LF", "6/1/2015 9:30 PM\n6/2/2015 9:30 PM\n10\nnews\nHello\n", true, {"Hello"}},
      {"CR only, no final break", "6/1/2015 9:30\r6/2/2015 9:30\r10\rnews\rHello", true, {"Hello"}},
      {"CR LF and blank lines between records",
       "\r\n6/1/2015 9:30\r\n6/2/2015 9:30\r\n\r\n10\r\nnews\r\nOne\r\n\r\n\r\n"
       "6/1/2015 9:30\r\n6/2/2015 9:30\r\n5\r\nnews\r\nTwo\r\n",
       true,
       {"One", "Two"}},
      {"incomplete last record dropped", "6/1/2015 9:30\n6/2/2015 9:30\n10\nnews\nOne\n6/1/2015 9:30\n6/2/2015 9:30\n",
       true, {"One"}},
      {"a bad date line stops, earlier records stay",
       "6/1/2015 9:30\n6/2/2015 9:30\n10\nnews\nOne\n6/1/2015\n6/2/2015 9:30\n10\nnews\nTwo\n", false, {"One"}},
      {"an unreadable date line drops its own record only",
       "6/1/2015 9:30\n6/2/2015 9:30\n10\nnews\nOne\n"
       "soon 9:30\n6/2/2015 9:30\n10\nnews\nBad start\n"
       "6/1/2015 9:30\n6/2/2015-late\n10\nnews\nBad end\n"
       "13/1/2015 9:30\n6/2/2015 9:30\n10\nnews\nNo such month\n"
       "6/1/2015 9:30\n6/2/2015 9:30\n10\nnews\nTwo\n",
       true,
       {"One", "Two"}},
      {"a bad first record hides nothing after it",
       "6/1/2015 late\n6/2/2015 9:30\n10\nnews\nBad\n6/1/2015 9:30\n6/2/2015 9:30\n10\nnews\nGood\n", true,
       {"Good"}},
      {"an end line with neither space nor dash stops as well",
       "6/1/2015 9:30\n6/2/2015 9:30\n10\nnews\nOne\n6/1/2015 9:30\n6/2/2015\n10\nnews\nTwo\n", false,
       {"One"}},
      {"empty file", "", true, {}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Three old items make leftovers visible: the empty file must bring the count down to 0.
    std::vector<TickerItem> items(3);  // cleared first
    EXPECT_EQ(ParseTickerFile(c.text, items), c.ok);
    // Ends the test on a wrong count, as the loop below uses the same index for both lists.
    ASSERT_EQ(items.size(), c.texts.size());
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].text, c.texts[i]);
  }
}

TEST(TickerParse, FieldsOfARecord) {
  std::vector<TickerItem> items;
  // The start uses a space with PM, the end a dash without AM or PM, so the two lines must be read
  // independently. The double space in the text must come through unchanged.
  ASSERT_TRUE(ParseTickerFile("6/1/2015 9:30 PM\n6/3/2015-08:00\n42\nNews Desk\nBig  news, today!\n", items));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].start.tm_hour, 21);
  // Together with the hour, this shows that the end comes from the second line and not from the
  // first, which has day 1.
  EXPECT_EQ(items[0].end.tm_mday, 3);
  EXPECT_EQ(items[0].end.tm_hour, 8);
  EXPECT_EQ(items[0].displaySeconds, 42);
  EXPECT_EQ(items[0].name, "News Desk");
  EXPECT_EQ(items[0].text, "Big  news, today!");
}

}  // namespace
