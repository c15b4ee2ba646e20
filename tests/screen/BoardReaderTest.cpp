// The board reader on drawn card tables: the stand-in card-top template and
// made-up glyphs exercise the reader's geometry, its card test, the two inks,
// the waste and foundation slots and the face-down columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenObjects.h"
#include "ScreenTestSupport.h"
#include "MatchTolerance.h"
#include "TableFacts.h"

using namespace screentest;

namespace {

const int X = 60, Y = 640;  // the anchor of the drawn table
const int Width = 900, Height = 700;

int ColumnLeft(int i) { return X + 56 + 89 * i; }
const int ColumnTop = Y - 308;
const int Fan[13] = {0, 20, 40, 60, 81, 101, 121, 141, 162, 182, 202, 222, 242};
const int WasteLeft[3] = {X + 152, X + 188, X + 225};
const int WasteTop = Y - 465;
int FoundationLeft(int j) { return X + 316 + 93 * j; }
const int FoundationTop = Y - 466;

struct DrawnCard {
  char rank;
  char suit;
  bool red;
};

class BoardReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetReaderState();
    UseTestGlyphs();
  }
  void TearDown() override { ResetReaderState(); }

  void DrawColumn(int i, const std::vector<DrawnCard>& cards) {
    for (size_t k = 0; k < cards.size(); ++k)
      canvas.DrawCard(ColumnLeft(i), ColumnTop + Fan[k], cards[k].rank, cards[k].suit,
                      cards[k].red ? RedInk : BlackInk);
  }

  // Reads the drawn table and returns BoardSnapshot.
  const mainType& Read() {
    canvas.MakeCapture();
    game.screen.ReadBoard();
    return BoardSnapshot;
  }

  Canvas canvas{Width, Height};
  DrawnGame game{Width, Height, X, Y};
};

std::string Letters(const std::vector<card>& pile) {
  std::string text;
  for (const card& c : pile) {
    text += c.rankLetter;
    text += c.suitLetter;
    text += ' ';
  }
  return text;
}

TEST_F(BoardReaderTest, ReadsEveryColumnDepthWithLettersColoursAndPoints) {
  const std::string ranks = "A23456789TJQK";
  const std::string suits = "CDHS";
  std::vector<std::vector<DrawnCard>> columns(7);
  // Depths 0, 1, 2, 5, 8, 12 and 13 cover the one- and two-pixel steps of the fan.
  const int depths[7] = {0, 1, 2, 5, 8, 12, 13};
  for (int i = 0; i < 7; ++i)
    for (int k = 0; k < depths[i]; ++k)
      columns[i].push_back({ranks[(i * 3 + k) % 13], suits[(i + k) % 4], (i + k) % 2 == 1});
  for (int i = 0; i < 7; ++i) DrawColumn(i, columns[i]);

  const mainType& board = Read();
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("column " + std::to_string(i));
    ASSERT_EQ(board.column[i].size(), columns[i].size()) << Letters(board.column[i]);
    for (size_t k = 0; k < columns[i].size(); ++k) {
      const card& c = board.column[i][k];
      EXPECT_EQ(c.rankLetter, columns[i][k].rank);
      EXPECT_EQ(c.suitLetter, columns[i][k].suit);
      EXPECT_EQ(c.colour, columns[i][k].red ? 2 : 1);
      // The centre of the rank window: the card-top hit is 14 right of the
      // card's left edge and 2 below its top.
      EXPECT_EQ(c.x, ColumnLeft(i) + 13);
      EXPECT_EQ(c.y, ColumnTop + 11 + Fan[k]);
    }
  }
  EXPECT_TRUE(board.waste.empty());
  for (const auto& f : board.foundation) EXPECT_TRUE(f.empty());
  EXPECT_EQ(MatchTolerance, 0);
}

TEST_F(BoardReaderTest, CardTestEndsAColumnAbove199WhitePixels) {
  // The first rank window (left + 6 .. left + 19, top + 3 .. top + 18) all
  // white but for some grey pixels at its foot.
  struct Case {
    int grey;
    size_t expected;
  } cases[] = {{24, 0}, {25, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grey);
    canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
    DrawColumn(2, {{'.', '.', false}});
    const int left = ColumnLeft(2) + 6, top = ColumnTop + 3;
    canvas.Fill(left, top, left + 13, top + 15, White);
    for (int n = 0; n < c.grey; ++n)
      canvas.Fill(left + 13 - n % 14, top + 15 - n / 14, left + 13 - n % 14, top + 15 - n / 14,
                  RGB(200, 200, 200));
    EXPECT_EQ(Read().column[2].size(), c.expected);
  }
}

TEST_F(BoardReaderTest, RankInkGivesTheColourAndUnreadableGlyphsAreDroppedOnlyForTheRank) {
  // Column 0: black rank, suit only in red -> colour 1, suit read.
  canvas.DrawCard(ColumnLeft(0), ColumnTop, 'Q', '.', BlackInk);
  canvas.DrawGlyph('H', ColumnLeft(0) + 22, ColumnTop + 6, RedInk);
  // Column 1: a blot before the rank letter -> the letter; a blot before the
  // suit letter -> '.'.
  canvas.DrawCard(ColumnLeft(1), ColumnTop, '.', '.', BlackInk);
  canvas.Fill(ColumnLeft(1) + 7, ColumnTop + 4, ColumnLeft(1) + 11, ColumnTop + 15, BlackInk);
  canvas.DrawGlyph('7', ColumnLeft(1) + 13, ColumnTop + 6, BlackInk);
  canvas.Fill(ColumnLeft(1) + 21, ColumnTop + 4, ColumnLeft(1) + 25, ColumnTop + 15, BlackInk);
  canvas.DrawGlyph('D', ColumnLeft(1) + 27, ColumnTop + 6, BlackInk);
  // Column 2: a face without letters keeps its place and point.
  canvas.DrawCard(ColumnLeft(2), ColumnTop, '.', '.', BlackInk);

  const mainType& board = Read();
  ASSERT_EQ(board.column[0].size(), 1u);
  EXPECT_EQ(board.column[0][0].rankLetter, 'Q');
  EXPECT_EQ(board.column[0][0].suitLetter, 'H');
  EXPECT_EQ(board.column[0][0].colour, 1);

  ASSERT_EQ(board.column[1].size(), 1u);
  EXPECT_EQ(board.column[1][0].rankLetter, '7');
  EXPECT_EQ(board.column[1][0].suitLetter, '.');

  ASSERT_EQ(board.column[2].size(), 1u);
  EXPECT_EQ(board.column[2][0].rankLetter, '.');
  EXPECT_EQ(board.column[2][0].suitLetter, '.');
  EXPECT_EQ(board.column[2][0].colour, 0);
  EXPECT_EQ(board.column[2][0].x, ColumnLeft(2) + 13);
  EXPECT_EQ(board.column[2][0].y, ColumnTop + 11);
}

TEST_F(BoardReaderTest, WasteReadsOnlyTheRightmostOfTheFannedCards) {
  struct Case {
    int cards;
    char expectedRank;
    int expectedX;
  } cases[] = {{0, 0, 0}, {1, '5', WasteLeft[0] + 13}, {2, '6', WasteLeft[1] + 13},
               {3, '7', WasteLeft[2] + 13}};
  const char ranks[3] = {'5', '6', '7'};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
    for (int n = 0; n < c.cards; ++n)
      canvas.DrawCard(WasteLeft[n], WasteTop, ranks[n], 'D', RedInk);
    const mainType& board = Read();
    if (c.cards == 0) {
      EXPECT_TRUE(board.waste.empty());
      continue;
    }
    ASSERT_EQ(board.waste.size(), 1u);
    EXPECT_EQ(board.waste[0].rankLetter, c.expectedRank);
    EXPECT_EQ(board.waste[0].suitLetter, 'D');
    EXPECT_EQ(board.waste[0].colour, 2);
    EXPECT_EQ(board.waste[0].x, c.expectedX);
    EXPECT_EQ(board.waste[0].y, WasteTop + 12);
  }
}

TEST_F(BoardReaderTest, FoundationNeedsTwentyFiveWhitePixelsInItsSlot) {
  for (int j = 0; j < 4; ++j) canvas.DrawCard(FoundationLeft(j), FoundationTop, "A2TK"[j], "CDHS"[j], BlackInk);
  // Foundation 3's slot test (left + 70 .. left + 80, top + 2 .. top + 12)
  // keeps exactly 24 white pixels.
  const int l = FoundationLeft(3);
  canvas.Fill(l + 70, FoundationTop + 2, l + 80, FoundationTop + 12, RGB(70, 90, 160));
  canvas.Fill(l + 70, FoundationTop + 2, l + 77, FoundationTop + 4, White);

  const mainType& board = Read();
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(j);
    ASSERT_EQ(board.foundation[j].size(), 1u);
    EXPECT_EQ(board.foundation[j][0].rankLetter, "A2TK"[j]);
    EXPECT_EQ(board.foundation[j][0].suitLetter, "CDHS"[j]);
    EXPECT_EQ(board.foundation[j][0].x, X + 329 + 93 * j);
    EXPECT_EQ(board.foundation[j][0].y, Y - 454);
  }
  EXPECT_TRUE(board.foundation[3].empty());
}

// A slot holds a card when its 11 x 11 test square shows at least 25 white
// pixels: exactly 25 is enough, 24 is not, for the waste's rightmost slot and
// for a foundation alike.
TEST_F(BoardReaderTest, SlotThresholdIsTwentyFiveWhitePixels) {
  constexpr int kSlotThreshold = 25;
  struct Slot {
    const char* name;
    int cardLeft, cardTop;  // where the card is drawn
    RECT test;              // the slot's test square (inclusive)
    bool waste;
    int expectedX, expectedY;  // the point of the card when it is read
  };
  const Slot slots[] = {
      {"waste, rightmost slot", WasteLeft[2], WasteTop, {X + 291, Y - 465, X + 301, Y - 455}, true,
       WasteLeft[2] + 13, WasteTop + 12},
      {"foundation 0", FoundationLeft(0), FoundationTop, {X + 386, Y - 464, X + 396, Y - 454}, false,
       X + 329, Y - 454},
  };
  for (const Slot& slot : slots) {
    for (const int whitePixels : {kSlotThreshold, kSlotThreshold - 1}) {
      SCOPED_TRACE(std::string(slot.name) + ", white pixels " + std::to_string(whitePixels));
      canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
      canvas.DrawCard(slot.cardLeft, slot.cardTop, '7', 'S', BlackInk);
      const RECT& t = slot.test;
      canvas.Fill(t.left, t.top, t.right, t.bottom, RGB(70, 90, 160));
      const int side = t.right - t.left + 1;
      for (int n = 0; n < whitePixels; ++n)
        canvas.Fill(t.left + n % side, t.top + n / side, t.left + n % side, t.top + n / side, White);

      const mainType& board = Read();
      const std::vector<card>& pile = slot.waste ? board.waste : board.foundation[0];
      const bool readHere = !pile.empty() && pile[0].x == slot.expectedX && pile[0].y == slot.expectedY;
      if (whitePixels >= kSlotThreshold) {
        ASSERT_TRUE(readHere);
        EXPECT_EQ(pile[0].rankLetter, '7');
        EXPECT_EQ(pile[0].suitLetter, 'S');
      } else {
        EXPECT_FALSE(readHere);
      }
    }
  }
}

TEST_F(BoardReaderTest, ColumnOfCardBacksNeedsTheReferenceStrip) {
  // A strip of card back in column 4's face-down area.
  Canvas back(59, 3);
  for (int x = 0; x < 59; ++x)
    for (int y = 0; y < 3; ++y) back.Fill(x, y, x, y, x % 3 ? CardBackBlue : RGB(40, 60, 90));
  canvas.Paint(back.Image(), ColumnLeft(4) + 20, Y - 200);

  EXPECT_TRUE(Read().column[4].empty()) << "no strip held";

  ReferenceStrip.Reset(back.Image().MakeBitmap());
  const mainType& board = Read();
  ASSERT_EQ(board.column[4].size(), 13u);
  for (const card& c : board.column[4]) {
    EXPECT_EQ(c.rankLetter, '.');
    EXPECT_EQ(c.x, -1);
    EXPECT_EQ(c.y, -1);
  }
  for (int i = 0; i < 7; ++i)
    if (i != 4) {
      EXPECT_TRUE(board.column[i].empty());
    }
}

}  // namespace
