// A private copy of the built program in a folder of its own, as a user
// installs it: its settings file then belongs to the one test or tool that
// made the copy.
#pragma once

#include <string>

// A Unix path (as CMake gives it) as Wine's programs see it.
std::string WindowsPathOf(const std::string& unixPath);

// Copies the exe, and "Quillon.wav" when it lies beside it, into
// %TEMP%\<folderName>\ (made if needed); the copy's full path, or "" when
// the copy failed.
std::string InstallProgramCopy(const std::string& exe, const std::string& folderName);
