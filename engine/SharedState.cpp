/*
 * Defines the shared values with their start state, which holds until the screen reader, engine or
 * settings replace it.
 */
#include "SharedState.h"

mainType BoardSnapshot;
mainType EngineBoard;
mainType LastWorkerBoard;
CString EngineScreenState;
ScreenPoint EngineStockPoint;
ScreenPoint LastWorkerStockPoint;

MovePointSet MovePoints;
std::atomic<bool> EngineWorkerRunning{false};
std::atomic<bool> NoProgressMove{false};
std::atomic<bool> RelaxedRules{false};
std::atomic<bool> EngineRanThisGame{false};
bool ForceRethink = false;
bool OptionsChanged = false;

// The cascade treats only (-1, -1) as unset, so (0, 0) counts as a chosen point.
std::atomic<ScreenPoint> StockPoint{ScreenPoint{}};
std::atomic<ScreenPoint> Element20Point{ScreenPoint{}};
// From 1 upward, the cascade switches RelaxedRules on even if a foundation is still empty.
std::atomic<int> Element20Count{0};
std::atomic<bool> StuckFlag{false};
int RepeatMoveCount = 0;
std::atomic<ScreenPoint> TableauOrigin{ScreenPoint{}};
// Heights are this value minus a card's y, so at 0 a card with y of 0 or more is low.
std::atomic<int> TableauReferenceY{0};

int ScreenMode = 0;
std::vector<ScreenPoint> MarkerPoints;
bool HomeIconSeen = false;
bool ZoomResetPending = false;
int MatchTolerance = 0;
int StripTolerance = 30;

bool AutoPlayActive = false;
bool PlayHintOnce = false;
std::uint32_t HintStartTick = 0;
int WonCount = 0;

int PlaySpeed = 4;
bool AlwaysHint = true;
bool MinimizeToTray = false;
bool AlwaysOnTop = true;
bool AlwaysPlayAgain = true;
int PlayTime = 6;
bool PlaySoundOnStart2 = false;
CString SoundFile = "Quillon.wav";
bool DoNotUsePowers = false;
