#include "ScreenCoverage.h"

#include "GdiOwners.h"

namespace {

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT monitorRect, LPARAM list) {
  reinterpret_cast<std::vector<RECT>*>(list)->push_back(*monitorRect);
  return TRUE;
}

}  // namespace

// What no monitor shows is what is left of the rectangle once every monitor
// is taken out of it: a region difference, so monitors that overlap (a
// mirrored output) take out their common part once and never count twice.
bool RectCoveredByMonitors(const RECT& rect, const std::vector<RECT>& monitors) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return false;
  gdi::Region uncovered(::CreateRectRgnIndirect(&rect));
  gdi::Region monitor(::CreateRectRgn(0, 0, 0, 0));
  if (!uncovered || !monitor) return false;
  for (const RECT& m : monitors) {
    ::SetRectRgn(monitor.Get(), m.left, m.top, m.right, m.bottom);
    const int left = ::CombineRgn(uncovered.Get(), uncovered.Get(), monitor.Get(), RGN_DIFF);
    // A region the system cannot work out is not taken as shown.
    if (left == ERROR) return false;
    if (left == NULLREGION) return true;
  }
  return false;
}

bool RectWhollyOnScreen(const RECT& rect) {
  std::vector<RECT> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return RectCoveredByMonitors(rect, monitors);
}
