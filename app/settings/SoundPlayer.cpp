/*
 * Plays sounds through one replaceable function pointer held in a static, so a swap by
 * ReplaceSoundPlayer takes effect from the next PlaySettingsSound call.
 */
#include "SoundPlayer.h"

#include "AppPaths.h"

namespace {
BOOL PlatformSoundPlayer(const char* path, UINT flags) { return ::sndPlaySoundA(path, flags); }

SoundPlayerCall& CurrentPlayer() {
  static SoundPlayerCall player = &PlatformSoundPlayer;
  return player;
}
}  // namespace

SoundPlayerCall ReplaceSoundPlayer(SoundPlayerCall call) {
  const SoundPlayerCall previous = CurrentPlayer();
  CurrentPlayer() = call ? call : &PlatformSoundPlayer;
  return previous;
}

bool PlaySettingsSound(const CString& soundFile) {
  if (soundFile.IsEmpty()) return false;
  const CString path = MakeFullPath(GetAppDirectory(), soundFile.c_str());
  // The player's result is ignored: true means only that the call was made.
  CurrentPlayer()(path.c_str(), kSoundFileFlags);
  return true;
}
