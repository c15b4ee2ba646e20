// Helpers of the interface tests: pumping messages until something happened,
// reading what is on the screen, and moving the real pointer with SendInput.
#pragma once

#include <windows.h>

#include <functional>

#include "PixelImage.h"

// Dispatches this thread's messages until done() holds or the rounds run
// out; returns done(). Waits briefly between rounds (no timing is asserted).
bool PumpUntil(const std::function<bool()>& done, int rounds = 400);
void PumpAll();

// The client area of a window as it is on the screen.
PixelImage CaptureClient(HWND window);
// A bitmap resource of the program as pixels.
PixelImage LoadPicture(UINT resourceId);

// Moves the pointer to a client point of a window; presses or releases the
// left button where the pointer is.
void MovePointerTo(HWND window, int x, int y);
void LeftButton(bool down);

struct Rgb {
  int r, g, b;
};
Rgb ToRgb(COLORREF colour);
