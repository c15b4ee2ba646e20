// One message of the ticker file and the parsing of the file.
#pragma once

#include <ctime>
#include <string>
#include <vector>

struct TickerItem {
  std::tm start{};  // local time; tm_isdst = -1 (the system decides)
  std::tm end{};
  int displaySeconds = 0;
  std::string name;
  std::string text;
};

// Clears items and appends one item per complete five-line record of the
// file text (lines end with CR, LF or both; empty lines do not count). False
// when a date line has neither a space nor a dash: parsing stops there and the
// records before it stay. A record with a date line that has one but cannot
// be read is left out, and parsing goes on with the next record.
bool ParseTickerFile(const std::string& fileText, std::vector<TickerItem>& items);

// One date line: "month/day/year", then at the first space (or, without
// one, the first '-') the time "hour:minute", optionally followed by AM or
// PM. False when the line has neither a space nor a dash, or its date or
// time cannot be read or is out of range.
bool ParseTickerTime(const std::string& line, std::tm& time);

// Frees the items (kept for callers that manage item ranges by hand).
void DestroyTickerItems(std::vector<TickerItem>& items);
