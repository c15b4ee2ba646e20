#include "StartSound.h"

#include <mmsystem.h>

#include "AppPaths.h"

namespace {
BOOL PlatformSoundFilePlayer(const char* path, UINT flags) { return ::sndPlaySoundA(path, flags); }

SoundFilePlayer CurrentPlayer = &PlatformSoundFilePlayer;
}  // namespace

SoundFilePlayer SetSoundFilePlayer(SoundFilePlayer player) {
  SoundFilePlayer previous = CurrentPlayer;
  CurrentPlayer = player ? player : &PlatformSoundFilePlayer;
  return previous;
}

bool PlayStartSound(bool enabled, const CString& soundFile, const CString& folder) {
  if (!enabled || soundFile.IsEmpty()) return false;
  const CString path = MakeFullPath(folder, soundFile.c_str());
  CurrentPlayer(path.c_str(), kStartSoundFlags);
  return true;
}
