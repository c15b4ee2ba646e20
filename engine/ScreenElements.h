// Positions of the 27-character screen state ("X" present, "." not), which
// are also the action codes that click the element; and the screen modes the
// engine and the action player tell apart. The screen reader writes the state,
// the engine and the action player read it.
#pragma once

#include "CString.h"

constexpr int kScreenElementCount = 27;
// The action code that plays the move points; codes below it click elements.
constexpr int kPlayMovePoints = 26;

namespace element {
constexpr int kLastButton = 14;         // elements 0-14: buttons clicked before any card move
constexpr int kWonButton = 11;          // the green button shown when a game is won
constexpr int kEndGameSearchArea = 5;   // search area of the end-of-game button of screens 4 and 6
constexpr int kNextGame = 14;           // the end-of-game button that starts the next game
constexpr int kNoProgressButton = 15;   // the table's button used only when it makes no progress
constexpr int kFirstPowerUp = 16;       // power-up button, top left
constexpr int kSecondPowerUp = 17;      // power-up button, top
constexpr int kCardToOpen = 19;         // a mark over a card to open, or a column of card backs
constexpr int kRedealMark = 20;         // the redeal mark in the empty stock slot
constexpr int kStockCardBack = 22;      // a card back in the stock: the stock holds cards
constexpr int kWasteMark = 23;          // a gold bar over the waste
constexpr int kTokens = 24;             // the tokens element (never written by the screen reader)
constexpr int kEmptyStock = 25;         // the stock slot shows no card back
}  // namespace element

namespace screen_mode {
constexpr int kChoiceScreen = 10;  // the screen of markers to choose from
constexpr int kCardTable = 11;     // the Klondike table itself
}  // namespace screen_mode

// Whether the element at position of the screen state is present ('X'); a
// position outside the state is not.
bool ElementPresent(const CString& state, int position);
