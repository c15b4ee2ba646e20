// The start sound: which file is played, with which flags, and when none is;
// and the main window's start playing it by the settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppPaths.h"
#include "ProbeDialog.h"
#include "Settings.h"
#include "SoundPlayer.h"
#include "StartSound.h"
#include "TempSettingsFolder.h"

namespace {

struct PlayedSound {
  std::string path;
  UINT flags;
};
std::vector<PlayedSound> Played;

BOOL RecordSound(const char* path, UINT flags) {
  Played.push_back({path ? path : "", flags});
  return TRUE;
}

class StartSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Played.clear();
    previous_ = ReplaceSoundPlayer(&RecordSound);
  }
  void TearDown() override { ReplaceSoundPlayer(previous_); }

 private:
  SoundPlayerCall previous_ = nullptr;
};

TEST_F(StartSoundTest, PlaysTheFileBesideTheProgramAsAFile) {
  EXPECT_TRUE(PlayStartSound(true, "Quillon.wav"));
  ASSERT_EQ(Played.size(), 1u);
  EXPECT_EQ(Played[0].path, GetAppDirectory().str() + "\\Quillon.wav");
  // As a file: no registry alias, no default sound for a missing file.
  EXPECT_EQ(Played[0].flags, static_cast<UINT>(SND_ASYNC | SND_FILENAME | SND_NODEFAULT));
}

TEST_F(StartSoundTest, AFileWithADriveIsPlayedAsItIs) {
  EXPECT_TRUE(PlayStartSound(true, "D:\\snd\\a.wav"));
  ASSERT_EQ(Played.size(), 1u);
  EXPECT_EQ(Played[0].path, "D:\\snd\\a.wav");
}

TEST_F(StartSoundTest, NothingWhenOffOrWithoutAName) {
  EXPECT_FALSE(PlayStartSound(false, "Quillon.wav"));
  EXPECT_FALSE(PlayStartSound(true, ""));
  EXPECT_TRUE(Played.empty());
}

// The main window's start reads the settings file and plays the sound it
// names, only when the sound is switched on.
TEST_F(StartSoundTest, TheWindowsStartPlaysTheChosenFileOnlyWhenSwitchedOn) {
  struct Case {
    const char* name;
    const char* soundSettings;
    std::vector<std::string> played;
  };
  const std::string besideTheProgram = GetAppDirectory().str() + "\\";
  const Case cases[] = {
      {"on, a file beside the program", "PlaySoundOnStart2:=1\r\nSoundFile:=chime.wav\r\n",
       {besideTheProgram + "chime.wav"}},
      {"on, a file with a drive", "PlaySoundOnStart2:=1\r\nSoundFile:=D:\\sounds\\chime.wav\r\n",
       {"D:\\sounds\\chime.wav"}},
      {"off", "PlaySoundOnStart2:=0\r\nSoundFile:=chime.wav\r\n", {}},
      {"on, no file", "PlaySoundOnStart2:=1\r\nSoundFile:=\r\n", {}},
  };
  for (const Case& c : cases) {
    TempSettingsFolder folder;
    folder.WriteIni(std::string("[SOUND]\r\n") + c.soundSettings);
    Played.clear();
    ProbeDialog dialog;
    dialog.DoModal();
    std::vector<std::string> paths;
    for (const PlayedSound& sound : Played) paths.push_back(sound.path);
    EXPECT_EQ(paths, c.played) << c.name;
  }
  ResetSettingsToStartValues();
}

TEST_F(StartSoundTest, AMissingFileDoesNotStopAnything) {
  ReplaceSoundPlayer(nullptr);  // the platform's own call, with a file that is not there
  EXPECT_TRUE(PlayStartSound(true, "no-such-sound.wav"));
}

}  // namespace
