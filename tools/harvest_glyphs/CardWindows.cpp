#include "CardWindows.h"

CardWindows WindowsOf(const TruthCard& c) {
  CardWindows w{};
  if (c.pile == TruthCard::Column) {
    w.rank = RECT{c.x - 7, c.y - 8, c.x + 6, c.y + 7};  // 14 x 16
    w.suit = RECT{c.x + 7, c.y - 8, c.x + 20, c.y + 7};
  } else {
    w.rank = RECT{c.x - 7, c.y - 8, c.x + 7, c.y + 8};  // 15 x 17
    w.suit = RECT{c.x + 7, c.y - 8, c.x + 22, c.y + 7};  // 16 x 16
  }
  return w;
}
