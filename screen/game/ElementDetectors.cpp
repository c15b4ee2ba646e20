// The 27 screen elements: their rectangles around the anchor and the template
// tests that say whether each is showing. Every detector sets MatchTolerance
// for its own searches and leaves it at 0 on every path.
#include <windows.h>

#include "GameScreen.h"
#include "ImageColour.h"
#include "ImageSearch.h"
#include "ScreenCapture.h"
#include "ScreenObjects.h"
#include "TemplateCatalogue.h"
#include "MatchTolerance.h"
#include "ScreenFlags.h"
#include "TableFacts.h"
#include "WindowGeometry.h"

using namespace template_id;

namespace {

// A single pixel under the inclusive rectangle rule, at (0, 10). Elements 18, 24 and 26 keep it,
// since no placement follows for them.
const RECT Unplaced = {0, 10, 0, 10};

// The common pattern: the templates in order, each searched as the catalogue
// says, first hit wins.
char FirstOf(HWND window, const RECT& r, std::initializer_list<int> ids, POINT* hit) {
  // The order of the ids decides which hit is reported: a later template is tried only when the
  // ones before it missed. Callers use the point only after 'X'.
  for (int id : ids)
    if (FindCataloguedTemplate(window, id, hit, r)) return 'X';
  return '.';
}

// A new appearance after an absence counts once.
void CountAppearance(bool present, bool& armed, int& counter) {
  // With armed true, the readings absent, present, present, absent, present add 2: the second
  // present finds armed false, and the absence sets it again.
  if (present && armed) ++counter;
  armed = !present;
}

// The reference strip (a slice of the stock's card back) in r: a hit puts
// the stock's click point just above it. No strip held: never found.
char FindReferenceStrip(HWND window, const RECT& r) {
  if (!ReferenceStrip) return '.';
  POINT hit;
  MatchToleranceScope scope(StripTolerance);
  if (!FindBitmapTemplate(window, ReferenceStrip.Get(), &hit, r.left, r.top, r.right, r.bottom,
                          kNoHitOutline, kNoAreaOutline))
    return '.';
  // A hit at (200, 180) gives the click point (200, 155). A miss leaves StockPoint as it was, and
  // the detectors of elements 19 and 23 write the same point, so the latest hit stands.
  StockPoint = ScreenPoint{hit.x, hit.y - 25};
  return 'X';
}

}  // namespace

// LocateGame calls this each time it finds an anchor, before any detector of that reading runs. It
// has to start afresh, because several detectors shrink their rectangle to the hit, and a later
// search would otherwise cover only that small box.
void GameScreen::SetDefaultElementRects() {
  // The anchor is a different picture on different screens, so an offset fits only the screen it
  // belongs to. With the anchor at (100, 560), element 16 gets {167, 57, 237, 83}.
  const int X = anchorX, Y = anchorY;
  for (RECT& r : ElementRect) r = Unplaced;
  ElementRect[1] = {X - 339, Y + 464, X + 26, Y + 540};
  ElementRect[2] = {X + 251, Y + 331, X + 355, Y + 368};
  ElementRect[3] = {X + 224, Y + 301, X + 333, Y + 341};
  ElementRect[4] = {X + 334, Y + 126, X + 482, Y + 174};
  ElementRect[5] = {X + 252, Y + 334, X + 364, Y + 374};
  ElementRect[6] = {X + 263, Y + 360, X + 372, Y + 393};
  ElementRect[7] = {X - 501, Y + 76, X - 106, Y + 186};
  RECT wr = {};
  // Without the window's rectangle the button keeps its place by the anchor.
  if (HomeIconSeen && ::GetWindowRect(gameWindow, &wr)) {
    // GetWindowRect answers in screen coordinates while element rectangles are window-relative,
    // hence the move to the origin first. A window 1000 wide and 700 high, with its centre at x
    // 500, gives {350, 585, 600, 700}.
    const RECT o = RectToOrigin(wr);
    const POINT c = RectCenter(o.left, o.top, o.right, o.bottom);
    ElementRect[7] = {c.x - 150, o.bottom - 115, c.x + 100, o.bottom};
  }
  ElementRect[8] = {X + 90, Y + 117, X + 310, Y + 209};
  ElementRect[9] = {X + 253, Y - 123, X + 287, Y - 99};
  ElementRect[10] = {X + 351, Y - 87, X + 411, Y - 66};
  ElementRect[11] = {X + 194, Y - 346, X + 267, Y - 320};
  ElementRect[12] = {X + 201, Y - 136, X + 241, Y - 114};
  ElementRect[13] = {X - 24, Y - 21, X + 96, Y + 24};
  ElementRect[15] = {X + 666, Y - 17, X + 757, Y + 16};
  ElementRect[16] = {X + 67, Y - 503, X + 137, Y - 477};
  ElementRect[17] = {X + 322, Y - 506, X + 678, Y - 475};
  ElementRect[19] = {X + 62, Y - 312, X + 682, Y - 252};
  ElementRect[20] = {X + 75, Y - 426, X + 129, Y - 387};
  ElementRect[21] = {X + 97, Y - 417, X + 129, Y - 400};
  ElementRect[22] = {X + 59, Y - 373, X + 146, Y - 361};
  ElementRect[23] = {X + 151, Y - 467, X + 307, Y - 430};
  ElementRect[25] = {X + 54, Y - 424, X + 202, Y - 394};
  ElementRect[0] = {X + 395, Y + 39, X + 528, Y + 71};
  ElementRect[14] = {X - 82, Y - 66, X + 216, Y + 86};
  // Both values come from the same anchor as the rectangles and must change together with them. An
  // anchor at (20, 560) puts the origin at (124, 264).
  TableauOrigin = ScreenPoint{X + 104, Y - 296};
  TableauReferenceY = Y;
}

char GameScreen::DetectElement0() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[0], {kPaleBlueStrip, kPaleBlueStrip2}, &hit);
}

char GameScreen::DetectElement1() {
  // Taken again from this reading's rectangle whenever the button shows.
  ElementSnapshots[1].DeleteObject();
  POINT hit;
  const char result = FirstOf(gameWindow, ElementRect[1], {kNoticeButton, kNoticeButtonHover}, &hit);
  // The wide search area becomes the button's own box: a hit at (300, 500) gives {275, 495, 410,
  // 521}. It lasts until the default rectangles are set again.
  if (result == 'X') ElementRect[1] = {hit.x - 25, hit.y - 5, hit.x + 110, hit.y + 21};
  return result;
}

// Like the detectors of elements 3 to 6, this one leaves its rectangle at the default, so it can
// be repeated within a reading with the same search area.
char GameScreen::DetectElement2() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[2], {kDialog2Button, kDialog2ButtonHover}, &hit);
}

char GameScreen::DetectElement3() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[3], {kDialog3Button, kDialog3ButtonHover}, &hit);
}

char GameScreen::DetectElement4() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[4], {kDialog5Button, kDialog5ButtonHover}, &hit);
}

char GameScreen::DetectElement5() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[5], {kDialog6Button, kDialog6ButtonHover}, &hit);
}

char GameScreen::DetectElement6() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[6], {kDialog7Button, kDialog7ButtonHover}, &hit);
}

char GameScreen::DetectElement7() {
  ElementSnapshots[7].DeleteObject();
  POINT hit;
  char result = FirstOf(gameWindow, ElementRect[7], {kRewardBar1, kRewardBar2}, &hit);
  if (result != 'X') {
    // The second search area is taken from the anchor and not from ElementRect[7], which may have
    // been moved to the bottom of the window.
    const RECT line = {anchorX - 560, anchorY + 74, anchorX - 68, anchorY + 181};
    result = FirstOf(gameWindow, line, {kRewardLine}, &hit);
  }
  if (result == 'X') ElementRect[7] = {hit.x - 50, hit.y - 4, hit.x + 70, hit.y + 29};
  return result;
}

char GameScreen::DetectElement8() {
  POINT hit;
  const char result = FirstOf(gameWindow, ElementRect[8], {kYellowButtonBlock}, &hit);
  if (result == 'X') ElementRect[8] = {hit.x - 20, hit.y - 13, hit.x + 101, hit.y + 12};
  return result;
}

char GameScreen::DetectElement9() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[9], {kSmallSquareMark}, &hit);
}

char GameScreen::DetectElement10() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[10], {kThinBar, kThinBar2}, &hit);
}

char GameScreen::DetectElement11() {
  POINT hit;
  const char result = FirstOf(gameWindow, ElementRect[11], {kWonButton, kWonButtonHover}, &hit);
  // Absent readings must come through here too, since only they arm the counter for the next
  // appearance.
  CountAppearance(result == 'X', WonCountArmed, WonCount);
  return result;
}

char GameScreen::DetectElement12() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[12], {kSmallMark}, &hit);
}

char GameScreen::DetectElement13() {
  POINT hit;
  const char result = FirstOf(gameWindow, ElementRect[13],
                              {kYellowButtonLeft, kYellowButtonSecond}, &hit);
  if (result == 'X') ElementRect[13] = {hit.x - 5, hit.y - 9, hit.x + 78, hit.y + 11};
  return result;
}

// Three tests must pass in turn: the edge template, enough dark label pixels to its right, and
// enough orange on one side of it. Each failure returns before the rectangle is changed.
char GameScreen::DetectElement14() {
  POINT hit;
  if (FirstOf(gameWindow, ElementRect[14],
              {kEndButton, kEndButtonHover, kEndButtonPressed}, &hit) != 'X') return '.';
  // The yellow edge must have the button's dark label to its right...
  const RECT label = {hit.x + 35, hit.y - 8, hit.x + 140, hit.y + 10};
  // The label may be dark grey or black: the edge is rejected only when both counts stay below 50,
  // so 60 grey pixels pass without the black ones being counted.
  if (CountColourPixels(gameWindow, RGB(33, 33, 33), label.left, label.top, label.right,
                        label.bottom, 5) < 50 &&
      CountColourPixels(gameWindow, RGB(0, 0, 0), label.left, label.top, label.right,
                        label.bottom, 5) < 50)
    return '.';
  // ...and the orange border below or above it.
  if (CountColourPixels(gameWindow, RGB(255, 150, 0), hit.x + 20, hit.y + 12, hit.x + 30,
                        hit.y + 28, 35) < 10 &&
      CountColourPixels(gameWindow, RGB(255, 150, 0), hit.x + 20, hit.y - 23, hit.x + 30,
                        hit.y - 7, 35) < 10)
    return '.';
  // The box is narrowed only now, so a rejected edge leaves the search area whole. A hit at (200,
  // 300) gives {230, 288, 352, 315}.
  ElementRect[14] = {hit.x + 30, hit.y - 12, hit.x + 152, hit.y + 15};
  return 'X';
}

char GameScreen::DetectElement15() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[15], {kGiveUp, kGiveUpHover}, &hit);
}

char GameScreen::DetectElement16() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[16], {kFirstPowerUp, kFirstPowerUpHover}, &hit);
}

char GameScreen::DetectElement17() {
  POINT hit;
  const char result = FirstOf(gameWindow, ElementRect[17], {kSecondPowerUp, kSecondPowerUpHover}, &hit);
  if (result == 'X') ElementRect[17] = {hit.x - 4, hit.y - 14, hit.x + 66, hit.y + 13};
  return result;
}

char GameScreen::DetectElement19(bool goldMark) {
  POINT hit;
  const RECT& r = ElementRect[19];
  if (goldMark) {
    const char result = FirstOf(gameWindow, r, {kGoldMark}, &hit);
    // The click point lies 28 below the gold mark, whereas the strip search puts it 25 above its
    // hit.
    if (result == 'X') StockPoint = ScreenPoint{hit.x, hit.y + 28};
    return result;
  }
  return FindReferenceStrip(gameWindow, r);
}

char GameScreen::DetectElement20() {
  POINT hit;
  // Two constants share a name here: the one qualified with element picks the rectangle, the plain
  // one is the template's id.
  const char result = FirstOf(gameWindow, ElementRect[element::kRedealMark],
                              {kRedealMark, kRedealMarkHover}, &hit);
  // CountAppearance needs an int reference, so the count passes through a local and is written
  // back even when unchanged.
  int count = Element20Count;
  CountAppearance(result == 'X', Element20CountArmed, count);
  Element20Count = count;
  // An absent mark leaves the last point in place, so the result must be checked before the point
  // is taken as current.
  if (result == 'X') Element20Point = ScreenPoint{hit.x, hit.y};
  return result;
}

char GameScreen::DetectElement21() {
  POINT hit;
  return FirstOf(gameWindow, ElementRect[21], {kSmallRoundMark, kSmallRoundMark2}, &hit);
}

// The same strip search as element 19 without the gold mark, only in another rectangle; a hit here
// moves StockPoint as well.
char GameScreen::DetectElement22() { return FindReferenceStrip(gameWindow, ElementRect[22]); }

char GameScreen::DetectElement23() {
  POINT hit;
  const char result = FirstOf(gameWindow, ElementRect[23], {kGoldBar}, &hit);
  // Here the hit itself is the click point, with no offset.
  if (result == 'X') StockPoint = ScreenPoint{hit.x, hit.y};
  return result;
}

char GameScreen::DetectElement25() {
  // 'X' rests on a colour being absent, so one matching pixel is enough for '.', and any other
  // picture without that blue also gives 'X'. The answer has meaning only while the card table is
  // showing.
  const RECT& r = ElementRect[25];
  // No pixel of the card back's dark blue: the stock is empty.
  return CountColourPixels(gameWindow, RGB(25, 36, 51), r.left, r.top, r.right, r.bottom, 5) == 0
             ? 'X'
             : '.';
}
