// Folder of the running program.
#pragma once

#include <string>

// The program's full path up to and including its last '\'; empty when the
// path holds no '\'.
std::string GetProgramFolder();
