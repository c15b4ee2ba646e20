#include "SettingsFile.h"

// Until the settings file's reader is built, the settings keep their start
// values.
void ReadSettingsFile() {}
