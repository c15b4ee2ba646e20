/*
 * Converts ranks between numbers and letters, and copies, compares, counts, searches and filters
 * the board of waste, foundations and columns. The board methods walk the piles and work on the
 * cards' letters, where '.' stands for unread. Engine::Step relies on the copy and the comparison
 * to notice that the table changed since its worker last started.
 */
#include "Card.h"

#include <algorithm>

#include "DebugLog.h"

char card::RankLetter(int n) {
  static const char kLetters[] = "A23456789TJQK";
  // Rank 10 reads index 9, 'T'; 0 and 14 fail the range check and give '.'.
  return (n >= 1 && n <= 13) ? kLetters[n - 1] : '.';
}

int card::RankFromLetter(char c) {
  switch (c) {
    case 'A': return 1;
    case 'T': return 10;
    case 'J': return 11;
    case 'Q': return 12;
    case 'K': return 13;
    default: return (c >= '2' && c <= '9') ? c - '0' : 0;
  }
}

// The copy constructor also runs through here, so a pile added to the class must be added to this
// list or copies will lack it.
mainType& mainType::operator=(const mainType& other) {
  if (this == &other) return *this;
  waste = other.waste;
  for (int k = 0; k < 4; ++k) foundation[k] = other.foundation[k];
  for (int c = 0; c < 7; ++c) column[c] = other.column[c];
  return *this;
}

namespace {

bool SameLetters(const std::vector<card>& a, const std::vector<card>& b) {
  // Equal lengths are settled first, which keeps b[i] in range below. Two unread cards in the same
  // position count as equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].rankLetter != b[i].rankLetter) return false;
    if (a[i].suitLetter != b[i].suitLetter) return false;
  }
  return true;
}

}  // namespace

bool mainType::operator==(const mainType& other) const {
  for (int k = 0; k < 4; ++k) {
    if (!SameLetters(foundation[k], other.foundation[k])) return false;
  }
  if (!SameLetters(waste, other.waste)) return false;
  for (int c = 0; c < 7; ++c) {
    if (!SameLetters(column[c], other.column[c])) return false;
  }
  return true;
}

void mainType::Clear() {
  for (auto& pile : foundation) pile.clear();
  waste.clear();
  for (auto& pile : column) pile.clear();
}

int mainType::CardCount() const {
  size_t count = waste.size();
  for (const auto& pile : foundation) count += pile.size();
  for (const auto& pile : column) count += pile.size();
  return static_cast<int>(count);
}

int mainType::KnownCardCount() const {
  int count = 0;
  auto add = [&count](const std::vector<card>& pile) {
    for (const card& c : pile) {
      // Either letter missing excludes the card, so one with rank '7' and suit '.' is in CardCount
      // but not here.
      if (c.rankLetter != '.' && c.suitLetter != '.') ++count;
    }
  };
  for (const auto& pile : foundation) add(pile);
  add(waste);
  for (const auto& pile : column) add(pile);
  return count;
}

// Only the first two characters are compared, exactly as stored: a ten is found by 'T', and ".."
// finds a wholly unread card.
bool mainType::HasCard(const std::string& text) const {
  if (text.size() < 2) return false;
  auto has = [&text](const std::vector<card>& pile) {
    return std::any_of(pile.begin(), pile.end(), [&text](const card& c) {
      return c.rankLetter == text[0] && c.suitLetter == text[1];
    });
  };
  for (const auto& pile : foundation) {
    if (has(pile)) return true;
  }
  if (has(waste)) return true;
  for (const auto& pile : column) {
    if (has(pile)) return true;
  }
  return false;
}

bool mainType::IsOnFoundation(const std::string& text) const {
  if (text.size() < 2) return false;
  const int rank = card::RankFromLetter(text[0]);
  for (const auto& pile : foundation) {
    for (const card& c : pile) {
      // With the five of hearts in a foundation, "3H" is true (5 >= 3) and "7H" false. An unknown
      // rank letter in the text becomes 0, which any card of that suit meets.
      if (c.suitLetter == text[1] && c.GetRank() >= rank) return true;
    }
  }
  return false;
}

void mainType::SwapFoundations() {
  foundation[0].swap(foundation[2]);
  foundation[1].swap(foundation[3]);
}

void mainType::RemoveUnknownCards() {
  auto strip = [](std::vector<card>& pile) {
    // Kept cards shift forward over the dropped ones, so indexes change: if only waste[0] is
    // unread, the former waste[1] becomes waste[0].
    pile.erase(std::remove_if(pile.begin(), pile.end(), [](const card& c) { return c.rankLetter == '.'; }),
               pile.end());
  };
  for (auto& pile : foundation) strip(pile);
  strip(waste);
  for (auto& pile : column) strip(pile);
}

void mainType::DumpToLog() const {
  for (const auto& pile : foundation) {
    for (const card& c : pile) WriteDebugLog("F:%c%c", c.rankLetter, c.suitLetter);
  }
  for (const card& c : waste) WriteDebugLog("FC:%c%c", c.rankLetter, c.suitLetter);
  for (const auto& pile : column) {
    for (const card& c : pile) WriteDebugLog("S:%c%c", c.rankLetter, c.suitLetter);
  }
  // The temporary string lives until the call returns, so its pointer stays valid throughout.
  WriteDebugLog("%s", std::string(46, '*').c_str());
}
