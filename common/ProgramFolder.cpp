#include "ProgramFolder.h"

#include <windows.h>

std::string GetProgramFolder() {
  char path[261] = {};
  const DWORD length = ::GetModuleFileNameA(::GetModuleHandleA(nullptr), path, sizeof(path));
  // A path cut at the buffer's end is not terminated on older systems.
  path[length < sizeof(path) ? length : sizeof(path) - 1] = '\0';
  const std::string full(path);
  const size_t slash = full.rfind('\\');
  return slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
}
