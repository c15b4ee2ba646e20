// The start sound: the settings' sound file, played once when the program
// starts if the user chose so. It goes through the settings' sound player
// (as a file, asynchronously, no registry alias, no default beep), so a
// missing or broken file plays nothing and never stops the start.
#pragma once

#include "CString.h"

// True when a sound was handed to the player: enabled and a name given.
bool PlayStartSound(bool enabled, const CString& soundFile);
