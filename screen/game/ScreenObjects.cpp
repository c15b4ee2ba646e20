/*
 * Holds the screen reader's shared objects and hands out its lasting state by reference, so what
 * callers change persists until ResetGameScreenStatics overwrites it.
 */
#include "ScreenObjects.h"

#include "GameScreenStatics.h"

CTransBmp ElementSnapshots[kScreenElementCount];
gdi::Bitmap ReferenceStrip;
HWND MainDialogWindow = nullptr;
CString BlankScreenState;
bool WonCountArmed = true;
bool Element20CountArmed = true;

LocateStatics& GameLocateStatics() {
  static LocateStatics statics;
  return statics;
}

ScreenStateStatics& GameScreenStateStatics() {
  static ScreenStateStatics statics;
  return statics;
}

PlaybackStatics& GamePlaybackStatics() {
  static PlaybackStatics statics;
  return statics;
}

void ResetGameScreenStatics() {
  // Assigned in place, so references callers already hold stay valid and see the start values.
  GameLocateStatics() = LocateStatics();
  GameScreenStateStatics() = ScreenStateStatics();
  GamePlaybackStatics() = PlaybackStatics();
  WonCountArmed = true;
  Element20CountArmed = true;
  ReferenceStrip.Reset();
  // SnapshotElements skips a position that still holds a picture, so each is emptied here.
  for (CTransBmp& snapshot : ElementSnapshots) snapshot.DeleteObject();
  ReplaceDisplayCapture(nullptr, RECT{});
}
