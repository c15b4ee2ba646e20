// The rule cascade that picks the next card move. The first rule that yields
// a move wins; inside a rule every loop runs to its end and a later hit
// replaces an earlier one.
#include "Engine.h"

namespace {


bool Readable(const card& c) { return c.rankLetter != '.'; }
bool ReadableWithSuit(const card& c) { return c.rankLetter != '.' && c.suitLetter != '.'; }

// a goes on b: one rank lower and another colour code.
bool GoesOn(const card& a, const card& b) { return a.GetRank() == b.GetRank() - 1 && a.colour != b.colour; }

// a follows b: one rank higher in the same suit.
bool Follows(const card& a, const card& b) {
  return a.GetRank() == b.GetRank() + 1 && a.suitLetter == b.suitLetter;
}

ScreenPoint PointOf(const card& c) { return ScreenPoint{c.x, c.y}; }

// Where a King is dropped into empty column t.
ScreenPoint DropPoint(int t) {
  const ScreenPoint origin = TableauOrigin.load();
  return ScreenPoint{origin.x + kColumnPitch * t, origin.y};
}

void SetDragTarget(const ScreenPoint& target) {
  MovePoints.x2.store(target.x);
  MovePoints.y2.store(target.y);
}

// A card of the given rank and colour code, for the predicates that ask about
// a card that is not on the table.
card CardOf(int rank, int colour) {
  card c;
  c.rankLetter = card::RankLetter(rank);
  c.colour = colour;
  return c;
}

class Cascade {
 public:
  explicit Cascade(const Engine& engine) : e_(engine), state_(EngineScreenState) {}

  ScreenPoint Run() {
    EngineRanThisGame.store(true);
    RelaxedRules.store(e_.AllFoundationsStarted() || Element20Count.load() >= 1);

    StockOrWasteMark();
    StockWhenSettled();
    if (Unset()) AceFromColumn();
    if (Unset()) TwoFromColumn();
    if (Unset()) RunsBetweenColumns();
    if (Unset()) AceFromWaste();
    if (Unset()) WasteToFoundation();
    if (Unset()) WasteToColumn();
    if (Unset()) FoundationBackToTableau();
    if (Unset()) FreeCardForWasteTop();
    if (Unset()) ColumnFrontToFoundation();
    if (Unset()) FreeCardForFoundation();
    if (Unset()) Fallback();
    return result_;
  }

 private:
  bool Unset() const { return result_.x == -1 && result_.y == -1; }

  // Moves card m of column c, with everything in front of it, onto the best
  // target column; a later target replaces an earlier one.
  void Place(const card& m, int c) {
    for (int t = 0; t < kColumns; ++t) {
      if (t == c) continue;
      const card f = e_.GetColumnFront(t);
      if (Readable(f)) {
        if (GoesOn(m, f)) Drag(m, PointOf(f));
      } else if (EngineBoard.column[t].empty() && m.rankLetter == 'K' && Engine::IsLow(m)) {
        Drag(m, DropPoint(t));
      }
    }
  }

  void Drag(const card& m, const ScreenPoint& target) {
    result_ = PointOf(m);
    SetDragTarget(target);
  }

  // A card to open or the waste mark: click the stock point.
  void StockOrWasteMark() {
    if (ElementPresent(state_, element::kCardToOpen) || ElementPresent(state_, element::kWasteMark)) result_ = StockPoint.load();
  }

  // No low base and no waste card: draw from the stock. Runs even when the
  // stock or waste mark already chose the stock point.
  void StockWhenSettled() {
    int lowBases = 0;
    for (int c = 0; c < kColumns; ++c) {
      const card base = e_.GetColumnBase(c);
      if (Readable(base) && Engine::IsLow(base)) ++lowBases;
    }
    if (lowBases == 0 && !Readable(e_.GetWasteTop()) && ElementPresent(state_, element::kStockCardBack)) result_ = StockPoint.load();
  }

  // An Ace at a column's front goes home.
  void AceFromColumn() {
    for (int c = 0; c < kColumns; ++c) {
      const card front = e_.GetColumnFront(c);
      if (ReadableWithSuit(front) && front.rankLetter == 'A') result_ = PointOf(front);
    }
  }

  // A Two at a column's front goes home when its Ace is there.
  void TwoFromColumn() {
    for (int c = 0; c < kColumns; ++c) {
      const card front = e_.GetColumnFront(c);
      if (ReadableWithSuit(front) && front.rankLetter == '2' && e_.FitsFoundation(front.rankLetter, front.suitLetter)) {
        result_ = PointOf(front);
      }
    }
  }

  // Whole face-up runs from a column onto another.
  void RunsBetweenColumns() {
    for (int c = 0; c < kColumns; ++c) {
      const card base = e_.GetColumnBase(c);
      if (!Readable(base)) continue;
      if (Engine::IsLow(base) || IsSourceByAlternative()) Place(base, c);
    }
  }

  bool IsSourceByAlternative() {
    const bool noEmpty = e_.EmptyColumnCount() == 0;
    if (e_.LowKingBase() && noEmpty) return true;
    if (e_.WasteKingForLowQueen() && noEmpty) return true;
    if (e_.WasteKingRelaxed() && noEmpty) {
      NoProgressMove.store(true);
      return true;
    }
    NoProgressMove.store(false);
    const card second = e_.GetWasteSecond();
    if (e_.WasteTopIsKing() && noEmpty && second.rankLetter == 'A') return true;
    return e_.WasteTopIsKing() && noEmpty && e_.FitsFoundation(second.rankLetter, second.suitLetter);
  }

  // An Ace on the waste goes home.
  void AceFromWaste() {
    const card top = e_.GetWasteTop();
    if (ReadableWithSuit(top) && top.rankLetter == 'A') result_ = PointOf(top);
  }

  // The waste card goes home when it follows a foundation top.
  void WasteToFoundation() {
    const card top = e_.GetWasteTop();
    if (!Readable(top)) return;
    for (int k = 0; k < kFoundations; ++k) {
      const card f = e_.GetFoundationTop(k);
      if (ReadableWithSuit(f) && ReadableWithSuit(top) && Follows(top, f)) {
        result_ = PointOf(top);
        return;
      }
    }
  }

  // The waste card onto a column, a King into an empty one.
  void WasteToColumn() {
    if (e_.LowSingleFitsFoundation()) return;
    const card w = e_.GetWasteTop();
    if (!Readable(w)) return;
    for (int t = 0; t < kColumns; ++t) {
      const card f = e_.GetColumnFront(t);
      if (Readable(f)) {
        if (GoesOn(w, f)) Drag(w, PointOf(f));
      } else if (EngineBoard.column[t].empty() && w.rankLetter == 'K' && KingMayLeaveWaste()) {
        Drag(w, DropPoint(t));
      }
    }
  }

  bool KingMayLeaveWaste() const {
    const card second = e_.GetWasteSecond();
    return e_.FitsFoundation(second.rankLetter, second.suitLetter) || second.rankLetter == 'A' ||
           e_.WasteKingForLowQueen() || RelaxedRules.load() || e_.EmptyColumnCount() >= 2;
  }

  // A foundation top taken back onto the tableau.
  void FoundationBackToTableau() {
    if (e_.LowSingleFitsFoundation()) return;
    const card w = e_.GetWasteTop();
    for (int c = 0; c < kColumns; ++c) {
      const card f = e_.GetColumnFront(c);
      const bool empty = EngineBoard.column[c].empty();
      if (!Readable(f) && !empty) continue;
      for (int k = 0; k < kFoundations; ++k) {
        const card t = e_.GetFoundationTop(k);
        if (empty) {
          if (t.rankLetter != 'K' || !ReadableWithSuit(t)) continue;
          if (e_.LowBaseFitsOn(t.rankLetter, t.colour) ||
              (e_.WasteTopFitsOn(t.rankLetter, t.colour) && e_.LowBaseFitsOn(w.rankLetter, w.colour)) ||
              (RelaxedRules.load() && e_.WasteTopFitsOn(t.rankLetter, t.colour))) {
            Drag(t, DropPoint(c));
            NoProgressMove.store(true);
          }
          continue;
        }
        if (!ReadableWithSuit(t) || !ReadableWithSuit(f) || t.GetRank() < 3) continue;
        if (BackMoveWanted(t, f, w) && GoesOn(t, f)) {
          Drag(t, PointOf(f));
          NoProgressMove.store(true);
        }
      }
    }
  }

  bool BackMoveWanted(const card& t, const card& f, const card& w) const {
    const bool relaxed = RelaxedRules.load();
    const int otherColour = t.colour == card_colour::kRed ? card_colour::kBlack : card_colour::kRed;
    const card same = CardOf(t.GetRank() - 1, t.colour);   // L
    const card other = CardOf(t.GetRank() - 1, otherColour);  // L'
    const bool otherOnFoundation = FoundationTopBelow(t);
    const bool noEmpty = e_.EmptyColumnCount() == 0;
    const bool lowBaseForWaste = e_.LowBaseFitsOn(w.rankLetter, w.colour);
    return e_.LowBaseFitsOn(t.rankLetter, t.colour) ||
           (e_.WasteTopFitsOn(t.rankLetter, t.colour) && lowBaseForWaste) ||
           (e_.FitsColumnFront(same.rankLetter, same.colour) && e_.WasteTopFitsOn(same.rankLetter, same.colour) &&
            lowBaseForWaste) ||
           (otherOnFoundation && e_.WasteTopFitsOn(other.rankLetter, other.colour) && lowBaseForWaste) ||
           (relaxed && e_.WasteTopFitsOn(t.rankLetter, t.colour)) ||
           (relaxed && e_.FitsColumnFront(same.rankLetter, same.colour) &&
            e_.WasteTopFitsOn(same.rankLetter, same.colour)) ||
           (relaxed && otherOnFoundation && e_.WasteTopFitsOn(other.rankLetter, other.colour)) ||
           (e_.HighBaseFitsOn(t.rankLetter, t.colour) && e_.WasteKingForLowQueen() && noEmpty) ||
           (e_.HighBaseFitsOn(t.rankLetter, t.colour) && e_.LowKingBase() && noEmpty) ||
           (e_.FitsColumnFront(same.rankLetter, same.colour) && e_.LowBaseFitsOn(same.rankLetter, same.colour)) ||
           (otherOnFoundation && e_.LowBaseFitsOn(other.rankLetter, other.colour)) ||
           (f.GetRank() == t.GetRank() + 1 && f.colour != t.colour &&
            e_.CanTakeWastePairCover(t.rankLetter, t.colour));
  }

  // Some foundation top is one rank below t and of another colour.
  bool FoundationTopBelow(const card& t) const {
    for (int k = 0; k < kFoundations; ++k) {
      const card top = e_.GetFoundationTop(k);
      if (top.GetRank() == t.GetRank() - 1 && top.colour != t.colour) return true;
    }
    return false;
  }

  // Frees a column card that fits a foundation by moving the cards in front of
  // it; the earlier of the two uses only when the waste top follows the freed
  // card.
  void FreeCard(bool onlyForWasteTop) {
    const card w = e_.GetWasteTop();
    for (int c = 0; c < kColumns; ++c) {
      if (!Readable(e_.GetColumnBase(c))) continue;
      const int i = e_.FindFoundationSplit(c);
      if (i == 0) continue;
      if (onlyForWasteTop && !Follows(w, e_.GetColumnCard(c, i))) continue;
      Place(e_.GetColumnCard(c, i - 1), c);
    }
  }
  void FreeCardForWasteTop() { FreeCard(true); }
  void FreeCardForFoundation() { FreeCard(false); }

  // A column's front goes home when it follows a foundation top.
  void ColumnFrontToFoundation() {
    for (int c = 0; c < kColumns; ++c) {
      const card front = e_.GetColumnFront(c);
      if (!Readable(front)) continue;
      for (int k = 0; k < kFoundations; ++k) {
        const card top = e_.GetFoundationTop(k);
        if (ReadableWithSuit(top) && ReadableWithSuit(front) && Follows(front, top)) {
          result_ = PointOf(front);
          break;
        }
      }
    }
  }

  // Nothing to move: draw, redeal, or mark the table stuck when the stock is empty.
  void Fallback() {
    if (ElementPresent(state_, element::kStockCardBack)) {
      result_ = StockPoint.load();
    } else if (ElementPresent(state_, element::kRedealMark)) {
      result_ = Element20Point.load();
    } else if (ElementPresent(state_, element::kEmptyStock)) {
      StuckFlag.store(true);
    }
  }

  const Engine& e_;
  const CString& state_;
  ScreenPoint result_{-1, -1};
};

}  // namespace

ScreenPoint Engine::FindMove() { return Cascade(*this).Run(); }
