/*
 * Holds the two user choices, both off at start.
 */
#include "EngineOptions.h"

bool DoNotUsePowers = false;
bool OptionsChanged = false;
