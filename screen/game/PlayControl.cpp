/*
 * Gives the play settings their start values.
 */
#include "PlayControl.h"

bool AutoPlayActive = false;
bool PlayHintOnce = false;
// At 4, the wait between two actions is 4 x 301 = 1204 ms.
int PlaySpeed = 4;
bool AlwaysPlayAgain = true;
