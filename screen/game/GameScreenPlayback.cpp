// Plays the engine's action lists on the game window with synthesised mouse
// input, and keeps the bookkeeping by which a table that makes no progress is
// noticed (the same click point played again and again).

#include <windows.h>

#include <string>

#include "Engine.h"
#include "GameScreen.h"
#include "GameScreenPlayback.h"
#include "GameScreenStatics.h"
#include "GdiOwners.h"
#include "ImageColour.h"
#include "ImageExtras.h"
#include "MessageWait.h"
#include "MouseInput.h"
#include "ScreenCapture.h"
#include "ScreenClock.h"
#include "EngineHandover.h"
#include "PlayControl.h"
#include "TableFacts.h"
#include "TextRecog.h"
#include "WindowGeometry.h"

namespace {

const ScreenPoint kUnset{-1, -1};
const ScreenPoint kOrigin{0, 0};

// How the mouse plays: the left button, the cursor put back where it was.
constexpr int kLeftButton = 0;
constexpr bool kRestoreCursor = true;
constexpr int kRestoreDelayMs = 20;         // before the cursor goes back
constexpr int kNoDelay = 0;
constexpr int kHoldMs = 8;                  // a button held down this long per click
constexpr int kBeforeDoubleClickMs = 20;    // after the move, before a double click's first press
constexpr int kPointMargin = 3;             // a played point keeps this far inside the window
constexpr int kLeftwardGrabOffset = 30;     // see the drag below
constexpr int kLeftwardDragSteps = 26;
constexpr int kRightwardDragSteps = 15;
constexpr int kRepeatsBeforeStuck = 12;     // repeats after the first play: thirteen plays in all
constexpr unsigned kAfterRedealMs = 1000;   // the game deals the stock again
constexpr unsigned kAfterPowerUpMs = 1500;  // the first power-up's animation

// Same click point as last time, on the card table, and not yet stuck: one
// more repeat; thirteen plays in a row mark the table as stuck.
void CountRepeat(const ScreenPoint& last, const ScreenPoint& clickPoint) {
  if (last == clickPoint && !StuckFlag.load() && ScreenMode == screen_mode::kCardTable) {
    if (++RepeatMoveCount >= kRepeatsBeforeStuck) {
      StuckFlag = true;
      RepeatMoveCount = 0;
    }
  } else {
    RepeatMoveCount = 0;
  }
}

// How far the last gesture got on the game. A gesture stops when the game is
// lost under it (another window raised or under the point, the game
// minimised, moved or resized); the step then ends there.
enum class Played {
  kWhole,     // played to its end (an event the stream dropped included)
  kNothing,   // refused before any button went down: the game saw nothing
  kCutShort,  // a button went down and came up early: the page may have read a
              // click (a double click's first, a press let go of in place),
              // never the move meant, and never a drop elsewhere on the table
};

Played HowFarPlayed() {
  switch (LastGestureOutcome()) {
    case GestureOutcome::kAbandoned: return Played::kNothing;
    case GestureOutcome::kLetGoEarly: return Played::kCutShort;
    default: return Played::kWhole;
  }
}

// A point is played only with a 3-pixel margin inside the window.
bool Playable(HWND window, const ScreenPoint& q) {
  if (q == kUnset || q == kOrigin) return false;
  return PointInWindow(window, q.x - kPointMargin, q.y - kPointMargin) &&
         PointInWindow(window, q.x + kPointMargin, q.y + kPointMargin);
}

}  // namespace

void GameScreen::ResetMovePoints() { MovePoints.Reset(); }

bool GameScreen::PlayActions(const std::vector<int>& actions) {
  PlaybackStatics& s = GamePlaybackStatics();

  if (!IsGameFound() || PrimaryButtonHeld() || actions.empty()) return true;

  for (size_t i = 0; i < actions.size(); ++i) {
    const int code = actions[i];
    if (!AutoPlayActive) return true;
    // The end-of-game element starts the next game: only when asked to.
    if (code == element::kNextGame && !AlwaysPlayAgain && !PlayHintOnce) return true;
    if (!IsGameForeground()) return true;

    if (code == kPlayMovePoints) {
      const ScreenPoint p0{MovePoints.x.load(), MovePoints.y.load()};
      const ScreenPoint p1{MovePoints.x2.load(), MovePoints.y2.load()};
      const ScreenPoint passes[2] = {p0, p1};
      bool cutShort = false;
      for (int pass = 0; pass < 2 && !cutShort; ++pass) {
        const ScreenPoint q = passes[pass];
        const ScreenPoint next = pass == 0 ? p1 : kUnset;
        if (!Playable(gameWindow, q)) continue;
        if (next == kUnset) {
          // The redeal mark wants one click; a card goes home on a double click.
          const int l = q.x - kPointMargin, t = q.y - kPointMargin;
          const int r = q.x + kPointMargin, b = q.y + kPointMargin;
          if (q == Element20Point.load()) {
            ClickInRect(gameWindow, l, t, r, b, kLeftButton, kRestoreCursor, kRestoreDelayMs, kNoDelay, kHoldMs);
          } else {
            DoubleClickInRect(gameWindow, l, t, r, b, kLeftButton, kRestoreCursor, kRestoreDelayMs,
                              kBeforeDoubleClickMs, kHoldMs);
          }
          const Played played = HowFarPlayed();
          if (played == Played::kNothing) return true;
          // A repeat is counted only for a play made whole: a gesture cut
          // short says nothing of whether the game takes the move.
          if (played == Played::kWhole) {
            CountRepeat(s.LastClickPoint, p0);
            s.LastClickPoint = p0;
          }
          // The redeal mark's press may have been taken: the game deals.
          if (Element20Point.load() == p0) WaitWithMessages(kAfterRedealMs);
          cutShort = played == Played::kCutShort;
          continue;
        }
        // A drag to the left grabs the card 30 px further right, so that the
        // grab point stays on the card while it passes the columns between.
        if (next.x < q.x) {
          DragMouse(gameWindow, q.x + kLeftwardGrabOffset, q.y, next.x, next.y, kLeftwardDragSteps, kLeftButton,
                    kRestoreCursor, kNoDelay, kRestoreDelayMs, kNoDelay, kNoDelay);
        } else {
          DragMouse(gameWindow, q.x, q.y, next.x, next.y, kRightwardDragSteps, kLeftButton, kRestoreCursor, kNoDelay,
                    kRestoreDelayMs, kNoDelay, kNoDelay);
        }
        // A drag cut short was let go of on its card's own place or off the
        // table: no card moved, and no repeat is counted.
        if (HowFarPlayed() != Played::kWhole) return true;
        CountRepeat(s.LastDragStart, p0);
        s.LastDragStart = p0;
        break;
      }
      // The choice screen takes a fresh random marker every step.
      if (ScreenMode == screen_mode::kChoiceScreen) ResetMovePoints();
      if (cutShort) return true;
    } else if (code >= 0 && code < kScreenElementCount) {
      const RECT& r = ElementRect[code];
      Played played = Played::kWhole;
      if (PointInWindow(gameWindow, r.left, r.top) && PointInWindow(gameWindow, r.right, r.bottom)) {
        ClickInRect(gameWindow, r.left, r.top, r.right, r.bottom, kLeftButton, kRestoreCursor, kRestoreDelayMs,
                    kNoDelay, kHoldMs);
        played = HowFarPlayed();
        if (played == Played::kNothing) return true;
      }
      // A special button pressed, even by a click cut short, is followed as
      // pressed: the table is thought over again instead of the button being
      // pressed once more (a second power-up spent on one stuck table).
      if (code >= element::kNoProgressButton && code <= element::kSecondPowerUp) {
        ForceRethink = true;
        StuckFlag = false;
        Element20Count = 0;
        RepeatMoveCount = 0;
        if (code == element::kFirstPowerUp) WaitWithMessages(kAfterPowerUpMs);
      }
      if (played == Played::kCutShort) return true;
    }
    if (i + 1 < actions.size()) WaitWithMessages(static_cast<unsigned>(PlaySpeed) * kStepPerSpeedMs);
  }
  return true;
}

bool TypeText(HWND target, const CString& text) {
  static const char kTypeable[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (target == nullptr) return false;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char c = text[i];
    bool typeable = false;
    for (const char* p = kTypeable; *p != '\0'; ++p) typeable = typeable || *p == c;
    if (!typeable) continue;
    Sleep(50);
    if (GetForegroundWindow() != target) continue;
    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = static_cast<WORD>(static_cast<unsigned char>(c));
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInputRecords(2, keys);
  }
  return false;
}

void SaveRecolouredSkin() {
  constexpr int kSkinBitmap = 156;
  const COLORREF white = RGB(255, 255, 255);
  const gdi::Bitmap skin(LoadResourceBitmap(kSkinBitmap));
  if (!skin) return;
  gdi::Bitmap copy;
  ReplaceColour(skin.Get(), RGB(190, 124, 3), white, gdi::Out(copy), 35, 0);
  // Each further pass takes the copy in and out; the owner lets the old
  // copy go after the pass has read it.
  for (COLORREF dark : {RGB(72, 56, 0), RGB(43, 37, 0), RGB(57, 47, 0)}) {
    if (copy) ReplaceColour(copy.Get(), dark, white, gdi::Out(copy), 10, 0);
  }
  ShowBitmap(skin.Get());
  if (copy) {
    const std::string path = GlyphDumpFolder() + "skin.bmp";
    SaveBitmapAsBmp(copy.Get(), path.c_str());
  }
}
