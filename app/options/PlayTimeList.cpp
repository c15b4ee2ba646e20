/*
 * Lists the texts by PlayTime value, so index 3 must stay "8 hour".
 */
#include "PlayTimeList.h"

const char* const kPlayTimeEntries[kPlayTimeEntryCount] = {"1 hour",  "2 hour",  "4 hour",    "8 hour",
                                                           "16 hour", "24 hour", "Never Stop"};
