/*
 * Calls the engine's board queries one at a time, without running the rule cascade that combines
 * them. The tests fill the shared board through the helpers, and the engine reads it from there,
 * so a query sees whatever was set just before it. The last argument of SetColumn is a height
 * above the reference line, which decides whether a column's base counts as high, low or both.
 * Columns are listed from base to front.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using namespace enginetest;

class EngineQueriesTest : public SharedStateFixture {
 protected:
  Engine engine;
  // An alias of the global board the engine reads, so filling b is all the setup a query needs.
  mainType& b = EngineBoard;
};

TEST_F(EngineQueriesTest, EmptyBoardGivesBlanksAndFalsePredicates) {
  // A blank card has y -1, so with this reference its height is 294 + 1 = 295, which is high but
  // not low. That is why HighBaseFitsOn accepts a blank base below while LowBaseFitsOn refuses it.
  TableauReferenceY = 294;
  for (int c = 0; c < 7; ++c) {
    EXPECT_TRUE(engine.GetColumnBase(c).IsEmpty());
    EXPECT_TRUE(engine.GetColumnFront(c).IsEmpty());
    EXPECT_TRUE(engine.GetColumnCard(c, 2).IsEmpty());
    // Zero means that there is no split.
    EXPECT_EQ(engine.FindFoundationSplit(c), 0);
    EXPECT_EQ(engine.FindWastePairSplit(c), 0);
  }
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(engine.GetFoundationTop(k).IsEmpty());
  EXPECT_TRUE(engine.GetWasteTop().IsEmpty());
  EXPECT_TRUE(engine.GetWasteSecond().IsEmpty());
  EXPECT_TRUE(engine.GetWasteThird().IsEmpty());
  EXPECT_EQ(engine.EmptyColumnCount(), 7);

  EXPECT_FALSE(engine.AllFoundationsStarted());
  EXPECT_FALSE(engine.FitsFoundation('2', 'H'));
  EXPECT_FALSE(engine.FitsColumnFront('5', 1));
  EXPECT_FALSE(engine.LowBaseFitsOn('A', 1));
  EXPECT_FALSE(engine.LowKingBase());
  EXPECT_FALSE(engine.LowQueenBase(1));
  EXPECT_FALSE(engine.LowSingleFollows('5', 'H'));
  EXPECT_FALSE(engine.LowSingleFitsFoundation());
  EXPECT_FALSE(engine.WasteTopIsKing());
  EXPECT_FALSE(engine.WasteKingForLowQueen());
  EXPECT_FALSE(engine.CanTakeWastePairCover('5', 2));
  // A blank card has rank 0 and colour 0: it "goes on" an Ace of a known colour.
  EXPECT_TRUE(engine.HighBaseFitsOn('A', 1));
  // The rank test passes as 0 is one below the Ace's 1. A target of colour 0 is refused, since an
  // unknown colour can't be matched.
  EXPECT_TRUE(engine.WasteTopFitsOn('A', 2));
  EXPECT_FALSE(engine.HighBaseFitsOn('2', 1));
  EXPECT_FALSE(engine.WasteTopFitsOn('A', 0));
}

TEST_F(EngineQueriesTest, ColumnAccessorsSkipUnreadCards) {
  SetColumn(b, 0, {"9S", "..", "8H", "7C", ".."});
  EXPECT_EQ(engine.GetColumnBase(0).rankLetter, '9');
  EXPECT_EQ(engine.GetColumnFront(0).rankLetter, '7');
  // The number counts readable cards from the front: 0 is 7C, 1 is 8H, 2 is 9S. Numbers past the
  // base keep giving the base.
  const char expected[] = {'7', '8', '9', '9', '9'};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(engine.GetColumnCard(0, n).rankLetter, expected[n]) << n;
  // The card keeps the point of its real place: 8H is the second readable card from the front but
  // element 2 of the column.
  EXPECT_EQ(engine.GetColumnCard(0, 1).y, ColumnPoint(0, 2, 200).y);

  SetFaceDownColumn(b, 1);
  EXPECT_TRUE(engine.GetColumnBase(1).IsEmpty());
  EXPECT_TRUE(engine.GetColumnFront(1).IsEmpty());
  // A column of face-down cards has no readable base, yet it isn't empty: seven columns less two
  // leaves five.
  EXPECT_EQ(engine.EmptyColumnCount(), 5);

  // Column or foundation numbers out of range give a blank card.
  EXPECT_TRUE(engine.GetColumnBase(-1).IsEmpty());
  EXPECT_TRUE(engine.GetColumnCard(7, 0).IsEmpty());
  EXPECT_TRUE(engine.GetFoundationTop(4).IsEmpty());
}

TEST_F(EngineQueriesTest, WasteAccessors) {
  // The first waste element is the top card, unlike in a column, where the last element is the
  // front.
  SetWaste(b, {"KH", "AS", "5D"});
  EXPECT_EQ(engine.GetWasteTop().rankLetter, 'K');
  EXPECT_EQ(engine.GetWasteSecond().rankLetter, 'A');
  EXPECT_EQ(engine.GetWasteThird().rankLetter, '5');
  EXPECT_TRUE(engine.WasteTopIsKing());
  RelaxedRules = false;
  EXPECT_FALSE(engine.WasteKingRelaxed());
  RelaxedRules = true;
  EXPECT_TRUE(engine.WasteKingRelaxed());
}

TEST_F(EngineQueriesTest, HeightsOverlapBetween285And293) {
  struct Case {
    int height;
    bool high, low;
  } cases[] = {{284, false, true}, {285, true, true}, {290, true, true}, {293, true, true}, {294, true, false}};
  for (const auto& c : cases) {
    // Screen y grows downwards, so a greater height means a smaller y. Both bounds are inclusive:
    // high starts at 285 and low ends at 293.
    const card x = MakeCard("5H", 0, kReferenceY - c.height);
    EXPECT_EQ(Engine::IsHigh(x), c.high) << c.height;
    EXPECT_EQ(Engine::IsLow(x), c.low) << c.height;
  }
}

TEST_F(EngineQueriesTest, FitsFoundationNeedsTheCardBelowOfTheSameSuit) {
  SetFoundation(b, 2, "AH");
  struct Case {
    char rank, suit;
    bool fits;
  } cases[] = {{'2', 'H', true}, {'2', 'D', false}, {'3', 'H', false}, {'A', 'H', false},
               {'2', '.', false}, {'.', 'H', false}};
  for (const auto& c : cases) EXPECT_EQ(engine.FitsFoundation(c.rank, c.suit), c.fits) << c.rank << c.suit;
  // With the suit of the Ace unread, even the right Two is refused.
  b.foundation[2][0].suitLetter = '.';
  EXPECT_FALSE(engine.FitsFoundation('2', 'H'));
}

TEST_F(EngineQueriesTest, FitsColumnFrontNeedsKnownColours) {
  SetColumn(b, 3, {"9C", "8D"});
  struct Case {
    char rank;
    int colour;
    bool fits;
  } cases[] = {{'7', 1, true}, {'7', 2, false}, {'7', 0, false}, {'6', 1, false}, {'.', 1, false}};
  for (const auto& c : cases) EXPECT_EQ(engine.FitsColumnFront(c.rank, c.colour), c.fits) << c.rank << c.colour;
  // The colour field decides, not the suit letter: the card still reads 8D but no longer takes a
  // black 7.
  b.column[3][1].colour = 0;
  EXPECT_FALSE(engine.FitsColumnFront('7', 1));
}

TEST_F(EngineQueriesTest, BaseFitsOnByHeight) {
  SetColumn(b, 0, {"6C", "5H"}, 300);  // high only
  SetColumn(b, 1, {"6S"}, 100);        // low only
  EXPECT_TRUE(engine.HighBaseFitsOn('7', 2));
  EXPECT_TRUE(engine.LowBaseFitsOn('7', 2));
  // A red low base turns the low answers round, while the high ones still come from the black 6C
  // in column 0.
  SetColumn(b, 1, {"6H"}, 100);
  EXPECT_TRUE(engine.HighBaseFitsOn('7', 2));
  EXPECT_FALSE(engine.LowBaseFitsOn('7', 2));
  EXPECT_FALSE(engine.HighBaseFitsOn('7', 1));
  EXPECT_TRUE(engine.LowBaseFitsOn('7', 1));
}

TEST_F(EngineQueriesTest, KingAndQueenBases) {
  SetColumn(b, 0, {"KS"}, 300);
  SetColumn(b, 1, {"QH"}, 300);
  EXPECT_FALSE(engine.LowKingBase());
  EXPECT_FALSE(engine.LowQueenBase(2));
  SetColumn(b, 2, {"KD", "QS"}, 100);
  SetColumn(b, 3, {"QD"}, 100);
  EXPECT_TRUE(engine.LowKingBase());
  EXPECT_TRUE(engine.LowQueenBase(2));
  // QS is black and low but lies on KD, so it isn't a base and doesn't count. The argument is the
  // Queen's own colour.
  EXPECT_FALSE(engine.LowQueenBase(1));

  struct Case {
    const char* waste;
    int colour;
    bool expected;
  } cases[] = {{"KS", 1, true}, {"KH", 2, false}, {"K.", 0, false}, {"QS", 1, false}};
  for (const auto& c : cases) {
    SetWaste(b, {c.waste});
    b.waste[0].colour = c.colour;
    EXPECT_EQ(engine.WasteKingForLowQueen(), c.expected) << c.waste;
  }
}

TEST_F(EngineQueriesTest, SingleColumns) {
  SetFoundation(b, 0, "4H");
  SetColumn(b, 0, {"5H"}, 100);
  EXPECT_TRUE(engine.LowSingleFitsFoundation());
  EXPECT_TRUE(engine.LowSingleFollows('4', 'H'));
  EXPECT_FALSE(engine.LowSingleFollows('4', 'D'));
  // The single card must be exactly one rank above the given card: 5H follows 4H, not 3H.
  EXPECT_FALSE(engine.LowSingleFollows('3', 'H'));

  SetColumn(b, 0, {"5H", "4S"}, 100);  // not single
  EXPECT_FALSE(engine.LowSingleFitsFoundation());
  SetColumn(b, 0, {"5H"}, 300);  // single, high only
  EXPECT_FALSE(engine.LowSingleFitsFoundation());
}

TEST_F(EngineQueriesTest, AllFoundationsStarted) {
  for (int k = 0; k < 3; ++k) SetFoundation(b, k, "AS");
  EXPECT_FALSE(engine.AllFoundationsStarted());
  // An Ace with an unread suit doesn't count as started. Any fully read card does, as the 2D below
  // shows.
  SetFoundation(b, 3, "A.");
  EXPECT_FALSE(engine.AllFoundationsStarted());
  SetFoundation(b, 3, "2D");
  EXPECT_TRUE(engine.AllFoundationsStarted());
}

TEST_F(EngineQueriesTest, SplitFinders) {
  // Column 2 from the top: 9S 8H 7C 6H; 7C fits foundation 6C and 6H could
  // go onto the black 7 in column 5.
  SetFoundation(b, 0, "6C");
  SetColumn(b, 2, {"9S", "8H", "7C", "6H"});
  SetColumn(b, 5, {"8D", "7S"});
  // The result counts from the front: 6H is 0 and 7C is 1, so one card has to move away before 7C
  // is free.
  EXPECT_EQ(engine.FindFoundationSplit(2), 1);
  EXPECT_EQ(engine.FindWastePairSplit(2), 0);

  SetWaste(b, {"8C"});
  // The waste 8C follows 7C in suit, so 7C is the card to uncover for it.
  EXPECT_EQ(engine.FindWastePairSplit(2), 1);
  EXPECT_TRUE(engine.CanTakeWastePairCover('7', 1));   // 6H goes on a black 7
  EXPECT_FALSE(engine.CanTakeWastePairCover('7', 2));  // not on a red one
  EXPECT_FALSE(engine.CanTakeWastePairCover('.', 1));

  // Without a place for 6H there is no foundation split.
  b.column[5].clear();
  EXPECT_EQ(engine.FindFoundationSplit(2), 0);
  // A column with unreadable cards: i runs over the elements, readable cards
  // are counted from the front.
  SetColumn(b, 5, {"8D", "7S"});
  SetColumn(b, 2, {"..", "..", "7C", "6H"});
  // 7C is element 2 of the column, but the answer is still 1, as in the fully readable column.
  EXPECT_EQ(engine.FindFoundationSplit(2), 1);
}
