// Everything the simulated game shows at one moment: which screen, and the
// table or screen details. The renderers draw a scene; the game session and
// the cutting tool build scenes.
#pragma once

#include <array>
#include <vector>

namespace sim {

struct SimCard {
  int rank = 1;     // 1..13
  char suit = 'S';  // 'C', 'D', 'H', 'S'
  bool faceUp = false;
  bool IsRed() const { return suit == 'D' || suit == 'H'; }
};

struct TableView {
  int stockCount = 0;
  std::vector<SimCard> waste;                       // back() is the playable card
  std::array<std::vector<SimCard>, 4> foundations;  // back() is the visible top
  std::array<std::vector<SimCard>, 7> columns;      // front() is the top of the column
  bool redealAvailable = true;
  int powerUps[2] = {1, 1};  // uses left; a power-up with none left is gone
  bool goldBar = false;      // the rare bonus over the waste
  bool wonBanner = false;
  bool endButton = false;
  int score = 0;
};

// Screen kinds by the mode number the assistant gives them; Gallery shows
// pictures of the parts no other screen of the game ever shows.
enum class ScreenKind { Table, Notice, Dialog, Reward, Choice, Gallery };

struct Scene {
  ScreenKind kind = ScreenKind::Table;
  int mode = 11;       // 1..8, 10, 11 (0 for the gallery)
  int variant = 0;     // notice: 1 = a light-blue patch by the bell;
                       // reward: 0..3 picks the picture; choice: 1 = blobs
  bool hover = false;  // the pointer rests on the screen's controls
  bool homeIcon = true;
  TableView table;
  int markerCount = 4;     // choice screen
  int revealedMarker = -1;  // choice screen: the prize shown, -1 none
};

}  // namespace sim
