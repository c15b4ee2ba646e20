/*
 * Gives a test its own settings file by creating a private folder and redirecting the global
 * settings path into it, then undoing both on destruction. The text helpers work on the raw file
 * and bypass the profile functions, so tests can compare what was really written. The redirection
 * is process-wide, so two of these objects alive together would disturb each other. Resetting the
 * global settings is a separate call that the folder does not make.
 */
#include "TempSettingsFolder.h"

#include <windows.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "EngineOptions.h"
#include "PlayControl.h"
#include "Settings.h"
#include "SettingsFilePath.h"

namespace {
// Separates folders within one process; the process id in the name separates test programs running
// at once.
std::atomic<int> folderCount{0};

// Removes a folder and everything in it (read-only files too).
void RemoveFolderTree(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  HANDLE find = ::FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = entry.cFileName;
      if (name == "." || name == "..") continue;
      const std::string path = folder + "\\" + name;
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveFolderTree(path);
      } else {
        ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileA(path.c_str());
      }
    } while (::FindNextFileA(find, &entry));
    ::FindClose(find);
  }
  ::RemoveDirectoryA(folder.c_str());
}
}  // namespace

TempSettingsFolder::TempSettingsFolder() {
  char temp[MAX_PATH + 1] = {};
  ::GetTempPathA(sizeof(temp), temp);
  std::ostringstream name;
  name << temp << "settings-test-" << ::GetCurrentProcessId() << "-" << folderCount++;
  folder_ = name.str();
  // Clears what an earlier process with the same id may have left. If nothing is there, the search
  // fails and the removal has no effect.
  RemoveFolderTree(folder_);
  ::CreateDirectoryA(folder_.c_str(), nullptr);
  OverrideSettingsFilePath(IniPath().c_str());
}

TempSettingsFolder::~TempSettingsFolder() {
  OverrideSettingsFilePath(CString());
  RemoveFolderTree(folder_);
}

void TempSettingsFolder::WriteIni(const std::string& text) const {
  // Binary mode keeps the "\r\n" in the tests' texts from becoming "\r\r\n". Opening also discards
  // the old contents.
  std::ofstream out(IniPath(), std::ios::binary);
  out << text;
}

std::string TempSettingsFolder::ReadIni() const {
  std::ifstream in(IniPath(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool TempSettingsFolder::IniExists() const {
  const DWORD attributes = ::GetFileAttributesA(IniPath().c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void ResetSettingsToStartValues() {
  PlaySpeed = 4;
  AlwaysHint = true;
  MinimizeToTray = false;
  AlwaysOnTop = true;
  AlwaysPlayAgain = true;
  PlayTime = 6;
  PlaySoundOnStart2 = false;
  SoundFile = kDefaultSoundFile;
  DoNotUsePowers = false;
  // Makes the next ReadSettingsFile ignore donotusepowers until a test sets the flag.
  OptionsChanged = false;
}
