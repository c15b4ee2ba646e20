/*
 * Decides whether a press at a screen point would reach the intended window, asking its questions
 * through a table of function pointers. PressWindowQuery hands out the installed table, or the
 * system one built on Win32 calls when none is installed. CheckPress works only from the table it
 * is passed and returns the first refusal it meets.
 */
#include "PressCheck.h"

#include "WindowCoverage.h"

namespace {

HWND SystemForeground() { return ::GetForegroundWindow(); }
bool SystemIsWindow(HWND window) { return ::IsWindow(window) != FALSE; }
bool SystemIsMinimised(HWND window) { return ::IsIconic(window) != FALSE; }
bool SystemWindowRect(HWND window, RECT* rect) { return ::GetWindowRect(window, rect) != FALSE; }
HWND SystemWindowFromPoint(POINT point) { return ::WindowFromPoint(point); }
bool SystemIsChild(HWND parent, HWND child) { return ::IsChild(parent, child) != FALSE; }
bool SystemPointOnScreen(POINT point) {
  // DEFAULTTONULL gives null for a point on no monitor; the nearest or primary default would make
  // every point pass.
  return ::MonitorFromPoint(point, MONITOR_DEFAULTTONULL) != nullptr;
}

// Filled by position, so the order must follow WindowQuery's fields; isWindow and isMinimised
// share a signature, and swapping them would still compile.
const WindowQuery kSystemQuery{SystemForeground,      SystemIsWindow, SystemIsMinimised,
                               SystemWindowRect,      SystemWindowFromPoint, SystemIsChild,
                               SystemPointOnScreen,   PointUnderAnotherWindow};

// Borrowed, not copied: an installed table must outlive its use here.
const WindowQuery* installedQuery = nullptr;

bool IsOrContains(HWND outer, HWND inner, const WindowQuery& query) {
  // IsChild is false for a window and itself, hence the separate equality test.
  return inner != nullptr && (inner == outer || query.isChild(outer, inner));
}

}  // namespace

const WindowQuery& SystemWindowQuery() { return kSystemQuery; }

const WindowQuery* SetPressWindowQuery(const WindowQuery* query) {
  const WindowQuery* previous = installedQuery;
  installedQuery = query;
  return previous;
}

const WindowQuery& PressWindowQuery() {
  return installedQuery != nullptr ? *installedQuery : kSystemQuery;
}

PressRefusal CheckPress(HWND window, POINT screenPoint, const WindowQuery& query) {
  if (window == nullptr || !query.isWindow(window)) return PressRefusal::kNoWindow;
  // The foreground window is a top-level window; the window played on may be
  // that window or one inside it.
  if (!IsOrContains(query.foregroundWindow(), window, query)) return PressRefusal::kNotForeground;
  if (query.isMinimised(window)) return PressRefusal::kMinimised;
  RECT rect{};
  if (!query.windowRect(window, &rect)) return PressRefusal::kNoWindow;
  // Right and bottom are exclusive: a window spanning 0 to 100 holds 99 but not 100.
  if (screenPoint.x < rect.left || screenPoint.x >= rect.right || screenPoint.y < rect.top ||
      screenPoint.y >= rect.bottom)
    return PressRefusal::kOutsideWindow;
  if (!query.pointOnScreen(screenPoint)) return PressRefusal::kOffScreen;
  if (!IsOrContains(window, query.windowFromPoint(screenPoint), query)) return PressRefusal::kCovered;
  if (query.pointUnderAnotherWindow(window, screenPoint)) return PressRefusal::kCovered;
  return PressRefusal::kNone;
}
