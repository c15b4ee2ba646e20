/*
 * Operates dialogs of the test's own process by sending them the messages a user's actions would
 * cause. RunModalWithScript pairs a modal dialog with a script that first waits for the dialog's
 * window and then works its controls through the helpers below. The waits poll window state until
 * a timeout, and most helpers send their message and return once it has been handled.
 */
#include "ModalDriver.h"

#include <commctrl.h>

#include <vector>

namespace {
constexpr DWORD kPollMs = 20;

// Carries the wanted title into the enumeration callback and the matching window back out.
struct Search {
  const char* title;
  HWND found;
};

// Returning TRUE continues the enumeration and FALSE ends it at the first match. Hidden windows
// are passed over, so a wait lasts until the dialog is really shown, and the title must match in
// full.
BOOL CALLBACK FindOwnWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (process != ::GetCurrentProcessId() || !::IsWindowVisible(window)) return TRUE;
  if (TextOf(window) != search->title) return TRUE;
  search->found = window;
  return FALSE;
}
}  // namespace

INT_PTR RunModalWithScript(CDialog& dialog, const char* title, const std::function<void(HWND)>& script,
                           bool& found) {
  found = true;
  // The script captures the title, the result flag and the caller's function by reference, so it
  // must not run beyond this call. It is handed over before DoModal, which does not return until
  // the dialog ends.
  ModalDriver driver([&] {
    HWND window = WaitForOwnWindow(title);
    found = window != nullptr;
    if (found) script(window);
  });
  return dialog.DoModal();
}

HWND WaitForOwnWindow(const char* title, DWORD timeoutMs) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    Search search{title, nullptr};
    ::EnumWindows(&FindOwnWindow, reinterpret_cast<LPARAM>(&search));
    // The search comes before the time check, so even a timeout of 0 looks once.
    if (search.found) return search.found;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (::GetTickCount() - start > timeoutMs) return nullptr;
    ::Sleep(kPollMs);
  }
}

bool WaitForWindowGone(HWND window, DWORD timeoutMs) {
  const DWORD start = ::GetTickCount();
  while (::IsWindow(window)) {
    if (::GetTickCount() - start > timeoutMs) return false;
    ::Sleep(kPollMs);
  }
  return true;
}

// The call returns only after the click has been handled; for a button that opens another modal
// dialog, PostCommand does not block.
void ClickButton(HWND dialog, int id) { ::SendMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

int CheckState(HWND dialog, int id) {
  return static_cast<int>(::SendMessageA(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }

std::string TextOf(HWND window) {
  const int length = ::GetWindowTextLengthA(window);
  // One extra character holds the terminating zero, so a window without text still has a valid
  // buffer.
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  ::GetWindowTextA(window, text.data(), length + 1);
  return text.data();
}

std::string ItemText(HWND dialog, int id) { return TextOf(::GetDlgItem(dialog, id)); }

void SetItemText(HWND dialog, int id, const char* text) { ::SetDlgItemTextA(dialog, id, text); }

// CB_SETCURSEL does not notify the parent, so the selection change a user would cause is sent to
// the dialog by hand.
void ChooseListEntry(HWND dialog, int id, int index) {
  HWND list = ::GetDlgItem(dialog, id);
  ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Gives CB_ERR, which is -1, when no entry is selected.
int ListSelection(HWND dialog, int id) {
  return static_cast<int>(::SendMessageA(::GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0));
}

// Setting the position by message does not make the slider report it, so the scroll message
// follows. The position travels in the upper 16 bits of its parameter.
void MoveSlider(HWND dialog, int id, int position, int scrollCode) {
  HWND slider = ::GetDlgItem(dialog, id);
  ::SendMessageA(slider, TBM_SETPOS, TRUE, position);
  ::SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(scrollCode, position), reinterpret_cast<LPARAM>(slider));
}

int SliderPosition(HWND dialog, int id) {
  return static_cast<int>(::SendMessageA(::GetDlgItem(dialog, id), TBM_GETPOS, 0, 0));
}

// Posting returns at once and leaves the command to the dialog's message loop, so the caller can
// go on while the command runs.
void PostCommand(HWND dialog, int id) {
  ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}
