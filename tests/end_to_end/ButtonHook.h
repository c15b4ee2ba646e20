#pragma once
// A low-level mouse hook on a thread of its own: it records every button
// event that reaches the desktop together with the top-level window under it
// at that moment, and can take the game away at a chosen event. The hook
// runs before the event is delivered and the program's SendInput returns only
// after it, so a change made here is in place before the program sends its
// next event: the timing comes from the program's own input, not a guess.

#include <windows.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HookedEvent {
  WPARAM message;   // WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, ...
  POINT point;
  HWND topWindow;   // the top-level window under the point when it arrived
  DWORD tick;       // when the hook saw it
  DWORD flags;      // the hook's LLMHF_ flags (injected or not)
  DWORD time;       // the event's own time stamp: when it was put into the input stream
};

class ButtonHook {
 public:
  // Called on the hook's thread for every event after it was recorded; it
  // may change the desktop before the event is delivered.
  using Reaction = std::function<void(const std::vector<HookedEvent>& events)>;

  ButtonHook() = default;
  ~ButtonHook();
  ButtonHook(const ButtonHook&) = delete;
  ButtonHook& operator=(const ButtonHook&) = delete;

  // Starts the thread and installs the hook; false when it could not be.
  bool Start(Reaction reaction);
  void Stop();

  std::vector<HookedEvent> Events() const;
  // Runs f on the hook's thread (where the reaction's windows live) and
  // waits for it.
  void RunOnHookThread(const std::function<void()>& f);
  // Runs f on the hook's thread once the event being hooked now has gone on
  // (from a reaction); does not wait for it.
  void RunSoonOnHookThread(std::function<void()> f);

 private:
  static LRESULT CALLBACK Procedure(int code, WPARAM wParam, LPARAM lParam);
  void Loop(HANDLE ready);

  static ButtonHook* active_;
  std::thread thread_;
  DWORD threadId_ = 0;
  HHOOK hook_ = nullptr;
  Reaction reaction_;
  mutable std::mutex mutex_;
  std::vector<HookedEvent> events_;
  std::vector<HookedEvent> snapshot_;  // the hook thread's own copy for the reaction
};

bool IsButtonDown(WPARAM message);
bool IsButtonUp(WPARAM message);
