/*
 * Hands out monitor rectangles from an installed source, or from a fresh system enumeration on
 * each call when there is none.
 */
#include "ScreenMonitors.h"

namespace {

MonitorSource installedSource = nullptr;

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT monitorRect, LPARAM list) {
  reinterpret_cast<std::vector<RECT>*>(list)->push_back(*monitorRect);
  // TRUE keeps the enumeration going; FALSE would end it after the first monitor.
  return TRUE;
}

}  // namespace

MonitorSource SetMonitorSource(MonitorSource source) {
  const MonitorSource previous = installedSource;
  installedSource = source;
  return previous;
}

std::vector<RECT> MonitorRects() {
  if (installedSource != nullptr) return installedSource();
  std::vector<RECT> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}
