#include "HeldButton.h"

#include <algorithm>
#include <chrono>

#include "ReleasePoint.h"
#include "ScreenMonitors.h"

namespace {

// While the button is held, waits are cut into slices this long, so that a
// game lost in the middle of one is let go of at once.
constexpr int kHoldCheckSliceMs = 5;

}  // namespace

HeldButton::HeldButton(HWND window, GestureEvents& events, ButtonEvents buttons)
    : window_(window), events_(events), buttons_(buttons) {}

bool HeldButton::Press(POINT start, int pressDelay) {
  events_.Move(start);
  at_ = start;
  start_ = start;
  Sleep(pressDelay);
  // Read before the check, so that nothing stands between the check and the
  // down event.
  pressedWindow_ = NotePressedWindow(window_, start, PressWindowQuery());
  if (!MayPressNow(window_, start)) return false;
  // At the point just checked, wherever the cursor happens to be.
  events_.ButtonAt(buttons_.down, start);
  held_ = true;
  pressed_ = true;
  // Every move and wait that follows checks the game first, so a game lost
  // between the check and the down is given up at once.
  return true;
}

bool HeldButton::MoveTo(POINT point) {
  if (!StillOnGame()) return false;
  events_.Move(point);
  at_ = point;
  return true;
}

bool HeldButton::Wait(int ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
  for (;;) {
    if (!StillOnGame()) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return true;
    Sleep(static_cast<DWORD>(std::min<long long>(left, kHoldCheckSliceMs)));
  }
}

void HeldButton::Release() {
  if (!held_) return;
  held_ = false;
  // At the drag's end, wherever the window system has put the cursor during
  // the wait before the release.
  events_.ButtonAt(buttons_.up, at_);
}

bool HeldButton::StillOnGame() {
  if (!held_) return false;
  if (!MayPressNow(window_, at_) || WindowChangedSincePress(pressedWindow_, PressWindowQuery())) {
    GiveUp();
    return false;
  }
  return true;
}

void HeldButton::GiveUp() {
  held_ = false;
  givenUp_ = true;
  events_.ButtonAt(buttons_.up,
                   GiveUpReleasePoint(pressedWindow_, start_, PressWindowQuery(), MonitorRects()));
}
