/*
 * Finds windows by polling and presses their buttons with posted messages, so a press returns at
 * once even if it opens another modal window. The waiting functions share one time limit and
 * report its end as null or false, and CancelAndWait combines them to get a stuck dialog closed.
 */
#include "Driver.h"

namespace {
// Polling bound: about five seconds in 20 ms rounds.
const int kPollRounds = 250;
const DWORD kPollPause = 20;
}  // namespace

HWND WaitForTopWindow(const char* className, const char* title) {
  for (int round = 0; round < kPollRounds; ++round) {
    // A window is made hidden and shown once it is ready for the user (the
    // bug report disables its owner in between), so wait until it shows.
    HWND found = ::FindWindowA(className, title);
    if (found && ::IsWindowVisible(found)) return found;
    ::Sleep(kPollPause);
  }
  return nullptr;
}

bool WaitUntilGone(HWND window) {
  for (int round = 0; round < kPollRounds; ++round) {
    if (!::IsWindow(window)) return true;
    ::Sleep(kPollPause);
  }
  return false;
}

// This class is shared by the system's dialogs, so the caption has to tell the box apart.
HWND WaitForMessageBox(const char* caption) { return WaitForTopWindow("#32770", caption); }

std::string StaticTexts(HWND dialog) {
  std::string texts;
  for (HWND child = ::FindWindowExA(dialog, nullptr, "Static", nullptr); child;
       child = ::FindWindowExA(dialog, child, "Static", nullptr)) {
    // A text longer than 1023 characters is cut.
    char text[1024] = {};
    ::GetWindowTextA(child, text, sizeof text);
    texts += text;
    texts += "\n";
  }
  return texts;
}

HWND ChildOfClass(HWND parent, const char* className) { return ::FindWindowExA(parent, nullptr, className, nullptr); }

void PostButtonClick(HWND dialog, int id) {
  ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

void PumpMessages() {
  for (int round = 0; round < 10; ++round) {
    MSG msg;
    // Peeking does not wait, so an empty queue ends the round; ten rounds take at least 200 ms.
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    ::Sleep(kPollPause);
  }
}

bool CancelAndWait(HWND dialog) {
  PostButtonClick(dialog, IDCANCEL);
  if (WaitUntilGone(dialog)) return true;
  // An open message box can keep the dialog from closing. Each attempt presses OK on the boxes
  // this dialog owns, leaving others alone, then cancels again.
  for (int attempt = 0; attempt < 3 && ::IsWindow(dialog); ++attempt) {
    for (HWND box = ::FindWindowExA(nullptr, nullptr, "#32770", nullptr); box;
         box = ::FindWindowExA(nullptr, box, "#32770", nullptr))
      if (::GetWindow(box, GW_OWNER) == dialog) PostButtonClick(box, IDOK);
    PostButtonClick(dialog, IDCANCEL);
    WaitUntilGone(dialog);
  }
  return false;
}
