#include "MarkerFinder.h"

#include <algorithm>
#include <cstdlib>

#include "ScreenPixels.h"

namespace {

const COLORREF kDotColour = RGB(0xFF, 0xD8, 0x30);
const COLORREF kRingColour = RGB(0xF0, 0x28, 0x20);
constexpr int kColourTolerance = 6;
// The dot is a disc of radius 3.2 (29 pixels); a part of it may be covered.
constexpr int kMinDotPixels = 12;
constexpr int kDotReach = 5;
// The ring's red band lies 6.4 to 9.6 pixels from the centre.
constexpr int kRingDistance = 8;
// The dot's centre is one pixel up and left of the marker point.
constexpr int kDotToPoint = 1;

struct Cluster {
  long sumX = 0, sumY = 0;
  int count = 0;
  int firstX = 0, firstY = 0;
};

bool RingAround(const PixelImage& picture, int cx, int cy) {
  int hits = 0;
  const POINT probes[] = {{kRingDistance, 0}, {-kRingDistance, 0}, {0, kRingDistance}, {0, -kRingDistance}};
  for (const POINT& p : probes)
    if (picture.Contains(cx + p.x, cy + p.y) &&
        ColoursNear(picture.GetPixel(cx + p.x, cy + p.y), kRingColour, kColourTolerance))
      ++hits;
  return hits >= 2;
}

}  // namespace

std::vector<POINT> FindHintMarkers(const PixelImage& picture) {
  std::vector<Cluster> clusters;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (!ColoursNear(picture.GetPixel(x, y), kDotColour, kColourTolerance)) continue;
      Cluster* home = nullptr;
      for (Cluster& c : clusters)
        if (std::abs(c.firstX - x) <= kDotReach * 2 && std::abs(c.firstY - y) <= kDotReach * 2) home = &c;
      if (!home) {
        clusters.push_back({0, 0, 0, x, y});
        home = &clusters.back();
      }
      home->sumX += x;
      home->sumY += y;
      ++home->count;
    }
  }
  std::vector<POINT> markers;
  for (const Cluster& c : clusters) {
    if (c.count < kMinDotPixels) continue;
    const int cx = static_cast<int>((c.sumX + c.count / 2) / c.count);
    const int cy = static_cast<int>((c.sumY + c.count / 2) / c.count);
    if (!RingAround(picture, cx, cy)) continue;
    markers.push_back({cx + kDotToPoint, cy + kDotToPoint});
  }
  std::sort(markers.begin(), markers.end(), [](const POINT& a, const POINT& b) { return a.x < b.x; });
  return markers;
}
