// Scenes the simulator can draw without a game behind them, for the tests
// and benches that need a typical table.
#pragma once

#include "SceneState.h"

namespace sim {

// A busy mid-game table: deep fans, face-down cards, three waste cards, all
// four foundations and a stock.
Scene BusyTableScene();

}  // namespace sim
