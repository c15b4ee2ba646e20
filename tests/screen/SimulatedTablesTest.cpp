// Board reading against the game simulator's own drawing: seeded tables of
// every fan depth, with face-down cards, 0-3 waste cards and foundations,
// drawn by the simulator's renderer with the real templates and glyph table,
// and compared card by card with the table the simulator drew.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "GameScreenStatics.h"
#include "SceneLayout.h"
#include "SceneRenderer.h"
#include "ScreenCapture.h"
#include "ScreenObjects.h"
#include "ScreenTestSupport.h"
#include "TableFacts.h"

namespace {

const int WindowW = sim::WindowWidth, WindowH = sim::WindowHeight;
const int AnchorX = sim::TableAnchor.x + sim::PageOffset.x;
const int AnchorY = sim::TableAnchor.y + sim::PageOffset.y;

// The table as the browser window shows it: the page at its offset in a
// plain frame.
PixelImage RenderWindow(const sim::Scene& scene) {
  PixelImage page(sim::PageWidth, sim::PageHeight);
  sim::RenderScene(scene, page);
  PixelImage window(WindowW, WindowH);
  for (int y = 0; y < WindowH; ++y)
    for (int x = 0; x < WindowW; ++x) window.SetPixel(x, y, RGB(222, 225, 230));
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x)
      window.SetPixel(x + sim::PageOffset.x, y + sim::PageOffset.y, page.GetPixel(x, y));
  return window;
}

void MakeCapture(const PixelImage& picture) {
  ReplaceWindowCapture(picture.MakeBitmap());
}

sim::SimCard RandomCard(std::mt19937& rng, bool faceUp) {
  sim::SimCard c;
  c.rank = static_cast<int>(rng() % 13) + 1;
  c.suit = "CDHS"[rng() % 4];
  c.faceUp = faceUp;
  return c;
}

// Seed n: column i shows (n + 3i) % 14 face-up cards under 0-6 face-down
// ones, so every depth 0-13 turns up in every column; waste, foundations,
// stock and the extras vary with the seed.
sim::Scene SeededTable(unsigned seed) {
  std::mt19937 rng(seed);
  sim::Scene scene;
  sim::TableView& t = scene.table;
  for (int i = 0; i < 7; ++i) {
    const int up = static_cast<int>((seed + 3 * i) % 14);
    const int down = static_cast<int>(rng() % 7);
    for (int k = 0; k < down; ++k) t.columns[i].push_back(RandomCard(rng, false));
    for (int k = 0; k < up; ++k) t.columns[i].push_back(RandomCard(rng, true));
  }
  const int waste = static_cast<int>(rng() % 4);
  for (int k = 0; k < waste; ++k) t.waste.push_back(RandomCard(rng, true));
  for (auto& f : t.foundations)
    if (rng() % 3) f.push_back(RandomCard(rng, true));
  t.stockCount = static_cast<int>(rng() % 25);
  t.redealAvailable = t.stockCount == 0 && rng() % 2;
  t.powerUps[0] = static_cast<int>(rng() % 2);
  t.powerUps[1] = static_cast<int>(rng() % 2);
  t.goldBar = rng() % 5 == 0;
  t.score = static_cast<int>(rng() % 5000);
  scene.homeIcon = rng() % 2;
  return scene;
}

card Expected(const sim::SimCard& c, const sim::Box& box, sim::Pt readPoint) {
  card e;
  e.rankLetter = card::RankLetter(c.rank);
  e.suitLetter = c.suit;
  e.colour = c.IsRed() ? 2 : 1;
  e.x = box.l + readPoint.x + sim::PageOffset.x;
  e.y = box.t + readPoint.y + sim::PageOffset.y;
  return e;
}

// What the reader should make of the table (a column of card backs reads as
// 13 unreadable cards; at most 13 face-up cards are read).
mainType ExpectedBoard(const sim::TableView& t) {
  mainType board;
  for (int i = 0; i < 7; ++i) {
    const auto& col = t.columns[i];
    int firstUp = -1;
    for (int k = 0; k < static_cast<int>(col.size()); ++k)
      if (col[k].faceUp) {
        firstUp = k;
        break;
      }
    if (firstUp < 0) {
      if (!col.empty()) board.column[i].assign(13, card());
      continue;
    }
    for (int k = firstUp; k < static_cast<int>(col.size()) && k - firstUp < 13; ++k)
      board.column[i].push_back(Expected(col[k], sim::ColumnCardBox(col, i, k), sim::ColumnCardReadPoint));
  }
  if (!t.waste.empty()) {
    const int slot = static_cast<int>(t.waste.size()) - 1;
    board.waste.push_back(Expected(t.waste.back(), sim::WasteBox(slot), sim::WasteCardReadPoint));
  }
  for (int j = 0; j < 4; ++j)
    if (!t.foundations[j].empty())
      board.foundation[j].push_back(
          Expected(t.foundations[j].back(), sim::FoundationBox(j), sim::FoundationCardReadPoint));
  return board;
}

class SimulatedTables : public ::testing::Test {
 protected:
  void SetUp() override { screentest::ResetReaderState(); }
  void TearDown() override { screentest::ResetReaderState(); }
  screentest::DrawnGame game{WindowW, WindowH, AnchorX, AnchorY};
};

TEST_F(SimulatedTables, BoardEqualsTheDrawnTableOnThreeHundredSeeds) {
  const unsigned tables = 300;
  unsigned exact = 0;
  // The card back's slice, taken from the stock as the screen reader takes it.
  sim::Scene stock;
  stock.table.stockCount = 20;
  MakeCapture(RenderWindow(stock));
  HBITMAP strip = nullptr;
  CaptureRect(game.window, AnchorX + 74, AnchorY - 369, AnchorX + 132, AnchorY - 367, &strip, false);
  ReferenceStrip.Reset(strip);
  ASSERT_NE(ReferenceStrip.Get(), nullptr);
  for (unsigned seed = 1; seed <= tables; ++seed) {
    const sim::Scene scene = SeededTable(seed);
    MakeCapture(RenderWindow(scene));
    game.screen.ReadBoard();
    const std::string diff = screentest::BoardDifferences(BoardSnapshot, ExpectedBoard(scene.table));
    if (diff.empty())
      ++exact;
    else
      ADD_FAILURE() << "seed " << seed << ": " << diff;
  }
  std::printf("board reading: %u of %u seeded tables read exactly\n", exact, tables);
  EXPECT_EQ(exact, tables);
}

}  // namespace
