/*
 * Splits whole seconds into clock fields; a started second is dropped.
 */
#include "ElapsedClock.h"

CString FormatElapsed(std::uint64_t elapsedMs) {
  const std::uint64_t totalSeconds = elapsedMs / 1000u;
  const unsigned long long hours = totalSeconds / 3600u;
  // 3725999 ms is 3725 s, or 62 minutes, shown as 01:02:05.
  const unsigned minutes = static_cast<unsigned>(totalSeconds / 60u % 60u);
  const unsigned seconds = static_cast<unsigned>(totalSeconds % 60u);
  CString text;
  text.Format("%02llu:%02u:%02u", hours, minutes, seconds);
  return text;
}
