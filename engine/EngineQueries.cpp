// Board queries and rule predicates over EngineBoard. They change nothing.
#include "Engine.h"

namespace {


// A '.' in rankLetter marks a rank that could not be read; the rank alone is enough for column
// moves, foundation moves also need the suit.
bool Readable(const card& c) { return c.rankLetter != '.'; }
bool ReadableWithSuit(const card& c) { return c.rankLetter != '.' && c.suitLetter != '.'; }

const std::vector<card>* ColumnPile(int column) {
  return (column >= 0 && column < kColumns) ? &EngineBoard.column[column] : nullptr;
}

// Window y grows downward, so a card further up the screen has the larger height: reference 600
// and y 310 give 290.
int Height(const card& c) { return TableauReferenceY.load() - c.y; }

// The base of a column counts as a single face-up card.
bool IsSingle(const card& base, const card& front) {
  // Ranks fall along a face-up run, so equal letters at both ends mean one card: 9 and 9 is a
  // single, 9 and 7 is not.
  return base.rankLetter == front.rankLetter && base.rankLetter != '.';
}

}  // namespace

// The two ranges overlap: a height of 284 is only low, 285 to 293 is both high and low, and 294 is
// only high. Do not treat one as the negation of the other.
bool Engine::IsHigh(const card& c) { return Height(c) >= 285; }
bool Engine::IsLow(const card& c) { return Height(c) < 294; }

// Columns are stored base first, so the vector's front() is the base and the card at the column's
// open end is the last element.
card Engine::GetColumnBase(int column) const {
  const auto* pile = ColumnPile(column);
  return (pile && !pile->empty()) ? pile->front() : card();
}

// An empty column and one without a readable card give the same default card; callers that drop a
// King check the pile itself for emptiness.
card Engine::GetColumnFront(int column) const {
  const auto* pile = ColumnPile(column);
  if (!pile) return card();
  for (auto it = pile->rbegin(); it != pile->rend(); ++it) {
    if (Readable(*it)) return *it;
  }
  return card();
}

// n counts readable cards from the open end, starting at 0. With 9, 8, 7 stored base first, n = 0
// gives 7 and n = 2 gives 9; a larger n also gives 9, the last card taken.
card Engine::GetColumnCard(int column, int n) const {
  const auto* pile = ColumnPile(column);
  card taken;
  if (!pile) return taken;
  int count = 0;
  for (auto it = pile->rbegin(); it != pile->rend(); ++it) {
    if (!Readable(*it)) continue;
    taken = *it;
    if (++count == n + 1) break;
  }
  return taken;
}

// Foundations and the waste keep their top at index 0, the opposite end from a column's front.
card Engine::GetFoundationTop(int foundation) const {
  if (foundation < 0 || foundation >= kFoundations) return card();
  const auto& pile = EngineBoard.foundation[foundation];
  return pile.empty() ? card() : pile.front();
}

card Engine::GetWasteTop() const { return EngineBoard.waste.empty() ? card() : EngineBoard.waste[0]; }
card Engine::GetWasteSecond() const { return EngineBoard.waste.size() >= 2 ? EngineBoard.waste[1] : card(); }
card Engine::GetWasteThird() const { return EngineBoard.waste.size() >= 3 ? EngineBoard.waste[2] : card(); }

int Engine::EmptyColumnCount() const {
  int count = 0;
  for (const auto& pile : EngineBoard.column) {
    if (pile.empty()) ++count;
  }
  return count;
}

bool Engine::AllFoundationsStarted() const {
  for (int k = 0; k < kFoundations; ++k) {
    if (!ReadableWithSuit(GetFoundationTop(k))) return false;
  }
  return true;
}

// A 5 fits when some top is the 4 of its suit. An Ace has no lower card to follow, so the cascade
// tests for Aces separately.
bool Engine::FitsFoundation(char rank, char suit) const {
  if (rank == '.' || suit == '.') return false;
  for (int k = 0; k < kFoundations; ++k) {
    const card top = GetFoundationTop(k);
    if (ReadableWithSuit(top) && card::RankFromLetter(rank) == top.GetRank() + 1 && suit == top.suitLetter) {
      return true;
    }
  }
  return false;
}

// Colour 0 never matches on either side, so a card of unknown colour gets no target here.
bool Engine::FitsColumnFront(char rank, int colour) const {
  if (rank == '.' || colour == 0) return false;
  for (int c = 0; c < kColumns; ++c) {
    const card front = GetColumnFront(c);
    if (Readable(front) && front.colour != 0 && card::RankFromLetter(rank) == front.GetRank() - 1 &&
        colour != front.colour) {
      return true;
    }
  }
  return false;
}

// Asks the reverse of FitsColumnFront: which base could go onto the given card. For a 9 it looks
// for an 8 of another colour code, whose whole run would move along.
bool Engine::HighBaseFitsOn(char rank, int colour) const {
  for (int c = 0; c < kColumns; ++c) {
    const card base = GetColumnBase(c);
    if (base.GetRank() == card::RankFromLetter(rank) - 1 && base.colour != colour && IsHigh(base)) return true;
  }
  return false;
}

bool Engine::LowBaseFitsOn(char rank, int colour) const {
  for (int c = 0; c < kColumns; ++c) {
    const card base = GetColumnBase(c);
    if (base.GetRank() == card::RankFromLetter(rank) - 1 && base.colour != colour && IsLow(base)) return true;
  }
  return false;
}

bool Engine::WasteTopFitsOn(char rank, int colour) const {
  const card top = GetWasteTop();
  return top.GetRank() == card::RankFromLetter(rank) - 1 && top.colour != colour;
}

bool Engine::LowKingBase() const {
  for (int c = 0; c < kColumns; ++c) {
    const card base = GetColumnBase(c);
    if (base.rankLetter == 'K' && IsLow(base)) return true;
  }
  return false;
}

// Here the colour must be equal, so callers pass the Queen's own colour, not the King's.
bool Engine::LowQueenBase(int colour) const {
  for (int c = 0; c < kColumns; ++c) {
    const card base = GetColumnBase(c);
    if (base.rankLetter == 'Q' && base.colour == colour && IsLow(base)) return true;
  }
  return false;
}

bool Engine::LowSingleFollows(char rank, char suit) const {
  for (int c = 0; c < kColumns; ++c) {
    const card base = GetColumnBase(c);
    if (IsSingle(base, GetColumnFront(c)) && IsLow(base) && base.GetRank() - 1 == card::RankFromLetter(rank) &&
        base.suitLetter == suit) {
      return true;
    }
  }
  return false;
}

// While this holds, the cascade skips its waste-to-column and foundation-to-tableau rules, leaving
// the single card to a later rule.
bool Engine::LowSingleFitsFoundation() const {
  for (int c = 0; c < kColumns; ++c) {
    const card base = GetColumnBase(c);
    if (IsSingle(base, GetColumnFront(c)) && IsLow(base) && FitsFoundation(base.rankLetter, base.suitLetter)) {
      return true;
    }
  }
  return false;
}

bool Engine::WasteTopIsKing() const { return GetWasteTop().rankLetter == 'K'; }

bool Engine::WasteKingRelaxed() const { return WasteTopIsKing() && RelaxedRules.load(); }

bool Engine::WasteKingForLowQueen() const {
  const card top = GetWasteTop();
  if (top.rankLetter != 'K') return false;
  if (top.colour == card_colour::kRed) return LowQueenBase(card_colour::kBlack);
  if (top.colour == card_colour::kBlack) return LowQueenBase(card_colour::kRed);
  return false;
}

// Returns the index, counted from the front, of a card that can go home once the card before it
// moves to another column; 0 means none, as the front card itself needs no split. With 9, 8, 7, 6,
// if the 8 fits a foundation and the 7 fits a column front, the result is 2 and the run from the 7
// moves.
int Engine::FindFoundationSplit(int column) const {
  const auto* pile = ColumnPile(column);
  if (!pile) return 0;
  const int count = static_cast<int>(pile->size());
  for (int i = 1; i < count; ++i) {
    const card x = GetColumnCard(column, i);
    if (!ReadableWithSuit(x) || !FitsFoundation(x.rankLetter, x.suitLetter)) continue;
    const card m = GetColumnCard(column, i - 1);
    if (FitsColumnFront(m.rankLetter, m.colour)) return i;
  }
  return 0;
}

// Here the freed card must also let the waste top go home after it: foundation at 4, column card
// 5, waste 6, all in one suit. Whether the covering card has a target is left to the caller.
int Engine::FindWastePairSplit(int column) const {
  const auto* pile = ColumnPile(column);
  if (!pile) return 0;
  const card waste = GetWasteTop();
  const int count = static_cast<int>(pile->size());
  for (int i = 1; i < count; ++i) {
    const card x = GetColumnCard(column, i);
    if (!ReadableWithSuit(x) || !FitsFoundation(x.rankLetter, x.suitLetter)) continue;
    if (waste.GetRank() == x.GetRank() + 1 && waste.suitLetter == x.suitLetter) return i;
  }
  return 0;
}

// Tells whether a card taken back from a foundation could hold the cover of such a pair: an 8 can
// take a covering 7 of another colour code.
bool Engine::CanTakeWastePairCover(char rank, int colour) const {
  if (rank == '.') return false;
  for (int c = 0; c < kColumns; ++c) {
    if (!Readable(GetColumnBase(c))) continue;
    const int i = FindWastePairSplit(c);
    if (i == 0) continue;
    const card m = GetColumnCard(c, i - 1);
    if (m.GetRank() == card::RankFromLetter(rank) - 1 && m.colour != colour) return true;
  }
  return false;
}
