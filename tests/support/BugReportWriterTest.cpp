// The report folder's naming and contents, without the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "BugReportWriter.h"

namespace fs = std::filesystem;

namespace {

// A fixed moment whose month, day, hour, minute and second all have one digit, so missing zero
// padding shows: the folder name must hold 2024-05-07 and 090302.
SYSTEMTIME SampleTime() {
  SYSTEMTIME time{};
  time.wYear = 2024;
  time.wMonth = 5;
  time.wDay = 7;
  time.wHour = 9;
  time.wMinute = 3;
  time.wSecond = 2;
  return time;
}

class BugReportWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("support-writer-" + std::to_string(::GetCurrentProcessId()));
    // Process ids are used again, so a run that ended early may have left this folder behind.
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(BugReportWriterTest, ReportsOfTheSameSecondGetNumberedFolders) {
  support::BugReportContents contents;
  contents.description = "x";
  const char* const expected[] = {"report-2024-05-07-090302", "report-2024-05-07-090302-2",
                                  "report-2024-05-07-090302-3"};
  // The order matters: each call finds the folders of the calls before it. The first gets the
  // plain name, the second -2 and the third -3; there is no -1.
  for (const char* name : expected) {
    const support::BugReportResult result = support::WriteBugReport(folder_.string(), contents, SampleTime());
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(fs::path(result.folder).filename().string(), name);
    EXPECT_TRUE(fs::is_regular_file(fs::path(result.folder) / "report.txt"));
  }
}

TEST_F(BugReportWriterTest, TheReportTextNamesEveryPart) {
  support::BugReportContents contents;
  contents.description = "line one\r\nline two";
  contents.context = "hlpmenu";
  contents.programVersion = "6.6";
  contents.programPath = "C:\\Zorvik\\zorvik.exe";
  contents.gameWindow.exists = true;
  contents.gameWindow.title = "Game";
  // A negative left edge checks that the size is a difference: 1032 - (-8) = 1040 wide and 790 -
  // 10 = 780 high.
  contents.gameWindow.rect = RECT{-8, 10, 1032, 790};
  // With false as the last argument the text says that there is no picture, although the window
  // exists.
  const std::string text = support::ComposeReportText(contents, SampleTime(), false);
  // The CR LF is part of each expected text, so a line ending in LF alone is not found.
  const char* const lines[] = {
      "Program version: 6.6\r\n",
      "Program: C:\\Zorvik\\zorvik.exe\r\n",
      "Written: 2024-05-07 09:03:02\r\n",
      "Context: hlpmenu\r\n",
      "Game window title: Game\r\n",
      "Game window rectangle: -8,10 - 1032,790 (1040 x 780)\r\n",
      "Game window picture: none (minimised or empty)\r\n",
      "Description:\r\nline one\r\nline two\r\n",
  };
  for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

TEST_F(BugReportWriterTest, AFolderThatCannotBeMadeWritesNothing) {
  { std::ofstream(folder_) << "a file in the way"; }
  support::BugReportContents contents;
  const support::BugReportResult result = support::WriteBugReport(folder_.string(), contents, SampleTime());
  EXPECT_FALSE(result.written);
  EXPECT_FALSE(result.error.empty());
  // The failed call left the file in the way as it was.
  EXPECT_TRUE(fs::is_regular_file(folder_));
  fs::remove(folder_);
}

}  // namespace
