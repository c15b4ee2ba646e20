/*
 * Gives each shared table variable its one definition and starting value.
 */
#include "TableFacts.h"

mainType BoardSnapshot;

// std::atomic needs ScreenPoint to stay trivially copyable.
std::atomic<ScreenPoint> StockPoint{ScreenPoint{}};
std::atomic<ScreenPoint> Element20Point{ScreenPoint{}};
std::atomic<int> Element20Count{0};
std::atomic<bool> StuckFlag{false};
int RepeatMoveCount = 0;
std::atomic<ScreenPoint> TableauOrigin{ScreenPoint{}};
std::atomic<int> TableauReferenceY{0};

int ScreenMode = 0;
std::vector<ScreenPoint> MarkerPoints;
bool ForceRethink = false;
