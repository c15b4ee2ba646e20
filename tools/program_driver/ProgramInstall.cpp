/*
 * Copies an exe, and the sound file beside it if there is one, into a folder under the user's
 * temporary directory. Unix paths are first turned into Wine's Z: form, which the Windows file
 * calls need.
 */
#include "ProgramInstall.h"

#include <windows.h>

#include "ProgramProcess.h"

namespace {

const char* const kSoundFileName = "Quillon.wav";

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string WindowsPathOf(const std::string& unixPath) {
  // "/opt/a.exe" becomes "Z:\opt\a.exe"; other paths pass unchanged.
  if (unixPath.empty() || unixPath[0] != '/') return unixPath;
  std::string out = "Z:";
  for (char c : unixPath) out += c == '/' ? '\\' : c;
  return out;
}

std::string InstallProgramCopy(const std::string& exe, const std::string& folderName) {
  char temp[MAX_PATH + 1] = {};
  const DWORD n = GetTempPathA(sizeof temp, temp);
  if (n == 0 || n > MAX_PATH) return std::string();
  const std::string folder = std::string(temp) + folderName + "\\";
  // The result is ignored: the folder may exist already, and if it cannot be made the copy below
  // fails.
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string source = WindowsPathOf(exe);
  const std::string target = folder + FileNameOf(source);
  if (!CopyFileA(source.c_str(), target.c_str(), FALSE)) return std::string();
  const std::string sound = FolderOf(source) + kSoundFileName;
  if (GetFileAttributesA(sound.c_str()) != INVALID_FILE_ATTRIBUTES)
    CopyFileA(sound.c_str(), (folder + kSoundFileName).c_str(), FALSE);
  return target;
}
