/*
 * Turns JSON-lines text into log lines and cards by plain substring search, without a JSON parser.
 * LogEvents filters what WholeLogLines returns, and LastLogEvent keeps the last of those.
 * ParseBoard locates three arrays in a line and has ParsePiles walk the brackets of each. The
 * search keys hold no spaces, so the log must be written compactly.
 */
#include "SimLogReader.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

std::vector<std::string> WholeLogLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  // getline meets the end of the file only on a line that has no newline.
  while (std::getline(in, line) && !in.eof()) lines.push_back(line);
  return lines;
}

std::vector<std::string> LogEvents(const std::string& path, const std::string& event) {
  std::vector<std::string> lines;
  // The closing quote is part of the tag, so asking for "won" does not match an event whose name
  // merely begins that way.
  const std::string tag = "\"event\":\"" + event + "\"";
  for (std::string& line : WholeLogLines(path))
    if (line.find(tag) != std::string::npos) lines.push_back(std::move(line));
  return lines;
}

std::string LastLogEvent(const std::string& path, const std::string& event) {
  const std::vector<std::string> lines = LogEvents(path, event);
  return lines.empty() ? std::string() : lines.back();
}

namespace {

int NumberAfter(const std::string& s, size_t from, const char* key) {
  const size_t at = s.find(key, from);
  return at == std::string::npos ? -1 : std::atoi(s.c_str() + at + std::char_traits<char>::length(key));
}

// Parses the card objects of one array that starts at `from` ("[" ... "]"),
// nested arrays counting as piles.
void ParsePiles(const std::string& s, size_t from, TruthCard::Pile pile, bool nested,
                std::vector<TruthCard>& out) {
  // Depth 1 is the outer array and depth 2 a single pile. In [[{a}],[],[{b}]] the index rises at
  // each inner "]", so a gets pile 0 and b pile 2: empty piles keep their number.
  int depth = 0, index = 0;
  for (size_t i = from; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '[') {
      ++depth;
    } else if (c == ']') {
      if (--depth == 0) return;
      if (nested && depth == 1) ++index;
    } else if (c == '{') {
      // The first "}" ends the card, so a card object must not contain another object.
      const size_t end = s.find('}', i);
      if (end == std::string::npos) return;
      const std::string obj = s.substr(i, end - i + 1);
      TruthCard t;
      t.pile = pile;
      t.pileIndex = nested ? index : 0;
      const size_t card = obj.find("\"card\":\"");
      // The key is 8 characters long: in "card":"TH" offset 8 is T and offset 9 is H. Without both
      // characters, rank and suit stay '.'.
      if (card != std::string::npos && card + 9 < obj.size()) {
        t.rank = obj[card + 8];
        t.suit = obj[card + 9];
      }
      t.faceUp = obj.find("\"up\":true") != std::string::npos;
      t.x = NumberAfter(obj, 0, "\"x\":");
      t.y = NumberAfter(obj, 0, "\"y\":");
      out.push_back(t);
      i = end;
    }
  }
}

}  // namespace

std::vector<TruthCard> ParseBoard(const std::string& line) {
  std::vector<TruthCard> cards;
  const size_t columns = line.find("\"columns\":[");
  const size_t waste = line.find("\"waste\":[");
  const size_t foundations = line.find("\"foundations\":[");
  // Each offset lands on the array's "[" itself, because ParsePiles has to count that bracket to
  // know where to stop.
  if (columns != std::string::npos) ParsePiles(line, columns + 10, TruthCard::Column, true, cards);
  if (waste != std::string::npos) ParsePiles(line, waste + 8, TruthCard::Waste, false, cards);
  if (foundations != std::string::npos) ParsePiles(line, foundations + 14, TruthCard::Foundation, true, cards);
  return cards;
}
