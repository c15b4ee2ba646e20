// The harvested glyph table against the simulator: every rank and suit window
// of a few hundred seeded tables reads back the simulator's own record of the
// card, the one of "10" is no rank, and no two characters of a set look alike
// to the recogniser.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CardWindows.h"
#include "GlyphTable.h"
#include "PixelFont.h"
#include "SimGeometry.h"
#include "SimLogReader.h"
#include "SimulatorSession.h"
#include "TextRecog.h"

namespace {

// A template as the set of its ink pixels (row, column), with its character.
struct Shape {
  std::set<std::pair<int, int>> ink;
  char ch = '.';
};

std::vector<Shape> ShapesOf(int setId) {
  std::vector<Shape> shapes;
  GlyphSetSpan span;
  if (!FindGlyphSet(GlyphTable, GlyphTableSize, setId, &span)) return shapes;
  Shape current;
  int row = 0, col = 0;
  bool ink = false;
  for (const int* p = span.first; p < span.end; ++p) {
    if (*p < 0) {
      current.ch = GlyphCodeToChar(*p);
      shapes.push_back(current);
      current = Shape();
      row = col = 0;
      ink = false;
    } else if (*p == 0) {
      ++row;
      col = 0;
      ink = false;
    } else {
      if (ink) {
        for (int i = 0; i < *p; ++i) current.ink.insert({row, col + i});
      }
      col += *p;
      ink = !ink;
    }
  }
  return shapes;
}

// The recogniser's score: shared ink over the larger ink count, aligned at
// the top-left corners.
int Score(const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
  int overlap = 0;
  for (const auto& p : a) overlap += b.count(p) ? 1 : 0;
  const size_t larger = std::max(a.size(), b.size());
  return larger ? static_cast<int>(100.0f * (static_cast<float>(overlap) / static_cast<float>(larger))) : 0;
}

TEST(GlyphTableTest, HarvestedTableIsWellFormedAndCoversEveryCharacter) {
  ASSERT_TRUE(CheckGlyphTable(GlyphTable, GlyphTableSize));
  const struct {
    int set;
    std::string characters;
  } sets[] = {{GlyphSetDigits, "0123456789"}, {GlyphSetRanks, "A23456789TJQK"}, {GlyphSetSuits, "CDHS"}};
  for (const auto& s : sets) {
    std::set<char> have;
    for (const Shape& shape : ShapesOf(s.set)) have.insert(shape.ch);
    for (char c : s.characters) EXPECT_TRUE(have.count(c)) << "set " << s.set << " lacks " << c;
  }
}

TEST(GlyphTableTest, NoTwoCharactersOfASetScoreSeventyFiveAgainstEachOther) {
  for (int set : {GlyphSetDigits, GlyphSetRanks, GlyphSetSuits}) {
    const std::vector<Shape> shapes = ShapesOf(set);
    for (size_t i = 0; i < shapes.size(); ++i) {
      for (size_t j = i + 1; j < shapes.size(); ++j) {
        if (shapes[i].ch == shapes[j].ch) continue;
        EXPECT_LT(Score(shapes[i].ink, shapes[j].ink), 75)
            << "set " << set << ": " << shapes[i].ch << " against " << shapes[j].ch;
      }
    }
  }
}

TEST(GlyphTableTest, OneOfTenScoresBelowEveryRank) {
  // The one is the glyph left of the empty column of "10".
  const sim::Art& ten = sim::RankArt(10);
  std::set<std::pair<int, int>> one;
  for (int r = 0; r < static_cast<int>(ten.size()); ++r)
    for (int c = 0; c < 3; ++c)
      if (ten[r][c] != '.') one.insert({r, c + 1});  // one empty column at the left, as cut
  ASSERT_FALSE(one.empty());
  for (const Shape& shape : ShapesOf(GlyphSetRanks)) EXPECT_LT(Score(one, shape.ink), 75) << shape.ch;
}

// The board reader's two reads of a card: the rank in black ink, else in
// red; the suit likewise.
struct Read {
  char rank = '.', suit = '.';
  bool red = false;
};

Read ReadCard(HWND window, const TruthCard& card) {
  const CardWindows w = WindowsOf(card);
  TextRecog recog;
  const int ax = sim::TableAnchor.x + sim::PageOffset.x, ay = sim::TableAnchor.y + sim::PageOffset.y;
  Read read;
  recog.Setup(window, ax, ay, GlyphSetRanks);
  for (COLORREF ink : {RGB(17, 19, 31), RGB(186, 4, 4)}) {
    std::string text = recog.ReadText(w.rank.left, w.rank.top, w.rank.right, w.rank.bottom, ink,
                                      RGB(255, 255, 255), false, 75, 1, true, false, true)
                           .c_str();
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    if (!text.empty()) {
      read.rank = text[0];
      read.red = ink == RGB(186, 4, 4);
      break;
    }
  }
  recog.Setup(window, ax, ay, GlyphSetSuits);
  for (COLORREF ink : {RGB(17, 19, 31), RGB(186, 4, 4)}) {
    const std::string text = recog.ReadText(w.suit.left, w.suit.top, w.suit.right, w.suit.bottom, ink,
                                            RGB(255, 255, 255), false, 75, 1, true, false, true)
                                 .c_str();
    if (!text.empty() && text[0] != '.') {
      read.suit = text[0];
      break;
    }
  }
  return read;
}

TEST(ReadingTruthTest, EveryGlyphWindowOfSeededTablesReadsTheSimulatorsCard) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string log = std::string(temp) + "reading_truth_" + std::to_string(GetCurrentProcessId()) + ".jsonl";
  SimulatorSession& sim = SimulatorSession::Get();
  ASSERT_TRUE(sim.Start({"--log", log}));
  std::vector<std::vector<std::string>> scenes = {{"--table-scene", "cards"}};
  for (int seed = 1; seed <= 200; ++seed)
    scenes.push_back({"--seed", std::to_string(seed), "--draw", seed % 2 ? "3" : "1", "--draws",
                      std::to_string(seed % 7)});
  int cards = 0;
  for (const auto& args : scenes) {
    ASSERT_TRUE(sim.Show(args));
    ASSERT_TRUE(sim.Capture());
    for (const TruthCard& c : ParseBoard(LastLogEvent(log, "board"))) {
      if (!c.Readable()) continue;
      const Read read = ReadCard(sim.Window(), c);
      EXPECT_EQ(read.rank, c.rank) << "at (" << c.x << ", " << c.y << ")";
      EXPECT_EQ(read.suit, c.suit) << "at (" << c.x << ", " << c.y << ")";
      EXPECT_EQ(read.red, c.Red()) << "at (" << c.x << ", " << c.y << ")";
      ++cards;
    }
  }
  sim.Stop();
  DeleteFileA(log.c_str());
  EXPECT_GT(cards, 1500);
}

}  // namespace
