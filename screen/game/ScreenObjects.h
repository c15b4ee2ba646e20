// The process-wide GDI-side objects of the screen reader, shared with the
// hint display and the main dialog for the whole run.
#pragma once

#include <windows.h>

#include "CString.h"
#include "ScreenCopy.h"
#include "GdiOwners.h"
#include "ScreenElements.h"
#include "CTransBmp.h"

// Per element position, the picture of its rectangle taken when the element
// was first seen present.
extern CTransBmp ElementSnapshots[kScreenElementCount];
// The last captured card-table or choice-screen area and the window-relative
// (inclusive) rectangle it shows; NULL and empty until the first crop.
// Read-only here: they change only through the functions below.
extern const HBITMAP& DisplayCapture;
extern const RECT& DisplayCaptureRect;
// Bumped on every change of DisplayCapture's bitmap, of its pixels or of its
// rectangle, so the display can keep its scaled copy while it stays the same.
// The functions below are the only ones that change it.
extern const unsigned& DisplayCaptureSerial;

// DisplayCapture becomes picture (NULL allowed; the holder owns it from now
// on) showing rect; the bitmap held before is deleted.
void ReplaceDisplayCapture(HBITMAP picture, RECT rect);
// DisplayCapture becomes its kept width x height section (the one it holds
// when it has that size, otherwise a new black one) showing rect; whether a
// new section was made lands in *made. Returns the section's rows; empty,
// and no picture, when none could be made. The caller fills the rows and
// tells DisplayCaptureDrawnInto when it changed them.
DibRows KeepDisplayCaptureSection(int width, int height, RECT rect, bool* made);
// For whoever changed DisplayCapture's pixels in place.
void DisplayCaptureDrawnInto();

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
