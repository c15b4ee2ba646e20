// A fresh folder under the temporary folder for one test's settings file;
// the settings file's path points into it while the object lives, and the
// folder is removed with everything in it afterwards.
#pragma once

#include <string>

class TempSettingsFolder {
 public:
  TempSettingsFolder();
  ~TempSettingsFolder();
  TempSettingsFolder(const TempSettingsFolder&) = delete;
  TempSettingsFolder& operator=(const TempSettingsFolder&) = delete;

  const std::string& Folder() const { return folder_; }
  // The settings file inside the folder.
  std::string IniPath() const { return folder_ + "\\Quillon.ini"; }
  // Writes the settings file's whole text.
  void WriteIni(const std::string& text) const;
  // The settings file's whole text; empty when it does not exist.
  std::string ReadIni() const;
  bool IniExists() const;

 private:
  std::string folder_;
};

// Puts the nine settings and OptionsChanged back to their start values.
void ResetSettingsToStartValues();
