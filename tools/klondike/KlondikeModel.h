// A Klondike table that stands in for the game: a seeded deal, the rules, the
// table laid out at the window-relative points the engine and the board
// reader use, the board and screen state as the screen reader would report
// them, and clicks and drags given as points played back onto the table.
//
// Typical use, one tick:
//   CString state = model.Publish();          // BoardSnapshot, StockPoint, ...
//   ActionList actions = engine.Step(state);
//   if (actions == ActionList{26}) model.PlayMovePoints(MovePoints.x, ...);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CString.h"
#include "Card.h"
#include "ScreenPoint.h"

struct KlondikeOptions {
  int drawCount = 1;        // 1 or 3 cards per draw
  int redealLimit = -1;     // redeals allowed after the first pass; -1 = unlimited
  int anchorX = 120;        // the table's anchor, window-relative
  int anchorY = 650;
  int windowWidth = 1000;   // clicks within 3 px of the edge are not played
  int windowHeight = 720;
  // Vertical step between face-down cards of a column. It decides how high
  // the first face-up card lies and so which bases count as high or low:
  // with k face-down cards the base's height is 296 - k * spacing (high from
  // 285 up, low below 294). Above 13 px the point that element 19 leaves
  // (a fixed band, Y - 242) lies above the front card of a column of six
  // backs; the model turns only a front card, so it refuses that click.
  int faceDownSpacing = 10;
};

struct ModelCard {
  int rank = 0;       // 1..13
  char suit = '.';    // 'C', 'D', 'H', 'S'
  bool faceUp = false;

  int Colour() const { return (suit == 'D' || suit == 'H') ? 2 : 1; }
  char RankLetter() const { return card::RankLetter(rank); }
};

// What a played click or drag did.
enum class PlayResult {
  Moved,      // a card moved, was turned or drawn, or the stock was redealt
  Illegal,    // the point hit something, but the game would not take the move
  Missed,     // the point hit nothing that can be played
  NotPlayed,  // unset or too close to the window edge: the player skips it
};

class KlondikeModel {
 public:
  explicit KlondikeModel(const KlondikeOptions& options = KlondikeOptions());

  // A new game from a seed (std::mt19937): seven columns of 1..7 cards with
  // the last face up, the other 24 in the stock.
  void Deal(std::uint32_t seed);
  // Sets up any position (tests); piles list their cards bottom first, so the
  // last card of a column is its front and the last stock card is drawn first.
  void SetTable(const std::vector<ModelCard> columns[7], const std::vector<ModelCard>& stock,
                const std::vector<ModelCard>& waste, const std::vector<ModelCard> foundations[4]);

  // --- What the screen reader reports ---------------------------------------
  // The board as the reader builds it: columns from the first face-up card
  // (13 blank cards for a column showing only backs), the waste top only,
  // each foundation's top only, with their window-relative points.
  mainType ReadBoard() const;
  // The 27-character state of the table: 19 (a column of card backs only),
  // 20 (the redeal mark), 22 (stock holds cards), 25 (empty stock, no mark).
  CString ReadScreenState() const;
  // One reading as the screen reader leaves it: BoardSnapshot, StockPoint,
  // Element20Point, Element20Count (+1 per new appearance of the mark),
  // TableauOrigin, TableauReferenceY, ScreenMode = 11. Returns the state.
  CString Publish();

  // --- Playing points back -----------------------------------------------------
  PlayResult Click(int x, int y);
  PlayResult Drag(int x1, int y1, int x2, int y2);
  // Action 26 as the player plays it: a drag when both points are set, else
  // a click; keeps RepeatMoveCount and StuckFlag as the player does (the
  // thirteenth play in a row from one click point sets StuckFlag).
  PlayResult PlayMovePoints(int x, int y, int x2, int y2);

  // --- Geometry (window-relative points) -------------------------------------
  ScreenPoint ColumnCardPoint(int column, int index) const;  // index into the column, bottom first
  ScreenPoint WasteTopPoint() const;
  ScreenPoint FoundationPoint(int foundation) const;
  ScreenPoint StockDrawPoint() const;   // where element 22 puts StockPoint
  ScreenPoint RedealMarkPoint() const;  // where element 20 puts Element20Point
  ScreenPoint FaceDownColumnPoint(int column) const;  // where element 19 puts StockPoint
  ScreenPoint DropPoint(int column) const;

  // --- State -------------------------------------------------------------------
  bool IsWon() const;
  int FoundationCardCount() const;
  int RedealsDone() const { return redealsDone_; }
  // Every card's place and face, the stock and waste, and what decides the
  // next draws: equal keys are the same position.
  std::string StateKey() const;

  const std::vector<ModelCard>& Column(int c) const { return columns_[c]; }
  const std::vector<ModelCard>& Stock() const { return stock_; }
  const std::vector<ModelCard>& Waste() const { return waste_; }
  const std::vector<ModelCard>& Foundation(int k) const { return foundations_[k]; }
  const KlondikeOptions& Options() const { return options_; }

 private:
  enum class PileKind { None, Column, Waste, Foundation, Stock };
  struct Hit {
    PileKind kind = PileKind::None;
    int pile = -1;
    int index = -1;  // card index in the pile
  };

  Hit HitTest(int x, int y) const;
  int ColumnAt(int x) const;
  int FirstFaceUp(int column) const;
  int VisibleWasteCards() const;
  bool CanRedeal() const;
  bool RedealMarkShown() const;
  bool PlayToFoundation(const ModelCard& c, int* foundation) const;
  bool FitsOnColumn(const ModelCard& c, int column) const;
  bool PointPlayable(int x, int y) const;
  void TrackRepeat(ScreenPoint* last, int x, int y);
  card ReaderCard(const ModelCard& c, const ScreenPoint& point) const;

  KlondikeOptions options_;
  std::vector<ModelCard> columns_[7];
  std::vector<ModelCard> stock_;
  std::vector<ModelCard> waste_;
  std::vector<ModelCard> foundations_[4];
  int redealsDone_ = 0;
  int wasteFan_ = 0;  // waste cards fanned out by the last draw (draw 3)
  bool redealMarkArmed_ = true;
  ScreenPoint lastClickPoint_{-1, -1};
  ScreenPoint lastDragStart_{-1, -1};
};
