// The start sound: which file is played, with which flags, and when none is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppPaths.h"
#include "SoundPlayer.h"
#include "StartSound.h"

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

TEST_F(StartSoundTest, AMissingFileDoesNotStopAnything) {
  ReplaceSoundPlayer(nullptr);  // the platform's own call, with a file that is not there
  EXPECT_TRUE(PlayStartSound(true, "no-such-sound.wav"));
}

}  // namespace
