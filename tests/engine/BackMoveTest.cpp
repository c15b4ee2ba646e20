// The cascade's back move: a foundation top taken back onto the tableau. One
// row per reason the move is wanted; each row builds a table on which only
// that reason holds and no earlier rule moves, then the same table with the
// reason taken away, on which nothing moves at all.
#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"

using namespace enginetest;

namespace {

const ScreenPoint kUnset{-1, -1};
constexpr int kLow = 200;   // a base this high above the reference line is low only
constexpr int kHigh = 300;  // ... and this high, high only

struct BackMoveCase {
  const char* name;
  // Fills the board; holds = whether the reason under test is given.
  std::function<void(mainType&, bool holds)> build;
  ScreenPoint target;      // where the foundation top goes when the reason holds
  bool needsRelaxed = false;  // the reason counts only under the relaxed rules
};

// The common table: the five of hearts on foundation 0 would go on the six of
// spades, the only card (high) of column 0.
void FiveOverSix(mainType& b) {
  SetFoundation(b, 0, "5H");
  SetColumn(b, 0, {"6S"}, kHigh);
}

// Columns 3-6 filled with high cards that take nothing and go nowhere, so no
// column is empty.
void FillHigh(mainType& b) {
  for (int c = 3; c < 7; ++c) SetColumn(b, c, {"9D"}, kHigh);
}

// The King on foundation 0, the Queen of spades or another low card in
// column 0, every other column empty: the King's drop point is column 6's.
void KingAboveEmptyColumns(mainType& b) { SetFoundation(b, 0, "KH"); }

std::vector<BackMoveCase> Cases() {
  const ScreenPoint onSix = ColumnPoint(0, 0, kHigh);
  return {
      {"1: a low base takes the foundation top",
       [](mainType& b, bool holds) {
         FiveOverSix(b);
         SetColumn(b, 1, {"4C"}, holds ? kLow : kHigh);
       },
       onSix},
      {"2: the waste top goes on it and a low base takes the waste top",
       [](mainType& b, bool holds) {
         FiveOverSix(b);
         SetWaste(b, {"4S"});
         SetColumn(b, 1, {"3D"}, holds ? kLow : kHigh);
       },
       onSix},
      {"3: the same-colour card below it fits a front, the waste goes on that card, a low base takes the waste",
       [](mainType& b, bool holds) {
         FiveOverSix(b);
         SetWaste(b, {"3S"});
         SetColumn(b, 1, {"2D"}, kLow);
         if (holds) SetColumn(b, 2, {"5C"}, kHigh);
       },
       onSix},
      {"4: the other-colour card below it is on a foundation, the waste goes on that card, a low base takes the waste",
       [](mainType& b, bool holds) {
         FiveOverSix(b);
         SetFoundation(b, 1, holds ? "4S" : "4H");
         SetWaste(b, {"3H"});
         SetColumn(b, 1, {"2C"}, kLow);
       },
       onSix},
      {"5: relaxed, the waste top goes on it",
       [](mainType& b, bool) {
         FiveOverSix(b);
         SetWaste(b, {"4C"});
       },
       onSix, true},
      {"6: relaxed, the same-colour card below it fits a front and the waste goes on that card",
       [](mainType& b, bool) {
         FiveOverSix(b);
         SetWaste(b, {"3S"});
         SetColumn(b, 2, {"5C"}, kHigh);
       },
       onSix, true},
      {"7: relaxed, the other-colour card below it is on a foundation and the waste goes on that card",
       [](mainType& b, bool) {
         FiveOverSix(b);
         SetFoundation(b, 1, "4S");
         SetWaste(b, {"3H"});
       },
       onSix, true},
      {"8: a high base takes it, a waste King waits for a low Queen, no column empty",
       [](mainType& b, bool holds) {
         FiveOverSix(b);
         SetWaste(b, {"KH"});
         SetColumn(b, 1, {"4C"}, kHigh);
         SetColumn(b, 2, {"QS"}, holds ? kLow : kHigh);
         FillHigh(b);
       },
       onSix},
      {"9: a high base takes it, a King base is low, no column empty",
       [](mainType& b, bool holds) {
         FiveOverSix(b);
         SetColumn(b, 1, {"4C"}, kHigh);
         SetColumn(b, 2, {"KS"}, holds ? kLow : kHigh);
         FillHigh(b);
       },
       onSix},
      {"10: the same-colour card below it fits a front and a low base takes that card",
       [](mainType& b, bool holds) {
         FiveOverSix(b);
         SetColumn(b, 1, {"3S"}, holds ? kLow : kHigh);
         SetColumn(b, 2, {"5C"}, kHigh);
       },
       onSix},
      {"11: the other-colour card below it is on a foundation and a low base takes that card",
       [](mainType& b, bool holds) {
         FiveOverSix(b);
         SetFoundation(b, 1, holds ? "4S" : "4H");
         SetColumn(b, 1, {"3D"}, kLow);
       },
       onSix},
      {"12: it goes on the front, and the waste can take a card off a column whose cover then goes on it",
       [](mainType& b, bool holds) {
         FiveOverSix(b);
         SetFoundation(b, 1, "AS");
         SetColumn(b, 1, {"2S", "4C"}, kHigh);
         SetWaste(b, {holds ? "3S" : "3C"});
       },
       onSix},
      {"empty column: a low base takes the King",
       [](mainType& b, bool holds) {
         KingAboveEmptyColumns(b);
         SetColumn(b, 0, {"QS"}, holds ? kLow : kHigh);
       },
       DropPoint(6)},
      {"empty column: the waste goes on the King and a low base takes the waste",
       [](mainType& b, bool holds) {
         KingAboveEmptyColumns(b);
         SetWaste(b, {"QC"});
         SetColumn(b, 0, {"JD"}, holds ? kLow : kHigh);
       },
       DropPoint(6)},
      {"empty column: relaxed, the waste goes on the King",
       [](mainType& b, bool) {
         KingAboveEmptyColumns(b);
         SetWaste(b, {"QC"});
         SetColumn(b, 0, {"9D"}, kHigh);
       },
       DropPoint(6), true},
  };
}

class BackMoveTest : public SharedStateFixture {
 protected:
  Engine engine;
};

TEST_F(BackMoveTest, EachReasonAloneTakesTheFoundationTopBackAndNothingMovesWithoutIt) {
  for (const BackMoveCase& c : Cases()) {
    for (const bool holds : {true, false}) {
      ResetSharedState();
      // The relaxed rules come from a redeal counted once.
      if (c.needsRelaxed) Element20Count = holds ? 1 : 0;
      c.build(EngineBoard, holds);
      const ScreenPoint click = engine.FindMove();
      if (holds) {
        EXPECT_EQ(click, FoundationPoint(0)) << c.name;
        EXPECT_EQ(Target(), c.target) << c.name;
        EXPECT_TRUE(NoProgressMove.load()) << c.name;
      } else {
        EXPECT_EQ(click, kUnset) << c.name << " (refused)";
        EXPECT_EQ(Target(), kUnset) << c.name << " (refused)";
      }
    }
  }
}

// The two relaxed reasons that ask two things of the table: a card one rank
// below the foundation top that is placed (of its colour: some front would
// take it; of the other colour: it lies on a foundation), and the waste going
// on that card. With the relaxed rules on, either half alone is not enough;
// each row takes one half away from the tables above.
struct MissingCondition {
  const char* name;
  std::function<void(mainType&)> build;
};

TEST_F(BackMoveTest, RelaxedReasonsNeedEachOfTheirOwnConditions) {
  const MissingCondition cases[] = {
      {"same-colour card below it: no front would take it",
       [](mainType& b) {
         FiveOverSix(b);
         SetWaste(b, {"3S"});
       }},
      {"same-colour card below it: the waste does not go on it",
       [](mainType& b) {
         FiveOverSix(b);
         SetWaste(b, {"3H"});
         SetColumn(b, 2, {"5C"}, kHigh);
       }},
      {"other-colour card below it: the foundation card one rank below is of its own colour",
       [](mainType& b) {
         FiveOverSix(b);
         SetFoundation(b, 1, "4H");
         SetWaste(b, {"3H"});
       }},
      {"other-colour card below it: no foundation card one rank below",
       [](mainType& b) {
         FiveOverSix(b);
         SetFoundation(b, 1, "3S");
         SetWaste(b, {"3H"});
       }},
      {"other-colour card below it: the waste does not go on it",
       [](mainType& b) {
         FiveOverSix(b);
         SetFoundation(b, 1, "4S");
         SetWaste(b, {"3S"});
       }},
  };
  for (const MissingCondition& c : cases) {
    ResetSharedState();
    Element20Count = 1;
    c.build(EngineBoard);
    EXPECT_EQ(engine.FindMove(), kUnset) << c.name;
    EXPECT_EQ(Target(), kUnset) << c.name;
    EXPECT_TRUE(RelaxedRules.load()) << c.name;
  }
}

}  // namespace
