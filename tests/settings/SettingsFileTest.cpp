// Reading the settings file into the nine settings, and writing it back.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Config.h"
#include "EngineOptions.h"
#include "PlayControl.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "SettingsFilePath.h"
#include "TempSettingsFolder.h"

namespace {

// The nine settings after a read, flags as 0/1.
struct Read {
  int playSpeed, alwaysHint, minimizeToTray, alwaysOnTop, alwaysPlayAgain, playTime, playSoundOnStart;
  // Borrowed text: CurrentSettings points it at SoundFile's own buffer, so a Read taken there is
  // good only until SoundFile changes.
  const char* soundFile;
  int doNotUsePowers;
};

// The order must follow the fields of Read, since the values are matched by position and most are
// plain ints that would swap unnoticed.
Read CurrentSettings() {
  return Read{PlaySpeed,      AlwaysHint,      MinimizeToTray, AlwaysOnTop,  AlwaysPlayAgain,
              PlayTime,       PlaySoundOnStart2, SoundFile.c_str(), DoNotUsePowers};
}

// The name is attached to every check, so a failure inside a table loop tells which row it came
// from.
void ExpectSettings(const Read& expected, const char* name) {
  const Read actual = CurrentSettings();
  EXPECT_EQ(actual.playSpeed, expected.playSpeed) << name;
  EXPECT_EQ(actual.alwaysHint, expected.alwaysHint) << name;
  EXPECT_EQ(actual.minimizeToTray, expected.minimizeToTray) << name;
  EXPECT_EQ(actual.alwaysOnTop, expected.alwaysOnTop) << name;
  EXPECT_EQ(actual.alwaysPlayAgain, expected.alwaysPlayAgain) << name;
  EXPECT_EQ(actual.playTime, expected.playTime) << name;
  EXPECT_EQ(actual.playSoundOnStart, expected.playSoundOnStart) << name;
  EXPECT_STREQ(actual.soundFile, expected.soundFile) << name;
  EXPECT_EQ(actual.doNotUsePowers, expected.doNotUsePowers) << name;
}

// Must agree with ResetSettingsToStartValues, which sets the same values one by one: speed 4, hint
// on, tray off, on top, play again, play time 6, no sound, power-ups allowed.
const Read kDefaults{4, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0};

// The settings are globals shared by the whole test program, so they are reset before each test
// and again afterwards. The folder member is built before SetUp and destroyed after TearDown, so
// the settings path points into it throughout.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSettingsToStartValues(); }
  void TearDown() override { ResetSettingsToStartValues(); }
  TempSettingsFolder folder;
};

TEST_F(SettingsFileTest, MissingFileGivesTheDefaults) {
  // Start from values that differ from every default, so each must be set.
  PlaySpeed = 9;
  AlwaysHint = false;
  MinimizeToTray = true;
  AlwaysOnTop = false;
  AlwaysPlayAgain = false;
  PlayTime = 2;
  PlaySoundOnStart2 = true;
  SoundFile = "other.wav";
  // DoNotUsePowers is left out of the changed values above: without OptionsChanged a read does not
  // touch it, so it would not return to its default.
  ASSERT_FALSE(folder.IniExists());
  ReadSettingsFile();
  ExpectSettings(kDefaults, "no file");
  EXPECT_FALSE(folder.IniExists()) << "reading must not create the file";
}

struct ReadCase {
  const char* name;
  const char* ini;
  Read expected;
};

// Each row is a whole file and the nine settings expected from it, in the field order of Read.
// Speeds 1 and 10 are kept, while 0, 11, -3 and text give 4. Play times 3 and -4 switch playing
// again on although the file says 0; 6 and 9 leave it off. The first row expects 0 for the last
// setting despite donotusepowers=1, because OptionsChanged is false during these reads.
const ReadCase kReadCases[] = {
    {"all keys set",
     "[SPEED]\r\nPlaySpeed:=7\r\n[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
     "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n[SOUND]\r\nPlaySoundOnStart2:=1\r\n"
     "SoundFile:=C:\\snd\\start.wav\r\n[GAME]\r\ndonotusepowers=1\r\n",
     {7, 0, 1, 0, 0, 6, 1, "C:\\snd\\start.wav", 0}},
    {"speed 0 becomes 4", "[SPEED]\r\nPlaySpeed:=0\r\n", {4, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0}},
    {"speed 11 becomes 4", "[SPEED]\r\nPlaySpeed:=11\r\n", {4, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0}},
    {"speed -3 becomes 4", "[SPEED]\r\nPlaySpeed:=-3\r\n", {4, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0}},
    {"speed no number becomes 4", "[SPEED]\r\nPlaySpeed:=fast\r\n", {4, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0}},
    {"speed 10 stays", "[SPEED]\r\nPlaySpeed:=10\r\n", {10, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0}},
    {"speed 1 stays", "[SPEED]\r\nPlaySpeed:=1\r\n", {1, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0}},
    {"non-zero flag is 1", "[GENERAL]\r\nAlwaysHint:=5\r\nMinimizeToTray:=-2\r\n",
     {4, 1, 1, 1, 1, 6, 0, "Quillon.wav", 0}},
    {"time limit forces playing again", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=3\r\n",
     {4, 1, 0, 1, 1, 3, 0, "Quillon.wav", 0}},
    {"never stop keeps play again off", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n",
     {4, 1, 0, 1, 0, 6, 0, "Quillon.wav", 0}},
    {"play time above the list is kept", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=9\r\n",
     {4, 1, 0, 1, 0, 9, 0, "Quillon.wav", 0}},
    {"negative play time forces playing again and is kept",
     "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=-4\r\n", {4, 1, 0, 1, 1, -4, 0, "Quillon.wav", 0}},
    {"keys without their colon are other keys",
     "[SPEED]\r\nPlaySpeed=7\r\n[GENERAL]\r\nAlwaysHint=0\r\nAlwaysOnTop=0\r\n[AUTO-PLAY]\r\nPlayTime=2\r\n"
     "[SOUND]\r\nSoundFile=x.wav\r\nPlaySoundOnStart2=1\r\n",
     {4, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0}},
    {"key in the wrong section is not read", "[GENERAL]\r\nPlaySpeed:=7\r\n",
     {4, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0}},
    {"empty sound file stays empty", "[SOUND]\r\nSoundFile:=\r\n", {4, 1, 0, 1, 1, 6, 0, "", 0}},
    {"other sections are ignored", "[OTHER]\r\nPlaySpeed:=2\r\n[SPEED]\r\nPlaySpeed:=3\r\n",
     {3, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0}},
};

TEST_F(SettingsFileTest, ReadsTheTableOfFiles) {
  for (const ReadCase& c : kReadCases) {
    // Without the reset a value left by the previous row could pass for one read from this row's
    // file. WriteIni likewise replaces the file, so no keys carry over.
    ResetSettingsToStartValues();
    folder.WriteIni(c.ini);
    ReadSettingsFile();
    ExpectSettings(c.expected, c.name);
  }
}

// The expected numbers are asked from the Windows profile function at run time instead of being
// written down, so the test demands agreement with that function and not a particular reading of
// odd text such as "1x" or "0x10".
TEST_F(SettingsFileTest, GarbageFlagsReadAsTheProfileReaderMakesThem) {
  const char* const garbage[] = {"yes", "1x", "x1", " 7", "0x10", "+3", "-0", "99999999999"};
  for (const char* value : garbage) {
    ResetSettingsToStartValues();
    folder.WriteIni(std::string("[GENERAL]\r\nAlwaysHint:=") + value + "\r\n[AUTO-PLAY]\r\nPlayTime:=" + value +
                    "\r\n");
    // The defaults 1 and 6 passed here must be the ones ReadSettingsFile uses. The cast is needed
    // because the function returns an unsigned number while PlayTime is signed.
    const int readerHint = static_cast<int>(::GetPrivateProfileIntA("GENERAL", "AlwaysHint:", 1, folder.IniPath().c_str()));
    const int readerTime = static_cast<int>(::GetPrivateProfileIntA("AUTO-PLAY", "PlayTime:", 6, folder.IniPath().c_str()));
    ReadSettingsFile();
    // A flag keeps only whether the number is zero, whereas the play time is compared as the full
    // number.
    EXPECT_EQ(AlwaysHint, readerHint != 0) << value;
    EXPECT_EQ(PlayTime, readerTime) << value;
  }
}

TEST_F(SettingsFileTest, PowerUpChoiceIsReadOnlyAfterTheOptionsWereConfirmed) {
  folder.WriteIni("[GAME]\r\ndonotusepowers=1\r\n");
  ReadSettingsFile();
  EXPECT_FALSE(DoNotUsePowers) << "at start the file's choice does not count";

  // OptionsChanged is what marks the options as confirmed. The file is unchanged since the read
  // above, so the flag alone makes the difference.
  OptionsChanged = true;
  ReadSettingsFile();
  EXPECT_TRUE(DoNotUsePowers);

  // A later read without a confirmation keeps the value, whatever the file holds.
  OptionsChanged = false;
  folder.WriteIni("[GAME]\r\ndonotusepowers=0\r\n");
  ReadSettingsFile();
  EXPECT_TRUE(DoNotUsePowers);

  OptionsChanged = true;
  ReadSettingsFile();
  EXPECT_FALSE(DoNotUsePowers);

  // With a colon it is another key: the default 0 applies.
  folder.WriteIni("[GAME]\r\ndonotusepowers:=1\r\n");
  ReadSettingsFile();
  EXPECT_FALSE(DoNotUsePowers);
}

// Eight keys carry a colon as part of their name; donotusepowers has none. Reading uses the same
// names, so a changed spelling here would leave existing files unread.
TEST_F(SettingsFileTest, WritesTheNineKeysWithTheirColons) {
  StoredSettings values;
  values.playSpeed = 9;
  values.alwaysHint = 0;
  values.minimizeToTray = 1;
  values.alwaysOnTop = 0;
  values.alwaysPlayAgain = 1;
  values.playTime = 2;
  values.playSoundOnStart = 1;
  values.soundFile = "snd\\start.wav";
  values.doNotUsePowers = 1;
  ASSERT_TRUE(WriteSettingsFile(values));

  const std::string ini = folder.ReadIni();
  const char* const lines[] = {"[SPEED]",          "PlaySpeed:=9",   "[GENERAL]",
                               "AlwaysHint:=0",    "MinimizeToTray:=1", "AlwaysOnTop:=0",
                               "[AUTO-PLAY]",      "AlwaysPlayAgain:=1", "PlayTime:=2",
                               "[SOUND]",          "PlaySoundOnStart2:=1", "SoundFile:=snd\\start.wav",
                               "[GAME]",           "donotusepowers=1"};
  // Each search starts just behind the beginning of the previous match, so a line that exists but
  // stands too early is not found. This checks the order of sections and keys as well as their
  // presence.
  size_t from = 0;
  for (const char* line : lines) {
    const size_t at = ini.find(line, from);
    ASSERT_NE(at, std::string::npos) << line << " in order in:\n" << ini;
    from = at + 1;
  }

  // Without this the read would skip donotusepowers and leave the false set by SetUp, and the last
  // expected value of 1 would fail.
  OptionsChanged = true;
  ReadSettingsFile();
  ExpectSettings({9, 0, 1, 0, 1, 2, 1, "snd\\start.wav", 1}, "written and read back");
}

TEST_F(SettingsFileTest, NegativePlayTimeIsWrittenAndReadBackUnchanged) {
  StoredSettings values;
  values.playTime = -4;
  // Reading would force this on anyway for a negative play time; storing 1 keeps the written file
  // consistent with what is read back.
  values.alwaysPlayAgain = 1;
  ASSERT_TRUE(WriteSettingsFile(values));
  EXPECT_NE(folder.ReadIni().find("PlayTime:=-4"), std::string::npos);
  ReadSettingsFile();
  EXPECT_EQ(PlayTime, -4);
  EXPECT_TRUE(AlwaysPlayAgain);
}

TEST_F(SettingsFileTest, WritingKeepsOtherSectionsAndKeys) {
  folder.WriteIni("[OTHER]\r\nkeep=me\r\n[SPEED]\r\nPlaySpeed=7\r\n");
  ASSERT_TRUE(WriteSettingsFile(DefaultStoredSettings()));
  const std::string ini = folder.ReadIni();
  EXPECT_NE(ini.find("keep=me"), std::string::npos);
  // "PlaySpeed" without a colon is a different key, so its 7 survives next to the new
  // "PlaySpeed:=4". The two search texts cannot match each other's line.
  EXPECT_NE(ini.find("PlaySpeed=7"), std::string::npos);
  EXPECT_NE(ini.find("PlaySpeed:=4"), std::string::npos);
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenGetsNothingAndSaysSo) {
  const std::string missingFolder = folder.Folder() + "\\no such folder";
  OverrideSettingsFilePath((missingFolder + "\\Quillon.ini").c_str());
  EXPECT_FALSE(WriteSettingsFile(DefaultStoredSettings()));
  // The failed write must not have created the folder either.
  EXPECT_EQ(::GetFileAttributesA(missingFolder.c_str()), INVALID_FILE_ATTRIBUTES);

  // A folder standing where the file should be: the file cannot be written.
  OverrideSettingsFilePath(folder.IniPath().c_str());
  // The folder made here has the settings file's own name. It is removed with the rest when the
  // fixture's TempSettingsFolder is destroyed.
  ASSERT_TRUE(::CreateDirectoryA(folder.IniPath().c_str(), nullptr));
  EXPECT_FALSE(WriteSettingsFile(DefaultStoredSettings()));
}

// Every file below a folder, with its full path.
void CollectFiles(const std::string& folder, std::vector<std::string>& files) {
  WIN32_FIND_DATAA entry;
  HANDLE find = ::FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = entry.cFileName;
    // These two entries must be skipped or the recursion would never end. In a do-while loop,
    // continue goes to the condition, so the next entry is still fetched.
    if (name == "." || name == "..") continue;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      CollectFiles(folder + "\\" + name, files);
    } else {
      files.push_back(folder + "\\" + name);
    }
  } while (::FindNextFileA(find, &entry));
  ::FindClose(find);
}

TEST_F(SettingsFileTest, FolderLongerThanTheOldFixedBufferIsUsedWhole) {
  // The settings path is held whole however long the folder is. Where the
  // platform's profile functions take such a path the file is written there
  // and read back; where they refuse it the write reports the failure. A
  // path cut to a fixed buffer would instead write some other file.
  std::string longFolder = folder.Folder();
  // Each round adds 19 characters and creates that level before going deeper, as CreateDirectoryA
  // makes only the last folder of a path. The loop ends with a length from 300 to 318.
  while (longFolder.size() < 300) {
    longFolder += "\\a-long-folder-name";
    ::CreateDirectoryA(longFolder.c_str(), nullptr);
  }
  const std::string iniPath = longFolder + "\\Quillon.ini";
  OverrideSettingsFilePath(iniPath.c_str());
  const CConfig config;
  EXPECT_EQ(config.GetIniPath().str(), iniPath);

  StoredSettings values;
  // Differs from the 4 set by SetUp, so reading 8 back proves that it came from the file.
  values.playSpeed = 8;
  const bool written = WriteSettingsFile(values);
  std::vector<std::string> files;
  // Searching from the top of the test's folder also finds a file that landed in one of the upper
  // levels because its path was cut.
  CollectFiles(folder.Folder(), files);
  if (written) {
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], iniPath);
    ReadSettingsFile();
    EXPECT_EQ(PlaySpeed, 8);
  } else {
    // The message is evaluated only when the check fails, and then the list has a first element.
    EXPECT_TRUE(files.empty()) << files[0];
  }
}

}  // namespace
