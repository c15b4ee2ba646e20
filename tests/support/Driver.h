// Drives the library's modal windows from a second thread, as a user would:
// find a window by class and title, post commands to it, read its texts.
// Modal loops run on the test's own thread, so nothing here sends a message
// that could start one.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>

// A top-level window of this class and title, polled for a few seconds; NULL
// when none came.
HWND WaitForTopWindow(const char* className, const char* title);
// Polls until the window is gone; false when it stays.
bool WaitUntilGone(HWND window);
// The message box with this caption ("#32770"), polled as above.
HWND WaitForMessageBox(const char* caption);
// Every static text of a dialog, joined by new lines.
std::string StaticTexts(HWND dialog);
// The first child of this window class.
HWND ChildOfClass(HWND parent, const char* className);
// A button click as the button sends it.
void PostButtonClick(HWND dialog, int id);

// Presses Cancel and waits for the window to go; any message box it shows
// meanwhile is closed, so a fault never leaves the suite waiting on a modal
// loop. False when the window did not go at the first press.
bool CancelAndWait(HWND dialog);

// Runs the driver on its own thread while the test thread runs the modal
// call; joins when destroyed.
class DriverThread {
 public:
  explicit DriverThread(std::function<void()> drive) : thread_(std::move(drive)) {}
  ~DriverThread() { thread_.join(); }

 private:
  std::thread thread_;
};

// Pumps this thread's messages for a few rounds (lets new windows paint).
void PumpMessages();
