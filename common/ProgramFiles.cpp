/*
 * Appends to and reads from text files by line. Each call finds its file through
 * PathBesideProgram, opens it and closes it again, so nothing is remembered between calls and a
 * read for line n starts over at the top.
 */
#include "ProgramFiles.h"

#include <share.h>

#include <cstdio>
#include <cstring>

#include "ModulePath.h"

bool AppendLineToFile(const char* fileName, const char* text) {
  FILE* file = std::fopen(PathBesideProgram(fileName).c_str(), "at");
  if (!file) return false;
  std::fprintf(file, "%s\n", text);
  std::fclose(file);
  return true;
}

std::string ReadFileLine(const char* fileName, int n) {
  if (n < 1) return std::string();
  FILE* file = ::_fsopen(PathBesideProgram(fileName).c_str(), "r", _SH_DENYNO);
  if (!file) return std::string();
  std::string line;
  int lineNumber = 0;
  // A line longer than 511 characters comes in several chunks; ended stays false between them, so
  // they are joined and counted once.
  bool ended = true;  // the previous chunk finished a line
  char chunk[512];
  while (std::fgets(chunk, sizeof(chunk), file)) {
    if (ended) {
      ++lineNumber;
      line.clear();
    }
    const size_t length = std::strlen(chunk);
    ended = length > 0 && chunk[length - 1] == '\n';
    line.append(chunk, ended ? length - 1 : length);
    if (ended && lineNumber == n) break;
  }
  std::fclose(file);
  return lineNumber == n ? line : std::string();
}

std::string ReadFileLineIfContains(const char* fileName, int n, const char* text) {
  const std::string line = ReadFileLine(fileName, n);
  return line.find(text) != std::string::npos ? line : std::string();
}
