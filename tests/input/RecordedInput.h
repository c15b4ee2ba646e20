#pragma once
// Puts a recorder in place of SendInput for one test: every record the mouse
// functions send is kept, nothing reaches the real cursor, and a test can make
// chosen events fail as if input were blocked.

#include <windows.h>

#include <vector>

#include "MouseInput.h"

class RecordedInput {
 public:
  RecordedInput();
  ~RecordedInput();
  RecordedInput(const RecordedInput&) = delete;
  RecordedInput& operator=(const RecordedInput&) = delete;

  const std::vector<INPUT>& Records() const;
  // Events with these indexes (0-based, in sending order) report 0 inserted.
  void FailEvents(std::vector<size_t> indexes);
  void FailEverything();
  void Clear();

  // Normalised absolute coordinate of a screen pixel on this desktop.
  static LONG NormalX(int screenX);
  static LONG NormalY(int screenY);
  // The screen point an absolute record addresses on this desktop.
  static POINT ScreenPointOf(const INPUT& input);

 private:
  SendInputFunction previous_;
};

// Flags of a record, for compact expectations.
inline DWORD FlagsOf(const INPUT& input) { return input.mi.dwFlags; }
// An absolute move on the tests' desktop, whose one monitor is the whole
// virtual desktop: the plain record, without the virtual-desk flag.
constexpr DWORD kAbsoluteMove = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
// The same on a desktop of several monitors.
constexpr DWORD kVirtualDeskMove = kAbsoluteMove | MOUSEEVENTF_VIRTUALDESK;
inline bool IsMove(const INPUT& input) { return input.mi.dwFlags == kAbsoluteMove; }
// The button events of a record that may carry its own point.
inline DWORD ButtonFlagsOf(const INPUT& input) { return input.mi.dwFlags & ~kVirtualDeskMove; }
// Whether the record carries a point of its own (an absolute move rides
// along with its button events).
inline bool CarriesPoint(const INPUT& input) {
  return (input.mi.dwFlags & kAbsoluteMove) == kAbsoluteMove;
}
inline bool IsPressRecord(const INPUT& input) {
  return (input.mi.dwFlags & (MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_MIDDLEDOWN)) != 0;
}

// The indexes of the button-down records that do not land where the
// gesture's last plain move before them went, the point the press check
// looked at: a down without a point of its own (it would land wherever the
// window system has the cursor by then), or one carrying another point.
std::vector<size_t> PressesOffTheirMove(const std::vector<INPUT>& records);
