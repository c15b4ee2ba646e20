// The simulator's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct SimOptions {
  std::uint32_t seed = 1;
  int drawCount = 1;         // --draw 1|3
  int redealLimit = -1;      // --redeals N, -1 = unlimited
  int powerUps[2] = {1, 1};  // --powerups A,B
  bool homeIcon = true;      // --layout A (home icon) | B
  std::string screen = "table";  // --screen table|1..8|10|11|gallery
  int variant = 0;           // --variant N (notice 1: blue patch; reward 0..3; choice 1: blobs)
  bool hover = false;        // --hover: controls drawn as under the pointer
  int endScreen = 11;        // --end-screen 11|4|6: where the next game is started
  std::vector<int> afterGame;  // --after-game 10,8: screens shown between games
  std::string tableScene;    // --table-scene marks|won|cards|moves: a set table
  int draws = 0;             // --draws N: draws made from the stock after each deal
  int markers = 4;           // --markers 3..5 on the choice screen
  int zoomPercent = 100;     // --zoom P: drawn scaled until Ctrl+0
  int windowX = 0, windowY = 0;  // --pos X,Y
  int width = 864, height = 700;  // --size WxH
  std::string logPath;       // --log FILE (JSON lines)
  std::string scenarioPath;  // --scenario FILE: one line of options per scene, in turn
  std::string title = "Solitaire Table - Web Browser";
};

// Parses argv (argv[0] is skipped). On a bad option returns false and puts a
// message in error.
// The scenes of a scenario file: one line of options each (blank lines and
// lines starting with '#' skipped), split at spaces.
std::vector<std::vector<std::string>> ReadScenario(const std::string& path);

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& out, std::string& error);

extern const char* const SimUsage;

}  // namespace sim
