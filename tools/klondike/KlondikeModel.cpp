/*
 * Keeps a Klondike table as vectors of cards and translates both ways between piles and window
 * points. Publish turns the piles into a board and a state string and leaves them in the globals
 * shared with the engine. The points chosen in reply come back through PlayMovePoints, where Click
 * or Drag resolves them with HitTest to a pile and card, and the rules then move cards or refuse
 * and leave the piles unchanged. Drawn points and hit areas hang on the same anchor, so their
 * offsets have to change together. Deal or SetTable must fill the table before the first reading.
 */
#include "KlondikeModel.h"

#include <algorithm>
#include <random>

#include "EngineHandover.h"
#include "EngineOptions.h"
#include "ScreenElements.h"
#include "TableFacts.h"

namespace {

constexpr int kFoundationPitch = 93;
// Offsets of the face-up cards of a column below the first one.
constexpr int kFanOffsets[CardsPerColumn] = {0, 20, 40, 60, 81, 101, 121, 141, 162, 182, 202, 222, 242};
// Used past the table above, from the fourteenth face-up card on. Legal play builds runs of at
// most 13 falling ranks, so this takes a position from SetTable.
constexpr int kFanStepBeyond = 20;
// A card's extent around its point: the point lies near the top left corner.
constexpr int kCardAbove = 12;
constexpr int kCardBelow = 108;
constexpr int kCardLeft = 40;
constexpr int kCardRight = 44;
constexpr int kCardWidth = 85;
// Where the waste's playable card lies, by the number of fanned waste cards.
constexpr int kWasteBaseX[3] = {152, 188, 225};

// All four edges count as inside.
bool InRect(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// A uniform draw in [0, n) from the generator without the bias of a plain
// modulo, and without the library's distributions, which differ between
// standard libraries.
std::uint32_t Uniform(std::mt19937& rng, std::uint32_t n) {
  // The largest multiple of n that fits, so each remainder is equally likely below it. For n = 52
  // it is 4294967248, and the top 48 generator values are drawn again. n must not be 0.
  const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % n);
  std::uint32_t value;
  do {
    value = rng();
  } while (value >= limit);
  return value % n;
}

}  // namespace

KlondikeModel::KlondikeModel(const KlondikeOptions& options) : options_(options) {}

// Resets the model's own fields but none of the globals shared with the engine. A caller playing
// several games on one engine has to clear those itself between deals.
void KlondikeModel::Deal(std::uint32_t seed) {
  std::vector<ModelCard> deck;
  for (char suit : {'C', 'D', 'H', 'S'}) {
    for (int rank = 1; rank <= 13; ++rank) deck.push_back(ModelCard{rank, suit, false});
  }
  // The standard fixes this generator's output, so with the fixed deck order above a seed gives
  // the same deal on every platform.
  std::mt19937 rng(seed);
  for (std::uint32_t i = static_cast<std::uint32_t>(deck.size()) - 1; i > 0; --i) {
    std::swap(deck[i], deck[Uniform(rng, i + 1)]);
  }

  for (auto& pile : columns_) pile.clear();
  for (auto& pile : foundations_) pile.clear();
  waste_.clear();
  size_t next = 0;
  // Row r deals one card to each column from r to 6, so column c ends with c + 1 cards and its
  // last one, dealt when c == row, is face up. That uses 7 + 6 + ... + 1 = 28 cards.
  for (int row = 0; row < kColumns; ++row) {
    for (int c = row; c < kColumns; ++c) {
      ModelCard dealt = deck[next++];
      dealt.faceUp = (c == row);
      columns_[c].push_back(dealt);
    }
  }
  stock_.assign(deck.begin() + static_cast<long>(next), deck.end());
  redealsDone_ = 0;
  wasteFan_ = 0;
  redealMarkArmed_ = true;
  lastClickPoint_ = ScreenPoint{-1, -1};
  lastDragStart_ = ScreenPoint{-1, -1};
}

// Columns keep the faces they are given, while the other piles have theirs forced. Nothing checks
// that the cards make up one full deck.
void KlondikeModel::SetTable(const std::vector<ModelCard> columns[7], const std::vector<ModelCard>& stock,
                             const std::vector<ModelCard>& waste, const std::vector<ModelCard> foundations[4]) {
  for (int c = 0; c < kColumns; ++c) columns_[c] = columns[c];
  for (int k = 0; k < kFoundations; ++k) {
    foundations_[k] = foundations[k];
    for (auto& f : foundations_[k]) f.faceUp = true;
  }
  stock_ = stock;
  for (auto& s : stock_) s.faceUp = false;
  waste_ = waste;
  for (auto& w : waste_) w.faceUp = true;
  redealsDone_ = 0;
  // The last draw is unknown here, so as many waste cards as possible, up to three, are taken to
  // be fanned.
  wasteFan_ = std::min<int>(3, static_cast<int>(waste_.size()));
  redealMarkArmed_ = true;
  lastClickPoint_ = ScreenPoint{-1, -1};
  lastDragStart_ = ScreenPoint{-1, -1};
}

// --- Geometry ---------------------------------------------------------------------

int KlondikeModel::FirstFaceUp(int column) const {
  // Returns the pile size when no card is face up. That is also the answer, 0, for an empty
  // column, so callers that care test for empty separately.
  const auto& pile = columns_[column];
  for (size_t i = 0; i < pile.size(); ++i) {
    if (pile[i].faceUp) return static_cast<int>(i);
  }
  return static_cast<int>(pile.size());
}

// Backs step by faceDownSpacing and face-up cards follow the fan table from the first one. With
// anchorY 650, spacing 10 and two backs, index 4 is the third face-up card: 354 + 20 + 40 = 414.
ScreenPoint KlondikeModel::ColumnCardPoint(int column, int index) const {
  const int x = options_.anchorX + 104 + kColumnPitch * column;
  const int top = options_.anchorY - 296;
  const int down = FirstFaceUp(column);
  if (index < down) return ScreenPoint{x, top + options_.faceDownSpacing * index};
  const int up = index - down;
  const int offset = up < CardsPerColumn ? kFanOffsets[up]
                                       : kFanOffsets[CardsPerColumn - 1] + kFanStepBeyond * (up - CardsPerColumn + 1);
  return ScreenPoint{x, top + options_.faceDownSpacing * down + offset};
}

int KlondikeModel::VisibleWasteCards() const {
  if (waste_.empty()) return 0;
  if (options_.drawCount <= 1) return 1;
  // wasteFan_ can exceed what is left or be 0, so the result is held to 1..3 and never above the
  // waste size.
  return std::max(1, std::min({wasteFan_, 3, static_cast<int>(waste_.size())}));
}

ScreenPoint KlondikeModel::WasteTopPoint() const {
  const int shown = std::max(1, VisibleWasteCards());
  // The point lies 13 px right of the card's left edge, and HitTest takes the same 13 off again to
  // find that edge. The lower bound of 1 above keeps the index valid for an empty waste.
  return ScreenPoint{options_.anchorX + kWasteBaseX[shown - 1] + 13, options_.anchorY - 465 + 12};
}

ScreenPoint KlondikeModel::FoundationPoint(int foundation) const {
  // 329 is the left edge 316 used in HitTest plus the same 13 px inset.
  return ScreenPoint{options_.anchorX + 329 + kFoundationPitch * foundation, options_.anchorY - 454};
}

ScreenPoint KlondikeModel::StockDrawPoint() const {
  return ScreenPoint{options_.anchorX + 103, options_.anchorY - 393};
}

ScreenPoint KlondikeModel::RedealMarkPoint() const {
  // Lies in the same HitTest rectangle as StockDrawPoint, so Click tells a redeal from a draw by
  // whether the stock is empty, not by the point.
  return ScreenPoint{options_.anchorX + 102, options_.anchorY - 406};
}

ScreenPoint KlondikeModel::FaceDownColumnPoint(int column) const {
  // 54 px below the column top. With six backs at spacing 10 the front card covers 38 to 158 px
  // below the top, so the click lands on it.
  return ScreenPoint{options_.anchorX + 104 + kColumnPitch * column, options_.anchorY - 242};
}

ScreenPoint KlondikeModel::DropPoint(int column) const {
  return ScreenPoint{options_.anchorX + 104 + kColumnPitch * column, options_.anchorY - 296};
}

// Gives -1 for an x between or beside the columns; y plays no part.
int KlondikeModel::ColumnAt(int x) const {
  for (int c = 0; c < kColumns; ++c) {
    const int cx = options_.anchorX + 104 + kColumnPitch * c;
    if (x >= cx - kCardLeft && x <= cx + kCardRight) return c;
  }
  return -1;
}

KlondikeModel::Hit KlondikeModel::HitTest(int x, int y) const {
  const int X = options_.anchorX;
  const int Y = options_.anchorY;
  Hit hit;
  // Tested even when the stock is empty, because a redeal is a click on that empty place. It also
  // comes before the waste, whose left edge X + 152 is shared with this rectangle when one waste
  // card shows.
  if (InRect(x, y, X + 54, Y - 470, X + 152, Y - 348)) {
    hit.kind = PileKind::Stock;
    return hit;
  }
  if (!waste_.empty()) {
    const ScreenPoint p = WasteTopPoint();
    const int left = p.x - 13;
    if (InRect(x, y, left, Y - 470, left + kCardWidth, Y - 348)) {
      hit.kind = PileKind::Waste;
      hit.index = static_cast<int>(waste_.size()) - 1;
      return hit;
    }
  }
  for (int k = 0; k < kFoundations; ++k) {
    const int left = X + 316 + kFoundationPitch * k;
    if (InRect(x, y, left, Y - 470, left + kCardWidth, Y - 348)) {
      // An empty foundation counts as no hit, so callers may use back() on whatever pile a hit
      // names.
      if (foundations_[k].empty()) return hit;
      hit.kind = PileKind::Foundation;
      hit.pile = k;
      hit.index = static_cast<int>(foundations_[k].size()) - 1;
      return hit;
    }
  }
  const int c = ColumnAt(x);
  if (c < 0) return hit;
  // Later cards lie over earlier ones.
  for (int i = static_cast<int>(columns_[c].size()) - 1; i >= 0; --i) {
    // Cards overlap, so the search runs from the front. With face-up cards at y 354 and 374, y =
    // 370 hits the front one (362 to 482), while y = 360 reaches the one behind it.
    const ScreenPoint p = ColumnCardPoint(c, i);
    if (y >= p.y - kCardAbove && y <= p.y + kCardBelow) {
      hit.kind = PileKind::Column;
      hit.pile = c;
      hit.index = i;
      return hit;
    }
  }
  return hit;
}

// --- Rules ------------------------------------------------------------------------------

bool KlondikeModel::PlayToFoundation(const ModelCard& c, int* foundation) const {
  // An ace goes to the first empty foundation, so suits have no fixed place. The output is written
  // only when a place is found.
  for (int k = 0; k < kFoundations; ++k) {
    const auto& pile = foundations_[k];
    const bool fits = c.rank == 1 ? pile.empty()
                                  : (!pile.empty() && pile.back().suit == c.suit && pile.back().rank == c.rank - 1);
    if (fits) {
      *foundation = k;
      return true;
    }
  }
  return false;
}

bool KlondikeModel::FitsOnColumn(const ModelCard& c, int column) const {
  const auto& pile = columns_[column];
  if (pile.empty()) return c.rank == 13;
  const ModelCard& front = pile.back();
  // A column showing a back takes nothing until that card has been turned by a click.
  return front.faceUp && front.rank == c.rank + 1 && front.Colour() != c.Colour();
}

bool KlondikeModel::CanRedeal() const {
  // A negative limit means unlimited, and 0 allows no redeal at all.
  return options_.redealLimit < 0 || redealsDone_ < options_.redealLimit;
}

bool KlondikeModel::RedealMarkShown() const { return stock_.empty() && !waste_.empty() && CanRedeal(); }

bool KlondikeModel::IsWon() const { return FoundationCardCount() == 52; }

int KlondikeModel::FoundationCardCount() const {
  int count = 0;
  for (const auto& pile : foundations_) count += static_cast<int>(pile.size());
  return count;
}

// --- What the reader reports ---------------------------------------------------------

card KlondikeModel::ReaderCard(const ModelCard& c, const ScreenPoint& point) const {
  card read;
  read.colour = c.Colour();
  read.rankLetter = c.RankLetter();
  read.suitLetter = c.suit;
  read.x = point.x;
  read.y = point.y;
  return read;
}

mainType KlondikeModel::ReadBoard() const {
  mainType board;
  for (int c = 0; c < kColumns; ++c) {
    const auto& pile = columns_[c];
    const int first = FirstFaceUp(c);
    if (first < static_cast<int>(pile.size())) {
      const int last = std::min(static_cast<int>(pile.size()), first + CardsPerColumn);
      for (int i = first; i < last; ++i) board.column[c].push_back(ReaderCard(pile[i], ColumnCardPoint(c, i)));
    } else if (!pile.empty()) {
      // Blank cards set a column of backs apart from an empty column, which stays an empty list.
      board.column[c].assign(CardsPerColumn, card());
    }
  }
  if (!waste_.empty()) board.waste.push_back(ReaderCard(waste_.back(), WasteTopPoint()));
  for (int k = 0; k < kFoundations; ++k) {
    if (!foundations_[k].empty()) {
      board.foundation[k].push_back(ReaderCard(foundations_[k].back(), FoundationPoint(k)));
    }
  }
  return board;
}

CString KlondikeModel::ReadScreenState() const {
  CString state('.', 27);
  const bool mark = RedealMarkShown();
  if (mark) state.SetAt(20, 'X');
  // Covers both a spent redeal limit and an empty waste. Exactly one of 20, 22 and 25 is set in
  // any reading.
  if (stock_.empty() && !mark) state.SetAt(25, 'X');
  if (!stock_.empty()) state.SetAt(22, 'X');
  for (int c = 0; c < kColumns; ++c) {
    if (!columns_[c].empty() && FirstFaceUp(c) == static_cast<int>(columns_[c].size())) state.SetAt(19, 'X');
  }
  return state;
}

CString KlondikeModel::Publish() {
  const CString state = ReadScreenState();
  BoardSnapshot = ReadBoard();
  ScreenMode = screen_mode::kCardTable;
  TableauOrigin.store(ScreenPoint{options_.anchorX + 104, options_.anchorY - 296});
  TableauReferenceY.store(options_.anchorY);
  if (state[element::kRedealMark] == 'X') {
    Element20Point.store(RedealMarkPoint());
    // Counts appearances, not readings: the mark has to be absent from one reading before it
    // counts again. Readings of mark, mark, none, mark add 2.
    if (redealMarkArmed_) Element20Count.fetch_add(1);
    redealMarkArmed_ = false;
  } else {
    redealMarkArmed_ = true;
  }
  if (state[22] == 'X') StockPoint.store(StockDrawPoint());
  // Runs after the stock's point is stored and overwrites it, so a column waiting to be turned
  // wins over a draw, and the rightmost such column wins over the others.
  for (int c = 0; c < kColumns; ++c) {
    if (!columns_[c].empty() && FirstFaceUp(c) == static_cast<int>(columns_[c].size())) {
      StockPoint.store(FaceDownColumnPoint(c));
    }
  }
  return state;
}

// --- Playing points back -----------------------------------------------------------------

PlayResult KlondikeModel::Click(int x, int y) {
  const Hit hit = HitTest(x, y);
  switch (hit.kind) {
    case PileKind::Stock: {
      if (!stock_.empty()) {
        // The last draw of a pass may be short: two cards left under draw 3 give two.
        const int draw = std::min<int>(std::max(1, options_.drawCount), static_cast<int>(stock_.size()));
        for (int i = 0; i < draw; ++i) {
          ModelCard drawn = stock_.back();
          stock_.pop_back();
          drawn.faceUp = true;
          waste_.push_back(drawn);
        }
        wasteFan_ = draw;
        return PlayResult::Moved;
      }
      if (!RedealMarkShown()) return PlayResult::Illegal;
      // Reversing restores the draw order. Cards drawn A, B, C lie in the waste with C on top, and
      // the new stock ends in A, so A is drawn first again.
      stock_.assign(waste_.rbegin(), waste_.rend());
      for (auto& s : stock_) s.faceUp = false;
      waste_.clear();
      wasteFan_ = 0;
      ++redealsDone_;
      return PlayResult::Moved;
    }
    case PileKind::Waste: {
      int k = -1;
      if (!PlayToFoundation(waste_.back(), &k)) return PlayResult::Illegal;
      foundations_[k].push_back(waste_.back());
      waste_.pop_back();
      // Playing the top card uncovers the next fanned one, so the fan shrinks from 3 to 2 to 1 and
      // then stays at 1 over the older cards.
      if (wasteFan_ > 1) --wasteFan_;
      return PlayResult::Moved;
    }
    case PileKind::Column: {
      auto& pile = columns_[hit.pile];
      if (hit.index != static_cast<int>(pile.size()) - 1) return PlayResult::Illegal;
      ModelCard& front = pile.back();
      // Turning a back is a move of its own; a drag or click that uncovers one leaves it face
      // down.
      if (!front.faceUp) {
        front.faceUp = true;
        return PlayResult::Moved;
      }
      int k = -1;
      if (!PlayToFoundation(front, &k)) return PlayResult::Illegal;
      // front refers into the pile, so it must be copied before pop_back destroys it.
      foundations_[k].push_back(front);
      pile.pop_back();
      return PlayResult::Moved;
    }
    case PileKind::Foundation:
      return PlayResult::Illegal;
    case PileKind::None:
      break;
  }
  return PlayResult::Missed;
}

PlayResult KlondikeModel::Drag(int x1, int y1, int x2, int y2) {
  const Hit from = HitTest(x1, y1);
  if (from.kind == PileKind::None || from.kind == PileKind::Stock) return PlayResult::Missed;
  const int target = ColumnAt(x2);
  // Any y from just above the column tops downward will do, however short the column. A drop on
  // the foundations is refused, so cards reach them by Click.
  const bool onTableau = y2 >= options_.anchorY - 296 - kCardAbove;
  if (target < 0 || !onTableau) return PlayResult::Illegal;

  switch (from.kind) {
    case PileKind::Column: {
      auto& source = columns_[from.pile];
      // Refusing the same column also protects the insert below, which must not copy a range from
      // the vector it is growing.
      if (from.pile == target || !source[from.index].faceUp) return PlayResult::Illegal;
      // Testing the grabbed card is enough, since legal play has already put the cards in front of
      // it in order.
      if (!FitsOnColumn(source[from.index], target)) return PlayResult::Illegal;
      columns_[target].insert(columns_[target].end(), source.begin() + from.index, source.end());
      source.erase(source.begin() + from.index, source.end());
      return PlayResult::Moved;
    }
    case PileKind::Waste: {
      if (!FitsOnColumn(waste_.back(), target)) return PlayResult::Illegal;
      columns_[target].push_back(waste_.back());
      waste_.pop_back();
      if (wasteFan_ > 1) --wasteFan_;
      return PlayResult::Moved;
    }
    case PileKind::Foundation: {
      auto& source = foundations_[from.pile];
      if (!FitsOnColumn(source.back(), target)) return PlayResult::Illegal;
      columns_[target].push_back(source.back());
      source.pop_back();
      return PlayResult::Moved;
    }
    default:
      return PlayResult::Missed;
  }
}

bool KlondikeModel::PointPlayable(int x, int y) const {
  if ((x == -1 && y == -1) || (x == 0 && y == 0)) return false;
  auto inside = [this](int px, int py) {
    return px >= 0 && px <= options_.windowWidth && py >= 0 && py <= options_.windowHeight;
  };
  // With a 1000 by 720 window this leaves x from 3 to 997 and y from 3 to 717.
  return inside(x - 3, y - 3) && inside(x + 3, y + 3);
}

// Clicks and drags each have their own last point but share one counter, so a drag from a new
// point also restarts the count for clicks. Refused plays count too, as the result is not looked
// at.
void KlondikeModel::TrackRepeat(ScreenPoint* last, int x, int y) {
  if (last->x == x && last->y == y && !StuckFlag.load() && ScreenMode == screen_mode::kCardTable) {
    // The first play at a point leaves the count at 0, so twelve repeats are needed to reach the
    // limit.
    if (++RepeatMoveCount >= 12) {
      StuckFlag.store(true);
      RepeatMoveCount = 0;
    }
  } else {
    RepeatMoveCount = 0;
  }
  *last = ScreenPoint{x, y};
}

PlayResult KlondikeModel::PlayMovePoints(int x, int y, int x2, int y2) {
  PlayResult result = PlayResult::NotPlayed;
  const bool dragTargetSet = !(x2 == -1 && y2 == -1);
  if (PointPlayable(x, y)) {
    if (dragTargetSet) {
      // A drag to the left is pressed a little to the right of the point.
      const int startX = x2 < x ? x + 30 : x;
      // The 30 px shift stays on the same card, which reaches 44 px right of its point in a
      // column. Repeats are tracked by the unshifted point.
      result = Drag(startX, y, x2, y2);
      TrackRepeat(&lastDragStart_, x, y);
      return result;
    }
    result = Click(x, y);
    TrackRepeat(&lastClickPoint_, x, y);
  }
  // Reached with a target set only when the first point was not playable; the second point is then
  // clicked by itself.
  if (dragTargetSet && PointPlayable(x2, y2)) {
    result = Click(x2, y2);
    TrackRepeat(&lastClickPoint_, x, y);
  }
  return result;
}

std::string KlondikeModel::StateKey() const {
  std::string key;
  auto add = [&key](const std::vector<ModelCard>& pile) {
    for (const ModelCard& c : pile) {
      key += c.RankLetter();
      key += c.suit;
      key += c.faceUp ? '+' : '-';
    }
    // Marks the end of each pile, so the same cards split differently between piles give different
    // keys.
    key += '|';
  };
  for (const auto& pile : columns_) add(pile);
  add(stock_);
  add(waste_);
  for (const auto& pile : foundations_) add(pile);
  key += std::to_string(VisibleWasteCards());
  // Left out when redeals are unlimited, so a full pass through the stock that changes nothing
  // comes back to an earlier key and can be recognised as a loop.
  if (options_.redealLimit >= 0) key += '/' + std::to_string(options_.redealLimit - redealsDone_);
  return key;
}
