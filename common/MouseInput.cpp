#include "MouseInput.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "PressCheck.h"
#include "WindowGeometry.h"

std::atomic<bool> PressAndHoldStop{false};
std::atomic<int> PressAndHoldExtension{0};

namespace {

SendInputFunction installedSendInput = nullptr;
GestureOutcome lastOutcome = GestureOutcome::kDone;

// While a drag holds the button its waits are cut into slices this long, so
// that a game lost in the middle of one is let go of at once.
constexpr int kHoldCheckSliceMs = 5;
// The wait between reaching a drag's end point and releasing the button.
constexpr int kSettleBeforeReleaseMs = 100;
constexpr int kDragStepMs = 8;
constexpr int kBetweenClicksMs = 10;

struct ButtonEvents {
  DWORD down;
  DWORD up;
};

// The physical button that acts as the requested logical one. The middle
// button is never swapped; any other number becomes the left button when the
// buttons are swapped.
int PhysicalButton(int button) {
  if (button == 2 || GetSystemMetrics(SM_SWAPBUTTON) == 0) return button;
  return button == 0 ? 1 : 0;
}

ButtonEvents ClickEvents(int button) {
  if (button == 0) return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  if (button == 2) return {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
  return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
}

// Drags and presses know only left and "anything else".
ButtonEvents PressEvents(int button) {
  if (button == 0) return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
  return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
}

int RandomDelay() { return rand() % 8; }

// A random offset in [0, span); rand() is drawn even for an empty span so
// that the generator advances the same way whatever the rectangle, and an
// empty or inverted span (the 0-wide defaults of unused elements) gives 0
// instead of a division by zero.
int RandomOffset(int span) {
  const int drawn = rand();
  return span > 0 ? drawn % span : 0;
}

// Collects whether every event of one gesture was inserted.
class EventLog {
 public:
  void Button(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    Note(SendOneInput(input));
  }
  void Move(POINT screenPoint) { Note(MoveMouseTo(screenPoint.x, screenPoint.y)); }
  // A button event that carries its own point: the event lands there even
  // when the window system moves the cursor between two events (it reports
  // a cursor move of its own when the window under the cursor changes).
  void ButtonAt(DWORD flags, POINT screenPoint) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = NormalisedMouseCoordinate(screenPoint.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = NormalisedMouseCoordinate(screenPoint.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Note(SendOneInput(input));
  }
  void Note(UINT inserted) {
    if (inserted != 1) allInserted_ = false;
  }
  bool AllInserted() const { return allInserted_; }

 private:
  bool allInserted_ = true;
};

POINT ToScreen(HWND window, int x, int y) {
  POINT point{x, y};
  WindowToScreen(window, point);
  return point;
}

// Remembers the cursor when asked to and puts it back after the gesture.
class CursorKeeper {
 public:
  explicit CursorKeeper(bool restore) : restore_(restore) {
    if (restore_) restore_ = GetCursorPos(&saved_) != FALSE;
  }
  void Restore(EventLog& log, int restoreDelay) {
    if (!restore_) return;
    Sleep(restoreDelay);
    log.Move(saved_);
  }

 private:
  bool restore_;
  POINT saved_{};
};

// Whether a press at the screen point may be made now; notes an abandoned
// gesture when not.
bool MayPress(HWND window, POINT screenPoint) {
  if (CheckPress(window, screenPoint, PressWindowQuery()) == PressRefusal::kNone) return true;
  lastOutcome = GestureOutcome::kAbandoned;
  return false;
}

// A point where the button went down, on the screen as the window is now
// (pressedRect: the window's rectangle at the press), so that a window moved
// meanwhile is followed; false when the window cannot show it (gone,
// minimised, or the point past the screen's edge, where the cursor would
// stop short).
bool PressPointAsTheWindowIsNow(HWND window, POINT pressed, const RECT& pressedRect, POINT* now) {
  const WindowQuery& query = PressWindowQuery();
  RECT rect{};
  if (!query.isWindow(window) || query.isMinimised(window) || !query.windowRect(window, &rect))
    return false;
  *now = POINT{pressed.x + rect.left - pressedRect.left, pressed.y + rect.top - pressedRect.top};
  return query.pointOnScreen(*now);
}

// The result of a gesture that ran to its end (or was abandoned): noted for
// LastGestureOutcome and reported as the functions' bool.
bool Finish(const EventLog& log) {
  if (lastOutcome != GestureOutcome::kAbandoned && !log.AllInserted())
    lastOutcome = GestureOutcome::kNotInserted;
  return lastOutcome == GestureOutcome::kDone;
}

bool NoWindow() {
  lastOutcome = GestureOutcome::kNoWindow;
  return false;
}

// Where every gesture on a window starts: whether it is a window at all, and
// a fresh outcome.
bool StartGesture(HWND window) {
  if (!IsWindow(window)) return NoWindow();
  lastOutcome = GestureOutcome::kDone;
  return true;
}

// A click once its point is drawn and the button mapped to the physical one.
// Every press is checked first, and again right after its down event; a
// refused press ends the gesture (a double click whose first click was made
// does not make its second). A window moved or resized since the first press
// refuses the second too: its point would land elsewhere on the page.
bool ClickAtWindowPoint(HWND window, int x, int y, int physicalButton, bool restoreCursor,
                        bool doubleClick, int restoreDelay, int pressDelay, int hold) {
  if (!StartGesture(window)) return false;
  CursorKeeper cursor(restoreCursor);
  EventLog log;
  const POINT point = ToScreen(window, x, y);
  log.Move(point);
  Sleep(pressDelay);
  const ButtonEvents events = ClickEvents(physicalButton);
  RECT firstPressRect{};
  for (int press = 0; press < (doubleClick ? 2 : 1); ++press) {
    if (press > 0) Sleep(kBetweenClicksMs);
    RECT rect{};
    PressWindowQuery().windowRect(window, &rect);
    if (press == 0) firstPressRect = rect;
    if (!EqualRect(&rect, &firstPressRect)) {
      lastOutcome = GestureOutcome::kAbandoned;
      break;
    }
    if (!MayPress(window, point)) break;
    log.Button(events.down);
    // The game may have gone between the check and the down: then it is let
    // go of at once.
    const bool lostAtThePress = !MayPress(window, point);
    if (!lostAtThePress) Sleep(RandomDelay() + hold);
    // A window moved under the held button is let go of where the press was
    // made on its page as it is now: the game reads the click it was (or,
    // moved right at the press, a short drag) and never a click elsewhere.
    RECT now{};
    PressWindowQuery().windowRect(window, &now);
    const bool moved = !EqualRect(&now, &rect);
    POINT back{};
    if (moved && PressPointAsTheWindowIsNow(window, point, rect, &back))
      log.ButtonAt(events.up, back);
    else
      log.Button(events.up);
    if (lostAtThePress || moved) {
      lastOutcome = GestureOutcome::kAbandoned;
      break;
    }
  }
  cursor.Restore(log, restoreDelay);
  return Finish(log);
}

// A drag's button while it is held: pressed only where the press check
// allows, checked again right after the press, and given up as soon as the
// game is lost under it (another window in front or under the cursor, the
// game minimised, moved or resized, which would make the remaining screen
// points wrong). Once given up the remaining moves and waits are skipped;
// the button is never left down.
//
// A drag given up puts the card back: the cursor returns to the drag's start
// as the window is now (a moved window is followed) and lets go there, so a
// game that still holds the mouse reads a drop on the card's own place.
class HeldButton {
 public:
  HeldButton(HWND window, EventLog& log, ButtonEvents events)
      : window_(window), log_(log), events_(events) {}
  ~HeldButton() { Release(); }
  HeldButton(const HeldButton&) = delete;
  HeldButton& operator=(const HeldButton&) = delete;

  // Moves to start and presses there after the press delay.
  bool Press(POINT start, int pressDelay) {
    log_.Move(start);
    at_ = start;
    start_ = start;
    Sleep(pressDelay);
    // Read before the check, so that nothing stands between the check and
    // the down event.
    PressWindowQuery().windowRect(window_, &pressedRect_);
    if (!MayPress(window_, start)) return false;
    log_.Button(events_.down);
    held_ = true;
    // Every move and wait that follows checks the game first, so a game lost
    // between the check and the down is given up at once.
    return true;
  }
  bool MoveTo(POINT point) {
    if (!StillOnGame()) return false;
    log_.Move(point);
    at_ = point;
    return true;
  }
  // Waits ms, checking the game all along.
  bool Wait(int ms) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
    for (;;) {
      if (!StillOnGame()) return false;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) return true;
      Sleep(static_cast<DWORD>(std::min<long long>(left, kHoldCheckSliceMs)));
    }
  }
  void Release() {
    if (!held_) return;
    held_ = false;
    log_.Button(events_.up);
  }

 private:
  bool StillOnGame() {
    if (!held_) return false;
    // A window moved or resized since the press would put the remaining
    // points of the drag somewhere else on its page.
    RECT now{};
    PressWindowQuery().windowRect(window_, &now);
    if (!MayPress(window_, at_) || !EqualRect(&now, &pressedRect_)) {
      GiveUp();
      return false;
    }
    return true;
  }

  void GiveUp() {
    lastOutcome = GestureOutcome::kAbandoned;
    POINT back{};
    // Where the start cannot be reached (the game minimised or gone) the
    // release is made where the button went down: the only place that was
    // the game's when last seen, and one that no move of this drag reached.
    const POINT at = PressPointAsTheWindowIsNow(window_, start_, pressedRect_, &back) ? back : start_;
    held_ = false;
    log_.ButtonAt(events_.up, at);
  }

  HWND window_;
  EventLog& log_;
  ButtonEvents events_;
  POINT at_{};
  POINT start_{};
  RECT pressedRect_{};
  bool held_ = false;
};

// The end of every drag: to the end point, a pause, the hold, the release,
// and the cursor put back.
void FinishDrag(HeldButton& button, POINT end, int hold, CursorKeeper& cursor, EventLog& log,
                int restoreDelay) {
  if (button.MoveTo(end) && button.Wait(kSettleBeforeReleaseMs))
    button.Wait(RandomDelay() + kDragStepMs + hold);
  button.Release();
  cursor.Restore(log, restoreDelay);
}

// A drag along given screen points between start and end, each followed by
// the step wait; the button is already the physical one.
bool DragAlong(HWND window, POINT start, const std::vector<POINT>& between, POINT end,
               int physicalButton, bool restoreCursor, int stepDelay, int restoreDelay, int hold,
               int pressDelay) {
  if (!StartGesture(window)) return false;
  CursorKeeper cursor(restoreCursor);
  EventLog log;
  HeldButton button(window, log, PressEvents(physicalButton));
  if (button.Press(start, pressDelay)) {
    for (const POINT& point : between) {
      if (!button.MoveTo(point) || !button.Wait(RandomDelay() + kDragStepMs + stepDelay)) break;
    }
  }
  FinishDrag(button, end, hold, cursor, log, restoreDelay);
  return Finish(log);
}

}  // namespace

SendInputFunction SetSendInputFunction(SendInputFunction replacement) {
  SendInputFunction previous = installedSendInput;
  installedSendInput = replacement;
  return previous;
}

UINT SendInputRecords(UINT count, INPUT* inputs) {
  if (installedSendInput != nullptr) return installedSendInput(count, inputs, sizeof(INPUT));
  return SendInput(count, inputs, sizeof(INPUT));
}

UINT SendOneInput(INPUT& input) { return SendInputRecords(1, &input); }

bool SendKeyEvent(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return SendOneInput(input) == 1;
}

GestureOutcome LastGestureOutcome() { return lastOutcome; }

int NormalisedMouseCoordinate(int pixel, int screenExtent) {
  if (screenExtent < 2) return 0;
  return static_cast<int>(65535.0 / (screenExtent - 1) * pixel);
}

UINT MoveMouseTo(int x, int y) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = NormalisedMouseCoordinate(x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = NormalisedMouseCoordinate(y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return SendOneInput(input);
}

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
  if (!StartGesture(window)) return false;
  CursorKeeper cursor(restoreCursor);
  EventLog log;
  const POINT point = ToScreen(window, x, y);
  log.Move(point);
  Sleep(RandomDelay() + 50);
  const ButtonEvents events = PressEvents(physical);
  bool aborted = false;
  bool cursorTaken = false;
  for (int press = 0; press < (doubleClick ? 2 : 1) && !aborted; ++press) {
    if (press > 0) Sleep(kBetweenClicksMs);
    if (!MayPress(window, point)) break;
    const DWORD pressStart = GetTickCount();
    log.Button(events.down);
    Sleep(RandomDelay() + 8);
    DWORD holdFor = static_cast<DWORD>(holdTime < 0 ? 0 : holdTime);
    while (GetTickCount() - pressStart < holdFor) {
      POINT now{};
      GetCursorPos(&now);
      if (std::abs(now.x - point.x) > 5 || std::abs(now.y - point.y) > 5) {
        aborted = true;
        cursorTaken = true;
        break;
      }
      // The game lost under the held button: let go at once.
      if (!MayPress(window, point)) {
        aborted = true;
        break;
      }
      // Taken and cleared in one step, so an extension added meanwhile is kept.
      holdFor += static_cast<DWORD>(PressAndHoldExtension.exchange(0));
      if (PressAndHoldStop) break;
      Sleep(5);
    }
    log.Button(events.up);
  }
  cursor.Restore(log, restoreDelay);
  const bool finished = Finish(log);
  // The user's hand on the mouse weighs more than an event the stream
  // dropped: the press was not the one asked for either way.
  if (cursorTaken) lastOutcome = GestureOutcome::kCursorTaken;
  return finished && !aborted;
}

namespace {

// One button event between two waits; false when it was not inserted.
bool SendButtonEvent(int button, bool down, int delayBefore, int delayAfter) {
  const auto events = PressEvents(PhysicalButton(button));
  EventLog log;
  Sleep(delayBefore);
  log.Button(down ? events.down : events.up);
  Sleep(delayAfter);
  return log.AllInserted();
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
  constexpr int kWaypointMs = 50;
  const int physical = PhysicalButton(button);
  if (!StartGesture(window)) return false;
  CursorKeeper cursor(restoreCursor);
  EventLog log;
  const POINT start = ToScreen(window, startX, startY);
  const POINT end = ToScreen(window, endX, endY);
  const int dx = std::abs(end.x - start.x) / (waypoints + 2);
  const int dy = std::abs(end.y - start.y) / (waypoints + 2);
  const int signX = end.x < start.x ? -1 : 1;
  const int signY = end.y < start.y ? -1 : 1;
  std::vector<POINT> path{{start.x + signX * dx, start.y + signY * dy}};
  if (waypoints != 0) path.push_back({start.x + 2 * signX * dx, start.y + 2 * signY * dy});
  path.push_back({end.x + 1, end.y - 1});
  HeldButton held(window, log, PressEvents(physical));
  if (held.Press(start, pressDelay) && held.Wait(delayAfterPress)) {
    for (const POINT& point : path) {
      if (!held.MoveTo(point) || !held.Wait(kWaypointMs)) break;
    }
  }
  FinishDrag(held, end, hold, cursor, log, restoreDelay);
  return Finish(log);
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
  EventLog log;
  log.Move(ToScreen(window, x, y));
  cursor.Restore(log, restoreDelay);
  return log.AllInserted();
}
