/*
 * Turns a card's point into its rank and suit rectangles, whose right and bottom edges count as
 * inside: x - 7 to x + 6 is 14 pixels.
 */
#include "CardWindows.h"

CardWindows CardWindowsAt(int x, int y, bool inColumn) {
  CardWindows w{};
  if (inColumn) {
    w.rank = RECT{x - 7, y - 8, x + 6, y + 7};  // 14 x 16
    w.suit = RECT{x + 7, y - 8, x + 20, y + 7};
  } else {
    w.rank = RECT{x - 7, y - 8, x + 7, y + 8};  // 15 x 17
    w.suit = RECT{x + 7, y - 8, x + 22, y + 7};  // 16 x 16
  }
  return w;
}

CardWindows WindowsOf(const TruthCard& c) { return CardWindowsAt(c.x, c.y, c.pile == TruthCard::Column); }
