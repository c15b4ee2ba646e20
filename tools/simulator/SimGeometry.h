// Where the simulated game draws things. The page (the browser's content
// area) is a child window at PageOffset inside the browser window; every
// position below is in page pixels unless its name says otherwise, and the
// window-relative point the assistant works with is the page point plus
// PageOffset. Positions on a screen are given relative to that screen's
// anchor, the same way the assistant places its element rectangles.
#pragma once

namespace sim {

struct Pt {
  int x = 0;
  int y = 0;
};
struct Box {  // inclusive bounds
  int l = 0, t = 0, r = 0, b = 0;
  int Width() const { return r - l + 1; }
  int Height() const { return b - t + 1; }
  bool Contains(int x, int y) const { return x >= l && x <= r && y >= t && y <= b; }
};
inline Box BoxAt(int x, int y, int w, int h) { return Box{x, y, x + w - 1, y + h - 1}; }
inline Box Shift(Box b, int dx, int dy) { return Box{b.l + dx, b.t + dy, b.r + dx, b.b + dy}; }

// Browser frame: a borderless popup with a painted tab strip and toolbar.
constexpr int WindowWidth = 864;
constexpr int WindowHeight = 700;
constexpr Pt PageOffset{8, 92};
constexpr int PageWidth = WindowWidth - 16;    // the page follows the window:
constexpr int PageHeight = WindowHeight - 100;  // (W - 16) x (H - 100)
constexpr int FrameWidthExtra = 16;
constexpr int FrameHeightExtra = 100;

// Cards.
constexpr int CardWidth = 86;
constexpr int CardHeight = 120;
constexpr int FaceDownStep = 10;
// Offsets of face-up cards below the first face-up card of a column.
constexpr int FanOffset[13] = {0, 20, 40, 60, 81, 101, 121, 141, 162, 182, 202, 222, 242};

// The card table, relative to its anchor (the centre of the gear).
constexpr Pt TableAnchor{52, 570};
constexpr Pt StockRel{60, -466};               // top-left of the stock card
constexpr int WasteRelX[3] = {152, 188, 225};  // left edges of the waste fan
constexpr int TopRowRelY = -466;               // top of stock, waste, foundations
constexpr int FoundationRelX = 316;            // + 93 * j
constexpr int FoundationStep = 93;
constexpr int ColumnRelX = 56;  // + 89 * i
constexpr int ColumnStep = 89;
constexpr int ColumnTopRelY = -308;

// Corner glyphs, relative to a card's top-left corner; both lie inside
// every reading window the reader cuts for a column, waste or foundation
// card, clear of the windows' one-pixel border.
constexpr int RankGlyphX = 8;  // one-glyph ranks; "10" starts one pixel left
constexpr int TenGlyphX = 7;
constexpr int SuitGlyphX = 21;
constexpr int CornerGlyphY = 6;

// The point at which the assistant's board reader reports a card (the centre
// of its rank window), relative to the card's top-left corner.
constexpr Pt ColumnCardReadPoint{13, 12};
constexpr Pt WasteCardReadPoint{13, 13};
constexpr Pt FoundationCardReadPoint{13, 12};

// Anchors of the other screens (page coordinates).
constexpr Pt NoticeAnchor{692, 58};   // mode 1, upper-right quarter
constexpr Pt Dialog2Anchor{142, 58};  // modes 2..7: dialogs with a badge
constexpr Pt Dialog3Anchor{152, 68};
constexpr Pt Dialog4Anchor{142, 48};
constexpr Pt Dialog5Anchor{142, 158};
constexpr Pt Dialog6Anchor{142, 58};
constexpr Pt Dialog7Anchor{142, 38};
constexpr Pt RewardAnchor{712, 108};  // mode 8, upper-right quarter
constexpr Pt ChoiceAnchor{52, 508};   // mode 10, lower left

// The home icon at the page's right edge (layout A).
constexpr Pt HomeIconCentre{832, 60};

}  // namespace sim
