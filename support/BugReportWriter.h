// Writes one bug report as a folder of files: "report.txt" and, when there is
// a picture of the game window, "game-window.bmp".
#pragma once

#include <windows.h>

#include <string>

#include "GameWindowShot.h"

namespace support {

struct BugReportContents {
  std::string description;  // as typed, lines separated by CR LF
  std::string context;      // the caller's text, e.g. which command started it
  std::string programVersion;
  std::string programPath;
  GameWindowShot gameWindow;
};

struct BugReportResult {
  bool written = false;
  std::string folder;  // the report's folder (also on failure: where it was to go)
  std::string error;   // why nothing was written
};

// Makes reportsFolder when needed, then a new folder in it named after the
// time ("report-2024-05-01-123456", "-2", "-3", ... when taken), and writes
// the files there. On failure nothing is left behind but reportsFolder.
BugReportResult WriteBugReport(const std::string& reportsFolder, const BugReportContents& contents,
                               const SYSTEMTIME& now);

// The text of "report.txt".
std::string ComposeReportText(const BugReportContents& contents, const SYSTEMTIME& now, bool withPicture);

}  // namespace support
