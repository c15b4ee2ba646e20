#pragma once
// A desktop made of plain values for the press check: which window is in
// front, where the game's rectangle is, what lies under a point. Installed
// for the mouse functions while an instance lives; the game may be "lost"
// (another window brought to the front, the game minimised, moved or
// covered) once a given number of input records has been sent, so a test
// can take the game away between two chosen events of a gesture.

#include <windows.h>

#include <cstddef>
#include <functional>

#include "PressCheck.h"

struct FakeDesktop {
  HWND game = nullptr;
  HWND gameChild = nullptr;  // a child of the game (its page)
  HWND foreground = nullptr;
  bool exists = true;
  bool minimised = false;
  bool rectReadable = true;
  RECT rect{};          // the game's rectangle, screen coordinates
  RECT screen{};        // the one monitor
  HWND underPoint = nullptr;  // what WindowFromPoint answers
  RECT above{};         // a window above the game in the Z order (empty: none)
};

// Another window, and a page inside the game, as handles nothing else uses.
HWND FakeOtherWindow();
HWND FakeGameChild();

class FakeWindowQuery {
 public:
  // The desktop starts with game in front, at rect, under every point.
  FakeWindowQuery(HWND game, RECT rect);
  ~FakeWindowQuery();
  FakeWindowQuery(const FakeWindowQuery&) = delete;
  FakeWindowQuery& operator=(const FakeWindowQuery&) = delete;

  FakeDesktop& Desktop();
  const WindowQuery& Query() const;
  // Once `sentRecords()` reaches count, change is applied to the desktop
  // (once), before the query answers.
  void LoseGameAfter(size_t count, std::function<size_t()> sentRecords,
                     std::function<void(FakeDesktop&)> change);

 private:
  const WindowQuery* previous_;
};
