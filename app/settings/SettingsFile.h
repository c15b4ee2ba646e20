// The settings file "Quillon.ini": reading it into the nine settings, with
// their defaults and repair rules, and writing the values the options dialog
// shows.
#pragma once

#include "CString.h"
#include "Settings.h"

// The nine values as the settings file stores them (flags as 0 or 1).
struct StoredSettings {
  int playSpeed = 4;
  int alwaysHint = 1;
  int minimizeToTray = 0;
  int alwaysOnTop = 1;
  int alwaysPlayAgain = 1;
  int playTime = kPlayTimeNeverStop;
  int playSoundOnStart = 0;
  CString soundFile = kDefaultSoundFile;
  int doNotUsePowers = 0;
};

// The settings file's defaults: also what the options dialog's "Default" shows.
StoredSettings DefaultStoredSettings();

// The speed range.
constexpr int kSlowestPlaySpeed = 10;
constexpr int kFastestPlaySpeed = 1;

// Reads the settings file into the settings (PlaySpeed, AlwaysHint,
// MinimizeToTray, AlwaysOnTop, AlwaysPlayAgain, PlayTime, PlaySoundOnStart2,
// SoundFile; DoNotUsePowers only while OptionsChanged is set). A missing
// file or key gives the default; a key written without its colon is another
// key; a speed outside 1..10 becomes 4; a PlayTime below 6 (negative ones
// included) forces AlwaysPlayAgain on and is kept as read.
void ReadSettingsFile();

// Writes the nine keys in their order. Stops at the first write that fails
// (a folder or file that cannot be written) and returns false, so a file
// that cannot be written is left as it was.
bool WriteSettingsFile(const StoredSettings& values);
