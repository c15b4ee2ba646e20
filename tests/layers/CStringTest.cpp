/*
 * Pins down the behaviour of CString and CStringArray that callers depend on: formatting, clamped
 * substrings, checked indexes, replacement and direct buffer access. Most out-of-range substring
 * arguments are clamped, while a bad index throws std::out_of_range.
 */
#include "CString.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

TEST(CString, FormatsAnyLength) {
  CString s;
  s.Format("Games: %d", 12);
  EXPECT_EQ(s, "Games: 12");
  CString longText;
  longText.Format("%s%s", std::string(600, 'a').c_str(), std::string(600, 'b').c_str());
  EXPECT_EQ(longText.GetLength(), 1200);
}

TEST(CString, SubstringsClampTheirBounds) {
  const CString s("abcdef");
  EXPECT_EQ(s.Mid(2, 3), "cde");
  EXPECT_EQ(s.Mid(4, 99), "ef");
  // A start past the end gives an empty string instead of throwing.
  EXPECT_EQ(s.Mid(9), "");
  EXPECT_EQ(s.Left(2), "ab");
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s.Right(2), "ef");
}

TEST(CString, IndexOutOfRangeThrows) {
  // The fill character comes first, then the count, so valid indexes run from 0 to 26.
  CString s('.', 27);
  EXPECT_EQ(s.GetLength(), 27);
  s.SetAt(26, 'X');
  EXPECT_EQ(s[26], 'X');
  EXPECT_THROW(s.GetAt(27), std::out_of_range);
  EXPECT_THROW(s.SetAt(-1, 'X'), std::out_of_range);
}

TEST(CString, EmptyAndAppend) {
  CString s;
  EXPECT_TRUE(s.IsEmpty());
  s += "ab";
  s += 'c';
  s += CString("d");
  EXPECT_EQ(s, "abcd");
  EXPECT_STREQ(static_cast<const char*>(s), "abcd");
  s.Empty();
  EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, ReplaceEveryOccurrenceOnce) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
    int count;
  };
  // Matches are taken left to right and inserted text is not searched again, so "aaa" with a to aa
  // stops at six letters. An empty search text changes nothing and returns 0, and a null
  // replacement deletes the match.
  const Case cases[] = {
      {"C:/Games/Tool", "/", "\\", "C:\\Games\\Tool", 2},
      {"a\\\\b\\\\\\c", "\\\\", "\\", "a\\b\\\\c", 2},  // not rescanned: a\\b\\\\c (3 -> 2)
      {"aaa", "a", "aa", "aaaaaa", 3},
      {"abc", "", "x", "abc", 0},
      {"abc", "b", nullptr, "ac", 1},
      {"", "a", "b", "", 0},
  };
  for (const Case& c : cases) {
    CString s(c.text);
    EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
    EXPECT_EQ(s, c.result) << c.text;
  }
  CString s("a/b/c");
  EXPECT_EQ(s.Replace('/', '\\'), 2);
  EXPECT_EQ(s, "a\\b\\c");
}

TEST(CString, BufferForPlatformCalls) {
  CString s("abc");
  char* buffer = s.GetBuffer(10);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  // GetBuffer(10) gives room for ten characters plus the terminator, hence the size of 11.
  std::snprintf(buffer, 11, "%s", "0123456789");
  // Without an argument the new length runs up to the first terminator.
  s.ReleaseBuffer();
  EXPECT_EQ(s, "0123456789");
  buffer = s.GetBuffer(4);  // never shrinks the text it holds
  buffer[2] = '\0';
  s.ReleaseBuffer();
  EXPECT_EQ(s, "01");
  s.GetBuffer(20);
  s.ReleaseBuffer(5);  // more than the text after the first terminator: clamped to the buffer
  EXPECT_EQ(s.GetLength(), 5);
  // The text is five long here, so the buffer stays at five and a release of 100 is cut to 5.
  s.GetBuffer(0);
  s.ReleaseBuffer(100);
  EXPECT_EQ(s.GetLength(), 5);
}

TEST(CStringArray, AddGetSizeAndBounds) {
  CStringArray keys;
  EXPECT_TRUE(keys.IsEmpty());
  // Add returns the index of the new entry, not the new size.
  EXPECT_EQ(keys.Add("PlaySpeed:"), 0);
  EXPECT_EQ(keys.Add("AlwaysHint:"), 1);
  EXPECT_EQ(keys.GetSize(), 2);
  EXPECT_EQ(keys.GetAt(1), "AlwaysHint:");
  keys.SetAt(0, "x");
  EXPECT_EQ(keys[0], "x");
  EXPECT_THROW(keys.GetAt(2), std::out_of_range);
  EXPECT_THROW(keys.GetAt(-1), std::out_of_range);
  keys.RemoveAll();
  EXPECT_EQ(keys.GetSize(), 0);
}
