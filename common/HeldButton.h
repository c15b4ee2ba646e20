#pragma once
// A drag's button while it is held: pressed only where the press check
// allows, and given up as soon as the game is lost under it (another window
// in front or under the cursor, the game minimised, or its window moved or
// resized, which would make the drag's remaining screen points wrong). Once
// given up, the remaining moves and waits are skipped; the button is never
// left down.
//
// A drag given up puts the card back: the button is let go of at the drag's
// start where the window has taken it, or, when that start can no longer be
// found on the screen, off the page (ReleasePoint.h), so that the page never
// reads a drop on another of its points.

#include <windows.h>

#include "GestureEvents.h"
#include "MouseButtons.h"
#include "PressedWindow.h"

class HeldButton {
 public:
  HeldButton(HWND window, GestureEvents& events, ButtonEvents buttons);
  ~HeldButton() { Release(); }
  HeldButton(const HeldButton&) = delete;
  HeldButton& operator=(const HeldButton&) = delete;

  // Moves to start and presses there after the press delay; false when the
  // press check refused the press (nothing was pressed).
  bool Press(POINT start, int pressDelay);
  // Both false once the drag is given up (or was never pressed).
  bool MoveTo(POINT point);
  // Waits ms, checking the game all along.
  bool Wait(int ms);
  // Lets go at the last point moved to: the drag's end.
  void Release();

  bool Pressed() const { return pressed_; }
  bool GivenUp() const { return givenUp_; }

 private:
  bool StillOnGame();
  void GiveUp();

  HWND window_;
  GestureEvents& events_;
  ButtonEvents buttons_;
  PressedWindow pressedWindow_;
  POINT at_{};
  POINT start_{};
  bool held_ = false;
  bool pressed_ = false;
  bool givenUp_ = false;
};
