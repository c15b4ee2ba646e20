// Drives a modal dialog of this process from a second thread: the test thread
// runs DoModal, the script finds the dialog's window and works its controls.
// Messages that may open a modal loop of their own (OK that can show a
// message, the browse button) are posted; the others are sent, so the script
// sees their effects at once.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <thread>

#include "ClassLib.h"

class ModalDriver {
 public:
  explicit ModalDriver(std::function<void()> script) : thread_(std::move(script)) {}
  ~ModalDriver() { thread_.join(); }
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

 private:
  std::thread thread_;
};

// Runs dialog.DoModal() on this thread while script works the dialog's window
// (found by its title) from a second thread; the script must end the run.
// found tells whether the window showed (the script does not run otherwise).
INT_PTR RunModalWithScript(CDialog& dialog, const char* title, const std::function<void(HWND)>& script,
                           bool& found);

// A visible top-level window of this process with this title, waited for up
// to timeoutMs; nullptr when none came.
HWND WaitForOwnWindow(const char* title, DWORD timeoutMs = 5000);
// Waits until the window is gone; false when it stayed.
bool WaitForWindowGone(HWND window, DWORD timeoutMs = 5000);

// A button click as the user makes it (the click handlers run; BM_SETCHECK
// alone would skip them).
void ClickButton(HWND dialog, int id);
int CheckState(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
std::string TextOf(HWND window);
std::string ItemText(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const char* text);
// A list choice as the user makes it: the selection, then its notification.
void ChooseListEntry(HWND dialog, int id, int index);
int ListSelection(HWND dialog, int id);
// A slider move as the user makes it: the position, then the scroll message.
void MoveSlider(HWND dialog, int id, int position, int scrollCode = TB_THUMBPOSITION);
int SliderPosition(HWND dialog, int id);
// Posts a command to a dialog (OK, Cancel, a button that opens a modal loop).
void PostCommand(HWND dialog, int id);
