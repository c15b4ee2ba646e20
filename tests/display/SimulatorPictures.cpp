/*
 * Builds fixed game scenes and turns them into pixels for the display tests. Each scene is paired
 * with a crop rectangle; RenderPage draws the whole page, SectionOf copies a rectangle of it into
 * a DIB section, and Compare measures how far two images differ. The rectangles include their
 * right and bottom edges, so a size is the difference plus one.
 */
#include "SimulatorPictures.h"

#include <algorithm>
#include <cstdlib>

#include "SampleScenes.h"
#include "SceneRenderer.h"
#include "ScreenCopy.h"
#include "SimGeometry.h"

namespace {

sim::Scene FreshDeal() {
  sim::Scene scene;
  sim::TableView& t = scene.table;
  const char suits[4] = {'C', 'D', 'H', 'S'};
  // Column i gets i cards flagged false and one flagged true, 21 + 7 = 28 in all, which leaves 24
  // of 52 for the stock. Ranks wrap at 13: column 5 ends in 1 + 15 % 13 = 3.
  for (int i = 0; i < 7; ++i) {
    for (int k = 0; k < i; ++k) t.columns[i].push_back({1 + k, suits[k % 4], false});
    t.columns[i].push_back({1 + (i * 3) % 13, suits[i % 4], true});
  }
  t.stockCount = 24;
  return scene;
}

sim::Scene WonTable() {
  sim::Scene scene;
  for (int j = 0; j < 4; ++j) scene.table.foundations[j].push_back({13, "SHCD"[j], true});
  scene.table.wonBanner = true;
  scene.table.endButton = true;
  scene.table.score = 1234;
  return scene;
}

sim::Scene Choice(int variant) {
  sim::Scene scene;
  scene.kind = sim::ScreenKind::Choice;
  scene.mode = 10;
  scene.variant = variant;
  return scene;
}

// The display areas the reader crops, relative to the screen's anchor.
RECT TableArea() {
  const sim::Pt a = sim::TableAnchor;
  // With inclusive edges this is 643 x 475 pixels, all above the anchor.
  return RECT{a.x + 56, a.y - 505, a.x + 698, a.y - 31};
}
RECT ChoiceArea() {
  const sim::Pt a = sim::ChoiceAnchor;
  return RECT{a.x - 14, a.y - 479, a.x + 763, a.y - 50};
}

}  // namespace

std::vector<SimulatorScreen> SimulatorScreens() {
  return {{"busy table", sim::BusyTableScene(), TableArea()},
          {"fresh deal", FreshDeal(), TableArea()},
          {"won table", WonTable(), TableArea()},
          {"choice screen, bars", Choice(0), ChoiceArea()},
          {"choice screen, blobs", Choice(1), ChoiceArea()}};
}

PixelImage RenderPage(const sim::Scene& scene) {
  PixelImage page(sim::PageWidth, sim::PageHeight);
  sim::RenderScene(scene, page);
  return page;
}

gdi::Bitmap SectionOf(const PixelImage& picture, RECT area) {
  const int width = area.right - area.left + 1, height = area.bottom - area.top + 1;
  gdi::Bitmap section(MakeTopDownDib(width, height, 32));
  const DibRows rows = TopDownDibRows(section.Get());
  if (rows.Empty()) return gdi::Bitmap();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = rows.bits + y * rows.stride + x * rows.pixelBytes;
      const int px = area.left + x, py = area.top + y;
      const COLORREF c = picture.Contains(px, py) ? picture.GetPixel(px, py) : RGB(0, 0, 0);
      // DIB pixels are stored blue, green, red, the reverse of COLORREF's byte order.
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
      p[3] = 0;
    }
  return section;
}

// A size mismatch yields -1 pixels, so it cannot pass for a match. Otherwise largest is a maximum
// over channels and pixels, not a sum: (10, 20, 30) against (12, 15, 30) counts one pixel and
// gives 5.
PictureDifference Compare(const PixelImage& a, const PixelImage& b) {
  PictureDifference d;
  if (a.Width() != b.Width() || a.Height() != b.Height()) {
    d.pixels = -1;
    return d;
  }
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const COLORREF p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      if (p == q) continue;
      ++d.pixels;
      d.largest = std::max({d.largest, std::abs(GetRValue(p) - GetRValue(q)), std::abs(GetGValue(p) - GetGValue(q)),
                            std::abs(GetBValue(p) - GetBValue(q))});
    }
  return d;
}
