// The settings that only the program's own windows read. With PlaySpeed and
// AlwaysPlayAgain (screen/game/PlayControl.h) and DoNotUsePowers
// (engine/EngineOptions.h) they are the nine values of the settings file
// "Quillon.ini"; the settings file's reader and the options dialog write them.
#pragma once

#include "CString.h"

extern bool AlwaysHint;         // default true: the monitoring step also shows the engine's hint
extern bool MinimizeToTray;     // default false: minimising hides the window into the notification area
extern bool AlwaysOnTop;        // default true: the main window is topmost
extern int PlayTime;            // default 6: auto-play time limit, 0..5 = 1, 2, 4, 8, 16, 24 hours, 6 = never stop
extern bool PlaySoundOnStart2;  // default false: play SoundFile when the program starts
extern CString SoundFile;       // default "Quillon.wav": a name without a drive is looked for beside the program

// PlayTime values below this choose a limit; this one is "Never Stop".
constexpr int kPlayTimeNeverStop = 6;

// The start value of SoundFile, also the default of the settings file.
extern const char* const kDefaultSoundFile;
