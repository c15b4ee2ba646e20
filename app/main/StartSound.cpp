/*
 * Short-circuits on the flag, so with the start sound off the player is not called.
 */
#include "StartSound.h"

#include "SoundPlayer.h"

bool PlayStartSound(bool enabled, const CString& soundFile) { return enabled && PlaySettingsSound(soundFile); }
