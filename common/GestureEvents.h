#pragma once
// The events of one gesture, sent one by one, and whether every one of them
// reached the input stream: a gesture with a lost event must not be taken
// for the move it was meant to be.

#include <windows.h>

class GestureEvents {
 public:
  // A button event where the cursor already is.
  void Button(DWORD flags);
  // A cursor move to a screen point.
  void Move(POINT screenPoint);
  // A button event that carries its own point: the event lands there even
  // when the window system moves the cursor between two events (it reports
  // a cursor move of its own when the window under the cursor changes).
  void ButtonAt(DWORD flags, POINT screenPoint);
  bool AllInserted() const { return allInserted_; }

 private:
  void Note(UINT inserted);
  bool allInserted_ = true;
};
