// The auto-play clock: elapsed time as hours, minutes and seconds. It is
// measured with the system's monotonic tick count, not with local dates, so a
// change of daylight saving time or of the system clock does not make it
// jump, and a span of a day or more keeps counting hours (25:00:00, not
// 01:00:00).
#pragma once

#include <cstdint>

#include "CString.h"

// "HH:MM:SS" with at least two digits of hours.
CString FormatElapsed(std::uint64_t elapsedMs);
