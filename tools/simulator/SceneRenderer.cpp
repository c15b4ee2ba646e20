/*
 * Paints one Scene into a page image. RenderScene picks the drawing function by the scene's kind,
 * and each of these first fills the whole page with its background, then paints from back to
 * front, since later pixels simply replace earlier ones. Positions come from SceneLayout and
 * colours from the constants below, and nothing is remembered between calls. Grain passes follow
 * the shape they roughen, because they look for its exact colour. The home icon goes on last, over
 * the finished screen.
 */
#include "SceneRenderer.h"

#include <string>

#include "PixelCanvas.h"
#include "PixelFont.h"
#include "SceneLayout.h"

namespace sim {
namespace {

const Rgb kFelt{21, 94, 58};
const Rgb kHeader{14, 60, 36};
const Rgb kSlot{60, 130, 90};
const Rgb kWhite{255, 255, 255};
const Rgb kOutline{150, 150, 150};
// The two inks and the card back are taken from shared arrays, not written out here, so a change
// to those arrays changes the drawn cards too.
const Rgb kBlack{BlackInk[0], BlackInk[1], BlackInk[2]};
const Rgb kRed{RedInk[0], RedInk[1], RedInk[2]};
const Rgb kBack{CardBack[0], CardBack[1], CardBack[2]};
const Rgb kBackEdge{70, 80, 100};
const Rgb kGold{240, 190, 30};
const Rgb kGoldDark{150, 105, 0};
const Rgb kSlate{34, 40, 56};
const Rgb kPanel{230, 232, 238};
const Rgb kPanelEdge{120, 124, 140};
const Rgb kDark{33, 33, 33};
const Rgb kBlue{40, 110, 220};
const Rgb kBlueHover{70, 140, 240};
const Rgb kBlueEdge{20, 60, 150};
const Rgb kYellow{255, 214, 0};
const Rgb kYellowHover{255, 232, 90};
const Rgb kOrange{255, 150, 0};

// Widens the box by d on every side, so a 28 x 22 picture grown by 6 gets a 40 x 34 backing.
Box Grow(const Box& b, int d) { return Box{b.l - d, b.t - d, b.r + d, b.b + d}; }

// Centres the label at scale 1; the 7 is the height of the label font. In a button 34 pixels high
// the text starts (34 - 7) / 2 = 13 rows down. Nothing checks the fit: a label wider than the box
// gives a negative offset and spills over both sides.
void Button(PixelCanvas& c, const Box& b, Rgb body, Rgb edge, const std::string& label, Rgb ink,
            int edgeWidth = 2) {
  c.Fill(b, body);
  c.Frame(b, edge, edgeWidth);
  const int w = LabelWidth(label);
  DrawLabel(c, b.l + (b.Width() - w) / 2 + 1, b.t + (b.Height() - 7) / 2, label, ink);
}

void CardFace(PixelCanvas& c, const Box& b, const SimCard& card) {
  c.Fill(b, kWhite);
  c.Frame(b, kOutline);
  const Rgb ink = card.IsRed() ? kRed : kBlack;
  // Rank 10 is drawn as two glyphs and so has a starting column of its own; the suit's place is
  // the same for every rank.
  const int x = b.l + (card.rank == 10 ? TenGlyphX : RankGlyphX);
  c.DrawMask(x, b.t + CornerGlyphY, RankArt(card.rank), ink);
  c.DrawMask(b.l + SuitGlyphX, b.t + CornerGlyphY, SuitArt(card.suit), ink);
  // A larger pip in the middle, away from the corner the reader looks at.
  c.DrawMask(b.l + 32, b.t + 48, SuitArt(card.suit), ink, 2);
}

void CardBackAt(PixelCanvas& c, const Box& b) {
  c.Fill(b, kBack);
  c.Frame(b, kBackEdge);
}

// Draws the outline only, so the background painted before it shows inside.
void EmptySlot(PixelCanvas& c, const Box& b) { c.Frame(b, kSlot, 2); }

// Used as a mask: only blank or not blank counts, and the caller chooses the colour, which lets
// hovering recolour the gear without a second picture.
const Art kGear = {
    "..........##..##........", "..........##..##........", "......##..######..##....",
    ".....####.######.####...", "......##############....", ".......############.....",
    "...###################..", "..#######......#######..", "..######........######..",
    "...####..........####...", "..#####..........#####..", "..#####..........#####..",
    "..#####..........#####..", "..#####..........#####..", "...####..........####...",
    "..######........######..", "..#######......#######..", "...###################..",
    ".......############.....", "......##############....", ".....####.######.####...",
    "......##..######..##....", "..........##..##........", "..........##..##........"};

// The letters get their colours from the palette passed in DrawTable. A letter added here but not
// there would leave the felt showing through.
const Art kEmblem = {
    "..o.....o......o...o", ".oyo...oyo....oyo.oy", ".oyyo.oyyyo..oyyyoyy",
    "oyyyyoyyyyyooyyyyyyy", "oyyyyyyyyyyyyyyyyyyy", "oyywyyyyywyyyywyyyyy",
    "oyyyyyyyyyyyyyyyyyyy", "oooooooooooooooooooo", "owwwwwwwwwwwwwwwwwwo",
    "owdddwwdddwwdddwwddo", "owdwwwwdwdwwdwdwwdwo", "owdddwwdddwwdddwwddo",
    "owwwwwwwwwwwwwwwwwwo", "oooooooooooooooooooo"};

const Art kRedealMark = {
    "...#####...", "..#.....#..", ".#.......#.", "#.........#", "#.........#",
    "#....#....#", "#...###...#", ".#.#####.#.", "..#######..", "....###....", ".....#....."};

// Ten by five, the size of GoldMarkBox. DrawArt takes only the box's corner and goes by the art's
// own size, so picture and box have to be changed together.
const Art kGoldMark = {"oooooooooo", "oyyyyyyyyo", "oyywwwwyyo", "oyyyyyyyyo", "oooooooooo"};
const Art kGoldBar = {"..oooooooooooo..", ".oyyyyyyyyyyyyo.", "oyywwyyyyyyyyyyo",
                      "oyyyyyyyyyyyyyyo", "oyyyyyyyyyyyywyo", ".oyyyyyyyyyyyyo.",
                      "..oooooooooooo.."};

const Art kHomeIcon = {
    ".........##.........", "........####........", ".......######.......",
    "......########......", ".....##########.....", "....############....",
    "...##############...", "..################..", ".##################.",
    "####################", "...##############...", "...##############...",
    "...####......####...", "...####......####...", "...####......####...",
    "...####......####...", "...####......####...", "...####......####...",
    "...####......####...", "...##############..."};

void DrawGear(PixelCanvas& c, bool hover) {
  const Box g = GearBox();
  c.DrawMask(g.l, g.t, kGear, hover ? Rgb{255, 255, 255} : Rgb{200, 200, 212});
  // The gear's middle is blank in the mask, so the background stays visible as a ring around this
  // 4 x 4 square. The offset of 10 centres it in 24 pixels.
  c.Fill(BoxAt(g.l + 10, g.t + 10, 4, 4), Rgb{90, 90, 110});
}

// The order of the steps decides what covers what: slots and cards first, then the marks on them,
// then banner and buttons, and the gear at the end. The scene has a single hover flag, so hovering
// brightens every control on the table at once, not just the one under the mouse.
void DrawTable(PixelCanvas& c, const Scene& s) {
  const TableView& t = s.table;
  c.Fill(Box{0, 0, c.Width() - 1, c.Height() - 1}, kFelt);
  const Box e = EmblemBox();
  c.DrawArt(e.l, e.t, kEmblem,
            {{'o', Rgb{90, 60, 10}}, {'y', kGold}, {'w', kWhite}, {'d', Rgb{120, 20, 20}}});
  c.Fill(HeaderBox(), kHeader);
  const Pt sp = ScorePosition();
  // One row higher than the digits, because label letters are 7 pixels tall and the digits 5; this
  // lines up their middles.
  DrawLabel(c, sp.x - 40, sp.y - 1, "SCORE", Rgb{160, 200, 170});
  DrawSmallNumber(c, sp.x, sp.y, t.score, kWhite);

  for (int which = 0; which < 2; ++which) {
    // A power-up with none left is not drawn at all, and the header band shows in its place.
    if (t.powerUps[which] <= 0) continue;
    const Box b = PowerUpBox(which);
    const Rgb body = s.hover ? Rgb{165, 110, 240} : Rgb{130, 70, 210};
    c.Fill(b, body);
    c.Frame(b, Rgb{60, 20, 110}, 2);
    c.Fill(BoxAt(b.l + 2, b.t + 2, 2, b.Height() - 4), Rgb{200, 170, 255});
    DrawLabel(c, b.l + 10, b.t + (b.Height() - 7) / 2, which == 0 ? "+" : "SHUFFLE", kWhite);
    DrawSmallNumber(c, b.r - 10, b.t + 4, t.powerUps[which], kWhite);
  }

  // Stock.
  if (t.stockCount > 0) {
    // The picture tells only whether the stock holds cards, not how many.
    CardBackAt(c, StockBox());
  } else {
    EmptySlot(c, StockBox());
    // The mark appears only on an empty stock, and only while a redeal is allowed; otherwise the
    // slot stays bare.
    if (t.redealAvailable) {
      const Box m = RedealMarkBox();
      c.DrawMask(m.l, m.t, kRedealMark, s.hover ? Rgb{255, 255, 160} : Rgb{235, 235, 235});
    }
  }

  // Waste: up to three cards fanned, the playable one rightmost.
  const int shown = static_cast<int>(t.waste.size() < 3 ? t.waste.size() : 3);
  if (shown == 0) EmptySlot(c, WasteBox(0));
  for (int i = 0; i < shown; ++i) {
    // Picks the last cards of the waste, oldest on the left. With five cards the indexes are 2, 3
    // and 4; with two they are 0 and 1, so the playable card then sits in slot 1, not slot 2.
    const SimCard& card = t.waste[t.waste.size() - shown + i];
    CardFace(c, WasteBox(i), card);
  }
  if (t.goldBar) {
    const Box g = GoldBarBox();
    c.DrawArt(g.l, g.t, kGoldBar, {{'o', kGoldDark}, {'y', kGold}, {'w', kWhite}});
  }

  // Only the top card of each foundation is drawn, since it hides the ones below.
  for (int j = 0; j < 4; ++j) {
    if (t.foundations[j].empty())
      EmptySlot(c, FoundationBox(j));
    else
      CardFace(c, FoundationBox(j), t.foundations[j].back());
  }

  for (int i = 0; i < 7; ++i) {
    const auto& col = t.columns[i];
    if (col.empty()) {
      // The same corner ColumnCardBox gives for card 0, so a card placed on the empty column
      // covers the outline exactly.
      EmptySlot(c, BoxAt(ColumnLeft(i), TableAnchor.y + ColumnTopRelY, CardWidth, CardHeight));
      continue;
    }
    // Drawn from the top of the column to the front, so each card overlaps the one before it and
    // only the front card shows in full.
    for (int k = 0; k < static_cast<int>(col.size()); ++k) {
      const Box b = ColumnCardBox(col, i, k);
      if (col[k].faceUp)
        CardFace(c, b, col[k]);
      else
        CardBackAt(c, b);
    }
    // Has to follow the loop above, or the front card would be painted over the mark. Calling
    // back() is valid because empty columns were skipped earlier.
    if (!col.back().faceUp) {
      const Box m = GoldMarkBox(col, i);
      c.DrawArt(m.l, m.t, kGoldMark, {{'o', kGoldDark}, {'y', kGold}, {'w', kWhite}});
    }
  }

  // Banner and end button come after the columns, so they cover any card that reaches under them.
  if (t.wonBanner) {
    const Box b = WonBannerBox();
    Button(c, b, s.hover ? Rgb{80, 210, 110} : Rgb{40, 170, 70}, Rgb{10, 90, 30}, "YOU WON!", kWhite);
  }
  if (t.endButton) {
    const Box b = EndButtonBox();
    c.Fill(b, s.hover ? kYellowHover : kYellow);
    c.Frame(b, kOrange, 3);
    DrawLabel(c, b.l + 40, b.t + 16, "NEXT GAME", kDark, 1);
    DrawLabel(c, b.l + 41, b.t + 16, "NEXT GAME", kDark, 1);  // bold
  }
  const Box g = GiveUpBox();
  Button(c, g, s.hover ? Rgb{160, 225, 250} : Rgb{120, 200, 240}, Rgb{50, 130, 190}, "GIVE UP",
         Rgb{20, 50, 90});
  // Last of the table's parts, so no card or button can hide the gear, whose centre is the table's
  // anchor.
  DrawGear(c, s.hover);
}

void Badge(PixelCanvas& c, const Box& b, Rgb colour, int number) {
  c.Fill(b, colour);
  c.Frame(b, kDark);
  c.Fill(BoxAt(b.l + 2, b.t + 2, 4, b.Height() - 4), kWhite);
  // The number starts to the right of the white stripe, which ends at column 5. In a badge 16
  // pixels high, 4 rows down is the centre for 7-pixel letters.
  DrawLabel(c, b.l + 12, b.t + 4, std::to_string(number), kWhite);
}

// Colour, title and button text are chosen in three separate switches, and the anchor and button
// box in two more in SceneLayout. A new mode needs a case in all five; where one is missing, the
// mode 7 entry is used.
Rgb DialogColour(int mode) {
  switch (mode) {
    case 2: return Rgb{200, 40, 40};
    case 3: return Rgb{230, 140, 20};
    case 4: return Rgb{140, 50, 200};
    case 5: return Rgb{20, 160, 160};
    case 6: return Rgb{220, 40, 180};
    default: return Rgb{110, 130, 20};
  }
}

const char* DialogTitle(int mode) {
  switch (mode) {
    case 2: return "DAILY BONUS";
    case 3: return "WELCOME BACK";
    case 4: return "GAME OVER";
    case 5: return "NEW FEATURE";
    case 6: return "ROUND COMPLETE";
    default: return "SPECIAL OFFER";
  }
}
const char* DialogButton(int mode) {
  switch (mode) {
    case 2: return "COLLECT";
    case 3: return "PLAY";
    case 4: return "NEW GAME";
    case 5: return "GOT IT";
    case 6: return "NEXT";
    default: return "NO THANKS";
  }
}

// Everything here follows from the mode and the hover flag. The panel has to be filled before the
// badge, title and button that lie on it.
void DrawDialog(PixelCanvas& c, const Scene& s) {
  c.Fill(Box{0, 0, c.Width() - 1, c.Height() - 1}, kSlate);
  const Box p = DialogPanelBox(s.mode);
  c.Fill(p, kPanel);
  c.Frame(p, kPanelEdge, 2);
  Badge(c, DialogBadgeBox(s.mode), DialogColour(s.mode), s.mode);
  DrawLabel(c, DialogBadgeBox(s.mode).r + 14, DialogBadgeBox(s.mode).t + 2, DialogTitle(s.mode), kDark,
            2);
  Button(c, DialogButtonBox(s.mode), s.hover ? kBlueHover : kBlue, kBlueEdge, DialogButton(s.mode),
         kWhite);
}

const Art kBell = {
    "............##............", "...........####...........", ".........########.........",
    "........##########........", ".......############.......", ".......####wwww####.......",
    "......####wwwwww####......", "......####wwwwww####......", "......####wwwwww####......",
    ".....#####wwwwww#####.....", ".....#####wwwwww#####.....", "....######wwwwww######....",
    "....####################..", "...######################..", "..########################",
    "..########################", "...........####...........", "...........####...........",
    "............##............", ".........................."};

void DrawNotice(PixelCanvas& c, const Scene& s) {
  c.Fill(Box{0, 0, c.Width() - 1, c.Height() - 1}, kSlate);
  const Box panel{360, 20, 760, 590};
  c.Fill(panel, Rgb{250, 246, 236});
  c.Frame(panel, Rgb{180, 160, 120}, 2);
  const Box bell = NoticeBellBox();
  c.DrawArt(bell.l, bell.t, kBell, {{'#', Rgb{210, 150, 20}}, {'w', Rgb{255, 236, 160}}});
  // Only the bell's darker gold is grained. The pale 'w' pixels and the panel around the bell have
  // other colours and stay as they are.
  c.Grain(bell, Rgb{210, 150, 20}, Rgb{255, 210, 90});
  DrawLabel(c, 390, 120, "NEWS", kDark, 3);
  DrawLabel(c, 390, 180, "TODAY ONLY", kDark, 2);
  // The patch starts 12 rows below the anchor while the bell ends at 9, so variant 1 leaves the
  // bell's own pixels untouched.
  if (s.variant == 1) c.Fill(NoticePatchBox(), Rgb{91, 160, 253});
  const Box b = NoticeButtonBox();
  Button(c, b, s.hover ? kBlueHover : kBlue, kBlueEdge, "CONTINUE", kWhite);
  // The base must be the body colour Button has just used, hovered or not; with any other colour
  // no pixel matches and the button stays flat. Label and edge differ from the body and keep their
  // solid colours.
  c.Grain(b, s.hover ? kBlueHover : kBlue, s.hover ? Rgb{140, 205, 255} : Rgb{110, 175, 255});
}

// All four pictures are 28 x 22, the size of RewardArtBox. They share one palette in DrawReward,
// so a new letter needs an entry there.
const Art kRewardArt[4] = {
    {// a cup
     "oooooooooooooooooooooooooooo", "oyyyyyyyyyyyyyyyyyyyyyyyyyyo", "oywwwyyyyyyyyyyyyyyyyyyyyyyo",
     "oywwyyyyyyyyyyyyyyyyyyyyyyyo", ".oyyyyyyyyyyyyyyyyyyyyyyyyo.", "..oyyyyyyyyyyyyyyyyyyyyyyo..",
     "...oyyyyyyyyyyyyyyyyyyyyo...", "....oyyyyyyyyyyyyyyyyyyo....", ".....oyyyyyyyyyyyyyyyyo.....",
     "......ooyyyyyyyyyyyyoo......", "........ooyyyyyyyyoo........", "..........oyyyyyyo..........",
     "...........oyyyyo...........", "...........oyyyyo...........", "...........oyyyyo...........",
     "..........oyyyyyyo..........", ".........oyyyyyyyyo.........", "........oooooooooooo........",
     ".......orrrrrrrrrrrrro......", ".......orrrrrrrrrrrrro......", ".......oooooooooooooo.......",
     "............................"},
    {// a star
     ".............oo.............", "............oyyo............", "............oyyo............",
     "...........oyyyyo...........", "...........oyyyyo...........", "..........oyyyyyyo..........",
     "ooooooooooowyyyyyooooooooooo", "oyyyyyyyyyywwyyyyyyyyyyyyyyo", ".oyyyyyyyyyywyyyyyyyyyyyyyo.",
     "...oyyyyyyyyyyyyyyyyyyyyo...", ".....oyyyyyyyyyyyyyyyyo.....", ".......oyyyyyyyyyyyyo.......",
     "......oyyyyyyyyyyyyyyo......", ".....oyyyyyyyooyyyyyyyo.....", ".....oyyyyyyo..oyyyyyyo.....",
     "....oyyyyyo......oyyyyyo....", "....oyyyyo........oyyyyo....", "...oyyyo............oyyyo...",
     "...oyyo..............oyyo...", "..ooo..................ooo..", "............................",
     "............................"},
    {// a gem
     "......oooooooooooooooo......", ".....obbbbbbbbbbbbbbbbo.....", "....obwwbbbbbbbbbbbbbbbo....",
     "...obwwbbbbbbbbbbbbbbbbbo...", "..oooooooooooooooooooooooo..", ".obbbbbbbbbbbbbbbbbbbbbbbbo.",
     "oooooooooooooooooooooooooooo", ".obbbbbbbbbbbbbbbbbbbbbbbbo.", "..obbbbbbbbbbbbbbbbbbbbbbo..",
     "...obbbbbbbbbbbbbbbbbbbbo...", "....obbbbbbbbbbbbbbbbbbo....", ".....obbbbbbbbbbbbbbbbo.....",
     "......obbbbbbbbbbbbbbo......", ".......obbbbbbbbbbbbo.......", "........obbbbbbbbbbo........",
     ".........obbbbbbbbo.........", "..........obbbbbbo..........", "...........obbbbo...........",
     "............obbo............", ".............oo.............", "............................",
     "............................"},
    {// a chest
     "....oooooooooooooooooooo....", "...orrrrrrrrrrrrrrrrrrrro...", "..orrrrrrrrrrrrrrrrrrrrrro..",
     ".orrrrrrrrrrrrrrrrrrrrrrrro.", "oooooooooooooooooooooooooooo", "oyyyyyyyyyyyyyyyyyyyyyyyyyyo",
     "oooooooooooooooooooooooooooo", "orrrrrrrrrrroyyyorrrrrrrrrro", "orrrrrrrrrrroywyorrrrrrrrrro",
     "orrrrrrrrrrroyyyorrrrrrrrrro", "orrrrrrrrrrrooooorrrrrrrrrro", "orrrrrrrrrrrrrrrrrrrrrrrrrro",
     "orrrrrrrrrrrrrrrrrrrrrrrrrro", "orrrrrrrrrrrrrrrrrrrrrrrrrro", "oyyyyyyyyyyyyyyyyyyyyyyyyyyo",
     "orrrrrrrrrrrrrrrrrrrrrrrrrro", "orrrrrrrrrrrrrrrrrrrrrrrrrro", "orrrrrrrrrrrrrrrrrrrrrrrrrro",
     "oooooooooooooooooooooooooooo", "............................", "............................",
     "............................"},
};

void DrawReward(PixelCanvas& c, const Scene& s) {
  c.Fill(Box{0, 0, c.Width() - 1, c.Height() - 1}, Rgb{48, 20, 70});
  const Box art = RewardArtBox();
  c.Fill(Grow(art, 6), Rgb{70, 36, 100});
  // The mask keeps the index within 0 to 3 for larger variants: variant 5 shows picture 1.
  c.DrawArt(art.l, art.t, kRewardArt[s.variant & 3],
            {{'o', Rgb{20, 10, 30}}, {'y', kGold}, {'w', kWhite}, {'r', Rgb{200, 40, 40}},
             {'b', Rgb{60, 200, 230}}});
  // One pass for each body colour; a pass whose colour is absent from the picture changes nothing.
  // No replacement colour equals the base of a later pass, so no pixel is changed twice.
  c.Grain(art, kGold, Rgb{150, 100, 0});
  c.Grain(art, Rgb{200, 40, 40}, Rgb{110, 0, 0});
  c.Grain(art, Rgb{60, 200, 230}, Rgb{0, 110, 140});
  DrawLabel(c, 260, 120, "REWARD", kWhite, 3);
  const Box bar = RewardBarBox(s.homeIcon, s.variant);
  c.Fill(bar, kBlue);
  c.Frame(bar, kBlueEdge);
  c.Fill(BoxAt(bar.l + 1, bar.t + 1, bar.Width() - 2, 2), Rgb{150, 190, 250});
  // Seeding with the width gives the 372, 123 and 120 pixel bars different patterns. The frame and
  // the two highlight rows are not kBlue, so in a bar 8 pixels high only the four rows beneath the
  // highlight are grained.
  c.Grain(bar, kBlue, Rgb{120, 180, 255}, static_cast<uint32_t>(bar.Width()));
  const Box b = RewardButtonBox(s.homeIcon);
  Button(c, b, s.hover ? kBlueHover : kBlue, kBlueEdge, "CLAIM", kWhite);
}

void DrawChoice(PixelCanvas& c, const Scene& s) {
  c.Fill(Box{0, 0, c.Width() - 1, c.Height() - 1}, Rgb{30, 40, 90});
  const Box badge = ChoiceBadgeBox();
  c.Fill(badge, s.hover ? Rgb{255, 200, 120} : Rgb{240, 120, 40});
  c.Frame(badge, kWhite);
  DrawLabel(c, badge.l + 4, badge.t + 4, "PICK", kWhite);
  DrawLabel(c, 150, 80, "PICK A PRIZE", kWhite, 2);
  const bool blobs = s.variant == 1;
  for (int k = 0; k < s.markerCount; ++k) {
    const Box m = ChoiceMarkerBox(k, blobs);
    // Without a reveal the index is negative and matches no marker. A revealed one is replaced by
    // a 41 x 35 gold tile, which stays clear of its neighbours 130 pixels away.
    if (k == s.revealedMarker) {
      c.Fill(Box{m.l - 10, m.t - 4, m.l + 30, m.t + 30}, kGold);
      DrawLabel(c, m.l - 6, m.t + 8, "+50", kDark);
      continue;
    }
    const Rgb marker{90, 200, 40};
    if (!blobs) {
      c.Fill(m, marker);
      c.Frame(m, Rgb{50, 140, 20});
    } else {
      // Two overlapping boxes, one inset by 2 at the sides and the other at top and bottom, leave
      // out a 2 x 2 square at each corner and so round the blob.
      c.Fill(Box{m.l + 2, m.t, m.r - 2, m.b}, marker);
      c.Fill(Box{m.l, m.t + 2, m.r, m.b - 2}, marker);
      c.Fill(Box{m.l + 3, m.t + 2, m.l + 5, m.t + 3}, Rgb{200, 250, 170});
    }
  }
}

// Pictures of the parts the game never shows on any screen the assistant
// reaches; they keep their places so the cutting tool finds them.
void DrawGallery(PixelCanvas& c, const Scene&) {
  c.Fill(Box{0, 0, c.Width() - 1, c.Height() - 1}, Rgb{60, 60, 60});
  const Rgb paleBlue{170, 210, 250};
  c.Fill(BoxAt(20, 20, 60, 7), paleBlue);
  c.Fill(BoxAt(24, 22, 10, 3), Rgb{120, 170, 230});
  c.Fill(BoxAt(20, 40, 60, 7), Rgb{190, 225, 255});
  c.Fill(BoxAt(20, 60, 60, 30), kYellow);
  c.Frame(BoxAt(20, 60, 60, 30), kOrange);
  c.Fill(BoxAt(100, 20, 40, 30), kYellow);
  c.Frame(BoxAt(100, 20, 40, 30), Rgb{200, 150, 0}, 2);
  c.Fill(BoxAt(160, 20, 11, 11), Rgb{200, 60, 60});
  c.Fill(BoxAt(163, 23, 5, 5), kWhite);
  c.Fill(BoxAt(190, 20, 18, 4), Rgb{90, 160, 90});
  c.Fill(BoxAt(190, 30, 18, 4), Rgb{160, 90, 160});
  c.Fill(BoxAt(220, 20, 9, 5), Rgb{250, 120, 0});
  c.Fill(BoxAt(240, 20, 9, 9), Rgb{0, 120, 250});
  c.Fill(BoxAt(242, 22, 5, 5), kWhite);
  c.Fill(BoxAt(260, 20, 9, 9), Rgb{0, 200, 250});
  // Pips: spades, diamonds, clubs and hearts, three looks each.
  const char suits[4] = {'S', 'D', 'C', 'H'};
  // n / 3 picks the suit and n % 3 the look: plain, with a white hole, or with a magenta corner.
  // So n = 7 is a club with a hole, at x = 160.
  for (int n = 0; n < 12; ++n) {
    const int x = 20 + 20 * n, y = 120;
    c.Fill(BoxAt(x - 1, y - 1, 13, 13), kWhite);
    const Rgb ink = (suits[n / 3] == 'D' || suits[n / 3] == 'H') ? kRed : kBlack;
    c.DrawMask(x, y, SuitArt(suits[n / 3]), ink);
    if (n % 3 == 1) c.Fill(BoxAt(x + 4, y + 4, 3, 3), kWhite);
    if (n % 3 == 2) c.Fill(BoxAt(x, y, 2, 2), Rgb{255, 0, 255});
  }
  // Digits of a count, white on black.
  c.Fill(BoxAt(20, 160, 160, 24), Rgb{0, 0, 0});
  // Digits stand in cells of 15 pixels, with the 1 moved two further right: it starts at 24 + 15 +
  // 2 = 41.
  for (int d = 0; d < 10; ++d)
    c.DrawMask(24 + 15 * d + (d == 1 ? 2 : 0), 166, CountDigitArt(d), kWhite);
}

}  // namespace

// The page needs no clearing beforehand, as each screen fills it completely. A kind without a case
// here would leave the old pixels in place.
void RenderScene(const Scene& scene, PixelImage& page) {
  PixelCanvas c(page);
  switch (scene.kind) {
    case ScreenKind::Table: DrawTable(c, scene); break;
    case ScreenKind::Notice: DrawNotice(c, scene); break;
    case ScreenKind::Dialog: DrawDialog(c, scene); break;
    case ScreenKind::Reward: DrawReward(c, scene); break;
    case ScreenKind::Choice: DrawChoice(c, scene); break;
    case ScreenKind::Gallery: DrawGallery(c, scene); break;
  }
  // Any screen but the gallery can carry the icon, so it is painted after the switch; earlier, the
  // screen's background fill would wipe it out.
  if (scene.homeIcon && scene.kind != ScreenKind::Gallery) {
    const Box h = HomeIconBox();
    c.Fill(Grow(h, 2), Rgb{245, 245, 245});
    c.DrawMask(h.l, h.t, kHomeIcon, Rgb{230, 80, 30});
    // Matches the icon's orange only, so the light backing, two pixels wider on each side, stays
    // even.
    c.Grain(h, Rgb{230, 80, 30}, Rgb{150, 20, 0});
  }
}

}  // namespace sim
