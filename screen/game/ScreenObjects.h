// The process-wide GDI-side objects of the screen reader, shared with the
// hint display and the main dialog for the whole run.
#pragma once

#include <windows.h>

#include "CString.h"
#include "GdiOwners.h"
#include "ScreenElements.h"
#include "CTransBmp.h"

// Per element position, the picture of its rectangle taken when the element
// was first seen present.
extern CTransBmp ElementSnapshots[kScreenElementCount];
// The last captured card-table or choice-screen area and the window-relative
// (inclusive) rectangle it shows.
extern CBitmap DisplayCapture;
extern RECT DisplayCaptureRect;
// Bumped whenever the picture DisplayCapture holds or its rectangle changes,
// so the display can keep its scaled copy while it stays the same. Whoever
// changes DisplayCapture's pixels other than by replacing its bitmap bumps it.
extern unsigned DisplayCaptureSerial;
// A 59 x 3 slice of the stock's card back, taken once per visit to the card
// table; empty while none is held, and then every search for it finds nothing.
// Replacing or resetting it deletes the bitmap it held.
extern gdi::Bitmap ReferenceStrip;
// The main dialog's own window: never chosen as the game window, and it must
// not cover the stock when the reference strip is taken.
extern HWND MainDialogWindow;
// 27 '.' characters once the main dialog has started; every reading starts
// from it.
extern CString BlankScreenState;
// Element 11 / element 20 was absent at its last test (or not tested yet):
// their next hit counts a new appearance.
extern bool WonCountArmed;
extern bool Element20CountArmed;
