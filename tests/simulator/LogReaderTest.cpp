// The simulator writes its log while the tests read it: a line caught in the
// middle of its writing must not be taken for the whole line.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "SimLogReader.h"

namespace {

std::string TempLogPath() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  return std::string(temp) + "log_reader_" + std::to_string(GetCurrentProcessId()) + ".jsonl";
}

void Append(const std::string& path, const std::string& text) {
  FILE* file = std::fopen(path.c_str(), "ab");
  ASSERT_NE(file, nullptr);
  std::fputs(text.c_str(), file);
  std::fclose(file);
}

}  // namespace

TEST(SimLogReader, ALineStillBeingWrittenIsReadOnlyWhenWhole) {
  const std::string path = TempLogPath();
  std::remove(path.c_str());
  const std::string first = R"({"t":1,"event":"gesture","kind":"click","result":"moved"})";
  const std::string second = R"({"t":2,"event":"gesture","kind":"drag","x":10,"y":20,"result":"moved"})";
  Append(path, first + "\n" + second.substr(0, 40));

  EXPECT_EQ(WholeLogLines(path).size(), 1u);
  ASSERT_EQ(LogEvents(path, "gesture").size(), 1u);
  EXPECT_EQ(LastLogEvent(path, "gesture"), first);

  Append(path, second.substr(40) + "\n");
  ASSERT_EQ(LogEvents(path, "gesture").size(), 2u);
  EXPECT_EQ(LastLogEvent(path, "gesture"), second);
  std::remove(path.c_str());
}
