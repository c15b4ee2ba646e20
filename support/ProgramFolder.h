// The running program's path and folder (without a trailing backslash).
#pragma once

#include <string>

namespace support {

// The exe's full path; empty when the module name cannot be read.
std::string ProgramPath();
// The exe's folder (no fixed-size buffer: long paths are read whole). Empty
// when the module name cannot be read.
std::string ProgramFolder();
// folder + "\" + name.
std::string BesideProgram(const char* name);

}  // namespace support
