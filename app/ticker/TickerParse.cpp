#include <cstdio>
#include <cstdlib>

#include "TickerItem.h"

namespace {

const int kLinesPerRecord = 5;
const int kHoursPerHalfDay = 12;

enum RecordLine { kStartLine, kEndLine, kSecondsLine, kNameLine, kTextLine };

std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t end = text.find_first_of("\r\n", begin);
    const size_t stop = end == std::string::npos ? text.size() : end;
    if (stop > begin) lines.push_back(text.substr(begin, stop - begin));
    begin = stop + 1;
  }
  return lines;
}

// Where a date line's time part begins: its first space or, without one,
// its first dash.
size_t TimePartStart(const std::string& line) {
  const size_t space = line.find(' ');
  return space != std::string::npos ? space : line.find('-');
}

}  // namespace

bool ParseTickerTime(const std::string& line, std::tm& time) {
  size_t timeStart = TimePartStart(line);
  if (timeStart == std::string::npos) return false;

  int month = 0, day = 0, year = 0;
  if (std::sscanf(line.c_str(), "%d/%d/%d", &month, &day, &year) != 3) return false;
  while (timeStart < line.size() && (line[timeStart] == ' ' || line[timeStart] == '-')) ++timeStart;
  int hour = 0, minute = 0;
  if (std::sscanf(line.c_str() + timeStart, "%d:%d", &hour, &minute) != 2) return false;

  // "12 PM" is noon and "12 AM" midnight; other PM hours move to the
  // afternoon.
  const size_t marker = line.find('M', timeStart);
  if (marker != std::string::npos && marker > 0) {
    const char half = line[marker - 1];
    if (half == 'P' && hour < kHoursPerHalfDay) hour += kHoursPerHalfDay;
    if (half == 'A' && hour == kHoursPerHalfDay) hour = 0;
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
    return false;

  time = std::tm{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = 0;
  time.tm_isdst = -1;  // daylight saving as the system has it on that date
  return true;
}

bool ParseTickerFile(const std::string& fileText, std::vector<TickerItem>& items) {
  items.clear();
  TickerItem item;
  // A record whose start or end cannot be read could never be shown at its
  // time: it is read to its end, so that the records after it stay in step,
  // and left out.
  bool timesRead = true;
  int lineInRecord = kStartLine;
  for (const std::string& line : NonEmptyLines(fileText)) {
    switch (lineInRecord) {
      case kStartLine:
        if (TimePartStart(line) == std::string::npos) return false;
        timesRead = ParseTickerTime(line, item.start);
        break;
      case kEndLine:
        if (TimePartStart(line) == std::string::npos) return false;
        timesRead = ParseTickerTime(line, item.end) && timesRead;
        break;
      case kSecondsLine:
        item.displaySeconds = std::atoi(line.c_str());
        break;
      case kNameLine:
        item.name = line;
        break;
      case kTextLine:
        item.text = line;
        if (timesRead) items.push_back(item);
        item = TickerItem();
        timesRead = true;
        break;
    }
    lineInRecord = (lineInRecord + 1) % kLinesPerRecord;
  }
  return true;
}

void DestroyTickerItems(std::vector<TickerItem>& items) {
  items.clear();
  items.shrink_to_fit();
}
