// Resolving the start sound against the program's folder, and the program's
// folder itself.
#include <gtest/gtest.h>

#include <string>

#include "AppPaths.h"
#include "ModulePath.h"
#include "SettingsFilePath.h"

namespace {

// The expected text is written out rather than computed, so any change in how MakeFullPath joins
// or normalises fails a row that names itself.
struct FullPathCase {
  const char* name;
  const char* folder;
  const char* file;
  const char* expected;
};

// The rows fix these rules: separators in the folder become single backslashes, one more joins
// folder and file, and a file that starts with a drive is returned alone, even "D:a.wav" with no
// backslash after the colon. The joining backslash stays when either side is empty.
const FullPathCase kFullPathCases[] = {
    {"forward slashes", "C:/Games/Tool", "a.wav", "C:\\Games\\Tool\\a.wav"},
    {"trailing backslash", "C:\\Games\\Tool\\", "a.wav", "C:\\Games\\Tool\\a.wav"},
    {"no trailing backslash", "C:\\Games\\Tool", "a.wav", "C:\\Games\\Tool\\a.wav"},
    {"file with a drive", "C:\\Games\\Tool", "D:\\snd\\a.wav", "D:\\snd\\a.wav"},
    {"file with a drive, no folder", "C:\\Games\\Tool", "D:a.wav", "D:a.wav"},
    {"relative folder in the file", "C:\\Games\\Tool", "snd\\a.wav", "C:\\Games\\Tool\\snd\\a.wav"},
    // Only the folder is normalised: the rooted file keeps its backslash.
    {"rooted file without a drive", "C:\\Games\\Tool", "\\snd\\a.wav", "C:\\Games\\Tool\\\\snd\\a.wav"},
    {"network folder keeps one backslash", "\\\\host\\share\\Tool", "a.wav", "\\host\\share\\Tool\\a.wav"},
    {"doubled and mixed separators", "C://Games\\\\/Tool//", "a.wav", "C:\\Games\\Tool\\a.wav"},
    {"no extension", "C:\\Games", "sound", "C:\\Games\\sound"},
    {"dot in a folder of the file", "C:\\Games", "v1.2\\sound", "C:\\Games\\v1.2\\sound"},
    {"two dots in the name", "C:\\Games", "my.start.wav", "C:\\Games\\my.start.wav"},
    {"empty folder", "", "a.wav", "\\a.wav"},
    {"empty file", "C:\\Games", "", "C:\\Games\\"},
};

TEST(MakeFullPath, ResolvesTheTableOfCases) {
  for (const FullPathCase& c : kFullPathCases) {
    EXPECT_EQ(std::string(MakeFullPath(c.folder, c.file).c_str()), c.expected) << c.name;
  }
}

TEST(MakeFullPath, NullFileIsAnEmptyName) {
  EXPECT_EQ(std::string(MakeFullPath("C:\\Games", nullptr).c_str()), "C:\\Games\\");
}

TEST(MakeFullPath, KeepsPathsLongerThanTheOldFixedBuffersWhole) {
  // Folder and file each far beyond 260 characters; nothing may be cut.
  std::string folder = "C:";
  // Gives 352 characters: "C:", ten pieces of 8 and thirty of 9. The separators are already single
  // backslashes, so normalising changes nothing and a plain join is the expected result.
  for (int i = 0; i < 40; ++i) folder += "\\folder" + std::to_string(i);
  std::string fileDir;
  for (int i = 0; i < 40; ++i) fileDir += "sub" + std::to_string(i) + "\\";
  const std::string name(400, 'n');
  // 634 characters: 230 of subfolders, 400 of name and 4 of extension.
  const std::string file = fileDir + name + ".wav";
  ASSERT_GT(folder.size(), 260u);
  ASSERT_GT(file.size(), 600u);
  EXPECT_EQ(std::string(MakeFullPath(folder.c_str(), file.c_str()).c_str()), folder + "\\" + file);
}

struct FolderCase {
  const char* path;
  const char* folder;
};

// The backslash itself is dropped too, so a program in the drive's root gives "C:" and a bare file
// name gives an empty folder.
TEST(FolderOfPath, CutsBeforeTheLastBackslash) {
  const FolderCase cases[] = {
      {"C:\\Games\\Tool\\app.exe", "C:\\Games\\Tool"},
      {"C:\\app.exe", "C:"},
      {"app.exe", ""},
      {"", ""},
  };
  for (const FolderCase& c : cases) EXPECT_EQ(std::string(FolderOfPath(c.path).c_str()), c.folder) << c.path;
}

TEST(GetAppDirectory, IsTheRunningProgramsFolderWithoutTrailingBackslash) {
  const CString module(GetModulePath());
  ASSERT_NE(module.Find(".exe"), -1);
  const CString folder = GetAppDirectory();
  // Holds only if the folder equals the start of the module path. The next two checks then place
  // the cut at a backslash with no other behind it, which is the last one.
  EXPECT_EQ(std::string(folder.c_str()) + module.Mid(folder.GetLength()).c_str(), module.str());
  EXPECT_EQ(module.GetAt(folder.GetLength()), '\\');
  EXPECT_EQ(module.Mid(folder.GetLength() + 1).Find('\\'), -1);
}

TEST(SettingsFilePath, LiesBesideTheProgramUnlessOverridden) {
  const CString besideProgram = GetAppDirectory() + "\\Quillon.ini";
  EXPECT_EQ(SettingsFilePath(), besideProgram);
  OverrideSettingsFilePath("C:\\elsewhere\\Quillon.ini");
  EXPECT_EQ(SettingsFilePath(), "C:\\elsewhere\\Quillon.ini");
  // A default-constructed CString withdraws the override. The override outlives the test body, so
  // leaving it set would redirect whatever uses the settings path next.
  OverrideSettingsFilePath(CString());
  EXPECT_EQ(SettingsFilePath(), besideProgram);
}

}  // namespace
