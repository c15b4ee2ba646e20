// Whether a rectangle lies wholly on the monitors: the edges, the holes that
// monitors of different sizes leave, and a rectangle spread over two.

#include <gtest/gtest.h>

#include <vector>

#include "ScreenCoverage.h"

namespace {

TEST(ScreenCoverage, OnlyRectanglesWhollyOnTheMonitorsCount) {
  // A 1920 x 1200 monitor with a 1024 x 768 one to its right, tops aligned:
  // below the smaller one lies a hole of the virtual screen.
  const std::vector<RECT> two{{0, 0, 1920, 1200}, {1920, 0, 2944, 768}};
  const std::vector<RECT> one{{0, 0, 1024, 768}};
  struct Case {
    const char* name;
    std::vector<RECT> monitors;
    RECT rect;
    bool expected;
  };
  const Case cases[] = {
      {"inside", one, {400, 0, 1000, 700}, true},
      {"touching both far edges", one, {160, 68, 1024, 768}, true},
      {"one column past the right edge", one, {400, 0, 1025, 700}, false},
      {"half past the right edge", one, {400, 0, 1264, 700}, false},
      {"one row past the bottom edge", one, {400, 68, 1000, 769}, false},
      {"half past the bottom edge", one, {400, 400, 1000, 1100}, false},
      {"above the top", one, {0, -1, 100, 100}, false},
      {"left of the screen", one, {-8, 10, 100, 100}, false},
      {"wholly elsewhere", one, {2000, 0, 2100, 100}, false},
      {"empty", one, {10, 10, 10, 50}, false},
      {"spread over two monitors", two, {1800, 100, 2100, 700}, true},
      {"into the hole below the smaller monitor", two, {1800, 700, 2100, 900}, false},
      {"no monitors", {}, {0, 0, 10, 10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RectCoveredByMonitors(c.rect, c.monitors), c.expected);
  }
}

TEST(ScreenCoverage, ThePrimaryScreenIsOnTheScreen) {
  const RECT primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  EXPECT_TRUE(RectWhollyOnScreen(primary));
  RECT wider = primary;
  wider.right += 1;
  EXPECT_FALSE(RectWhollyOnScreen(wider));
  RECT taller = primary;
  taller.bottom += 1;
  EXPECT_FALSE(RectWhollyOnScreen(taller));
}

}  // namespace
