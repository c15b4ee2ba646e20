#include "ModulePath.h"

#include <windows.h>

namespace {
// The longest path the wide-character file functions accept.
constexpr DWORD kLongestPath = 32768;
}  // namespace

std::string GetModulePath() {
  std::string path(MAX_PATH + 1, '\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(path.size());
    const DWORD length = ::GetModuleFileNameA(nullptr, &path[0], size);
    if (length == 0) return std::string();
    // A name that fills the buffer may have been cut: read it again into a
    // larger one.
    if (length < size - 1) {
      path.resize(length);
      return path;
    }
    if (size >= kLongestPath) return std::string();
    path.resize(static_cast<size_t>(size) * 2);
  }
}

std::string GetProgramFolder() {
  const std::string full = GetModulePath();
  const size_t slash = full.rfind('\\');
  return slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
}

std::string PathBesideProgram(const char* name) { return GetProgramFolder() + name; }
