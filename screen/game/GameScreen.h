// The program's view of the game window: which browser window shows the game,
// where its anchor is, which screen of the game is showing, the 27 screen
// elements, the 27-character screen state and the Klondike board.
//
// Every coordinate here is window-relative (offsets from the top-left corner of
// the game window's window rectangle) and every rectangle is inclusive.
// UI thread only.
#pragma once

#include <windows.h>

#include <vector>

#include "Card.h"
#include "CString.h"
#include "ScreenElements.h"
#include "TextRecog.h"

class GameScreen {
 public:
  GameScreen();
  virtual ~GameScreen();

  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // --- Locating the game ---------------------------------------------------
  // Sets the game window; true when one was chosen.
  bool ChooseGameWindow();
  // Chooses the window, captures it into WindowCapture and searches one area
  // for an anchor. True when an anchor was found on this call; while the
  // primary mouse button is held it returns the last completed result and
  // does nothing else.
  bool LocateGame();
  bool IsGameFound() const;
  bool HasGameWindow() const;
  POINT GetAnchor() const;
  bool IsGameForeground() const;
  BOOL BringGameToFront();

  // --- Elements ---------------------------------------------------------------
  void SetDefaultElementRects();
  char DetectElement0();
  char DetectElement1();
  char DetectElement2();
  char DetectElement3();
  char DetectElement4();
  char DetectElement5();
  char DetectElement6();
  char DetectElement7();
  char DetectElement8();
  char DetectElement9();
  char DetectElement10();
  char DetectElement11();
  char DetectElement12();
  char DetectElement13();
  char DetectElement14();
  char DetectElement15();
  char DetectElement16();
  char DetectElement17();
  // goldMark true: the gold mark over the tableau's top row; false: the
  // reference strip (a column of card backs) in ElementRect[19].
  char DetectElement19(bool goldMark);
  char DetectElement20();
  char DetectElement21();
  char DetectElement22();
  char DetectElement23();
  char DetectElement25();

  // --- Screen state -------------------------------------------------------------
  // Locates the game and returns the 27-character state of this reading.
  CString ReadScreenState();
  void CaptureDisplay(RECT rect);
  void CollectMarkers();
  void SnapshotElements(const CString& state);

  // --- Board ----------------------------------------------------------------------
  // Empties and refills BoardSnapshot from the card table.
  void ReadBoard();
  char ReadCardRank(RECT rankWindow, bool dump, bool& red);
  char ReadCardSuit(RECT suitWindow, bool dump);
  int ReadStatNumber();
  int ReadUpperNumber();
  int ReadLowerNumber();
  int ReadNumberGlyph(int left, int top, int right, int bottom, COLORREF ink, int tolerance);
  char ReadSuitByPips(int left, int top, int right, int bottom);

  // --- Playback (built in its own source file) ---------------------------------
  bool PlayActions(const std::vector<int>& actions);
  void ResetMovePoints();

  // The record's fields, in the order the rest of the program knows them.
  HWND gameWindow = nullptr;
  TextRecog recogniser;
  int anchorX = 0;
  int anchorY = 0;
  RECT ElementRect[kScreenElementCount] = {};

 private:
  // The end of a locating call that found the page under another window:
  // nothing of it is read, and the anchor is cleared so that nothing is
  // played before a clear reading. Always false.
  bool ThrowCoveredReadingAway();
  // Reads one card whose rank and suit sit in the two windows.
  void ReadCardAt(RECT rankWindow, RECT suitWindow, std::vector<card>& pile);
};
