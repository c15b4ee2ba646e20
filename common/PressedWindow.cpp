/*
 * Snapshots a window's rectangle at a press and later compares it with the current one, so that a
 * gesture can tell whether its window moved, resized or was lost. The snapshot has to be taken
 * before the button goes down, as the later comparison trusts it as the starting state.
 */
#include "PressedWindow.h"

WindowChange CompareWindowRects(const RECT& atPress, const RECT& now) {
  const bool sameSize = now.right - now.left == atPress.right - atPress.left &&
                        now.bottom - now.top == atPress.bottom - atPress.top;
  // Size is compared first, so a window both moved and resized reports kResized.
  if (!sameSize) return WindowChange::kResized;
  if (now.left != atPress.left || now.top != atPress.top) return WindowChange::kMoved;
  return WindowChange::kNone;
}

PressedWindow NotePressedWindow(HWND window, POINT screenPoint, const WindowQuery& query) {
  PressedWindow pressed;
  pressed.window = window;
  pressed.rectRead = query.windowRect(window, &pressed.rect);
  pressed.page = query.windowFromPoint(screenPoint);
  return pressed;
}

WindowChange WindowChangeSincePress(const PressedWindow& pressed, const WindowQuery& query) {
  RECT now{};
  // A rectangle that could not be read at the press counts as lost, since there is nothing to
  // compare.
  if (!pressed.rectRead || !query.isWindow(pressed.window) || query.isMinimised(pressed.window) ||
      !query.windowRect(pressed.window, &now))
    return WindowChange::kLost;
  return CompareWindowRects(pressed.rect, now);
}

bool WindowChangedSincePress(const PressedWindow& pressed, const WindowQuery& query) {
  return WindowChangeSincePress(pressed, query) != WindowChange::kNone;
}

bool MayPressNow(HWND window, POINT screenPoint) {
  return CheckPress(window, screenPoint, PressWindowQuery()) == PressRefusal::kNone;
}
