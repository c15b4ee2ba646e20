#include "MouseInput.h"

#include <cstdlib>
#include <vector>

#include "CursorKeeper.h"
#include "GestureEvents.h"
#include "HeldButton.h"
#include "MouseButtons.h"
#include "PressCheck.h"
#include "PressedWindow.h"
#include "ReleasePoint.h"
#include "ScreenMonitors.h"
#include "WindowGeometry.h"

std::atomic<bool> PressAndHoldStop{false};
std::atomic<int> PressAndHoldExtension{0};

namespace {

GestureOutcome lastOutcome = GestureOutcome::kDone;

// The wait between reaching a drag's end point and releasing the button.
constexpr int kSettleBeforeReleaseMs = 100;
constexpr int kDragStepMs = 8;
constexpr int kBetweenClicksMs = 10;
constexpr int kPressAndHoldApproachMs = 50;
constexpr int kPressAndHoldMinimumMs = 8;
constexpr int kPressAndHoldSliceMs = 5;
// How far the user may move the cursor off a held point before the press
// counts as taken from it.
constexpr LONG kCursorWanderPx = 5;
constexpr int kWaypointMs = 50;

int RandomDelay() { return rand() % 8; }

// A random offset in [0, span); rand() is drawn even for an empty span so
// that the generator advances the same way whatever the rectangle, and an
// empty or inverted span (the 0-wide defaults of unused elements) gives 0
// instead of a division by zero.
int RandomOffset(int span) {
  const int drawn = rand();
  return span > 0 ? drawn % span : 0;
}

POINT ToScreen(HWND window, int x, int y) {
  POINT point{x, y};
  WindowToScreen(window, point);
  return point;
}

// What a gesture did with its button, noted for LastGestureOutcome and
// reported as the functions' bool.
struct Presses {
  bool refused = false;  // a press the check refused ended the gesture
  bool made = false;     // some button went down
  bool cutShort = false; // given up after a button went down
};

bool Finish(const Presses& presses, const GestureEvents& events) {
  if (presses.cutShort || (presses.refused && presses.made))
    lastOutcome = GestureOutcome::kLetGoEarly;
  else if (presses.refused)
    lastOutcome = GestureOutcome::kAbandoned;
  else if (!events.AllInserted())
    lastOutcome = GestureOutcome::kNotInserted;
  else
    lastOutcome = GestureOutcome::kDone;
  return lastOutcome == GestureOutcome::kDone;
}

bool NoWindow() {
  lastOutcome = GestureOutcome::kNoWindow;
  return false;
}

// Lets go of a button pressed at pressPoint: there while its window is as it
// was at the press (or no longer on the screen at all), otherwise where the
// page reads no drop on another of its points. The release carries its point
// as the press does: one the window system had moved the cursor away from
// meanwhile would turn the click into a drag to wherever the cursor was. True
// when the window changed.
bool LetGo(GestureEvents& events, DWORD up, const PressedWindow& pressed, POINT pressPoint) {
  const WindowQuery& query = PressWindowQuery();
  const WindowChange change = WindowChangeSincePress(pressed, query);
  if (change == WindowChange::kNone || change == WindowChange::kLost)
    events.ButtonAt(up, pressPoint);
  else
    events.ButtonAt(up, GiveUpReleasePoint(pressed, pressPoint, query, MonitorRects()));
  return change != WindowChange::kNone;
}

// A click once its point is drawn and the button mapped to the physical one.
// Every press is checked first, and again right after its down event; a
// refused press ends the gesture (a double click whose first click was made
// does not make its second), and so does a window changed since the first
// press: the second would land on another point of the page.
bool ClickAtWindowPoint(HWND window, int x, int y, int physicalButton, bool restoreCursor,
                        bool doubleClick, int restoreDelay, int pressDelay, int hold) {
  if (!IsWindow(window)) return NoWindow();
  CursorKeeper cursor(restoreCursor);
  GestureEvents events;
  const POINT point = ToScreen(window, x, y);
  events.Move(point);
  Sleep(pressDelay);
  const ButtonEvents buttons = ClickEvents(physicalButton);
  const WindowQuery& query = PressWindowQuery();
  Presses presses;
  PressedWindow first;
  for (int press = 0; press < (doubleClick ? 2 : 1); ++press) {
    if (press > 0) {
      Sleep(kBetweenClicksMs);
      if (WindowChangedSincePress(first, query)) {
        presses.cutShort = true;
        break;
      }
    }
    // Read before the check, so that nothing stands between the check and
    // the down event.
    const PressedWindow pressed = NotePressedWindow(window, point, query);
    if (press == 0) first = pressed;
    if (!MayPressNow(window, point)) {
      presses.refused = true;
      break;
    }
    // The press carries the point just checked: a press where the cursor
    // happens to be could land on a point no check has seen.
    events.ButtonAt(buttons.down, point);
    presses.made = true;
    // The game may have gone between the check and the down: then it is let
    // go of at once.
    const bool lostAtThePress = !MayPressNow(window, point);
    if (!lostAtThePress) Sleep(RandomDelay() + hold);
    const bool changed = LetGo(events, buttons.up, pressed, point);
    if (lostAtThePress || changed) {
      presses.cutShort = true;
      break;
    }
  }
  cursor.Restore(events, restoreDelay);
  return Finish(presses, events);
}

// The end of every drag: to the end point, a pause, the hold, the release,
// and the cursor put back.
void FinishDrag(HeldButton& button, POINT end, int hold, CursorKeeper& cursor,
                GestureEvents& events, int restoreDelay) {
  if (button.MoveTo(end) && button.Wait(kSettleBeforeReleaseMs))
    button.Wait(RandomDelay() + kDragStepMs + hold);
  button.Release();
  cursor.Restore(events, restoreDelay);
}

Presses DragPresses(const HeldButton& button) {
  Presses presses;
  presses.made = button.Pressed();
  presses.refused = !button.Pressed();
  presses.cutShort = button.GivenUp();
  return presses;
}

// A drag along given screen points between start and end, each followed by
// the step wait; the button is already the physical one.
bool DragAlong(HWND window, POINT start, const std::vector<POINT>& between, POINT end,
               int physicalButton, bool restoreCursor, int stepDelay, int restoreDelay, int hold,
               int pressDelay) {
  if (!IsWindow(window)) return NoWindow();
  CursorKeeper cursor(restoreCursor);
  GestureEvents events;
  HeldButton button(window, events, PressEvents(physicalButton));
  if (button.Press(start, pressDelay)) {
    for (const POINT& point : between) {
      if (!button.MoveTo(point) || !button.Wait(RandomDelay() + kDragStepMs + stepDelay)) break;
    }
  }
  FinishDrag(button, end, hold, cursor, events, restoreDelay);
  return Finish(DragPresses(button), events);
}

bool CursorWanderedOff(POINT held) {
  POINT now{};
  GetCursorPos(&now);
  return std::abs(now.x - held.x) > kCursorWanderPx || std::abs(now.y - held.y) > kCursorWanderPx;
}

}  // namespace

GestureOutcome LastGestureOutcome() { return lastOutcome; }

bool MouseClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                      bool restoreCursor, bool doubleClick, int restoreDelay, int pressDelay,
                      int hold) {
  const int physical = PhysicalButton(button);
  const int x = left + RandomOffset(right - left);
  const int y = top + RandomOffset(bottom - top);
  return ClickAtWindowPoint(window, x, y, physical, restoreCursor, doubleClick, restoreDelay,
                            pressDelay, hold);
}

bool ClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                 bool restoreCursor, int restoreDelay, int pressDelay, int hold) {
  return MouseClickInRect(window, left, top, right, bottom, button, restoreCursor, false,
                          restoreDelay, pressDelay, hold);
}

bool DoubleClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                       bool restoreCursor, int restoreDelay, int pressDelay, int hold) {
  return MouseClickInRect(window, left, top, right, bottom, button, restoreCursor, true,
                          restoreDelay, pressDelay, hold);
}

bool DragMouse(HWND window, int startX, int startY, int endX, int endY, int steps, int button,
               bool restoreCursor, int stepDelay, int restoreDelay, int hold, int pressDelay) {
  const int physical = PhysicalButton(button);
  if (!IsWindow(window)) return NoWindow();
  const POINT start = ToScreen(window, startX, startY);
  const POINT end = ToScreen(window, endX, endY);
  std::vector<POINT> between;
  if (steps > 1) {
    const float fraction = 1.0f / static_cast<float>(steps);
    for (int i = 1; i < steps; ++i) {
      const float part = static_cast<float>(i) * fraction;
      between.push_back({start.x + static_cast<int>(static_cast<float>(end.x - start.x) * part),
                         start.y + static_cast<int>(static_cast<float>(end.y - start.y) * part)});
    }
  }
  return DragAlong(window, start, between, end, physical, restoreCursor, stepDelay, restoreDelay,
                   hold, pressDelay);
}

bool MouseClickAtPoint(HWND window, int x, int y, int button, bool restoreCursor, bool doubleClick,
                       int restoreDelay, int pressDelay, int hold) {
  return ClickAtWindowPoint(window, x, y, PhysicalButton(button), restoreCursor, doubleClick,
                            restoreDelay, pressDelay, hold);
}

bool ClickAtPoint(HWND window, int x, int y, int button, bool restoreCursor, int restoreDelay,
                  int pressDelay, int hold) {
  return MouseClickAtPoint(window, x, y, button, restoreCursor, false, restoreDelay, pressDelay,
                           hold);
}

bool DoubleClickAtPoint(HWND window, int x, int y, int button, bool restoreCursor,
                        int restoreDelay, int pressDelay, int hold) {
  return MouseClickAtPoint(window, x, y, button, restoreCursor, true, restoreDelay, pressDelay,
                           hold);
}

bool PressAndHold(HWND window, int x, int y, int button, int holdTime, bool restoreCursor,
                  bool doubleClick, int restoreDelay) {
  PressAndHoldStop = false;
  const int physical = PhysicalButton(button);
  if (!IsWindow(window)) return NoWindow();
  CursorKeeper cursor(restoreCursor);
  GestureEvents events;
  const POINT point = ToScreen(window, x, y);
  events.Move(point);
  Sleep(RandomDelay() + kPressAndHoldApproachMs);
  const ButtonEvents buttons = PressEvents(physical);
  const WindowQuery& query = PressWindowQuery();
  Presses presses;
  bool cursorTaken = false;
  for (int press = 0; press < (doubleClick ? 2 : 1) && !presses.cutShort; ++press) {
    if (press > 0) Sleep(kBetweenClicksMs);
    const PressedWindow pressed = NotePressedWindow(window, point, query);
    if (!MayPressNow(window, point)) {
      presses.refused = true;
      break;
    }
    const DWORD pressStart = GetTickCount();
    events.ButtonAt(buttons.down, point);
    presses.made = true;
    Sleep(RandomDelay() + kPressAndHoldMinimumMs);
    DWORD holdFor = static_cast<DWORD>(holdTime < 0 ? 0 : holdTime);
    while (GetTickCount() - pressStart < holdFor) {
      if (CursorWanderedOff(point)) {
        presses.cutShort = true;
        cursorTaken = true;
        break;
      }
      // The game lost under the held button: let go at once.
      if (!MayPressNow(window, point) || WindowChangedSincePress(pressed, query)) {
        presses.cutShort = true;
        break;
      }
      // Taken and cleared in one step, so an extension added meanwhile is kept.
      holdFor += static_cast<DWORD>(PressAndHoldExtension.exchange(0));
      if (PressAndHoldStop) break;
      Sleep(kPressAndHoldSliceMs);
    }
    LetGo(events, buttons.up, pressed, point);
  }
  cursor.Restore(events, restoreDelay);
  const bool finished = Finish(presses, events);
  // The user's hand on the mouse weighs more than an event the stream
  // dropped: the press was not the one asked for either way.
  if (cursorTaken) lastOutcome = GestureOutcome::kCursorTaken;
  return finished;
}

namespace {

// One button event between two waits; false when it was not inserted.
bool SendButtonEvent(int button, bool down, int delayBefore, int delayAfter) {
  const ButtonEvents buttons = PressEvents(PhysicalButton(button));
  GestureEvents events;
  Sleep(delayBefore);
  events.Button(down ? buttons.down : buttons.up);
  Sleep(delayAfter);
  return events.AllInserted();
}

}  // namespace

bool MouseButtonDown(int button, int delayBefore, int delayAfter) {
  return SendButtonEvent(button, true, delayBefore, delayAfter);
}

bool MouseButtonUp(int button, int delayBefore, int delayAfter) {
  return SendButtonEvent(button, false, delayBefore, delayAfter);
}

bool DragMouseVia(HWND window, int startX, int startY, int viaX, int viaY, int endX, int endY,
                  int button, bool restoreCursor, int stepDelay, int restoreDelay, int hold,
                  int pressDelay) {
  const int physical = PhysicalButton(button);
  if (!IsWindow(window)) return NoWindow();
  return DragAlong(window, ToScreen(window, startX, startY), {ToScreen(window, viaX, viaY)},
                   ToScreen(window, endX, endY), physical, restoreCursor, stepDelay, restoreDelay,
                   hold, pressDelay);
}

bool DragMouseVia2(HWND window, int startX, int startY, int via1X, int via1Y, int via2X, int via2Y,
                   int endX, int endY, int button, bool restoreCursor, int stepDelay,
                   int restoreDelay, int hold, int pressDelay) {
  const int physical = PhysicalButton(button);
  if (!IsWindow(window)) return NoWindow();
  return DragAlong(window, ToScreen(window, startX, startY),
                   {ToScreen(window, via1X, via1Y), ToScreen(window, via2X, via2Y)},
                   ToScreen(window, endX, endY), physical, restoreCursor, stepDelay, restoreDelay,
                   hold, pressDelay);
}

bool DragMouseWaypoints(HWND window, int startX, int startY, int endX, int endY, int button,
                        bool restoreCursor, int restoreDelay, int hold, int pressDelay,
                        BYTE waypoints, int delayAfterPress) {
  const int physical = PhysicalButton(button);
  if (!IsWindow(window)) return NoWindow();
  CursorKeeper cursor(restoreCursor);
  GestureEvents events;
  const POINT start = ToScreen(window, startX, startY);
  const POINT end = ToScreen(window, endX, endY);
  const int dx = std::abs(end.x - start.x) / (waypoints + 2);
  const int dy = std::abs(end.y - start.y) / (waypoints + 2);
  const int signX = end.x < start.x ? -1 : 1;
  const int signY = end.y < start.y ? -1 : 1;
  std::vector<POINT> path{{start.x + signX * dx, start.y + signY * dy}};
  if (waypoints != 0) path.push_back({start.x + 2 * signX * dx, start.y + 2 * signY * dy});
  path.push_back({end.x + 1, end.y - 1});
  HeldButton held(window, events, PressEvents(physical));
  if (held.Press(start, pressDelay) && held.Wait(delayAfterPress)) {
    for (const POINT& point : path) {
      if (!held.MoveTo(point) || !held.Wait(kWaypointMs)) break;
    }
  }
  FinishDrag(held, end, hold, cursor, events, restoreDelay);
  return Finish(DragPresses(held), events);
}

bool DragRectToRect(HWND window, int startLeft, int startTop, int startRight, int startBottom,
                    int endLeft, int endTop, int endRight, int endBottom, int button,
                    bool restoreCursor, int restoreDelay, int hold, int pressDelay,
                    BYTE waypoints, int delayAfterPress) {
  if (!IsWindow(window)) return NoWindow();
  const int startX = startLeft + RandomOffset(startRight - startLeft);
  const int startY = startTop + RandomOffset(startBottom - startTop);
  const int endX = endLeft + RandomOffset(endRight - endLeft);
  const int endY = endTop + RandomOffset(endBottom - endTop);
  return DragMouseWaypoints(window, startX, startY, endX, endY, button, restoreCursor,
                            restoreDelay, hold, pressDelay, waypoints, delayAfterPress);
}

bool MoveMouseInRect(HWND window, int left, int top, int right, int bottom, bool restoreCursor,
                     int restoreDelay) {
  const int x = left + RandomOffset(right - left);
  const int y = top + RandomOffset(bottom - top);
  return MoveMouseToWindowPoint(window, x, y, restoreCursor, restoreDelay);
}

bool MoveMouseToWindowPoint(HWND window, int x, int y, bool restoreCursor, int restoreDelay) {
  if (!IsWindow(window)) return false;
  CursorKeeper cursor(restoreCursor);
  GestureEvents events;
  events.Move(ToScreen(window, x, y));
  cursor.Restore(events, restoreDelay);
  return events.AllInserted();
}
