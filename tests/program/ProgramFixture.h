// One private copy of the program for the whole test executable; each test
// writes the settings file it needs and starts the copy.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySession.h"
#include "ProgramProcess.h"
#include "ProgramSettingsFile.h"
#include "SimulatorProcess.h"

class ProgramTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void TearDown() override;

  static const std::string& Exe();
  static std::string IniPath() { return SettingsFilePath(Exe()); }
  // Writes the settings and starts the program; false with a test failure
  // when its window does not appear.
  bool StartWith(const std::vector<SettingEntry>& settings);
  bool StartWithRawFile(const std::string& bytes);
  bool StartWithoutFile();
  // Starts the game simulator beside the program's place.
  bool StartGame();
  HWND Window() const { return program.Window(); }

  ProgramProcess program;
  SimulatorProcess game;
};

// A settings list with one entry replaced or added.
std::vector<SettingEntry> With(std::vector<SettingEntry> settings, const std::string& key, const std::string& value);
