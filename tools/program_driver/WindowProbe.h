// What a test can see of another process's window and what it can post to
// it. Everything is posted, never sent: a handler may open a modal loop, and
// a sent message would then block the caller.
#pragma once

#include <windows.h>

#include <string>

struct Size {
  int width = 0;
  int height = 0;
};

// The whole window and its client area; zero for a window that is gone.
Size WindowSize(HWND window);
Size ClientSize(HWND window);
// The client area's top-left corner on the screen.
POINT ClientOrigin(HWND window);
// A control's window rectangle in screen coordinates (empty when missing).
RECT ControlScreenRect(HWND dialog, int controlId);

bool IsControlEnabled(HWND dialog, int controlId);
// A control's text (a button's caption); empty when missing.
std::string ControlText(HWND dialog, int controlId);
bool IsControlVisible(HWND dialog, int controlId);
bool IsTopmost(HWND window);
POINT CursorPosition();

// A button's click as the button sends it to its dialog (BN_CLICKED).
bool PostCommand(HWND dialog, int controlId);
// A timer message: the dialog's timer handler runs at once for that timer.
bool PostTimer(HWND window, UINT_PTR timerId);

// Waits, polling every pollMs, until the test is true or timeoutMs passed;
// the test's last result.
template <typename Test>
bool WaitUntil(Test test, unsigned timeoutMs, unsigned pollMs = 50) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (test()) return true;
    if (GetTickCount() - start >= timeoutMs) return test();
    Sleep(pollMs);
  }
}

// Moves the window (a user's drag) without resizing it or changing its band.
// The move is posted to the window's thread, so a busy window never blocks
// the caller; waits up to timeoutMs until it has moved.
bool MoveWindowTo(HWND window, int x, int y, unsigned timeoutMs = 5000);
