// Reading the settings file "Quillon.ini" beside the program into the nine
// settings, with their defaults and repair rules.
#pragma once

void ReadSettingsFile();
