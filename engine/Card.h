// The card and board records that carry what the screen reader saw on the
// Klondike table to the move engine. Plain values: nothing here looks at the
// screen or locks anything.
#pragma once

#include <string>
#include <vector>

// The Klondike table: four foundations and seven columns.
constexpr int kFoundations = 4;
constexpr int kColumns = 7;
// The most cards read from one column, and how many stand-ins fill a column
// that shows nothing but card backs.
constexpr int CardsPerColumn = 13;

// The values of card::colour.
namespace card_colour {
constexpr int kNone = 0;  // no colour read
constexpr int kBlack = 1;
constexpr int kRed = 2;
}  // namespace card_colour

// One card as it was read. A card with colour 0 and both letters '.' is present
// but unreadable (a face-up card whose rank was not read, or one of the
// thirteen stand-ins for a column that shows only card backs).
class card {
 public:
  card() = default;
  card(const card&) = default;
  card& operator=(const card&) = default;
  virtual ~card() = default;

  // 1 -> 'A', 2..9 -> '2'..'9', 10 -> 'T', 11 -> 'J', 12 -> 'Q', 13 -> 'K',
  // anything else -> '.'.
  static char RankLetter(int n);
  // The inverse of RankLetter; any other character (lower case and '0'
  // included) gives 0.
  static int RankFromLetter(char c);

  int GetRank() const { return RankFromLetter(rankLetter); }
  // Both letters unread.
  bool IsEmpty() const { return rankLetter == '.' && suitLetter == '.'; }

  // Carried with every copy; nothing sets or tests them.
  bool flag1 = false;
  bool flag2 = false;
  int colour = card_colour::kNone;
  char suitLetter = '.';  // 'C', 'D', 'H', 'S' or '.'
  char rankLetter = '.';  // 'A', '2'..'9', 'T', 'J', 'Q', 'K' or '.'
  int x = -1;             // window-relative point to click; -1 = none
  int y = -1;
};

// The table: one waste pile, four foundations, seven columns.
//  - waste[0] is the playable card; waste[1] and waste[2], when present, are
//    the cards under it.
//  - foundation[k][0] is the visible top of foundation k.
//  - column[c] lists the cards from the first face-up card downwards; its
//    front (the movable card) is the last element whose rank letter is not '.'.
class mainType {
 public:
  mainType() = default;
  mainType(const mainType& other) { *this = other; }
  virtual ~mainType() = default;

  // Self-assignment changes nothing.
  mainType& operator=(const mainType& other);

  // Equal when every pile has the same length and, card by card, the same rank
  // and suit letters. Colours, flags and points are not compared.
  bool operator==(const mainType& other) const;
  bool operator!=(const mainType& other) const { return !(*this == other); }

  // Empties all twelve piles; the board stays usable.
  void Clear();

  int CardCount() const;
  // Cards whose rank and suit letters are both read.
  int KnownCardCount() const;
  // text[0] rank letter, text[1] suit letter; false for a shorter text.
  bool HasCard(const std::string& text) const;
  // Some foundation card of suit text[1] ranks at least text[0].
  bool IsOnFoundation(const std::string& text) const;
  // Exchanges foundations 0 and 2, then 1 and 3.
  void SwapFoundations();
  // Drops every card whose rank letter is '.', keeping the order of the rest.
  void RemoveUnknownCards();
  // One debug-log line per card ("F:", "FC:", "S:" then rank and suit), then a
  // line of 46 '*'.
  void DumpToLog() const;
  // Kept with the record; it answers false.
  bool Reserved() const { return false; }

  // Declared in this order so that destruction runs columns, foundations, waste.
  std::vector<card> waste;
  std::vector<card> foundation[kFoundations];
  std::vector<card> column[kColumns];
};
