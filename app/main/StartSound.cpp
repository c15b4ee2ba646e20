#include "StartSound.h"

#include <mmsystem.h>

#include <cctype>
#include <string>
#include <vector>

namespace {
BOOL PlatformSoundFilePlayer(const char* path, UINT flags) { return ::sndPlaySoundA(path, flags); }

SoundFilePlayer CurrentPlayer = &PlatformSoundFilePlayer;
// The longest path the platform's wide-path functions take.
constexpr size_t kLongestPath = 32768;
}  // namespace

CString ProgramDirectory() {
  // The buffer grows until the whole module name fits: no path is cut.
  std::vector<char> path(MAX_PATH);
  for (;;) {
    const DWORD length = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return CString();
    if (length < path.size()) {
      const std::string full(path.data(), length);
      const size_t slash = full.rfind('\\');
      return slash == std::string::npos ? CString() : CString(full.substr(0, slash));
    }
    if (path.size() >= kLongestPath) return CString();
    path.resize(path.size() * 2);
  }
}

CString ResolveSoundFile(const CString& folder, const char* soundFile) {
  const std::string file = soundFile ? soundFile : "";
  if (file.size() >= 2 && std::isalpha(static_cast<unsigned char>(file[0])) && file[1] == ':') return CString(file);
  std::string base = folder.str();
  for (char& ch : base)
    if (ch == '/') ch = '\\';
  base += '\\';
  for (size_t doubled; (doubled = base.find("\\\\")) != std::string::npos;) base.erase(doubled, 1);
  return CString(base + file);
}

SoundFilePlayer SetSoundFilePlayer(SoundFilePlayer player) {
  SoundFilePlayer previous = CurrentPlayer;
  CurrentPlayer = player ? player : &PlatformSoundFilePlayer;
  return previous;
}

bool PlayStartSound(bool enabled, const CString& soundFile, const CString& folder) {
  if (!enabled || soundFile.IsEmpty()) return false;
  const CString path = ResolveSoundFile(folder, soundFile.c_str());
  CurrentPlayer(path.c_str(), kStartSoundFlags);
  return true;
}
