/*
 * Builds the whole INI text in memory and writes it in one go, while single values are read back
 * through the Windows profile functions.
 */
#include "ProgramSettingsFile.h"

#include <windows.h>

#include <fstream>

#include "ProgramProcess.h"

std::string SettingsFilePath(const std::string& exePath) { return FolderOf(exePath) + "Quillon.ini"; }

bool WriteSettingsFile(const std::string& path, const std::vector<SettingEntry>& entries) {
  // Entries for GENERAL, SOUND and GENERAL again give two headings, with both GENERAL keys under
  // the first.
  std::vector<std::string> sections;
  for (const SettingEntry& e : entries) {
    bool known = false;
    for (const std::string& s : sections) known = known || s == e.section;
    if (!known) sections.push_back(e.section);
  }
  std::string text;
  for (const std::string& section : sections) {
    text += "[" + section + "]\r\n";
    for (const SettingEntry& e : entries)
      if (e.section == section) text += e.key + "=" + e.value + "\r\n";
  }
  return WriteRawFile(path, text);
}

bool WriteRawFile(const std::string& path, const std::string& bytes) {
  // Binary mode keeps "\r\n" as it is; text mode on Windows would turn it into "\r\r\n".
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool RemoveSettingsFile(const std::string& path) {
  DeleteFileA(path.c_str());
  // Judged by absence, so a file that was never there counts as removed.
  return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

std::string ReadSetting(const std::string& path, const std::string& section, const std::string& key) {
  std::vector<char> buffer(4096, '\0');
  // A value longer than 4095 characters is cut, as the buffer also holds the terminator.
  const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(),
                                           static_cast<DWORD>(buffer.size()), path.c_str());
  return std::string(buffer.data(), n);
}

// Keys are stored exactly as spelled here; the last one has no colon.
std::vector<SettingEntry> DemoSettings() {
  return {
      {"SPEED", "PlaySpeed:", "1"},
      {"GENERAL", "AlwaysHint:", "1"},
      {"GENERAL", "MinimizeToTray:", "0"},
      {"GENERAL", "AlwaysOnTop:", "1"},
      {"AUTO-PLAY", "AlwaysPlayAgain:", "1"},
      {"AUTO-PLAY", "PlayTime:", "6"},
      {"SOUND", "PlaySoundOnStart2:", "0"},
      {"SOUND", "SoundFile:", "Quillon.wav"},
      {"GAME", "donotusepowers", "0"},
  };
}
