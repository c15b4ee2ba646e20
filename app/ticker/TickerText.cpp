/*
 * Builds the ticker's full text from the items due now, then cuts the line for each scroll step
 * out of it. The caller keeps the offset between steps.
 */
#include "TickerText.h"

#include <algorithm>

const char kTickerSeparator[] = " ... ";

void ComposeTickerText(const std::vector<TickerItem>& items, const std::vector<std::string>& acceptedNames,
                       int secondsShown, std::time_t now, std::string& text) {
  bool first = true;
  for (const TickerItem& item : items) {
    if (std::find(acceptedNames.begin(), acceptedNames.end(), item.name) == acceptedNames.end()) continue;
    // With 5 display seconds an item shows at counts 0 to 4; with 0 it is never shown.
    if (secondsShown >= item.displaySeconds) continue;
    std::tm start = item.start;  // mktime normalises its argument
    std::tm end = item.end;
    const std::time_t from = std::mktime(&start);
    const std::time_t to = std::mktime(&end);
    if (from == static_cast<std::time_t>(-1) || to == static_cast<std::time_t>(-1)) continue;
    if (now < from || now > to) continue;
    if (!first) text += kTickerSeparator;
    text += item.text;
    first = false;
  }
}

std::string NextTickerLine(const std::string& text, int fitCount, size_t& offset) {
  if (fitCount < 0 || static_cast<size_t>(fitCount) >= text.size()) return text;
  if (offset >= text.size()) offset = 0;
  std::string line = text.substr(offset);
  // The text follows its own tail: "ABCDE" at offset 3 with room for 3 gives "DE ... ABCDE", and
  // the offset becomes 4, then 0.
  if (line.size() < static_cast<size_t>(fitCount)) line += kTickerSeparator + text;
  offset = offset + 1 < text.size() ? offset + 1 : 0;
  return line;
}
