// The running program's full file name and folder, read whole however long
// the path is. Every part of the program that needs its own folder starts
// from here.
#pragma once

#include <string>

// The exe's full path as the platform gives it; empty when it cannot be read
// (or is longer than the longest path the file functions accept).
std::string GetModulePath();

// The program's full path up to and including its last '\'; empty when the
// path holds no '\'.
std::string GetProgramFolder();

// GetProgramFolder() + name: a file beside the program.
std::string PathBesideProgram(const char* name);
