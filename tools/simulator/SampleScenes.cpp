/*
 * Builds a fixed picture by index arithmetic, not by dealing: column i has i % 4 face-down cards
 * under 4 + i face-up ones, and cards repeat, as columns 0 and 4 both start with the king of
 * spades.
 */
#include "SampleScenes.h"

namespace sim {

Scene BusyTableScene() {
  Scene scene;
  TableView& t = scene.table;
  const char suits[4] = {'S', 'H', 'C', 'D'};
  for (int i = 0; i < 7; ++i) {
    for (int k = 0; k < i % 4; ++k) t.columns[i].push_back({1 + k, suits[k % 4], false});
    for (int k = 0; k < 4 + i; ++k) t.columns[i].push_back({13 - k, suits[(i + k) % 4], true});
  }
  for (int k = 0; k < 3; ++k) t.waste.push_back({5 + k, suits[k], true});
  for (int j = 0; j < 4; ++j) t.foundations[j].push_back({2 + j, suits[j], true});
  t.stockCount = 12;
  return scene;
}

}  // namespace sim
