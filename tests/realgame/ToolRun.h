// Running a tool as its own program, as a user would, and the files it leaves.
#pragma once

#include <string>
#include <vector>

struct ToolResult {
  unsigned long exitCode = 0xFFFFFFFF;
  std::string output;  // stdout and stderr together
};

// Runs the exe (a Unix path of the build) with the command-line arguments.
ToolResult RunTool(const std::string& unixExe, const std::string& arguments);

// "Z:" + the path with backslashes: a Unix path as the Windows side sees it.
std::string WindowsPath(const std::string& unixPath);

// The whole file; empty when it cannot be read.
std::string FileBytes(const std::string& path);
bool FileExists(const std::string& path);
std::vector<std::string> FilesIn(const std::string& folder, const std::string& pattern);
