// Small boards for the engine tests: cards from two-letter texts, columns
// laid out at known points, and a fixture that puts every shared value back
// to a known state.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Engine.h"

namespace enginetest {

constexpr int kReferenceY = 1000;
constexpr int kOriginX = 100;
constexpr int kOriginY = 704;  // kReferenceY - 296
const ScreenPoint kStock{40, 500};
const ScreenPoint kRedealMark{45, 480};

// "7H" -> a seven of hearts (red); ".." -> a card that was not read. The
// point is given by the caller.
inline card MakeCard(const std::string& text, int x, int y) {
  card c;
  if (text.size() >= 2 && text[0] != '.') {
    c.rankLetter = text[0];
    c.suitLetter = text[1];
    c.colour = (text[1] == 'H' || text[1] == 'D') ? 2 : 1;
  }
  c.x = x;
  c.y = y;
  return c;
}

// Column c's cards lie at x = 200 + 89 c; the base's height above the
// reference line is baseHeight and each further card lies 20 px lower.
inline int ColumnX(int c) { return 200 + 89 * c; }
inline ScreenPoint ColumnPoint(int c, int index, int baseHeight) {
  return ScreenPoint{ColumnX(c), kReferenceY - baseHeight + 20 * index};
}

inline void SetColumn(mainType& board, int c, std::initializer_list<const char*> cards, int baseHeight = 200) {
  board.column[c].clear();
  int index = 0;
  for (const char* text : cards) {
    const ScreenPoint p = ColumnPoint(c, index++, baseHeight);
    board.column[c].push_back(MakeCard(text, p.x, p.y));
  }
}

// A column that shows only card backs, as the board reader stores it.
inline void SetFaceDownColumn(mainType& board, int c) { board.column[c].assign(13, card()); }

inline ScreenPoint FoundationPoint(int k) { return ScreenPoint{400 + 93 * k, 300}; }
inline void SetFoundation(mainType& board, int k, const char* text) {
  board.foundation[k].clear();
  board.foundation[k].push_back(MakeCard(text, FoundationPoint(k).x, FoundationPoint(k).y));
}

inline ScreenPoint WastePoint(int i) { return ScreenPoint{250 + 30 * i, 310}; }
inline void SetWaste(mainType& board, std::initializer_list<const char*> cards) {
  board.waste.clear();
  int i = 0;
  for (const char* text : cards) {
    board.waste.push_back(MakeCard(text, WastePoint(i).x, WastePoint(i).y));
    ++i;
  }
}

inline ScreenPoint DropPoint(int c) { return ScreenPoint{kOriginX + 89 * c, kOriginY}; }

// A 27-character state with "X" at the given positions.
inline CString State(std::initializer_list<int> present) {
  CString state('.', 27);
  for (int p : present) state.SetAt(p, 'X');
  return state;
}

inline ScreenPoint Click() { return ScreenPoint{MovePoints.x.load(), MovePoints.y.load()}; }
inline ScreenPoint Target() { return ScreenPoint{MovePoints.x2.load(), MovePoints.y2.load()}; }

inline void ResetSharedState() {
  BoardSnapshot.Clear();
  EngineBoard.Clear();
  LastWorkerBoard.Clear();
  EngineScreenState = State({});
  EngineStockPoint = ScreenPoint{};
  LastWorkerStockPoint = ScreenPoint{};
  MovePoints.x = MovePoints.y = MovePoints.x2 = MovePoints.y2 = -1;
  EngineWorkerRunning = false;
  NoProgressMove = false;
  RelaxedRules = false;
  EngineRanThisGame = false;
  ForceRethink = false;
  OptionsChanged = false;
  StockPoint = kStock;
  Element20Point = kRedealMark;
  Element20Count = 0;
  StuckFlag = false;
  RepeatMoveCount = 0;
  TableauOrigin = ScreenPoint{kOriginX, kOriginY};
  TableauReferenceY = kReferenceY;
  ScreenMode = screen_mode::kCardTable;
  MarkerPoints.clear();
  DoNotUsePowers = false;
}

class SharedStateFixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override { ResetSharedState(); }
};

// Runs the worker in place of a thread and counts the runs.
class InlineEngine : public Engine {
 public:
  int runs = 0;
  bool failStart = false;

 protected:
  bool StartWorker() override {
    if (failStart) return false;
    ++runs;
    RunWorker();
    return true;
  }
};

}  // namespace enginetest

inline std::ostream& operator<<(std::ostream& os, const ScreenPoint& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}
