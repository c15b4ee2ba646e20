// Where the settings file "Quillon.ini" lives: beside the running program,
// unless a test has put it somewhere else.
#pragma once

#include "CString.h"

// The settings file's name.
extern const char* const kSettingsFileName;

// The settings file's full path: the program's folder and "Quillon.ini", or
// the path given to OverrideSettingsFilePath. Held in a string of any length.
CString SettingsFilePath();

// Tests keep their settings files in folders of their own instead of beside
// the test program. An empty path puts the default back.
void OverrideSettingsFilePath(const CString& path);
