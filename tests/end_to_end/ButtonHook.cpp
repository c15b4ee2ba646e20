/*
 * Runs a low-level mouse hook on its own thread, recording mouse events, moves included, and
 * passing the history to a reaction. Start waits until Loop has a message queue and has tried to
 * install the hook; from then on Procedure runs inside that thread's message wait, and other
 * threads hand it work as posted messages. events_ is shared under the mutex, while snapshot_
 * stays on the hook thread. Stop ends the loop and joins the thread.
 */
#include "ButtonHook.h"

#include <memory>

namespace {

constexpr UINT kRunTask = WM_APP + 1;
constexpr UINT kRunSoon = WM_APP + 2;
constexpr DWORD kStartWaitMs = 5000;

struct Task {
  const std::function<void()>* f;
  HANDLE done;
};

}  // namespace

ButtonHook* ButtonHook::active_ = nullptr;

bool IsButtonDown(WPARAM m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN;
}
bool IsButtonUp(WPARAM m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }

ButtonHook::~ButtonHook() { Stop(); }

bool ButtonHook::Start(Reaction reaction) {
  // The system callback carries no user pointer, so active_ finds the object and limits the
  // process to one running hook.
  if (thread_.joinable() || active_ != nullptr) return false;
  reaction_ = std::move(reaction);
  active_ = this;
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!ready) return false;
  thread_ = std::thread([this, ready] { Loop(ready); });
  const bool started = WaitForSingleObject(ready, kStartWaitMs) == WAIT_OBJECT_0 && hook_ != nullptr;
  CloseHandle(ready);
  if (!started) Stop();
  return started;
}

void ButtonHook::Stop() {
  if (thread_.joinable()) {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  if (active_ == this) active_ = nullptr;
}

std::vector<HookedEvent> ButtonHook::Events() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return events_;
}

// The task lives on this stack frame, so the wait has no time limit. Calling this from the hook
// thread would wait forever, since only that thread's loop can run the task.
void ButtonHook::RunOnHookThread(const std::function<void()>& f) {
  if (!thread_.joinable()) return;
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (!done) return;
  Task task{&f, done};
  if (PostThreadMessageA(threadId_, kRunTask, 0, reinterpret_cast<LPARAM>(&task)))
    WaitForSingleObject(done, INFINITE);
  CloseHandle(done);
}

void ButtonHook::RunSoonOnHookThread(std::function<void()> f) {
  auto* task = new std::function<void()>(std::move(f));
  // Once posted, the heap copy belongs to the message and Loop frees it.
  if (!PostThreadMessageA(threadId_, kRunSoon, 0, reinterpret_cast<LPARAM>(task))) delete task;
}

void ButtonHook::Loop(HANDLE ready) {
  threadId_ = GetCurrentThreadId();
  MSG msg;
  // Posting to a thread fails until it has a queue, so this comes before SetEvent.
  PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // the thread's queue
  hook_ = SetWindowsHookExA(WH_MOUSE_LL, &ButtonHook::Procedure, GetModuleHandleA(nullptr), 0);
  SetEvent(ready);
  while (hook_ && GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.hwnd == nullptr && msg.message == kRunTask) {
      auto* task = reinterpret_cast<Task*>(msg.lParam);
      (*task->f)();
      SetEvent(task->done);
      continue;
    }
    if (msg.hwnd == nullptr && msg.message == kRunSoon) {
      std::unique_ptr<std::function<void()>> task(reinterpret_cast<std::function<void()>*>(msg.lParam));
      (*task)();
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (hook_) UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
  // Tasks that never ran.
  while (PeekMessageA(&msg, nullptr, kRunSoon, kRunSoon, PM_REMOVE))
    delete reinterpret_cast<std::function<void()>*>(msg.lParam);
}

LRESULT CALLBACK ButtonHook::Procedure(int code, WPARAM wParam, LPARAM lParam) {
  ButtonHook* self = active_;
  if (code == HC_ACTION && self != nullptr) {
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    const HWND under = WindowFromPoint(info->pt);
    const HookedEvent event{wParam, info->pt, under ? GetAncestor(under, GA_ROOT) : nullptr,
                            GetTickCount(), info->flags, info->time};
    {
      // Released before the reaction runs, because a reaction may call Events(), which takes this
      // non-recursive mutex.
      std::lock_guard<std::mutex> lock(self->mutex_);
      self->events_.push_back(event);
    }
    self->snapshot_.push_back(event);
    if (self->reaction_) self->reaction_(self->snapshot_);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
