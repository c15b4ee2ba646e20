// The running program's full file name, read whole however long it is.
#pragma once

#include <string>

// The exe's full path as the platform gives it; empty when it cannot be read
// (or is longer than the longest path the file functions accept).
std::string GetModulePath();
