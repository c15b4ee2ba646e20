#pragma once
// The check made before every button press of a synthesised click, double
// click or drag, and while a drag holds the button: the press must land on
// the window it is meant for, as that window is now. A window raised over the
// game, a game minimised or moved, or a point past the screen's edge between
// two button events must never receive a press meant for the game.

#include <windows.h>

// The window system as the check sees it. The mouse functions use the real
// one; tests install a fake to play every refusal without a desktop.
struct WindowQuery {
  HWND (*foregroundWindow)();
  bool (*isWindow)(HWND window);
  bool (*isMinimised)(HWND window);
  // The window's rectangle in screen coordinates; false when it cannot be read.
  bool (*windowRect)(HWND window, RECT* rect);
  HWND (*windowFromPoint)(POINT screenPoint);
  // Whether child is a descendant of parent.
  bool (*isChild)(HWND parent, HWND child);
  // Whether the screen point lies on a monitor (holes between monitors and
  // everything past the outer edges do not).
  bool (*pointOnScreen)(POINT screenPoint);
  // Whether a window above window in the Z order would take a press at the
  // point: asked beside the hit test, which names one window and may not yet
  // name one that has just come up.
  bool (*pointUnderAnotherWindow)(HWND window, POINT screenPoint);
};

// Why a press was refused, in the order the check asks.
enum class PressRefusal {
  kNone,           // the press may be made
  kNoWindow,       // the window is gone
  kNotForeground,  // neither the window nor its top-level owner chain is in front
  kMinimised,
  kOutsideWindow,  // the window's current rectangle does not hold the point
  kOffScreen,      // the point lies on no monitor: the cursor would stop at the edge
  kCovered,        // another window lies under the point, or over the game at it
};

const WindowQuery& SystemWindowQuery();

// Installs the query the mouse functions use (nullptr puts the system's back)
// and returns the one installed before.
const WindowQuery* SetPressWindowQuery(const WindowQuery* query);
const WindowQuery& PressWindowQuery();

// Whether a press at the screen point would land on window (or one of its
// children) as the window is right now.
PressRefusal CheckPress(HWND window, POINT screenPoint, const WindowQuery& query);
