// The Klondike model: deals, the board as the reader reports it, points
// played back, and a few deals played through the engine.
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "EngineTestSupport.h"
#include "KlondikeModel.h"

using enginetest::InlineEngine;
using enginetest::ResetSharedState;
using enginetest::SharedStateFixture;

namespace {

// The expected points below are offsets from this pair: the tableau starts at (X + 104, Y - 296) =
// (224, 354) and a column lies 89 px right of the one before, so column 6 is at x = 758. The
// fixture resets the shared origin to other numbers, so a test that finds these there knows the
// model wrote them.
constexpr int X = 120;  // the model's default anchor
constexpr int Y = 650;

ModelCard Up(int rank, char suit) { return ModelCard{rank, suit, true}; }
ModelCard Down(int rank, char suit) { return ModelCard{rank, suit, false}; }

// Moving cards must keep this sum, so it catches a card that is lost or doubled by a play,
// including one that was refused.
int TotalCards(const KlondikeModel& m) {
  size_t n = m.Stock().size() + m.Waste().size();
  for (int c = 0; c < 7; ++c) n += m.Column(c).size();
  for (int k = 0; k < 4; ++k) n += m.Foundation(k).size();
  return static_cast<int>(n);
}

// A position used by the play-back tests:
//   column 0: 8S(down) 9D 8C 7H        column 1: 5D(down)
//   column 2: empty                    column 3: 3C(down) 2S(down) KH QS
//   column 4: TS                       column 5: 9S
//   stock (next first): 4D 6C          waste: 2C AH     foundations: AC, -, -, -
struct Position {
  // Columns 2 and 6 both start empty; a test that needs cards there fills them before it builds
  // the model.
  std::vector<ModelCard> columns[7];
  // The back of a pile is its live end: the 4D is drawn before the 6C, and the waste's back, the
  // AH, is the card that can be played.
  std::vector<ModelCard> stock{Down(6, 'C'), Down(4, 'D')};
  std::vector<ModelCard> waste{Up(2, 'C'), Up(1, 'H')};
  std::vector<ModelCard> foundations[4];
  Position() {
    columns[0] = {Down(8, 'S'), Up(9, 'D'), Up(8, 'C'), Up(7, 'H')};
    columns[1] = {Down(5, 'D')};
    columns[3] = {Down(3, 'C'), Down(2, 'S'), Up(13, 'H'), Up(12, 'S')};
    columns[4] = {Up(10, 'S')};
    columns[5] = {Up(9, 'S')};
    foundations[0] = {Up(1, 'C')};
  }
};

// The position is not changed, so one Position can be laid out again whenever a test needs an
// unplayed table.
KlondikeModel ModelAt(const Position& p, KlondikeOptions options = KlondikeOptions()) {
  KlondikeModel m(options);
  m.SetTable(p.columns, p.stock, p.waste, p.foundations);
  return m;
}

// Publish and PlayMovePoints write to values shared by the whole program, so these tests need the
// reset before and after each of them.
class KlondikeModelTest : public SharedStateFixture {};

// Gathers rank and suit pairs in a set, which drops repeats: 28 cards in the columns and 24 in the
// stock reach 52 entries only if no card was dealt twice.
TEST_F(KlondikeModelTest, DealIsAFullShuffledKlondikeLayout) {
  KlondikeModel m;
  m.Deal(7);
  std::set<std::pair<int, char>> seen;
  for (int c = 0; c < 7; ++c) {
    ASSERT_EQ(m.Column(c).size(), static_cast<size_t>(c + 1));
    for (size_t i = 0; i < m.Column(c).size(); ++i) {
      EXPECT_EQ(m.Column(c)[i].faceUp, i == m.Column(c).size() - 1);
      seen.insert({m.Column(c)[i].rank, m.Column(c)[i].suit});
    }
  }
  EXPECT_EQ(m.Stock().size(), 24u);
  for (const ModelCard& s : m.Stock()) seen.insert({s.rank, s.suit});
  EXPECT_EQ(seen.size(), 52u);
  EXPECT_TRUE(m.Waste().empty());

  // The deal must follow from the seed alone: a second model given 7 has to repeat the layout,
  // while 8 has to give another.
  KlondikeModel same, other;
  same.Deal(7);
  other.Deal(8);
  EXPECT_EQ(m.StateKey(), same.StateKey());
  EXPECT_NE(m.StateKey(), other.StateKey());
}

TEST_F(KlondikeModelTest, BoardAsTheReaderReportsIt) {
  Position p;
  p.columns[6] = {Down(4, 'H'), Down(5, 'H'), Up(13, 'D'), Up(12, 'C'), Up(11, 'H'), Up(10, 'C'), Up(9, 'H'),
                  Up(8, 'C')};
  KlondikeModel m = ModelAt(p);
  const mainType b = m.ReadBoard();

  // Face-up cards only, fanned below the face-down ones.
  ASSERT_EQ(b.column[6].size(), 6u);
  // The steps are 20 px except the fourth, from 60 to 81, so these offsets cannot be replaced by
  // 20 * i.
  const int fan[] = {0, 20, 40, 60, 81, 101};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(b.column[6][i].x, X + 104 + 89 * 6);
    // The two face-down cards push the base down by 10 px each: the King lies at 354 + 20 = 374
    // and the front 8C at 374 + 101 = 475.
    EXPECT_EQ(b.column[6][i].y, Y - 296 + 2 * 10 + fan[i]) << i;
  }
  // Index 0 is the deepest face-up card, not the front. Colour 2 stands for red and 1 for black,
  // as the KD and QC show.
  EXPECT_EQ(b.column[6][0].rankLetter, 'K');
  EXPECT_EQ(b.column[6][0].colour, 2);
  EXPECT_EQ(b.column[6][1].colour, 1);

  // A column of card backs only: thirteen blank cards without points.
  ASSERT_EQ(b.column[1].size(), 13u);
  for (const card& c : b.column[1]) {
    EXPECT_TRUE(c.IsEmpty());
    EXPECT_EQ(c.x, -1);
  }
  // An empty column gives no cards at all, which is what tells it apart from a column of backs
  // with its thirteen blanks.
  EXPECT_TRUE(b.column[2].empty());

  // Only the waste top and each foundation's top, at the reader's points.
  ASSERT_EQ(b.waste.size(), 1u);
  EXPECT_EQ(b.waste[0].rankLetter, 'A');
  EXPECT_EQ(b.waste[0].x, X + 152 + 13);
  EXPECT_EQ(b.waste[0].y, Y - 453);
  ASSERT_EQ(b.foundation[0].size(), 1u);
  EXPECT_EQ(b.foundation[0][0].x, X + 329);
  EXPECT_EQ(b.foundation[0][0].y, Y - 454);
  EXPECT_TRUE(b.foundation[1].empty());
}

// One click draws from the back of the stock: 3H, 7D, then 4D, which ends up on top. The second
// click finds just the 6C. The waste then holds four cards, yet its top point returns from 225 to
// 152, so the fan follows the latest draw and not the size of the pile.
TEST_F(KlondikeModelTest, DrawThreeFansTheWaste) {
  KlondikeOptions options;
  options.drawCount = 3;
  Position p;
  p.stock = {Down(6, 'C'), Down(4, 'D'), Down(7, 'D'), Down(3, 'H')};
  p.waste.clear();
  KlondikeModel m = ModelAt(p, options);
  EXPECT_EQ(m.Click(X + 103, Y - 393), PlayResult::Moved);
  ASSERT_EQ(m.Waste().size(), 3u);
  EXPECT_EQ(m.Waste().back().rank, 4);  // the third card drawn is playable
  EXPECT_EQ(m.WasteTopPoint().x, X + 225 + 13);
  m.Click(X + 103, Y - 393);  // the last card: one fanned
  EXPECT_EQ(m.WasteTopPoint().x, X + 152 + 13);
}

// The base sits faceDown * spacing px below the tableau's top. At 0 px it is high, at 10 px (10 x
// 1 or 5 x 2) both high and low, and from 15 px (5 x 3) low only. A change to either limit in the
// engine has to keep this overlap.
TEST_F(KlondikeModelTest, FaceDownSpacingDecidesHighAndLowBases) {
  struct Case {
    int spacing, faceDown;
    bool high, low;
  } cases[] = {{10, 0, true, false}, {10, 1, true, true}, {10, 2, false, true},
               {5, 2, true, true},   {5, 3, false, true}, {16, 6, false, true}};
  for (const auto& c : cases) {
    KlondikeOptions options;
    options.faceDownSpacing = c.spacing;
    Position p;
    p.columns[2].clear();
    for (int i = 0; i < c.faceDown; ++i) p.columns[2].push_back(Down(2 + i, 'H'));
    p.columns[2].push_back(Up(13, 'C'));
    KlondikeModel m = ModelAt(p, options);
    m.Publish();
    // The base is taken from the published snapshot and not from the model, so the point tested is
    // the one the engine would be given.
    const card base = BoardSnapshot.column[2][0];
    EXPECT_EQ(Engine::IsHigh(base), c.high) << c.spacing << "/" << c.faceDown;
    EXPECT_EQ(Engine::IsLow(base), c.low) << c.spacing << "/" << c.faceDown;
  }
}

// Follows one table through its stock's life. With cards in the stock and a column of backs the
// state marks 19 and 22; with both gone and a redeal left it marks 20; with the redeal used up it
// marks 25.
TEST_F(KlondikeModelTest, PublishLeavesWhatTheScreenReaderLeaves) {
  KlondikeOptions options;
  options.redealLimit = 1;
  Position p;
  KlondikeModel m = ModelAt(p, options);
  CString state = m.Publish();
  EXPECT_EQ(state, enginetest::State({19, 22}));
  // The column of backs is read after the stock, so it decides the point.
  EXPECT_EQ(StockPoint.load(), m.FaceDownColumnPoint(1));
  EXPECT_EQ(TableauOrigin.load(), (ScreenPoint{X + 104, Y - 296}));
  EXPECT_EQ(TableauReferenceY.load(), Y);
  EXPECT_EQ(ScreenMode, 11);
  EXPECT_TRUE(BoardSnapshot == m.ReadBoard());

  // The 5D has to be turned first, otherwise its column of backs would still be marked in the
  // states expected below.
  m.Click(X + 104 + 89, Y - 242);  // turn the 5D
  m.Click(X + 103, Y - 393);
  m.Click(X + 103, Y - 393);       // stock empty, one redeal allowed
  // Nothing is played between these three calls, so the redeal mark stays in view and must be
  // counted as one appearance, not three.
  for (int i = 0; i < 3; ++i) {
    state = m.Publish();
    EXPECT_EQ(state, enginetest::State({20}));
  }
  EXPECT_EQ(Element20Count.load(), 1);  // once per appearance
  EXPECT_EQ(Element20Point.load(), m.RedealMarkPoint());

  EXPECT_EQ(m.Click(m.RedealMarkPoint().x, m.RedealMarkPoint().y), PlayResult::Moved);
  // The two waste cards of the position and the two just drawn go back together. The 2C, at the
  // bottom of the waste, becomes the back of the stock and so the next card drawn.
  EXPECT_EQ(m.Stock().size(), 4u);
  EXPECT_EQ(m.Stock().back().rank, 2);  // the waste's oldest card comes first again
  for (int i = 0; i < 4; ++i) m.Click(X + 103, Y - 393);
  EXPECT_EQ(m.Publish(), enginetest::State({25}));  // no redeal left
  EXPECT_EQ(m.Click(m.RedealMarkPoint().x, m.RedealMarkPoint().y), PlayResult::Illegal);
}

struct PlayCase {
  const char* name;
  ScreenPoint from;
  ScreenPoint to;  // (-1, -1) for a click
  PlayResult result;
  // Null where the result alone is compared; the count of cards is still checked for such a case.
  bool (*check)(const KlondikeModel&);
};

// Points come from an unplayed layout and every case plays on its own fresh model, so cases can be
// added or reordered freely. Missed means that no card lay at the starting point, Illegal that
// something was there but the rules refuse the play.
TEST_F(KlondikeModelTest, ClicksAndDragsFollowTheRules) {
  const Position p;
  const KlondikeModel layout = ModelAt(p);
  const ScreenPoint unset{-1, -1};
  const PlayCase cases[] = {
      {"waste Ace to an empty foundation", layout.WasteTopPoint(), unset, PlayResult::Moved,
       [](const KlondikeModel& m) { return m.Foundation(1).size() == 1 && m.Waste().size() == 1; }},
      {"stock draws one", layout.StockDrawPoint(), unset, PlayResult::Moved,
       [](const KlondikeModel& m) { return m.Waste().back().rank == 4 && m.Stock().size() == 1; }},
      {"face-down front turns", layout.FaceDownColumnPoint(1), unset, PlayResult::Moved,
       [](const KlondikeModel& m) { return m.Column(1)[0].faceUp; }},
      {"front without a foundation place", layout.ColumnCardPoint(0, 3), unset, PlayResult::Illegal,
       [](const KlondikeModel& m) { return m.Column(0).size() == 4; }},
      {"card under the front", layout.ColumnCardPoint(0, 2), unset, PlayResult::Illegal,
       [](const KlondikeModel& m) { return m.Column(0).size() == 4; }},
      {"foundation card", layout.FoundationPoint(0), unset, PlayResult::Illegal,
       [](const KlondikeModel& m) { return m.Foundation(0).size() == 1; }},
      {"empty table area", ScreenPoint{X + 700, Y - 20}, unset, PlayResult::Missed, nullptr},
      {"run 9D 8C 7H onto TS", layout.ColumnCardPoint(0, 1), layout.ColumnCardPoint(4, 0), PlayResult::Moved,
       [](const KlondikeModel& m) { return m.Column(4).size() == 4 && m.Column(0).size() == 1; }},
      {"8C onto 9S is refused: same colour", layout.ColumnCardPoint(0, 2), layout.ColumnCardPoint(5, 0),
       PlayResult::Illegal, [](const KlondikeModel& m) { return m.Column(5).size() == 1; }},
      {"King run to the empty column", layout.ColumnCardPoint(3, 2), layout.DropPoint(2), PlayResult::Moved,
       [](const KlondikeModel& m) { return m.Column(2).size() == 2 && m.Column(3).size() == 2; }},
      {"a non-King into the empty column", layout.ColumnCardPoint(4, 0), layout.DropPoint(2),
       PlayResult::Illegal, nullptr},
      {"foundation Ace is no King", layout.FoundationPoint(0), layout.DropPoint(2), PlayResult::Illegal, nullptr},
      {"face-down card cannot be dragged",
       ScreenPoint{layout.ColumnCardPoint(3, 1).x, layout.ColumnCardPoint(3, 1).y - 8}, layout.DropPoint(2),
       PlayResult::Illegal, nullptr},
      {"drag from nothing", ScreenPoint{X + 700, Y - 20}, layout.DropPoint(2), PlayResult::Missed, nullptr},
  };
  for (const PlayCase& c : cases) {
    KlondikeModel m = ModelAt(p);
    // A target of (-1, -1) selects a click, the same convention that PlayMovePoints uses for its
    // second point.
    const PlayResult result = c.to == unset ? m.Click(c.from.x, c.from.y) : m.Drag(c.from.x, c.from.y, c.to.x, c.to.y);
    EXPECT_EQ(static_cast<int>(result), static_cast<int>(c.result)) << c.name;
    if (c.check) {
      EXPECT_TRUE(c.check(m)) << c.name;
    }
    // The position holds 11 column cards, 2 in the stock, 2 in the waste and 1 on a foundation.
    EXPECT_EQ(TotalCards(m), 16) << c.name;
  }
}

// The 8D occurs twice here, on the waste and on the foundation, which no deal could give; SetTable
// takes the piles as they are. Both drags aim at the black 9S in column 5.
TEST_F(KlondikeModelTest, WasteAndFoundationCardsDragOntoColumns) {
  Position p;
  p.waste = {Up(8, 'D')};
  p.foundations[1] = {Up(1, 'D'), Up(2, 'D'), Up(3, 'D'), Up(4, 'D'), Up(5, 'D'), Up(6, 'D'), Up(7, 'D'),
                      Up(8, 'D')};
  KlondikeModel m = ModelAt(p);
  EXPECT_EQ(m.Drag(m.WasteTopPoint().x, m.WasteTopPoint().y, m.ColumnCardPoint(5, 0).x, m.ColumnCardPoint(5, 0).y),
            PlayResult::Moved);
  EXPECT_EQ(m.Column(5).back().rank, 8);
  // The foundation's 8D cannot follow onto the red 8, but fits the black 9 of a
  // fresh table.
  m = ModelAt(p);
  EXPECT_EQ(m.Drag(m.FoundationPoint(1).x, m.FoundationPoint(1).y, m.ColumnCardPoint(5, 0).x,
                   m.ColumnCardPoint(5, 0).y),
            PlayResult::Moved);
  // Only the top card leaves, so Ace to seven remain of the eight diamonds.
  EXPECT_EQ(m.Foundation(1).size(), 7u);
}

TEST_F(KlondikeModelTest, PlayedPointsAreSkippedNearTheEdgeAndDragsToTheLeftStartRight) {
  const Position p;
  KlondikeModel m = ModelAt(p);
  // NotPlayed is a result of its own: the points were skipped before any card was looked for,
  // unlike Missed.
  EXPECT_EQ(m.PlayMovePoints(2, 300, -1, -1), PlayResult::NotPlayed);
  EXPECT_EQ(m.PlayMovePoints(0, 0, -1, -1), PlayResult::NotPlayed);
  // Column 5's 9S onto... nothing fits; column 0's run onto TS in column 4,
  // a drag to the left pressed 30 px right of the point.
  const ScreenPoint from = m.ColumnCardPoint(0, 1);
  const ScreenPoint to = m.ColumnCardPoint(4, 0);
  // Illegal and not Missed shows that the press still took hold of the TS. The refused drag leaves
  // the table as it was, so the same two points serve the next line.
  EXPECT_EQ(m.PlayMovePoints(to.x, to.y, from.x, from.y), PlayResult::Illegal);  // TS onto 9D
  EXPECT_EQ(m.PlayMovePoints(from.x, from.y, to.x, to.y), PlayResult::Moved);
  // The run has left column 0, so the table is laid out anew for the drag to the left.
  m = ModelAt(p);
  // Left: column 5 (9S) is not movable onto column 0's front 7H, but the
  // King run of column 3 goes left into the empty column 2.
  const ScreenPoint king = m.ColumnCardPoint(3, 2);
  EXPECT_EQ(m.PlayMovePoints(king.x, king.y, m.DropPoint(2).x, m.DropPoint(2).y), PlayResult::Moved);
}

// Clicking a foundation card is refused, so the table stays the same while the plays add up. The
// first play leaves the count at 0 and the twelfth at 11; the thirteenth raises the flag and
// starts the count again from 0.
TEST_F(KlondikeModelTest, ThirteenPlaysFromOnePointSetTheStuckFlag) {
  KlondikeModel m = ModelAt(Position());
  m.Publish();
  const ScreenPoint f = m.FoundationPoint(0);
  for (int play = 1; play <= 12; ++play) {
    m.PlayMovePoints(f.x, f.y, -1, -1);
    EXPECT_FALSE(StuckFlag.load()) << play;
    EXPECT_EQ(RepeatMoveCount, play - 1);
  }
  m.PlayMovePoints(f.x, f.y, -1, -1);
  EXPECT_TRUE(StuckFlag.load());
  EXPECT_EQ(RepeatMoveCount, 0);

  // Off the card table the plays are not counted.
  StuckFlag = false;
  ScreenMode = screen_mode::kChoiceScreen;
  // On the card table the second play from one point already raises the count, so five plays are
  // enough to show the difference.
  for (int play = 0; play < 5; ++play) m.PlayMovePoints(f.x, f.y, -1, -1);
  EXPECT_EQ(RepeatMoveCount, 0);
}

// Plays deals through Engine::Step with the worker run in place: every move
// the engine makes must be one the table takes.
TEST_F(KlondikeModelTest, EveryEngineMoveIsLegalOnTheTable) {
  for (int draw : {1, 3}) {
    KlondikeOptions options;
    options.drawCount = draw;
    KlondikeModel m(options);
    InlineEngine engine;
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      m.Deal(seed);
      // The engine and the model are reused for all twelve seeds; without this reset the move
      // points, boards and flags of the last deal would reach the next one.
      ResetSharedState();
      std::unordered_set<std::string> seen;
      // The limit bounds a deal that neither ends nor repeats itself.
      for (int play = 0; play < 1500 && !m.IsWon(); ++play) {
        const ActionList actions = engine.Step(m.Publish());
        // No action means that the engine has given up this deal. That is no failure here; the
        // check on wins after the loop keeps it from passing unnoticed.
        if (actions.empty()) break;
        ASSERT_EQ(actions, ActionList{kPlayMovePoints}) << "draw " << draw << " seed " << seed;
        const int x = MovePoints.x, y = MovePoints.y, x2 = MovePoints.x2, y2 = MovePoints.y2;
        ASSERT_EQ(m.PlayMovePoints(x, y, x2, y2), PlayResult::Moved)
            << "draw " << draw << " seed " << seed << " play " << play << " (" << x << "," << y << ")->(" << x2
            << "," << y2 << ")";
        ASSERT_EQ(TotalCards(m), 52);
        // A table seen before ends the deal, since play would go round in circles. The redeal
        // count is part of the key but capped at 2, so one table may come up once each with 0, 1
        // and 2 or more; counts of 2 and 5 are the same.
        if (!seen.insert(m.StateKey() + std::to_string(std::min(Element20Count.load(), 2))).second) break;
      }
      if (m.IsWon()) ++wins;
    }
    // An engine that stopped at once would pass every check above, so at least one of the twelve
    // deals must be won for each draw count.
    EXPECT_GT(wins, 0) << "draw " << draw;
  }
}

}  // namespace
