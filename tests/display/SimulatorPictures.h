// The simulator's screens as the display gets them: the game's page drawn
// by the simulator, and the area the screen reader crops for the display
// (the card table's or the choice screen's) as a kept 32-bit capture.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "GdiOwners.h"
#include "PixelImage.h"
#include "SceneState.h"

struct SimulatorScreen {
  std::string name;
  sim::Scene scene;
  RECT area;  // the display's area in page coordinates, inclusive
};

// A busy table, a fresh deal, a won table with its end button, the choice
// screen with bars and with blobs.
std::vector<SimulatorScreen> SimulatorScreens();

PixelImage RenderPage(const sim::Scene& scene);

// A top-down 32-bit DIB section holding the rectangle of the picture
// (inclusive; black outside it).
gdi::Bitmap SectionOf(const PixelImage& picture, RECT area);

// Pixels that differ between two pictures of one size, and the largest
// difference of one channel among them.
struct PictureDifference {
  int pixels = 0;
  int largest = 0;
};
PictureDifference Compare(const PixelImage& a, const PixelImage& b);
