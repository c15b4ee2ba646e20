// The start sound: which file is played, with which flags, and when none is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  EXPECT_TRUE(PlayStartSound(true, "no-such-sound.wav", ProgramDirectory()));
}

TEST(ResolveSoundFile, Table) {
  struct Case {
    const char* folder;
    const char* file;
    const char* path;
  };
  const Case cases[] = {
      {"C:/Games/Tool", "a.wav", "C:\\Games\\Tool\\a.wav"},
      {"C:\\Games\\Tool\\", "a.wav", "C:\\Games\\Tool\\a.wav"},
      {"C:\\Games\\Tool", "D:\\snd\\a.wav", "D:\\snd\\a.wav"},
      {"C:\\Games\\Tool", "snd\\a.wav", "C:\\Games\\Tool\\snd\\a.wav"},
      {"C:\\Games\\Tool", "\\snd\\a.wav", "C:\\Games\\Tool\\\\snd\\a.wav"},
      {"\\\\host\\share\\Tool", "a.wav", "\\host\\share\\Tool\\a.wav"},
      {"C://Games//Tool//", "a.wav", "C:\\Games\\Tool\\a.wav"},
      {"", "a.wav", "\\a.wav"},
  };
  for (const Case& c : cases) EXPECT_STREQ(ResolveSoundFile(c.folder, c.file).c_str(), c.path) << c.folder << " + " << c.file;
}

TEST(ResolveSoundFile, LongFoldersAreNotCut) {
  std::string folder = "C:";
  while (folder.size() < 1000) folder += "\\a-rather-long-folder-name";
  const CString path = ResolveSoundFile(folder.c_str(), "Quillon.wav");
  EXPECT_EQ(path.str(), folder + "\\Quillon.wav");
}

TEST(ProgramDirectory, IsThisProgramsFolder) {
  char module[1024] = {};
  ::GetModuleFileNameA(nullptr, module, sizeof(module));
  std::string expected(module);
  expected.erase(expected.rfind('\\'));
  EXPECT_EQ(ProgramDirectory().str(), expected);
}

}  // namespace
