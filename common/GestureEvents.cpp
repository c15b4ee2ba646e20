#include "GestureEvents.h"

#include "InputSeam.h"
#include "MouseCoordinates.h"

void GestureEvents::Button(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  Note(SendOneInput(input));
}

void GestureEvents::Move(POINT screenPoint) { Note(MoveMouseTo(screenPoint.x, screenPoint.y)); }

void GestureEvents::ButtonAt(DWORD flags, POINT screenPoint) {
  INPUT input = AbsoluteMouseInput(screenPoint, flags, VirtualScreenRect(), PrimaryScreenSize());
  Note(SendOneInput(input));
}

void GestureEvents::Note(UINT inserted) {
  if (inserted != 1) allInserted_ = false;
}
