// Reading the Klondike layout of the card table into BoardSnapshot: the seven
// columns from the top down, the playable waste card and the top card of each
// foundation, each with its letters, colour and the point to click.
#include <windows.h>

#include "GameScreen.h"
#include "GlyphTable.h"
#include "ImageColour.h"
#include "ImageSearch.h"
#include "ScreenObjects.h"
#include "MatchTolerance.h"
#include "ScreenFlags.h"
#include "TableFacts.h"
#include "TemplateCatalogue.h"
#include "WindowGeometry.h"

namespace {

const COLORREF BlackInk = RGB(17, 19, 31);
const COLORREF RedInk = RGB(186, 4, 4);
const COLORREF White = RGB(255, 255, 255);
const COLORREF CardFace = RGB(249, 250, 252);
const COLORREF SlotWhite = RGB(254, 254, 254);

// Card letters: dark or red ink on the white card, a loose tolerance for the
// anti-aliased edges, and the area's outer ring blanked so a letter touching
// the window's edge is still read.
TextReadOptions CardLetters(bool dump) {
  TextReadOptions options;
  options.tolerance = 75;
  options.border = true;
  options.dump = dump;
  return options;
}

// White digits on a dark ground, with a tight tolerance.
TextReadOptions WhiteDigits() {
  TextReadOptions options;
  options.tolerance = 25;
  return options;
}

// Offset of the rank window of step k below the first: the fan is 20 pixels
// per card, with one extra pixel before the fifth and the ninth card.
int StepOffset(int k) { return 20 * k + (k >= 8 ? 2 : k >= 4 ? 1 : 0); }

bool WhiteSlot(HWND window, int left, int top, int right, int bottom) {
  return CountColourPixels(window, SlotWhite, left, top, right, bottom, 5) >= 25;
}

// The top edge of the first face-up card of the column whose right edge is
// at cx; the cards below it are read with the tolerance back at 0.
bool CardTopFound(HWND window, int cx, int anchorY, POINT* top) {
  MatchToleranceScope scope(TemplateTolerance(template_id::kColumnTop));
  return FindTemplate(window, template_id::kColumnTop, top, cx - 83, anchorY - 310, cx, anchorY - 209,
                      kNoHitOutline, kNoAreaOutline);
}

// The text without its unrecognised glyphs.
CString WithoutUnknown(const CString& text) {
  CString kept;
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] != '.') kept += text[i];
  return kept;
}

// The number written in white digits on black in r.
int ReadWhiteNumber(TextRecog& recogniser, HWND window, POINT anchor, const RECT& r) {
  recogniser.Setup(window, anchor.x, anchor.y, GlyphSetDigits);
  return recogniser.ParseNumber(recogniser.ReadText(r, White, RGB(0, 0, 0), WhiteDigits()));
}

}  // namespace

char GameScreen::ReadCardRank(RECT r, bool dump, bool& red) {
  recogniser.Setup(gameWindow, anchorX, anchorY, GlyphSetRanks);
  CString text = WithoutUnknown(recogniser.ReadText(r, BlackInk, White, CardLetters(dump)));
  if (!text.IsEmpty()) return text[0];
  text = WithoutUnknown(recogniser.ReadText(r, RedInk, White, CardLetters(dump)));
  if (text.IsEmpty()) return '.';
  red = true;
  return text[0];
}

char GameScreen::ReadCardSuit(RECT r, bool dump) {
  recogniser.Setup(gameWindow, anchorX, anchorY, GlyphSetSuits);
  CString text = recogniser.ReadText(r, BlackInk, White, CardLetters(dump));
  if (!text.IsEmpty() && text[0] != '.') return text[0];
  text = recogniser.ReadText(r, RedInk, White, CardLetters(dump));
  return !text.IsEmpty() && text[0] != '.' ? text[0] : '.';
}

void GameScreen::ReadCardAt(RECT rankWindow, RECT suitWindow, std::vector<card>& pile) {
  card c;
  bool red = false;
  const char rank = ReadCardRank(rankWindow, false, red);
  if (rank != '.') {
    c.colour = red ? card_colour::kRed : card_colour::kBlack;
    c.rankLetter = rank;
    c.suitLetter = ReadCardSuit(suitWindow, false);
  }
  const POINT p = RectCenter(rankWindow.left, rankWindow.top, rankWindow.right, rankWindow.bottom);
  c.x = p.x;
  c.y = p.y;
  pile.push_back(c);
}

void GameScreen::ReadBoard() {
  const int X = anchorX, Y = anchorY;
  BoardSnapshot.Clear();

  for (int i = 0; i < kColumns; ++i) {
    const int cx = X + 147 + kColumnPitch * i;
    std::vector<card>& column = BoardSnapshot.column[i];
    POINT top = {};
    if (CardTopFound(gameWindow, cx, Y, &top)) {
      for (int k = 0; k < CardsPerColumn; ++k) {
        const int d = StepOffset(k);
        const RECT rank = {top.x - 8, top.y + 1 + d, top.x + 5, top.y + 16 + d};
        const int face = CountColourPixels(gameWindow, CardFace, rank.left, rank.top, rank.right,
                                           rank.bottom, 25);
        if (face < 6 || face > 199) break;
        const RECT suit = {top.x + 6, top.y + 1 + d, top.x + 19, top.y + 16 + d};
        ReadCardAt(rank, suit, column);
      }
    } else if (ReferenceStrip) {
      MatchToleranceScope scope(StripTolerance);
      POINT back = {};
      if (FindBitmapTemplate(gameWindow, ReferenceStrip.Get(), &back, cx - 83, Y - 214, cx, Y - 179,
                             kNoHitOutline, kNoAreaOutline))
        column.assign(CardsPerColumn, card());
    }
  }

  // The playable waste card is the rightmost of up to three fanned ones.
  const struct {
    RECT test;
    POINT base;
  } wasteSlots[] = {
      {{X + 291, Y - 465, X + 301, Y - 455}, {X + 225, Y - 465}},
      {{X + 253, Y - 465, X + 263, Y - 455}, {X + 188, Y - 465}},
      {{X + 215, Y - 465, X + 225, Y - 455}, {X + 152, Y - 465}},
  };
  for (const auto& slot : wasteSlots) {
    if (!WhiteSlot(gameWindow, slot.test.left, slot.test.top, slot.test.right, slot.test.bottom))
      continue;
    const int bx = slot.base.x, by = slot.base.y;
    ReadCardAt({bx + 6, by + 4, bx + 20, by + 20}, {bx + 20, by + 4, bx + 35, by + 19},
               BoardSnapshot.waste);
    break;
  }

  for (int j = 0; j < 4; ++j) {
    const int fx = X + 396 + 93 * j;
    if (!WhiteSlot(gameWindow, fx - 10, Y - 464, fx, Y - 454)) continue;
    ReadCardAt({X + 322 + 93 * j, Y - 462, X + 336 + 93 * j, Y - 446},
               {X + 336 + 93 * j, Y - 462, X + 351 + 93 * j, Y - 447}, BoardSnapshot.foundation[j]);
  }
}

int GameScreen::ReadStatNumber() {
  const int X = anchorX, Y = anchorY;
  return ReadWhiteNumber(recogniser, gameWindow, POINT{X, Y}, RECT{X + 99, Y + 190, X + 237, Y + 217});
}

int GameScreen::ReadUpperNumber() {
  const int X = anchorX, Y = anchorY;
  const RECT r = ScreenMode == screen_mode::kCardTable ? RECT{X + 156, Y - 326, X + 233, Y - 306}
                                  : RECT{X - 184, Y - 171, X - 107, Y - 151};
  return ReadWhiteNumber(recogniser, gameWindow, POINT{X, Y}, r);
}

int GameScreen::ReadLowerNumber() {
  const int X = anchorX, Y = anchorY;
  const RECT r = ScreenMode == screen_mode::kCardTable ? RECT{X + 159, Y - 304, X + 232, Y - 281}
                                  : RECT{X - 181, Y - 149, X - 108, Y - 126};
  return ReadWhiteNumber(recogniser, gameWindow, POINT{X, Y}, r);
}

int GameScreen::ReadNumberGlyph(int left, int top, int right, int bottom, COLORREF ink,
                                int tolerance) {
  recogniser.Setup(gameWindow, anchorX, anchorY, GlyphSetDigits);
  return recogniser.ParseNumber(
      recogniser.ReadChar(left, top, right, bottom, ink, RGB(0, 0, 0), TextRecog::kNoDump, tolerance,
                          TextRecog::kKeepBorder));
}

char GameScreen::ReadSuitByPips(int left, int top, int right, int bottom) {
  using namespace template_id;
  recogniser.Setup(gameWindow, anchorX, anchorY, GlyphSetSuits);
  const struct {
    int ids[3];
    char suit;
  } pips[] = {{{kSpadesPip1, kSpadesPip2, kSpadesPip3}, 'S'},
              {{kDiamondsPip1, kDiamondsPip2, kDiamondsPip3}, 'D'},
              {{kClubsPip1, kClubsPip2, kClubsPip3}, 'C'},
              {{kHeartsPip1, kHeartsPip2, kHeartsPip3}, 'H'}};
  POINT hit = {};
  MatchToleranceScope scope(TemplateTolerance(kSpadesPip1));  // every pip alike
  for (const auto& pip : pips)
    for (int id : pip.ids)
      if (FindTemplate(gameWindow, id, &hit, left, top, right, bottom, kNoHitOutline, kNoAreaOutline))
        return pip.suit;
  return '.';
}
