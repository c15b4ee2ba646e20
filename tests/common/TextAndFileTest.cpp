// The symbol alphabet, the program folder, the debug log and the text files
// beside the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "DebugLog.h"
#include "DeveloperAids.h"
#include "ModulePath.h"
#include "ProgramFiles.h"
#include "SymbolAlphabet.h"

namespace {

std::string ReadWholeFile(const std::string& path) {
  // Binary mode keeps each "\r\n" as two characters, which the size check of the debug log relies
  // on. A file that cannot be opened reads as an empty string.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

// Valid indices are 0 to 143. Digits, lower-case and upper-case letters take the first 62, so the
// space must come at 62 or later.
TEST(SymbolAlphabet, RoundTripsAndRejectsOutsiders) {
  for (int i = 0; i < 144; ++i) EXPECT_EQ(SymbolToIndex(IndexToSymbol(i)), i) << i;
  EXPECT_EQ(IndexToSymbol(0), '0');
  EXPECT_EQ(IndexToSymbol(10), 'a');
  EXPECT_EQ(IndexToSymbol(61), 'Z');
  EXPECT_EQ(IndexToSymbol(144), '.');
  EXPECT_EQ(IndexToSymbol(-1), '.');
  EXPECT_EQ(SymbolToIndex('.'), -1);  // the outsider mark is no symbol itself
  EXPECT_EQ(SymbolToIndex('\0'), -1);
  EXPECT_GE(SymbolToIndex(' '), 62);
}

TEST(ProgramFolder, EndsWithTheFolderOfTheProgram) {
  char path[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, path, sizeof(path));
  const std::string folder = GetProgramFolder();
  ASSERT_FALSE(folder.empty());
  // The trailing backslash lets callers append a file name directly, as the ProgramFiles test
  // does.
  EXPECT_EQ(folder.back(), '\\');
  // Searching backwards from position 0 can match only there, which makes this a "starts with"
  // test. The next check finds no further backslash, so only the file name is left.
  EXPECT_EQ(std::string(path).rfind(folder, 0), 0u);
  EXPECT_EQ(std::string(path).find('\\', folder.size()), std::string::npos);
}

TEST(DebugLog, FirstCallStartsANewLogAndLongLinesAreCut) {
  ::CreateDirectoryA("C:\\Quillon", nullptr);
  {
    // The inner block closes the stream, so the old line is on disk before the logger opens the
    // same file.
    std::ofstream previous(DebugLogPath, std::ios::binary);
    previous << "line of the previous run\n";
  }
  WriteDebugLogIfEnabled("never written %d", 1);  // off: neither writes nor deletes
  EXPECT_EQ(ReadWholeFile(DebugLogPath), "line of the previous run\n");

  WriteDebugLog("first %d", 1);
  LogPoint(3, -4, "pt");
  LogRect(1, 2, 3, 4, "rc");
  // Of the 70000 characters 65535 are expected to remain, and the line still gets its newline.
  const std::string longText(70000, 'x');
  WriteDebugLog("%s", longText.c_str());
  const std::string expected = "first 1\npt {3,-4}\nrc {1,2,3,4}\n" + std::string(65535, 'x') + "\n";
  const std::string written = ReadWholeFile(DebugLogPath);
  // Four lines were written, so four carriage returns come on top of the expected text.
  EXPECT_EQ(written.size(), expected.size() + 4);  // text mode: "\r\n" per line
  std::string unixLines;
  for (char c : written)
    if (c != '\r') unixLines += c;
  EXPECT_EQ(unixLines, expected);
  std::remove(DebugLogPath);
}

TEST(ProgramFiles, AppendAndReadLines) {
  const char name[] = "common_tests_lines.txt";
  const std::string path = GetProgramFolder() + name;
  // A file left by an earlier run would shift the line numbers checked below.
  std::remove(path.c_str());
  EXPECT_EQ(ReadFileLine(name, 1), "");
  EXPECT_TRUE(AppendLineToFile(name, "alpha one"));
  EXPECT_TRUE(AppendLineToFile(name, "beta two"));
  EXPECT_EQ(ReadFileLine(name, 1), "alpha one");
  EXPECT_EQ(ReadFileLine(name, 2), "beta two");
  // Lines count from 1; a number past the end, the number 0 and a missing file all give an empty
  // string.
  EXPECT_EQ(ReadFileLine(name, 3), "");
  EXPECT_EQ(ReadFileLine(name, 0), "");
  EXPECT_EQ(ReadFileLineIfContains(name, 2, "two"), "beta two");
  // The search for the contained text is case-sensitive.
  EXPECT_EQ(ReadFileLineIfContains(name, 2, "Two"), "");
  const std::string longLine(2000, 'q');
  EXPECT_TRUE(AppendLineToFile(name, longLine.c_str()));
  EXPECT_EQ(ReadFileLine(name, 3), longLine);
  std::remove(path.c_str());
  // Appending creates a missing file but not a missing folder, and the failure is reported as
  // false.
  EXPECT_FALSE(AppendLineToFile("no such folder\\x.txt", "text"));
}
