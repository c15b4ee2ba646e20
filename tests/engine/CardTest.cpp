/*
 * Checks the card and board value types on their own, without an engine: the blank defaults, the
 * conversions between rank letters and numbers, and the board's equality, assignment, counting and
 * editing. The board tests start from SampleBoard, which mixes readable cards with an unread one,
 * so totals and known totals differ. The parameterised suite changes one of two equal boards and
 * then states whether they still compare equal.
 */
#include <gtest/gtest.h>

#include "Card.h"
#include "EngineTestSupport.h"

using enginetest::MakeCard;

TEST(CardTest, DefaultCardIsBlank) {
  const card c;
  EXPECT_FALSE(c.flag1);
  EXPECT_FALSE(c.flag2);
  EXPECT_EQ(c.colour, 0);
  EXPECT_EQ(c.rankLetter, '.');
  EXPECT_EQ(c.suitLetter, '.');
  EXPECT_EQ(c.x, -1);
  EXPECT_EQ(c.y, -1);
  EXPECT_EQ(c.GetRank(), 0);
  EXPECT_TRUE(c.IsEmpty());
}

TEST(CardTest, RankLettersAndNumbersAgree) {
  const char* letters = "A23456789TJQK";
  for (int n = 1; n <= 13; ++n) {
    EXPECT_EQ(card::RankLetter(n), letters[n - 1]) << n;
    EXPECT_EQ(card::RankFromLetter(letters[n - 1]), n) << n;
  }
  // Both conversions answer bad input with the blank value, '.' for a number outside 1 to 13 and 0
  // for an unknown letter. Lower case counts as unknown.
  for (int n : {0, 14, -1, 100}) EXPECT_EQ(card::RankLetter(n), '.') << n;
  for (char c : {'1', '0', 'k', 'a', '.', 'X', ' '}) EXPECT_EQ(card::RankFromLetter(c), 0) << c;
}

TEST(CardTest, IsEmptyNeedsBothLettersUnread) {
  card c;
  c.suitLetter = 'H';
  EXPECT_FALSE(c.IsEmpty());
  c = card();
  c.rankLetter = '7';
  EXPECT_FALSE(c.IsEmpty());
}

namespace {

// Six cards in all, five of them readable: the ".." in column 4 is an unread card beneath 9H. The
// counting test relies on these totals.
mainType SampleBoard() {
  mainType b;
  enginetest::SetWaste(b, {"7H"});
  enginetest::SetFoundation(b, 0, "3S");
  enginetest::SetColumn(b, 0, {"KD", "QC"});
  enginetest::SetColumn(b, 4, {"..", "9H"});
  return b;
}

}  // namespace

struct BoardEqualityCase {
  const char* name;
  void (*change)(mainType&);
  bool equal;
};

class BoardEqualityTest : public ::testing::TestWithParam<BoardEqualityCase> {};

TEST_P(BoardEqualityTest, ComparesLengthsAndLettersOnly) {
  const mainType a = SampleBoard();
  mainType b = SampleBoard();
  GetParam().change(b);
  EXPECT_EQ(a == b, GetParam().equal);
  EXPECT_EQ(a != b, !GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardEqualityTest,
    ::testing::Values(
        BoardEqualityCase{"same", [](mainType&) {}, true},
        BoardEqualityCase{"colour flags points",
                          [](mainType& b) {
                            // Only letters and pile lengths matter to equality, so a board whose
                            // points, colours or flags differ is still the same board.
                            b.column[0][0].colour = 0;
                            b.column[0][1].flag1 = true;
                            b.waste[0].x = 5;
                            b.foundation[0][0].y = 7;
                          },
                          true},
        BoardEqualityCase{"extra unread card on top of a column",
                          [](mainType& b) { b.column[0].insert(b.column[0].begin(), card()); }, false},
        BoardEqualityCase{"card moved from waste to a column",
                          [](mainType& b) {
                            // The total stays at six cards here, so the result depends on
                            // comparing pile by pile. The push has to come before the clear, as it
                            // reads waste[0].
                            b.column[1].push_back(b.waste[0]);
                            b.waste.clear();
                          },
                          false},
        BoardEqualityCase{"suit unread", [](mainType& b) { b.column[4][1].suitLetter = '.'; }, false},
        BoardEqualityCase{"rank differs", [](mainType& b) { b.foundation[0][0].rankLetter = '4'; }, false},
        BoardEqualityCase{"last column longer", [](mainType& b) { enginetest::SetColumn(b, 6, {"2C"}); }, false}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in parameter names, so "suit
      // unread" becomes "suit_unread".
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(BoardTest, ClearEmptiesEveryPile) {
  mainType b = SampleBoard();
  b.Clear();
  EXPECT_EQ(b.CardCount(), 0);
  EXPECT_TRUE(b == mainType());
}

TEST(BoardTest, AssignmentCopiesEveryFieldAndSurvivesSelfAssignment) {
  mainType shorter;
  enginetest::SetColumn(shorter, 0, {"2C"});
  const mainType longer = SampleBoard();
  shorter = longer;
  EXPECT_TRUE(shorter == longer);
  // Equality ignores points and colours, so the copy of these fields needs its own checks.
  EXPECT_EQ(shorter.column[0][1].x, longer.column[0][1].x);
  EXPECT_EQ(shorter.column[0][1].colour, 1);

  // An assignment that emptied its target before reading the source would lose all cards here.
  mainType& alias = shorter;
  shorter = alias;
  EXPECT_TRUE(shorter == longer);
  EXPECT_EQ(shorter.CardCount(), longer.CardCount());
}

TEST(BoardTest, CountsAndSearches) {
  mainType b = SampleBoard();
  EXPECT_EQ(b.CardCount(), 6);
  EXPECT_EQ(b.KnownCardCount(), 5);
  EXPECT_TRUE(b.HasCard("QC"));
  EXPECT_TRUE(b.HasCard("7H"));
  EXPECT_FALSE(b.HasCard("QH"));
  EXPECT_FALSE(b.HasCard("Q"));
  // Only 3S is stored: a foundation's top card stands for the lower ranks of its suit too.
  EXPECT_TRUE(b.IsOnFoundation("2S"));
  EXPECT_TRUE(b.IsOnFoundation("3S"));
  EXPECT_FALSE(b.IsOnFoundation("4S"));
  EXPECT_FALSE(b.IsOnFoundation("2H"));
  EXPECT_FALSE(b.IsOnFoundation("2"));
  EXPECT_FALSE(b.Reserved());
}

TEST(BoardTest, SwapAndRemoveUnknown) {
  mainType b = SampleBoard();
  enginetest::SetFoundation(b, 1, "AH");
  b.SwapFoundations();
  // The piles move two places: 0 goes to 2 and 1 goes to 3.
  EXPECT_TRUE(b.foundation[0].empty());
  EXPECT_EQ(b.foundation[2][0].rankLetter, '3');
  EXPECT_EQ(b.foundation[3][0].rankLetter, 'A');

  // Dropping the unread card shifts 9H from index 1 to 0 and leaves six cards, all known.
  b.RemoveUnknownCards();
  ASSERT_EQ(b.column[4].size(), 1u);
  EXPECT_EQ(b.column[4][0].rankLetter, '9');
  EXPECT_EQ(b.KnownCardCount(), b.CardCount());
}
