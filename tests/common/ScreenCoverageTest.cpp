// Whether a rectangle lies wholly on the monitors: the edges, the holes that
// monitors of different sizes leave, a rectangle spread over two, and
// monitors that overlap (a mirrored output shows one area twice).

#include <gtest/gtest.h>

#include <vector>

#include "ScreenCoverage.h"

namespace {

TEST(ScreenCoverage, OnlyRectanglesWhollyOnTheMonitorsCount) {
  // A 1920 x 1200 monitor with a 1024 x 768 one to its right, tops aligned:
  // below the smaller one lies a hole of the virtual screen.
  const std::vector<RECT> two{{0, 0, 1920, 1200}, {1920, 0, 2944, 768}};
  const std::vector<RECT> one{{0, 0, 1024, 768}};
  // The same area shown on two outputs, and two monitors sharing a strip.
  const std::vector<RECT> mirrored{{0, 0, 1024, 768}, {0, 0, 1024, 768}};
  const std::vector<RECT> overlapping{{0, 0, 1024, 768}, {824, 0, 1848, 768}};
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
      {"mirrored: inside", mirrored, {400, 0, 1000, 700}, true},
      {"mirrored: half past the right edge", mirrored, {600, 0, 1400, 700}, false},
      {"mirrored: a sliver past the right edge", mirrored, {100, 0, 1025, 700}, false},
      {"overlapping: across the shared strip", overlapping, {700, 100, 1200, 700}, true},
      {"overlapping: a strip past the far edge", overlapping, {800, 100, 1860, 700}, false},
      {"overlapping: below both", overlapping, {700, 700, 1200, 800}, false},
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
