#pragma once
// Puts a fixed list of monitors in place of the attached ones for the mouse
// functions while an instance lives.

#include <windows.h>

#include <vector>

#include "ScreenMonitors.h"

class FakeMonitors {
 public:
  explicit FakeMonitors(std::vector<RECT> monitors);
  ~FakeMonitors();
  FakeMonitors(const FakeMonitors&) = delete;
  FakeMonitors& operator=(const FakeMonitors&) = delete;

 private:
  MonitorSource previous_;
};
