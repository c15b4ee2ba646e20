/*
 * Computes page-pixel boxes from the layout constants. Table boxes hang off TableAnchor and dialog
 * boxes off the anchor of their mode, while the notice, reward and choice screens mix anchors with
 * fixed coordinates. Nothing is stored, so drawing and hit-testing agree as long as both pass the
 * same column, mode or variant.
 */
#include "SceneLayout.h"

namespace sim {
namespace {
constexpr int AX = TableAnchor.x;
constexpr int AY = TableAnchor.y;
}  // namespace

Box GearBox() { return BoxAt(AX - 12, AY - 12, 24, 24); }
Box EmblemBox() { return BoxAt(AX + 321, AY - 558, 20, 14); }
Box HeaderBox() { return Box{AX + 60, AY - 508, AX + 690, AY - 472}; }
Pt ScorePosition() { return Pt{AX + 470, AY - 498}; }
Box StockBox() { return BoxAt(AX + StockRel.x, AY + StockRel.y, CardWidth, CardHeight); }
Box RedealMarkBox() { return BoxAt(AX + 97, AY - 412, 11, 11); }
Box WasteBox(int slot) { return BoxAt(AX + WasteRelX[slot], AY + TopRowRelY, CardWidth, CardHeight); }
Box FoundationBox(int j) {
  return BoxAt(AX + FoundationRelX + FoundationStep * j, AY + TopRowRelY, CardWidth, CardHeight);
}
int ColumnLeft(int i) { return AX + ColumnRelX + ColumnStep * i; }

// Face-down cards step by FaceDownStep, and the face-up fan starts below them. With two face-down
// cards, card 4 is step 2 of the fan and lies 2 * FaceDownStep + FanOffset[2] below the column's
// top.
Box ColumnCardBox(const std::vector<SimCard>& column, int i, int k) {
  int y = AY + ColumnTopRelY;
  int firstUp = -1;
  for (int n = 0; n < static_cast<int>(column.size()); ++n) {
    if (column[n].faceUp) {
      firstUp = n;
      break;
    }
  }
  // Also taken when no card is face up. An empty column with k = 0 gives the bare slot, which
  // GoldMarkBox relies on.
  if (firstUp < 0 || k < firstUp) {
    y += FaceDownStep * k;
  } else {
    const int step = k - firstUp;
    // The table covers steps 0 to 12; after that each card adds 20 pixels, so step 14 lies at
    // FanOffset[12] + 40.
    y += FaceDownStep * firstUp + (step < 13 ? FanOffset[step] : FanOffset[12] + 20 * (step - 12));
  }
  return BoxAt(ColumnLeft(i), y, CardWidth, CardHeight);
}

Box GoldMarkBox(const std::vector<SimCard>& column, int i) {
  const int front = column.empty() ? 0 : static_cast<int>(column.size()) - 1;
  const Box card = ColumnCardBox(column, i, front);
  return BoxAt(card.l + 38, card.t + 2, 10, 5);
}
Box GoldBarBox() { return BoxAt(AX + 282, AY - 445, 16, 7); }
Box PowerUpBox(int which) {
  return which == 0 ? Box{AX + 67, AY - 503, AX + 137, AY - 477} : BoxAt(AX + 330, AY - 503, 71, 28);
}
Box WonBannerBox() { return BoxAt(AX + 200, AY - 342, 110, 20); }
Box EndButtonBox() { return BoxAt(AX + 260, AY - 160, 170, 45); }
Box GiveUpBox() { return Box{AX + 666, AY - 17, AX + 757, AY + 16}; }
Box HomeIconBox() { return BoxAt(HomeIconCentre.x - 10, HomeIconCentre.y - 10, 20, 20); }

// Any mode outside 2 to 6 counts as mode 7, here and in DialogButtonBox; the two must fall back
// alike or button and anchor drift apart.
Pt DialogAnchor(int mode) {
  switch (mode) {
    case 2: return Dialog2Anchor;
    case 3: return Dialog3Anchor;
    case 4: return Dialog4Anchor;
    case 5: return Dialog5Anchor;
    case 6: return Dialog6Anchor;
    default: return Dialog7Anchor;
  }
}
Box DialogBadgeBox(int mode) {
  const Pt a = DialogAnchor(mode);
  return BoxAt(a.x - 12, a.y - 8, 24, 16);
}
Box DialogButtonBox(int mode) {
  const Pt a = DialogAnchor(mode);
  switch (mode) {  // the assistant's search and click rectangles
    case 2: return Box{a.x + 251, a.y + 331, a.x + 355, a.y + 368};
    case 3: return Box{a.x + 224, a.y + 301, a.x + 333, a.y + 341};
    case 4: return Box{a.x + 264, a.y + 342, a.x + 372, a.y + 381};
    case 5: return Box{a.x + 334, a.y + 126, a.x + 482, a.y + 174};
    case 6: return Box{a.x + 252, a.y + 334, a.x + 364, a.y + 374};
    default: return Box{a.x + 263, a.y + 360, a.x + 372, a.y + 393};
  }
}
// Spans from the anchor to the button's far corner, so moving a button resizes its panel.
Box DialogPanelBox(int mode) {
  const Pt a = DialogAnchor(mode);
  const Box b = DialogButtonBox(mode);
  return Box{a.x - 40, a.y - 30, b.r + 60, b.b + 30};
}

Box NoticeBellBox() { return BoxAt(NoticeAnchor.x - 13, NoticeAnchor.y - 10, 26, 20); }
Box NoticeButtonBox() { return BoxAt(420, 540, 170, 34); }
Box NoticePatchBox() { return BoxAt(NoticeAnchor.x + 8, NoticeAnchor.y + 12, 6, 5); }

Box RewardArtBox() { return BoxAt(RewardAnchor.x - 14, RewardAnchor.y - 11, 28, 22); }
// The variant matters only with the home icon: even ones give 123 x 8, odd ones 120 x 7.
Box RewardBarBox(bool homeIcon, int variant) {
  if (!homeIcon) return BoxAt(200, 200, 372, 9);
  return (variant % 2 == 0) ? BoxAt(300, 505, 123, 8) : BoxAt(300, 505, 120, 7);
}
Box RewardButtonBox(bool homeIcon) {
  return homeIcon ? BoxAt(306, 514, 130, 30) : BoxAt(332, 210, 130, 28);
}

Box ChoiceBadgeBox() { return BoxAt(ChoiceAnchor.x - 12, ChoiceAnchor.y - 8, 24, 16); }
// Markers stand 130 pixels apart, so marker 2 starts at x = 420. The differing tops keep all three
// shapes centred near y = 232.
Box ChoiceMarkerBox(int k, bool blobs) {
  const int x = 160 + 130 * k;
  if (!blobs) return BoxAt(x, 220, 8, 24);
  return (k % 2 == 0) ? BoxAt(x, 227, 14, 10) : BoxAt(x, 225, 15, 15);
}

}  // namespace sim
