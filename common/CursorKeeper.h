#pragma once
// Puts the cursor back where the user left it once a gesture is over, when
// asked to.

#include <windows.h>

#include "GestureEvents.h"

class CursorKeeper {
 public:
  // Remembers the cursor now when restore is set (and the cursor can be read).
  explicit CursorKeeper(bool restore);
  // After restoreDelay ms, moves the cursor back through the gesture's events.
  void Restore(GestureEvents& events, int restoreDelay);

 private:
  bool restore_;
  POINT saved_{};
};
