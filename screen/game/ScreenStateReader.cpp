// Reading the game into the 27-character screen state: the detectors of the
// screen that is showing, in a fixed order; on the card table also the card
// back's reference strip, the header fingerprint, the board and the blank
// period at the start of a visit; on the choice screen the markers.
#include <windows.h>

#include "GameScreen.h"
#include "GameScreenStatics.h"
#include "GdiOwners.h"
#include "ImageColour.h"
#include "ImageSearch.h"
#include "ScreenCapture.h"
#include "ScreenClock.h"
#include "ScreenObjects.h"
#include "MatchTolerance.h"
#include "TableFacts.h"
#include "TemplateCatalogue.h"
#include "WindowGeometry.h"

namespace {

// The table hides its state this long after it appears: the cards are still
// being dealt and moving.
const DWORD TableSettleMs = 2000;

// Marker collection trusts the artwork to stop matching once a marker has
// been outlined; this bounds it should a marker match again anyway.
const size_t MaxMarkers = 64;

const COLORREF CardBackBlue = RGB(25, 36, 51);

void Put(CString& state, int position, char value) { state.SetAt(position, value); }

CString BlankState() {
  return BlankScreenState.GetLength() == kScreenElementCount ? BlankScreenState : CString('.', kScreenElementCount);
}

// Appends the hit of the template in the picture, outlines it so it cannot
// match again, and says whether there was one.
bool TakeMarker(HBITMAP picture, int templateId, POINT origin) {
  POINT hit = {};
  if (!FindTemplateInBitmap(picture, templateId, &hit)) return false;
  DrawFrameOnBitmap(picture, hit.x - 1, hit.y - 1, hit.x + 1, hit.y + 1);
  MarkerPoints.push_back(ScreenPoint{hit.x + origin.x, hit.y + origin.y});
  return true;
}

}  // namespace

void GameScreen::CollectMarkers() {
  const int X = anchorX, Y = anchorY;
  MarkerPoints.clear();
  gdi::Bitmap picture;
  CaptureRect(gameWindow, X - 14, Y - 479, X + 763, Y - 30, gdi::Out(picture));
  const POINT origin = {X - 14, Y - 479};
  MatchToleranceScope scope(TemplateTolerance(template_id::kChoiceMarker));  // the blobs alike
  while (MarkerPoints.size() < MaxMarkers && TakeMarker(picture.Get(), template_id::kChoiceMarker, origin)) {
  }
  if (MarkerPoints.empty()) {
    while (MarkerPoints.size() < MaxMarkers &&
           (TakeMarker(picture.Get(), template_id::kChoiceMarkerFirstBlob, origin) ||
            TakeMarker(picture.Get(), template_id::kChoiceMarkerSecondBlob, origin))) {
    }
  }
}

void GameScreen::SnapshotElements(const CString& state) {
  for (int i = 0; i < kScreenElementCount && i < state.GetLength(); ++i) {
    if (state[i] != 'X' || ElementSnapshots[i].GetSafeHandle()) continue;
    const RECT& r = ElementRect[i];
    gdi::Bitmap picture;
    CaptureRect(gameWindow, r.left, r.top, r.right, r.bottom, gdi::Out(picture));
    if (picture) ElementSnapshots[i].Attach(picture.Release());
  }
}

CString GameScreen::ReadScreenState() {
  ScreenStateStatics& s = GameScreenStateStatics();
  if (!s.LastScreenStateSet) {
    s.LastScreenState = BlankState();
    s.LastScreenStateSet = true;
  }
  if (!LocateGame()) return BlankState();
  if (PrimaryButtonHeld()) return s.LastScreenState;

  CString state = BlankState();
  const int X = anchorX, Y = anchorY;

  if (ScreenMode == screen_mode::kCardTable) {
    // A new visit to the table.
    if (s.TableEntryPending) {
      s.TableEnteredTick = ScreenTick();
      s.TableEntryPending = false;
    }
    Put(state, element::kRedealMark, DetectElement20());
    // The card back of the stock, once per visit, when nothing covers it.
    if (!s.ReferenceStripTaken && state[element::kRedealMark] != 'X' &&
        !WindowOverlapsRect(MainDialogWindow, gameWindow, X + 54, Y - 470, X + 152, Y - 348) &&
        static_cast<DWORD>(ScreenTick() - s.TableEnteredTick) > TableSettleMs &&
        CountColourPixels(gameWindow, CardBackBlue, X + 54, Y - 424, X + 202, Y - 394, 5) >= 5) {
      CaptureRect(gameWindow, X + 74, Y - 369, X + 132, Y - 367, gdi::Out(ReferenceStrip));
      s.ReferenceStripTaken = true;
    }
    if (state[element::kRedealMark] != 'X') Put(state, element::kEmptyStock, DetectElement25());
    Put(state, element::kSecondPowerUp, DetectElement17());
    Put(state, element::kFirstPowerUp, DetectElement16());
    Put(state, element::kNoProgressButton, DetectElement15());
    Put(state, element::kStockCardBack, DetectElement22());
    Put(state, element::kWasteMark, DetectElement23());
    Put(state, element::kCardToOpen, DetectElement19(true));
    Put(state, element::kWonButton, DetectElement11());
    ElementRect[element::kNextGame] = {X + 207, Y - 238, X + 553, Y - 21};
    Put(state, element::kNextGame, DetectElement14());
    // A change of the header strip means progress; it is acted on one
    // table reading after it shows.
    if (s.HeaderChecksumCurrent != s.HeaderChecksumPrevious) {
      s.HeaderChecksumPrevious = s.HeaderChecksumCurrent;
      StuckFlag = false;
      Element20Count = 0;
      RepeatMoveCount = 0;
      Put(state, element::kNoProgressButton, '.');
      Put(state, element::kFirstPowerUp, '.');
      Put(state, element::kSecondPowerUp, '.');
    }
    s.HeaderChecksumCurrent = RegionCrc32(gameWindow, X + 72, Y - 499, X + 672, Y - 494, false);
    ReadBoard();
    // Columns that show nothing but card backs.
    for (int i = 0; i < kColumns; ++i) {
      const std::vector<card>& column = BoardSnapshot.column[i];
      if (column.empty()) continue;
      int unread = 0;
      for (const card& c : column)
        if (c.rankLetter == '.' && c.suitLetter == '.') ++unread;
      if (unread != CardsPerColumn) continue;
      const int left = X + 63 + kColumnPitch * i;
      ElementRect[element::kCardToOpen] = {left, Y - 218, left + 85, Y - 179};
      Put(state, element::kCardToOpen, DetectElement19(false));
    }
    CaptureDisplay({X + 56, Y - 505, X + 698, Y - 31});
    if (static_cast<DWORD>(ScreenTick() - s.TableEnteredTick) <= TableSettleMs) {
      state = BlankState();
      BoardSnapshot.Clear();
    }
  } else {
    ReferenceStrip.Reset();
    s.TableEntryPending = true;
    s.ReferenceStripTaken = false;
    BoardSnapshot.Clear();
    switch (ScreenMode) {
      case 1: Put(state, 1, DetectElement1()); break;
      case 2: Put(state, 2, DetectElement2()); break;
      case 3: Put(state, 3, DetectElement3()); break;
      case 4:
        ElementRect[element::kEndGameSearchArea] = ElementRect[element::kNextGame] =
            {X + 264, Y + 342, X + 372, Y + 381};
        Put(state, element::kNextGame, DetectElement5());
        break;
      case 5: Put(state, 4, DetectElement4()); break;
      case 6:
        ElementRect[element::kNextGame] = ElementRect[element::kEndGameSearchArea];
        Put(state, element::kNextGame, DetectElement5());
        break;
      case 7: Put(state, 6, DetectElement6()); break;
      case 8: Put(state, 7, DetectElement7()); break;
      default: break;
    }
  }

  MarkerPoints.clear();
  if (ScreenMode == screen_mode::kChoiceScreen) {
    CollectMarkers();
    CaptureDisplay({X - 14, Y - 479, X + 763, Y - 50});
  }
  s.LastScreenState = state;
  SnapshotElements(state);
  return state;
}
