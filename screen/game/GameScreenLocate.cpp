// Choosing the game window, keeping the browser's zoom and page size where the
// templates fit, capturing the window once per call and finding the anchor
// that tells which screen of the game is showing.
#include <windows.h>

#include <cstring>
#include <vector>

#include "CandidateWindows.h"
#include "GameScreen.h"
#include "GameScreenStatics.h"
#include "ImageColour.h"
#include "ImageSearch.h"
#include "ScreenCapture.h"
#include "ScreenClock.h"
#include "ScreenObjects.h"
#include "MatchTolerance.h"
#include "MouseInput.h"
#include "PlayControl.h"
#include "ScreenCoverage.h"
#include "ScreenFlags.h"
#include "TableFacts.h"
#include "TemplateCatalogue.h"
#include "WindowAreaCapture.h"
#include "WindowCoverage.h"
#include "WindowGeometry.h"

using namespace template_id;

namespace {

// The page area the templates were cut at.
const int PageWidth = 848;
const int PageHeight = 600;

// The virtual key of the '0' key (digit keys have their character's code).
const WORD DigitZeroKey = '0';

// The search areas 1-6 and the box around the last anchor.
RECT SearchRect(int area, int width, int height, POINT lastAnchor, bool aroundAnchor) {
  if (aroundAnchor)
    return {lastAnchor.x - 25, lastAnchor.y - 25, lastAnchor.x + 25, lastAnchor.y + 25};
  const int w2 = width / 2, h2 = height / 2;
  switch (area) {
    case 1: return {0, 0, w2, h2};
    case 2: return {w2, 0, width, h2};
    case 3: return {0, h2, w2, height};
    case 4: return {w2, h2, width, height};
    case 5: return {w2 - 30, 0, w2 + 30, height};
    default: return {0, h2 - 30, width, h2 + 30};
  }
}

bool ClassContains(HWND window, const char* fragment) {
  char className[100] = {};
  ::GetClassNameA(window, className, sizeof className - 1);
  return std::strstr(className, fragment) != nullptr;
}

bool SendKey(WORD key, bool up) { return SendKeyEvent(key, up); }

// Ctrl+0: the browsers' own "actual size". All four events are sent even when
// one is not inserted, so that no key is left down. False when the chord did
// not reach the input stream whole; a window of another class gets nothing
// and counts as done.
bool SendZoomReset(HWND window) {
  if (!ClassContains(window, "IEFrame") && !ClassContains(window, "Chrome_WidgetWin_1") &&
      !ClassContains(window, "MozillaWindowClass"))
    return true;
  bool inserted = SendKey(VK_CONTROL, false);
  inserted = SendKey(DigitZeroKey, false) && inserted;
  inserted = SendKey(DigitZeroKey, true) && inserted;
  inserted = SendKey(VK_CONTROL, true) && inserted;
  return inserted;
}

// The part of the window that shows the game, in screen coordinates: the
// browser's page child when there is one, otherwise the client area. The
// frame may lie past the screen's edge (a maximised window's does).
RECT PageRectOnDesktop(HWND window) {
  RECT page{};
  HWND child = FindChildWindowByClass(window, "Chrome_RenderWidgetHostHWND", false);
  if (child && ::GetWindowRect(child, &page)) return page;
  if (!::GetClientRect(window, &page)) return RECT{};
  POINT corner{0, 0};
  ::ClientToScreen(window, &corner);
  ::OffsetRect(&page, corner.x, corner.y);
  return page;
}

// Brings the page area to 848 x 600 over two calls: a page of another height
// or a wider one first becomes 5 pixels narrower than the target, and the
// next call widens it by those 5.
void FitPageArea(HWND window) {
  if (!ClassContains(window, "Chrome_WidgetWin_1")) return;
  HWND page = FindChildWindowByClass(window, "Chrome_RenderWidgetHostHWND", false);
  if (!page) return;
  RECT p = {}, o = {};
  if (!::GetWindowRect(page, &p) || !::GetWindowRect(window, &o)) return;
  const int pw = p.right - p.left, ph = p.bottom - p.top;
  const int ow = o.right - o.left, oh = o.bottom - o.top;
  const int fittedW = ow - pw + PageWidth, fittedH = oh - ph + PageHeight;
  int newW = 0, newH = 0;
  if (ph != PageHeight) {
    newW = fittedW - 5;
    newH = fittedH;
  } else if (pw > PageWidth) {
    newW = fittedW - 5;
    newH = oh;
  } else if (pw < PageWidth) {
    newW = fittedW;
    newH = oh;
  } else {
    return;
  }
  ::SetWindowPos(window, nullptr, 0, 0, newW, newH, SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
}

struct AnchorRow {
  int templateId;       // searched as the template catalogue says
  bool onlyUpperRight;  // searched only in area 2 or around the last anchor
  int mode;
};

// Rows 2-13 of the anchor table (the notice and the card table have extra
// conditions and are searched by hand).
const AnchorRow PlainAnchors[] = {
    {kDialog2Badge, false, 2},   {kDialog3Badge, false, 3},   {kDialog4Badge, false, 4},
    {kDialog5Badge, false, 5},   {kDialog6Badge, false, 6},   {kDialog7Badge, false, 7},
    {kRewardPicture1, true, 8},  {kRewardPicture2, true, 8},  {kRewardPicture3, true, 8},
    {kRewardPicture4, true, 8},  {kChoiceBadge, false, screen_mode::kChoiceScreen},
    {kChoiceBadgeHover, false, screen_mode::kChoiceScreen},
};

}  // namespace

GameScreen::GameScreen() = default;

GameScreen::~GameScreen() {
  ReplaceWindowCapture(nullptr);
  ReferenceStrip.Reset();
}

bool GameScreen::ChooseGameWindow() {
  LocateStatics& s = GameLocateStatics();
  gameWindow = nullptr;
  HWND desktop = ::GetDesktopWindow();
  HWND confirmed = s.ConfirmedGameWindow;
  if (confirmed && ::IsWindow(confirmed) && ::IsWindowVisible(confirmed) && !::IsIconic(confirmed) &&
      confirmed != desktop) {
    gameWindow = confirmed;
    return true;
  }
  std::vector<HWND> candidates;
  ListCandidateWindows(candidates);
  for (HWND candidate : candidates) {
    if (candidate == MainDialogWindow || candidate == desktop) continue;
    gameWindow = candidate;
    if (anchorX != 0 || anchorY != 0) {
      if (!s.ConfirmedGameWindow) {
        POINT p = WindowPointToScreen(candidate, anchorX, anchorY);
        if (GetTopAncestor(::WindowFromPoint(p)) == candidate) s.ConfirmedGameWindow = candidate;
      }
      if (s.ConfirmedGameWindow != candidate) {
        s.ConfirmedGameWindow = nullptr;
        gameWindow = nullptr;
        return false;
      }
    }
    break;
  }
  return gameWindow != nullptr;
}

bool GameScreen::LocateGame() {
  LocateStatics& s = GameLocateStatics();
  if (PrimaryButtonHeld()) return s.LastLocateFound;
  if (!ChooseGameWindow()) {
    GameOffScreen = false;
    GameCovered = false;
    s.LastLocateFound = false;
    anchorX = anchorY = 0;
    return false;
  }

  RECT wr = {};
  if (!::GetWindowRect(gameWindow, &wr)) {
    // Gone since it was chosen: the next call chooses again.
    s.LastLocateFound = false;
    anchorX = anchorY = 0;
    return false;
  }
  const int width = wr.right - wr.left, height = wr.bottom - wr.top;
  if (width != s.PreviousWindowRect.right - s.PreviousWindowRect.left ||
      height != s.PreviousWindowRect.bottom - s.PreviousWindowRect.top)
    s.LastLocateFound = false;
  s.PreviousWindowRect = wr;

  if (gameWindow != s.PreviousGameWindow) {
    s.LastLocateFound = false;
    ZoomResetPending = true;
    s.WindowChangeTick = ScreenTick();
  }

  if (ZoomResetPending && ::GetForegroundWindow() == gameWindow &&
      static_cast<DWORD>(ScreenTick() - s.WindowChangeTick) >= 3000 && !AutoPlayActive) {
    // A chord that did not get into the input stream is tried again at the
    // next call.
    ZoomResetPending = !SendZoomReset(gameWindow);
  } else if (HomeIconSeen && ::IsWindow(gameWindow) && !AutoPlayActive) {
    FitPageArea(gameWindow);
  }

  s.PreviousGameWindow = gameWindow;
  if (++s.SearchArea >= 7) s.SearchArea = 1;
  if (s.LastLocateFound) s.SearchArea = 7;
  const RECT area = SearchRect(s.SearchArea, width, height, s.AnchorHit, s.LastLocateFound);
  const bool upperRight = s.SearchArea == 2 || s.SearchArea == 7;
  const bool lowerLeft = s.SearchArea == 3 || s.SearchArea == 7;

  // A page partly past the screen's edge is not read: what lies off the
  // screen captures as black, which would read as empty slots and columns
  // and have cards played there. The status tells the user; reading goes on
  // by itself once the page is back. A minimised page shows nothing either.
  const bool minimised = ::IsIconic(gameWindow) != FALSE;
  const RECT page = PageRectOnDesktop(gameWindow);
  GameOffScreen = !minimised && !RectWhollyOnScreen(page);
  GameCovered = false;
  if (minimised || GameOffScreen) {
    anchorX = anchorY = 0;
    s.LastLocateFound = false;
    return false;
  }

  // A page under another window is not read either: the copy of the screen
  // holds that window's pixels where the page lies under it (a notice over
  // a column reads as an empty column, a King would be played there). It is
  // checked before the copy and again after it, so that a window that came
  // up while the screen was copied throws the copy away too. The game counts
  // as not found, yet the search keeps where it last found the table, so
  // reading goes on at once when the page is clear.
  CheckedCopyTicks checks;
  checks.firstCheckFrom = ::GetTickCount();
  if (AreaUnderAnotherWindow(gameWindow, page)) return ThrowCoveredReadingAway();
  checks.firstCheckTo = ::GetTickCount();
  RenewWindowCapture(gameWindow);
  checks.secondCheckFrom = ::GetTickCount();
  if (AreaUnderAnotherWindow(gameWindow, page)) return ThrowCoveredReadingAway();
  checks.secondCheckTo = ::GetTickCount();
  LastCheckedCopy = checks;

  POINT hit = {};
  HomeIconSeen = FindCataloguedTemplate(gameWindow, kHomeIcon, &hit, RECT{width - 60, 70, width, 375});

  int mode = 0;
  if (upperRight && FindCataloguedTemplate(gameWindow, kNoticeBell, &hit, area)) {
    // The notice counts only without the light blue of another screen's
    // button around it.
    if (CountColourPixels(gameWindow, RGB(91, 160, 253), hit.x - 29, hit.y - 42, hit.x + 29,
                          hit.y + 19, 35) == 0) {
      mode = 1;
      s.AnchorHit = hit;
    }
  }
  for (const AnchorRow& row : PlainAnchors) {
    if (mode) break;
    if (row.onlyUpperRight && !upperRight) continue;
    if (FindCataloguedTemplate(gameWindow, row.templateId, &hit, area)) {
      mode = row.mode;
      s.AnchorHit = hit;
    }
  }
  if (!mode && lowerLeft) {
    if (FindCataloguedTemplate(gameWindow, kTableGear, &hit, area) ||
        FindCataloguedTemplate(gameWindow, kTableGearHover, &hit, area)) {
      POINT confirmation = {};
      const RECT emblemArea = {hit.x + 313, hit.y - 566, hit.x + 349, hit.y - 537};
      if (FindCataloguedTemplate(gameWindow, kTableEmblem, &confirmation, emblemArea)) {
        mode = screen_mode::kCardTable;
        s.AnchorHit = hit;
      }
    }
  }

  if (mode) {
    anchorX = s.AnchorHit.x;
    anchorY = s.AnchorHit.y;
    SetDefaultElementRects();
    ScreenMode = mode;
    s.LastLocateFound = true;
    return true;
  }
  anchorX = anchorY = 0;
  s.LastLocateFound = false;
  return false;
}

bool GameScreen::ThrowCoveredReadingAway() {
  GameCovered = true;
  ++CoveredReadings;
  anchorX = anchorY = 0;
  return false;
}

bool GameScreen::IsGameFound() const { return gameWindow && anchorX != 0 && anchorY != 0; }

bool GameScreen::HasGameWindow() const { return gameWindow != nullptr; }

POINT GameScreen::GetAnchor() const { return {anchorX, anchorY}; }

bool GameScreen::IsGameForeground() const {
  return IsGameFound() && ::GetForegroundWindow() == gameWindow;
}

BOOL GameScreen::BringGameToFront() { return ::SetForegroundWindow(gameWindow); }
