// Reads the simulator's JSON-lines log back: the true board with the points
// at which the assistant's board reader should find each card.
#pragma once

#include <string>
#include <vector>

struct TruthCard {
  enum Pile { Column, Waste, Foundation };
  Pile pile = Column;
  int pileIndex = 0;  // column 0..6 or foundation 0..3
  char rank = '.';    // 'A', '2'..'9', 'T', 'J', 'Q', 'K'
  char suit = '.';
  bool faceUp = false;
  int x = -1, y = -1;  // window-relative; -1 when the reader sees no letters
  bool Readable() const { return x >= 0 && y >= 0; }
  bool Red() const { return suit == 'D' || suit == 'H'; }
};

// Every whole line of the log, in order. The simulator may be writing its
// last line at the moment of reading: a line without its newline yet is left
// out, to be read whole next time.
std::vector<std::string> WholeLogLines(const std::string& path);
// The last line of the log whose event is the given one; empty when none.
std::string LastLogEvent(const std::string& path, const std::string& event);
// Every line of the log with the event, in order.
std::vector<std::string> LogEvents(const std::string& path, const std::string& event);
// The cards of a "board" line.
std::vector<TruthCard> ParseBoard(const std::string& line);
