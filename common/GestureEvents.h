#pragma once
// The events of one gesture, sent one by one, and whether every one of them
// reached the input stream: a gesture with a lost event must not be taken
// for the move it was meant to be.

#include <windows.h>

class GestureEvents {
 public:
  // A button event where the cursor happens to be: only for a button that
  // has no point of its own.
  void Button(DWORD flags);
  // A cursor move to a screen point.
  void Move(POINT screenPoint);
  // A button event that carries its own point, in one record with the
  // absolute move to it: the event lands there even when the window system
  // has moved the cursor since the gesture's last move (under Wine, a window
  // that comes up under the pointer makes it report a move of its own, to
  // where the X server last had the pointer). Where the cursor already
  // stands on the point, the window system drops the move and still
  // delivers the button there.
  void ButtonAt(DWORD flags, POINT screenPoint);
  bool AllInserted() const { return allInserted_; }

 private:
  void Note(UINT inserted);
  bool allInserted_ = true;
};
