// What the ticker object and its thread share: a copy of the settings taken
// at start, the window handle, the stop request and the last error. The
// thread holds its own reference, so it never reaches into the ticker object.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

struct TickerSettings {
  HWND ownerDialog = nullptr;
  int placeholderId = 0;
  std::string url;
  std::vector<std::string> acceptedNames;
  COLORREF textColour = 0;
  COLORREF backgroundColour = 0;
};

struct TickerShared {
  TickerSettings settings;  // not changed after Start

  mutable std::mutex lock;
  HWND window = nullptr;    // guarded by lock
  bool stopRequested = false;
  std::string lastError;

  void SetError(const char* text) {
    std::lock_guard<std::mutex> guard(lock);
    lastError = text;
  }
};
