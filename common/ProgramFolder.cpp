/*
 * Cuts the module path after its last backslash, keeping that backslash.
 */
#include "ProgramFolder.h"

#include "ModulePath.h"

std::string GetProgramFolder() {
  const std::string full = GetModulePath();
  const size_t slash = full.rfind('\\');
  return slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
}
