/*
 * Serves a fixed monitor list from one shared variable, which the destructor clears, so
 * FakeMonitors objects must not overlap.
 */
#include "FakeMonitors.h"

#include <utility>

namespace {

std::vector<RECT> installed;

std::vector<RECT> Installed() { return installed; }

}  // namespace

FakeMonitors::FakeMonitors(std::vector<RECT> monitors) : previous_(SetMonitorSource(&Installed)) {
  installed = std::move(monitors);
}

FakeMonitors::~FakeMonitors() {
  SetMonitorSource(previous_);
  installed.clear();
}
