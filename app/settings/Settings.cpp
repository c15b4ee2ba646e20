/*
 * Defines the settings with the start values they hold until something assigns them.
 */
#include "Settings.h"

const char* const kDefaultSoundFile = "Quillon.wav";

bool AlwaysHint = true;
bool MinimizeToTray = false;
bool AlwaysOnTop = true;
int PlayTime = kPlayTimeNeverStop;
bool PlaySoundOnStart2 = false;
CString SoundFile = kDefaultSoundFile;
