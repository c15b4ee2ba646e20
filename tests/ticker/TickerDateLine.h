// A ticker file's date line for a moment, as the ticker's files write it.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

inline std::string DateLine(std::time_t when) {
  const std::tm time = *std::localtime(&when);
  const int hour12 = time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12;
  char line[64];
  std::snprintf(line, sizeof line, "%d/%d/%d %d:%02d %s", time.tm_mon + 1, time.tm_mday, time.tm_year + 1900, hour12,
                time.tm_min, time.tm_hour < 12 ? "AM" : "PM");
  return line;
}
