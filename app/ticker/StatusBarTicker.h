// A scrolling line of short timed messages over a placeholder control of a
// dialog. Start() runs everything on a thread of its own: it fetches the
// ticker file from the URL, keeps the messages valid now whose names are
// accepted, and shows them in a child window of class "MyStatusBarClass"
// over the placeholder, scrolling one character every 150 ms. The window
// goes, and the thread ends, when no message is left.
//
// The thread works on its own copy of the settings, so the ticker may be
// destroyed at any time: the destructor asks a running ticker to close its
// window and lets the thread end by itself.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "TickerItem.h"

struct TickerShared;

class StatusBarTicker {
 public:
  StatusBarTicker();
  virtual ~StatusBarTicker();
  StatusBarTicker(const StatusBarTicker&) = delete;
  StatusBarTicker& operator=(const StatusBarTicker&) = delete;

  // Set these before Start.
  HWND ownerDialog = nullptr;
  int placeholderId = 0;
  std::string url;
  std::vector<std::string> acceptedNames;
  COLORREF textColour = RGB(0, 0, 0);
  COLORREF backgroundColour = RGB(255, 255, 255);

  // Starts the ticker thread; false when it cannot be started or already
  // runs.
  bool Start();

  // The text of the last failure; empty when none.
  std::string LastError() const;
  // Waits up to 'milliseconds' for the thread to end; true when it has, with
  // its exit code (0: the window came and went; 1: a failure).
  bool WaitForEnd(DWORD milliseconds, DWORD* exitCode = nullptr) const;
  // The ticker window while it exists, else NULL.
  HWND Window() const;

  // Appends the texts of the items valid now (see ComposeTickerText).
  void ComposeText(const std::vector<TickerItem>& items, int secondsShown, std::string& text) const;

 private:
  std::shared_ptr<TickerShared> shared_;
  HANDLE thread_ = nullptr;
};

// The thread's entry: takes a heap-allocated std::shared_ptr<TickerShared>
// and frees it. Exit code 0 when the window came and went, 1 on a failure.
DWORD WINAPI TickerThreadProc(LPVOID parameter);
// The ticker window's procedure: WM_DESTROY ends the thread's message loop.
LRESULT CALLBACK TickerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// How the thread sets its window's timers: SetTimer, unless a test puts a
// call in its place that fails (nullptr puts SetTimer back).
using TickerTimerFunction = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC);
void SetTickerTimerFunction(TickerTimerFunction function);
