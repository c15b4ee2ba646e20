#include "DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

const char* const DebugLogPath = "C:\\Quillon\\DebugLog.txt";
bool DebugLogEnabled = false;

namespace {

constexpr size_t kLineBufferSize = 65536;  // 65,535 characters and the terminator

void AppendFormattedLine(bool& firstCall, const char* format, va_list args) {
  if (firstCall) {
    std::remove(DebugLogPath);  // a missing file is no error
    firstCall = false;
  }
  FILE* file = std::fopen(DebugLogPath, "at");
  if (!file) return;
  // Bounded: a longer text is cut at the buffer's end.
  std::vector<char> line(kLineBufferSize);
  std::vsnprintf(line.data(), line.size(), format, args);
  std::fprintf(file, "%s\n", line.data());
  std::fclose(file);
}

bool logFirstCall = true;
bool gatedLogFirstCall = false;

}  // namespace

void WriteDebugLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormattedLine(logFirstCall, format, args);
  va_end(args);
}

void WriteDebugLogIfEnabled(const char* format, ...) {
  if (!DebugLogEnabled) return;
  va_list args;
  va_start(args, format);
  AppendFormattedLine(gatedLogFirstCall, format, args);
  va_end(args);
}
