/*
 * Maps a Play Time index to what should happen to the timer: index 3 gives Arm with 8 * 3600000 =
 * 28800000 ms, and an index outside 0..6 keeps the struct's Leave default.
 */
#include "PlayTimeLimit.h"

namespace {
constexpr unsigned kHourMs = 3600u * 1000u;
constexpr unsigned kLimitHours[] = {1, 2, 4, 8, 16, 24};
}  // namespace

PlayTimeLimit PlayTimeLimitFor(int playTime) {
  PlayTimeLimit limit;
  if (playTime >= 0 && playTime < kPlayTimeNeverStop) {
    limit.action = PlayTimeAction::Arm;
    limit.periodMs = kLimitHours[playTime] * kHourMs;
  } else if (playTime == kPlayTimeNeverStop) {
    limit.action = PlayTimeAction::Kill;
  }
  return limit;
}
