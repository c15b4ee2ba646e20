// The start sound: a WAV file played once, asynchronously, as a file. No
// registry alias is looked up and no default sound stands in for a missing
// or broken file, so such a file simply plays nothing.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "CString.h"

// The call that plays a sound file. Tests put a recorder in place (without an
// audio device the platform's call reports success even for a missing file).
using SoundFilePlayer = BOOL (*)(const char* path, UINT flags);
// nullptr puts the platform's call back; returns the previous player.
SoundFilePlayer SetSoundFilePlayer(SoundFilePlayer player);

// The flags the start sound is played with.
constexpr UINT kStartSoundFlags = SND_ASYNC | SND_FILENAME | SND_NODEFAULT;

// Plays soundFile, resolved against folder with MakeFullPath (a name without
// a drive lies in the folder), when enabled and the name is not empty. True when a sound was
// handed to the player.
bool PlayStartSound(bool enabled, const CString& soundFile, const CString& folder);
