// The rule cascade on small boards: which rule yields, and which hit inside
// a rule wins. Boards use heights of 200 (low only), 290 (both) and 300 (high
// only) above the reference line.
#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"

using namespace enginetest;

namespace {

// Stands for "no point", both as a click when no rule yields and as the drag target of a plain
// click.
const ScreenPoint kUnset{-1, -1};

struct Expected {
  ScreenPoint click;
  ScreenPoint target;  // kUnset for a click
};

// The number that opens each name is the rule under test. The build function works on the live
// shared board and may set other shared state too, as one rule 9 case does with Element20Count.
struct RuleCase {
  const char* name;
  CString state;
  std::function<Expected(mainType&)> build;  // fills the board, gives the move
};

// A click also demands an unset target, so a rule that left an old drag target behind would fail.
Expected ClickOn(const ScreenPoint& p) { return Expected{p, kUnset}; }
Expected DragTo(const ScreenPoint& from, const ScreenPoint& to) { return Expected{from, to}; }

std::vector<RuleCase> Cases() {
  return {
      {"1: element 19 clicks the stock point whatever the cards show", State({19}),
       [](mainType& b) {
         // Rule 3 would take this Ace, so the stock click shows that rule 1 comes first.
         SetColumn(b, 3, {"AS"});
         return ClickOn(kStock);
       }},
      {"1: element 23 as well", State({23}),
       [](mainType& b) {
         SetWaste(b, {"AH"});
         return ClickOn(kStock);
       }},
      {"2: settled tableau and empty waste draw before an Ace is taken", State({22}),
       [](mainType& b) {
         SetColumn(b, 3, {"AS"}, 300);
         return ClickOn(kStock);
       }},
      {"2: not while the waste card can be read", State({22}),
       [](mainType& b) {
         // The readable King rules out rule 2, and the Ace then falls to rule 3.
         SetWaste(b, {"KH"});
         SetColumn(b, 3, {"AS"}, 300);
         return ClickOn(ColumnPoint(3, 0, 300));
       }},
      {"2: not with a low base", State({22}),
       [](mainType& b) {
         SetColumn(b, 3, {"AS"}, 200);
         return ClickOn(ColumnPoint(3, 0, 200));
       }},
      {"3: the Ace of the higher column wins", State({}),
       [](mainType& b) {
         // Both Aces can be taken. Each later hit replaces the earlier one, so column 4 beats
         // column 1.
         SetColumn(b, 1, {"AS"});
         SetColumn(b, 4, {"3D", "AH"});
         SetColumn(b, 5, {"5C", "A."});  // suit unread: not taken
         return ClickOn(ColumnPoint(4, 1, 200));
       }},
      {"4: a Two that fits, last column", State({}),
       [](mainType& b) {
         SetFoundation(b, 0, "AH");
         SetFoundation(b, 1, "AS");
         SetColumn(b, 0, {"2H"});
         SetColumn(b, 2, {"2S"});
         SetColumn(b, 6, {"2D"});  // no Ace of diamonds up
         return ClickOn(ColumnPoint(2, 0, 200));
       }},
      {"5: a run moves onto the front of the last fitting column", State({}),
       [](mainType& b) {
         // 7H is a low base and fits both black Eights. The whole run is picked up at its base,
         // element 0, and dropped on the front, element 1, of column 5.
         SetColumn(b, 0, {"7H", "6S"});
         SetColumn(b, 1, {"9D", "8C"}, 300);
         SetColumn(b, 5, {"9H", "8S"}, 300);
         return DragTo(ColumnPoint(0, 0, 200), ColumnPoint(5, 1, 300));
       }},
      {"5: a low King run goes to the last empty column", State({}),
       [](mainType& b) {
         SetColumn(b, 2, {"KH", "QS"}, 200);
         // These Twos only fill columns: at 300 they aren't low, and no foundation takes them.
         // Columns 4 and 6 stay empty, so the last is 6.
         for (int c : {0, 1, 3, 5}) SetColumn(b, c, {"2C"}, 300);
         return DragTo(ColumnPoint(2, 0, 200), DropPoint(6));
       }},
      {"5: a King at height 294 stays", State({}),
       [](mainType& b) {
         // 294 is the first height that is no longer low; at 293 the King would still count as
         // low.
         SetColumn(b, 2, {"KH", "QS"}, 294);
         for (int c : {0, 1, 3, 5}) SetColumn(b, c, {"2C"}, 300);
         return ClickOn(kUnset);
       }},
      {"5: a high base moves when a low King waits and no column is empty", State({}),
       [](mainType& b) {
         // The low King needs an empty column. Moving 8H onto the black 9S clears column 1 for it.
         SetColumn(b, 0, {"KS"}, 200);
         SetColumn(b, 1, {"8H"}, 300);
         SetColumn(b, 2, {"TC", "9D"}, 300);  // 8H stays: it does not go on a red 9
         SetColumn(b, 3, {"9S"}, 300);
         for (int c : {4, 5, 6}) SetColumn(b, c, {"2C"}, 300);
         return DragTo(ColumnPoint(1, 0, 300), ColumnPoint(3, 0, 300));
       }},
      {"6: an Ace from the waste", State({}),
       [](mainType& b) {
         SetWaste(b, {"AD"});
         SetColumn(b, 0, {"4C"}, 300);
         return ClickOn(WastePoint(0));
       }},
      {"7: the waste top follows a foundation", State({}),
       [](mainType& b) {
         SetWaste(b, {"5H"});
         SetFoundation(b, 3, "4H");
         return ClickOn(WastePoint(0));
       }},
      {"8: the waste onto the last fitting column", State({}),
       [](mainType& b) {
         SetWaste(b, {"7H"});
         SetColumn(b, 1, {"8S"}, 300);
         SetColumn(b, 5, {"8C"}, 300);
         // 8D has the right rank but is red like 7H, so it isn't a target.
         SetColumn(b, 3, {"8D"}, 300);
         return DragTo(WastePoint(0), ColumnPoint(5, 0, 300));
       }},
      {"8: not while a low single fits a foundation", State({}),
       [](mainType& b) {
         SetWaste(b, {"7H"});
         SetColumn(b, 1, {"8S"}, 300);
         SetFoundation(b, 0, "2C");
         // 3C fits on the 2C foundation and would empty its column, so the waste card is held back
         // although 8S could take it.
         SetColumn(b, 4, {"3C"}, 200);
         return ClickOn(ColumnPoint(4, 0, 200));  // rule 11 takes it
       }},
      {"8: a waste King waits for a second empty column", State({}),
       [](mainType& b) {
         SetWaste(b, {"KH"});
         // Only column 0 is empty, and under the strict rules that isn't enough for the King.
         for (int c = 1; c < 7; ++c) SetColumn(b, c, {"2C"}, 300);
         return ClickOn(kUnset);
       }},
      {"8: a waste King goes when the card under it is an Ace", State({}),
       [](mainType& b) {
         // Same columns as in the case before, but moving the King uncovers an Ace, which is
         // reason enough to use the only empty column.
         SetWaste(b, {"KH", "AS"});
         for (int c = 1; c < 7; ++c) SetColumn(b, c, {"2C"}, 300);
         return DragTo(WastePoint(0), DropPoint(0));
       }},
      {"8: a waste King goes to the last of two empty columns", State({}),
       [](mainType& b) {
         SetWaste(b, {"KH"});
         for (int c = 2; c < 7; ++c) SetColumn(b, c, {"2C"}, 300);
         return DragTo(WastePoint(0), DropPoint(1));
       }},
      {"8: before a foundation card comes back", State({}),
       [](mainType& b) {
         // Foundation 0 and columns 0 and 1 would also let rule 9 bring 5H back; the waste move
         // wins because rule 8 is asked first.
         SetWaste(b, {"7H"});
         SetColumn(b, 5, {"8C"}, 300);
         SetFoundation(b, 0, "5H");
         SetColumn(b, 0, {"6S"}, 300);
         SetColumn(b, 1, {"4C"}, 200);
         return DragTo(WastePoint(0), ColumnPoint(5, 0, 300));
       }},
      {"9: a foundation card comes back when a low base goes on it", State({}),
       [](mainType& b) {
         // The red 5H can lie on the black 6S, and then the low black 4C can go onto 5H, which
         // frees column 1.
         SetFoundation(b, 0, "5H");
         SetColumn(b, 0, {"6S"}, 300);
         SetColumn(b, 1, {"4C"}, 200);
         return DragTo(FoundationPoint(0), ColumnPoint(0, 0, 300));
       }},
      {"9: and stays without a reason", State({}),
       [](mainType& b) {
         SetFoundation(b, 0, "5H");
         SetColumn(b, 0, {"6S"}, 300);
         // Only this height differs from the case above: with 4C no longer low, nothing is gained
         // by giving up the foundation card.
         SetColumn(b, 1, {"4C"}, 300);  // high only: no low base
         return ClickOn(kUnset);
       }},
      {"9: a foundation Three comes back too", State({}),
       [](mainType& b) {
         SetFoundation(b, 0, "3H");
         SetColumn(b, 0, {"4S"}, 300);
         SetColumn(b, 1, {"2C"}, 200);
         return DragTo(FoundationPoint(0), ColumnPoint(0, 0, 300));
       }},
      {"9: a foundation Two stays, even with a reason to come back", State({}),
       [](mainType& b) {
         // The relaxed reason: a black Two at a front would take the red Ace
         // below it, and the empty waste goes on that Ace.
         SetFoundation(b, 0, "2H");
         SetColumn(b, 0, {"3S"}, 300);
         SetColumn(b, 2, {"2C"}, 300);
         // Set here because the shared state is reset before the build function runs.
         Element20Count = 1;
         return ClickOn(kUnset);
       }},
      {"10: free a card the waste top follows, before rule 11", State({}),
       [](mainType& b) {
         // Moving 4S onto the red 5D uncovers 5H. That card goes onto 4H, and the waste 6H can
         // follow it. Rule 11 could play 3C at once, but comes later.
         SetWaste(b, {"6H"});
         SetFoundation(b, 0, "4H");
         SetFoundation(b, 1, "2C");
         SetColumn(b, 2, {"5H", "4S"}, 300);
         SetColumn(b, 4, {"5D"}, 300);
         SetColumn(b, 5, {"3C"}, 300);
         return DragTo(ColumnPoint(2, 1, 300), ColumnPoint(4, 0, 300));
       }},
      {"11: a column front onto its foundation, last column", State({}),
       [](mainType& b) {
         SetFoundation(b, 0, "4H");
         SetFoundation(b, 1, "2C");
         SetColumn(b, 2, {"5H", "4S"}, 300);
         SetColumn(b, 4, {"5D"}, 300);
         SetColumn(b, 5, {"3C"}, 300);
         // Both 3C and this 5H fit their foundations, so the later column wins. With no waste
         // card, rule 10 has nothing to free a card for.
         SetColumn(b, 6, {"5H"}, 300);
         return ClickOn(ColumnPoint(6, 0, 300));
       }},
      {"12: free a card for a foundation", State({}),
       [](mainType& b) {
         SetFoundation(b, 0, "4H");
         // No front fits a foundation yet, so rule 11 finds nothing. Moving 4S onto 5D frees 5H
         // for 4H.
         SetColumn(b, 2, {"5H", "4S"}, 300);
         SetColumn(b, 4, {"5D"}, 300);
         return DragTo(ColumnPoint(2, 1, 300), ColumnPoint(4, 0, 300));
       }},
      {"13: the stock when it holds cards", State({22, 20, 25}),
       [](mainType& b) {
         SetColumn(b, 0, {"9C"}, 200);  // a low base keeps rule 2 out
         return ClickOn(kStock);
       }},
      {"13: else the redeal mark", State({20, 25}),
       [](mainType&) { return ClickOn(kRedealMark); }},
      {"13: else nothing", State({25}), [](mainType&) { return ClickOn(kUnset); }},
  };
}

class EngineRulesTest : public SharedStateFixture {
 protected:
  Engine engine;
};

TEST_F(EngineRulesTest, FirstRuleThatYieldsWinsAndLastHitInsideARule) {
  for (const RuleCase& c : Cases()) {
    // FindMove leaves its target and flags in shared state, so each case needs a reset first. The
    // screen state and board are set after it, or the reset would wipe them.
    ResetSharedState();
    EngineScreenState = c.state;
    const Expected expected = c.build(EngineBoard);
    const ScreenPoint click = engine.FindMove();
    EXPECT_EQ(click, expected.click) << c.name;
    EXPECT_EQ(Target(), expected.target) << c.name;
    // The flag must be set even in the cases where no rule yields a move.
    EXPECT_TRUE(EngineRanThisGame.load()) << c.name;
  }
}

TEST_F(EngineRulesTest, FallbackWithElement25SetsStuckFlag) {
  EngineScreenState = State({25});
  EXPECT_EQ(engine.FindMove(), kUnset);
  EXPECT_TRUE(StuckFlag.load());

  // Clears the flag raised by the first half. The second half has a stock click available, and so
  // must not raise it again.
  ResetSharedState();
  EngineScreenState = State({22});
  SetColumn(EngineBoard, 0, {"9C"}, 200);
  engine.FindMove();
  EXPECT_FALSE(StuckFlag.load());
}

// Either reason is enough: a redeal count of 1, or a card on all four foundations. The count goes
// back to 0 before the foundations are filled, so they are then the only reason.
TEST_F(EngineRulesTest, RelaxedRulesFromFoundationsOrRedealCount) {
  engine.FindMove();
  EXPECT_FALSE(RelaxedRules.load());
  Element20Count = 1;
  engine.FindMove();
  EXPECT_TRUE(RelaxedRules.load());
  Element20Count = 0;
  for (int k = 0; k < 4; ++k) SetFoundation(EngineBoard, k, "AS");
  engine.FindMove();
  EXPECT_TRUE(RelaxedRules.load());
}

TEST_F(EngineRulesTest, RelaxedRulesLetAWasteKingIntoTheOnlyEmptyColumn) {
  SetWaste(EngineBoard, {"KH"});
  for (int c = 1; c < 7; ++c) SetColumn(EngineBoard, c, {"2C"}, 300);
  // The same board gives no move with a count of 0; the redeal count alone lets the King use
  // column 0.
  Element20Count = 1;
  EXPECT_EQ(engine.FindMove(), WastePoint(0));
  EXPECT_EQ(Target(), DropPoint(0));
}

// Taking a card back from a foundation undoes earlier progress, so the move has to be marked. The
// board is that of the first rule 9 case.
TEST_F(EngineRulesTest, BackMoveMarksNoProgress) {
  SetFoundation(EngineBoard, 0, "5H");
  SetColumn(EngineBoard, 0, {"6S"}, 300);
  SetColumn(EngineBoard, 1, {"4C"}, 200);
  engine.FindMove();
  EXPECT_TRUE(NoProgressMove.load());
}

TEST_F(EngineRulesTest, WasteKingUnderRelaxedRulesMakesAHighBaseASourceWithoutProgress) {
  // No empty column, a waste King and the redeal counted once: the high base
  // 8H is a source by the third alternative.
  SetWaste(EngineBoard, {"KD"});
  SetColumn(EngineBoard, 1, {"8H"}, 300);
  SetColumn(EngineBoard, 3, {"9S"}, 300);
  for (int c : {0, 2, 4, 5, 6}) SetColumn(EngineBoard, c, {"2D"}, 300);
  Element20Count = 1;
  EXPECT_EQ(engine.FindMove(), ColumnPoint(1, 0, 300));
  EXPECT_EQ(Target(), ColumnPoint(3, 0, 300));
  EXPECT_TRUE(NoProgressMove.load());

  // With the second waste card an Ace it is the fourth alternative, which
  // clears the mark.
  ResetSharedState();
  SetWaste(EngineBoard, {"KD", "AC"});
  SetColumn(EngineBoard, 1, {"8H"}, 300);
  SetColumn(EngineBoard, 3, {"9S"}, 300);
  for (int c : {0, 2, 4, 5, 6}) SetColumn(EngineBoard, c, {"2D"}, 300);
  // Set beforehand, so that the check below proves the engine cleared the mark. After the reset
  // the redeal count is 0, so the relaxed alternative doesn't apply here.
  NoProgressMove = true;
  EXPECT_EQ(engine.FindMove(), ColumnPoint(1, 0, 300));
  EXPECT_FALSE(NoProgressMove.load());
}

}  // namespace
