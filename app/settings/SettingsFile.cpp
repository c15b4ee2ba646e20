/*
 * Carries the nine settings between the settings file and the program. Reading assigns the globals
 * directly, then repairs the values that depend on a range or on each other; writing takes a
 * StoredSettings and leaves the globals alone, so new values take effect only when the file is
 * read again. Both directions share the section and key names below, and each creates its own
 * CConfig for the one pass.
 */
#include "SettingsFile.h"

#include "Config.h"
#include "EngineOptions.h"
#include "PlayControl.h"
#include "Settings.h"

namespace {
// Sections and keys. The colon belongs to the key's name; only the power-up
// key has none.
const char* const kSpeedSection = "SPEED";
const char* const kGeneralSection = "GENERAL";
const char* const kAutoPlaySection = "AUTO-PLAY";
const char* const kSoundSection = "SOUND";
const char* const kGameSection = "GAME";

// The file's line reads "PlaySpeed:=4", since the profile functions add the equals sign after the
// colon.
const char* const kPlaySpeedKey = "PlaySpeed:";
const char* const kAlwaysHintKey = "AlwaysHint:";
const char* const kMinimizeToTrayKey = "MinimizeToTray:";
const char* const kAlwaysOnTopKey = "AlwaysOnTop:";
const char* const kAlwaysPlayAgainKey = "AlwaysPlayAgain:";
const char* const kPlayTimeKey = "PlayTime:";
const char* const kPlaySoundOnStartKey = "PlaySoundOnStart2:";
const char* const kSoundFileKey = "SoundFile:";
const char* const kDoNotUsePowersKey = "donotusepowers";

bool SpeedInRange(int speed) { return speed >= kFastestPlaySpeed && speed <= kSlowestPlaySpeed; }
}  // namespace

// The values come from the struct's member initialisers; the start values in Settings.cpp are set
// separately, so a changed default may need both places.
StoredSettings DefaultStoredSettings() { return StoredSettings{}; }

void ReadSettingsFile() {
  const StoredSettings defaults = DefaultStoredSettings();
  const CConfig config;
  // May hold an out-of-range number until the check further down, which has to stay after this
  // read.
  PlaySpeed = config.GetInt(kSpeedSection, kPlaySpeedKey, defaults.playSpeed);
  // Any number other than 0 counts as on, so a stored 2 reads as true and is saved as 1 from the
  // dialog.
  AlwaysHint = config.GetInt(kGeneralSection, kAlwaysHintKey, defaults.alwaysHint) != 0;
  MinimizeToTray = config.GetInt(kGeneralSection, kMinimizeToTrayKey, defaults.minimizeToTray) != 0;
  AlwaysOnTop = config.GetInt(kGeneralSection, kAlwaysOnTopKey, defaults.alwaysOnTop) != 0;
  AlwaysPlayAgain = config.GetInt(kAutoPlaySection, kAlwaysPlayAgainKey, defaults.alwaysPlayAgain) != 0;
  // Kept without a range check: 9 stays 9, which the options dialog shows as no selection and
  // PlayTimeLimitFor answers with Leave.
  PlayTime = config.GetInt(kAutoPlaySection, kPlayTimeKey, defaults.playTime);
  PlaySoundOnStart2 = config.GetInt(kSoundSection, kPlaySoundOnStartKey, defaults.playSoundOnStart) != 0;
  // The default is always the shipped name, not the value held before.
  SoundFile = config.GetString(kSoundSection, kSoundFileKey, kDefaultSoundFile);
  // The file's choice on power-ups counts only once the user confirmed the
  // options in this run.
  if (OptionsChanged) {
    DoNotUsePowers = config.GetInt(kGameSection, kDoNotUsePowersKey, defaults.doNotUsePowers) != 0;
  }
  // Speeds 0 and 11 both become 4, and so does text that is not a number, which the profile reader
  // turns into 0.
  if (!SpeedInRange(PlaySpeed)) PlaySpeed = defaults.playSpeed;
  // A time limit always comes with playing on to the next game.
  if (PlayTime < kPlayTimeNeverStop) AlwaysPlayAgain = true;
}

bool WriteSettingsFile(const StoredSettings& values) {
  const CConfig config;
  // The && chain runs left to right, so when the PlaySpeed write fails the other eight are not
  // attempted.
  return config.WriteInt(kSpeedSection, kPlaySpeedKey, values.playSpeed) &&
         config.WriteInt(kGeneralSection, kAlwaysHintKey, values.alwaysHint) &&
         config.WriteInt(kGeneralSection, kMinimizeToTrayKey, values.minimizeToTray) &&
         config.WriteInt(kGeneralSection, kAlwaysOnTopKey, values.alwaysOnTop) &&
         config.WriteInt(kAutoPlaySection, kAlwaysPlayAgainKey, values.alwaysPlayAgain) &&
         config.WriteInt(kAutoPlaySection, kPlayTimeKey, values.playTime) &&
         config.WriteInt(kSoundSection, kPlaySoundOnStartKey, values.playSoundOnStart) &&
         config.WriteString(kSoundSection, kSoundFileKey, values.soundFile) &&
         config.WriteInt(kGameSection, kDoNotUsePowersKey, values.doNotUsePowers);
}
