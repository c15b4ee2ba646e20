/*
 * Cuts the module path before its last slash or backslash to get the folder, and builds
 * neighbouring paths on that.
 */
#include "ProgramFolder.h"

#include "ModulePath.h"

namespace support {

std::string ProgramPath() { return GetModulePath(); }

std::string ProgramFolder() {
  const std::string path = ProgramPath();
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string BesideProgram(const char* name) { return ProgramFolder() + "\\" + name; }

}  // namespace support
