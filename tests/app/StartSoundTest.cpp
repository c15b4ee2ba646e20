// The start sound: which file is played, with which flags, and when none is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppPaths.h"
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
    previous_ = SetSoundFilePlayer(&RecordSound);
  }
  void TearDown() override { SetSoundFilePlayer(previous_); }

 private:
  SoundFilePlayer previous_ = nullptr;
};

TEST_F(StartSoundTest, PlaysTheFileBesideTheProgramAsAFile) {
  EXPECT_TRUE(PlayStartSound(true, "Quillon.wav", "C:\\Games\\Tool"));
  ASSERT_EQ(Played.size(), 1u);
  EXPECT_EQ(Played[0].path, "C:\\Games\\Tool\\Quillon.wav");
  // As a file: no registry alias, no default sound for a missing file.
  EXPECT_EQ(Played[0].flags, static_cast<UINT>(SND_ASYNC | SND_FILENAME | SND_NODEFAULT));
}

TEST_F(StartSoundTest, NothingWhenOffOrWithoutAName) {
  EXPECT_FALSE(PlayStartSound(false, "Quillon.wav", "C:\\Games"));
  EXPECT_FALSE(PlayStartSound(true, "", "C:\\Games"));
  EXPECT_TRUE(Played.empty());
}

TEST_F(StartSoundTest, AMissingFileDoesNotStopAnything) {
  SetSoundFilePlayer(nullptr);  // the platform's own call, with a file that is not there
  EXPECT_TRUE(PlayStartSound(true, "no-such-sound.wav", GetAppDirectory()));
}

// Long folders reach the player whole: no fixed-size path buffer on the way.
TEST_F(StartSoundTest, LongFoldersAreNotCut) {
  std::string folder = "C:";
  while (folder.size() < 1000) folder += "\\a-rather-long-folder-name";
  EXPECT_TRUE(PlayStartSound(true, "Quillon.wav", folder.c_str()));
  ASSERT_EQ(Played.size(), 1u);
  EXPECT_EQ(Played[0].path, folder + "\\Quillon.wav");
}

TEST_F(StartSoundTest, AFileWithADriveIsPlayedAsItIs) {
  EXPECT_TRUE(PlayStartSound(true, "D:\\snd\\a.wav", "C:\\Games"));
  ASSERT_EQ(Played.size(), 1u);
  EXPECT_EQ(Played[0].path, "D:\\snd\\a.wav");
}

}  // namespace
