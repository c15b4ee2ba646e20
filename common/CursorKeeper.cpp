#include "CursorKeeper.h"

CursorKeeper::CursorKeeper(bool restore) : restore_(restore) {
  if (restore_) restore_ = GetCursorPos(&saved_) != FALSE;
}

void CursorKeeper::Restore(GestureEvents& events, int restoreDelay) {
  if (!restore_) return;
  Sleep(restoreDelay);
  events.Move(saved_);
}
