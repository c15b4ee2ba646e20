#include "ScreenCoverage.h"

namespace {

long long Area(const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top) return 0;
  return static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT monitorRect, LPARAM list) {
  reinterpret_cast<std::vector<RECT>*>(list)->push_back(*monitorRect);
  return TRUE;
}

}  // namespace

bool RectCoveredByMonitors(const RECT& rect, const std::vector<RECT>& monitors) {
  const long long whole = Area(rect);
  if (whole == 0) return false;
  long long covered = 0;
  for (const RECT& monitor : monitors) {
    RECT part{};
    if (::IntersectRect(&part, &rect, &monitor)) covered += Area(part);
  }
  return covered >= whole;
}

bool RectWhollyOnScreen(const RECT& rect) {
  std::vector<RECT> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return RectCoveredByMonitors(rect, monitors);
}
