#include "CString.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(s.Mid(9), "");
  EXPECT_EQ(s.Left(2), "ab");
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s.Right(2), "ef");
}

TEST(CString, IndexOutOfRangeThrows) {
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
