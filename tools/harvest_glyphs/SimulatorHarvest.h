// The glyph harvest from the game simulator: the recogniser in dump mode
// with an empty table saves every glyph it cuts from the simulator's card
// faces and counts, and each dump is named from the simulator's own record
// of the card (or digit) under the window.
#pragma once

#include <string>

#include "GlyphTableWriter.h"

struct SimulatorHarvestOptions {
  std::string simulatorExe;
  int seeds = 20;
  // When not empty, every kept shape's picture is also saved here under the
  // hand-naming convention (NamedDumps.h), as a user would name it.
  std::string namedDumps;
};

// False when the simulator did not start.
bool HarvestFromSimulator(const SimulatorHarvestOptions& options, GlyphShapes* shapes);
