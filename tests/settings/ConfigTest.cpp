// The settings file's access class over the profile functions.
#include <gtest/gtest.h>

#include <string>

#include "Config.h"
#include "TempSettingsFolder.h"

namespace {

TEST(CConfig, ReadsAndWritesThroughTheFileEveryTime) {
  // Declared before the config because its constructor points the settings path into the fresh
  // folder, which is still without a file; the first two reads therefore return their defaults.
  TempSettingsFolder folder;
  const CConfig config;
  EXPECT_EQ(config.GetIniPath().str(), folder.IniPath());
  // The colon belongs to the key name. In the file the entry reads "n:=5", and the key ends at the
  // equals sign.
  EXPECT_EQ(config.GetInt("S", "n:", 42), 42);
  EXPECT_EQ(config.GetString("S", "t:", "fallback"), "fallback");

  EXPECT_TRUE(config.WriteInt("S", "n:", -17));
  EXPECT_TRUE(config.WriteString("S", "t:", "some text"));
  EXPECT_EQ(config.GetInt("S", "n:", 0), -17);
  EXPECT_EQ(config.GetString("S", "t:", ""), "some text");

  // Another writer changes the file: nothing is cached.
  folder.WriteIni("[S]\r\nn:=5\r\n");
  EXPECT_EQ(config.GetInt("S", "n:", 0), 5);
  // WriteIni replaced the whole file, so "t:" no longer exists and the default comes back instead
  // of "some text".
  EXPECT_EQ(config.GetString("S", "t:", "gone"), "gone");
}

TEST(CConfig, LongValuesArriveUpToTheReadersLimit) {
  TempSettingsFolder folder;
  const CConfig config;
  const std::string text(5000, 'w');
  ASSERT_TRUE(config.WriteString("S", "long:", text.c_str()));
  EXPECT_EQ(config.GetString("S", "long:", "").str(), text);
}

TEST(CConfig, SectionsSplitIntoKeysAndValues) {
  TempSettingsFolder folder;
  folder.WriteIni("[S]\r\na=1\r\nb:=two=2\r\nlonely\r\n[T]\r\nc=3\r\n");
  const CConfig config;
  // The stale entries show that the call replaces the arrays' contents instead of appending to
  // them.
  CStringArray keys{"stale"}, values{"stale"};
  ASSERT_EQ(config.GetSection("S", keys, values), 3);
  EXPECT_EQ(keys[0], "a");
  EXPECT_EQ(values[0], "1");
  EXPECT_EQ(keys[1], "b:");
  // The split is at the first equals sign, so later ones stay in the value. A line without one
  // becomes a key with an empty value.
  EXPECT_EQ(values[1], "two=2");
  EXPECT_EQ(keys[2], "lonely");
  EXPECT_EQ(values[2], "");

  CStringArray lines{"stale"};
  ASSERT_EQ(config.GetSectionLines("T", lines), 1);
  EXPECT_EQ(lines[0], "c=3");
  // A missing section also empties the arrays, which still hold the three entries read above.
  EXPECT_EQ(config.GetSection("missing", keys, values), 0);
  EXPECT_TRUE(keys.empty());
}

TEST(CConfig, SetIniPathIgnoresANullText) {
  TempSettingsFolder folder;
  CConfig config;
  config.SetIniPath(nullptr);
  EXPECT_EQ(config.GetIniPath().str(), folder.IniPath());
  config.SetIniPath("C:\\x\\y.ini");
  EXPECT_EQ(config.GetIniPath(), "C:\\x\\y.ini");
}

}  // namespace
