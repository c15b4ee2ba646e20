// Playing a sound file chosen in the settings: as a file, asynchronously,
// without registry aliases and without the default beep, so a missing or
// broken file simply plays nothing and never stops the program.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "CString.h"

// The call that plays a file. Tests put a recorder in its place: without an
// audio device the platform's call reports success even for a missing file.
using SoundPlayerCall = BOOL (*)(const char* path, UINT flags);
// nullptr puts the platform's call back; returns the call replaced.
SoundPlayerCall ReplaceSoundPlayer(SoundPlayerCall call);

constexpr UINT kSoundFileFlags = SND_ASYNC | SND_FILENAME | SND_NODEFAULT;

// Plays soundFile resolved against the program's folder (a name without a
// drive lies beside the program). An empty name plays nothing; returns
// whether a file was handed to the player.
bool PlaySettingsSound(const CString& soundFile);
