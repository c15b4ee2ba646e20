// The auto-play time limit: which period timer 106 gets for the PlayTime
// setting (the index of the options dialog's Play Time list).
#pragma once

#include "Settings.h"

enum class PlayTimeAction { Arm, Kill, Leave };

struct PlayTimeLimit {
  PlayTimeAction action = PlayTimeAction::Leave;
  unsigned periodMs = 0;  // for Arm
};

// 0..5: 1, 2, 4, 8, 16 or 24 hours; 6: no limit (kill); any other index
// leaves the timer as it is.
PlayTimeLimit PlayTimeLimitFor(int playTime);
