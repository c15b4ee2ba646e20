/*
 * Controls the ticker thread through a TickerShared block that object and thread own jointly.
 * Start copies the public fields into it, so later changes to them do not reach the thread; window
 * handle, stop request and last error are then exchanged under its lock.
 */
#include "StatusBarTicker.h"

#include <ctime>

#include "TickerShared.h"
#include "TickerText.h"

StatusBarTicker::StatusBarTicker() : shared_(std::make_shared<TickerShared>()) {}

StatusBarTicker::~StatusBarTicker() {
  HWND window = nullptr;
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    // The thread publishes its window and checks this flag under the same lock, so either the
    // handle is seen here or the thread sees the request.
    shared_->stopRequested = true;
    window = shared_->window;
  }
  // Closing the window ends the thread's loop; a thread still fetching the
  // file sees the stop request before it makes a window.
  if (window) ::PostMessageA(window, WM_CLOSE, 0, 0);
  if (thread_) ::CloseHandle(thread_);
}

bool StatusBarTicker::Start() {
  if (thread_) return false;
  shared_->settings = TickerSettings{ownerDialog, placeholderId, url, acceptedNames, textColour, backgroundColour};
  // The thread frees this heap copy; it is still ours to delete only when CreateThread fails.
  auto* parameter = new std::shared_ptr<TickerShared>(shared_);
  thread_ = ::CreateThread(nullptr, 0, &TickerThreadProc, parameter, 0, nullptr);
  if (!thread_) {
    delete parameter;
    return false;
  }
  return true;
}

std::string StatusBarTicker::LastError() const {
  std::lock_guard<std::mutex> guard(shared_->lock);
  return shared_->lastError;
}

bool StatusBarTicker::WaitForEnd(DWORD milliseconds, DWORD* exitCode) const {
  if (!thread_ || ::WaitForSingleObject(thread_, milliseconds) != WAIT_OBJECT_0) return false;
  if (exitCode) ::GetExitCodeThread(thread_, exitCode);
  return true;
}

HWND StatusBarTicker::Window() const {
  std::lock_guard<std::mutex> guard(shared_->lock);
  return shared_->window;
}

void StatusBarTicker::ComposeText(const std::vector<TickerItem>& items, int secondsShown, std::string& text) const {
  ComposeTickerText(items, acceptedNames, secondsShown, std::time(nullptr), text);
}
