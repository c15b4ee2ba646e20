// The program's settings file "Quillon.ini" beside its exe, written and read
// from outside as a user (or the options dialog) leaves it.
#pragma once

#include <string>
#include <vector>

struct SettingEntry {
  std::string section;
  std::string key;  // as stored, with its colon ("PlaySpeed:")
  std::string value;
};

// "<folder of exe>Quillon.ini".
std::string SettingsFilePath(const std::string& exePath);

// Replaces the file with the entries, grouped by section in first-seen order.
bool WriteSettingsFile(const std::string& path, const std::vector<SettingEntry>& entries);
// Replaces the file with these bytes as they are (for files that are no INI).
bool WriteRawFile(const std::string& path, const std::string& bytes);
// True when the file is gone afterwards.
bool RemoveSettingsFile(const std::string& path);
// The stored text of a key; "" when the file, section or key is missing.
std::string ReadSetting(const std::string& path, const std::string& section, const std::string& key);

// The demo's choices: fastest speed, playing on past each game, on top,
// hints shown, no sound, no time limit.
std::vector<SettingEntry> DemoSettings();
