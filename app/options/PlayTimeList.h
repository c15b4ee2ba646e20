// The entries of the Play Time list: the entry's index is the value of
// PlayTime (0..5: a limit of 1, 2, 4, 8, 16 or 24 hours; 6: no limit).
#pragma once

constexpr int kPlayTimeEntryCount = 7;
extern const char* const kPlayTimeEntries[kPlayTimeEntryCount];
