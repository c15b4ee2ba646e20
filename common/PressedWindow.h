#pragma once
// The window a button went down on, as it was at that moment, and the one
// rule by which every gesture (click, double click, drag, held press) tells
// whether that window has changed since: a point worked out for the page as
// it was is a point of the page only while the window keeps its place and
// size.

#include <windows.h>

#include "PressCheck.h"

enum class WindowChange {
  kNone,     // same place, same size
  kMoved,    // same size, elsewhere: every point of its page moved by one offset
  kResized,  // another size, moved or not: its page may have been laid out anew,
             // so no point of it can be followed
  kLost,     // gone, minimised, or its rectangle cannot be read
};

// How a window's rectangle changed between the press and now (screen
// coordinates).
WindowChange CompareWindowRects(const RECT& atPress, const RECT& now);

struct PressedWindow {
  HWND window = nullptr;
  RECT rect{};  // at the press, screen coordinates
  bool rectRead = false;
  // What lay under the press point: the window itself or the child that
  // takes its mouse (a browser's page).
  HWND page = nullptr;
};

// Notes the window as it is now, before a press at the screen point.
PressedWindow NotePressedWindow(HWND window, POINT screenPoint, const WindowQuery& query);

// The rule: the window as it is now against the one at the press.
WindowChange WindowChangeSincePress(const PressedWindow& pressed, const WindowQuery& query);
bool WindowChangedSincePress(const PressedWindow& pressed, const WindowQuery& query);

// The press check through the query the mouse functions use.
bool MayPressNow(HWND window, POINT screenPoint);
