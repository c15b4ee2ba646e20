/*
 * Puts one installed copy of the program through each test. A start function first brings the
 * settings file into the wanted state, because the file stays beside the shared copy from one
 * start to the next, then starts the copy and moves its window aside. Failures are recorded with
 * EXPECT and also returned, so the calling test decides whether to go on.
 */
#include "ProgramFixture.h"

#include "ProgramInstall.h"
#include "WindowProbe.h"

namespace {

// Empty until SetUpTestSuite has run; each suite built on the fixture assigns it again.
std::string installed;
// The game to the right of the program, so neither covers the other.
const char* const kGamePosition = "400,0";
constexpr int kProgramLeft = 8, kProgramTop = 8;

// Hands the start's outcome on unchanged: a window that cannot be moved fails the test but still
// counts as started.
bool Placed(ProgramProcess& program, bool started) {
  if (started) {
    EXPECT_TRUE(MoveWindowTo(program.Window(), kProgramLeft, kProgramTop)) << "the window did not move aside";
  }
  return started;
}

}  // namespace

void ProgramTest::SetUpTestSuite() { installed = InstallProgramCopy(PROGRAM_EXE, "program_tests_copy"); }

const std::string& ProgramTest::Exe() { return installed; }

void ProgramTest::TearDown() {
  // A program that already ended (crashed, or quit on its own) ends the test
  // as badly as one that does not close.
  if (program.IsRunning()) {
    EXPECT_TRUE(program.Close()) << "the program did not end cleanly on WM_CLOSE: " << program.ExitCodeText();
  } else if (program.Started()) {
    EXPECT_EQ(program.ExitCode(), 0u) << "the program ended during the test with " << program.ExitCodeText();
  }
  program.Stop();
  game.Stop();
}

bool ProgramTest::StartWith(const std::vector<SettingEntry>& settings) {
  EXPECT_FALSE(Exe().empty()) << "no copy of " << PROGRAM_EXE;
  EXPECT_TRUE(WriteSettingsFile(IniPath(), settings));
  const bool started = Placed(program, program.Start(Exe()));
  EXPECT_TRUE(started) << "the program's window did not appear";
  return started;
}

bool ProgramTest::StartWithRawFile(const std::string& bytes) {
  EXPECT_TRUE(WriteRawFile(IniPath(), bytes));
  const bool started = Placed(program, program.Start(Exe()));
  EXPECT_TRUE(started) << "the program's window did not appear";
  return started;
}

bool ProgramTest::StartWithoutFile() {
  EXPECT_TRUE(RemoveSettingsFile(IniPath()));
  const bool started = Placed(program, program.Start(Exe()));
  EXPECT_TRUE(started) << "the program's window did not appear";
  return started;
}

bool ProgramTest::StartGame() {
  const bool started = game.Start(WindowsPathOf(SIMULATOR_EXE), {"--seed", "1", "--pos", kGamePosition});
  EXPECT_TRUE(started) << "the simulator did not start";
  return started;
}

// Works on its own copy of the list. The key must match exactly, colon included: "AlwaysOnTop:"
// finds that entry, "AlwaysOnTop" does not. Only the first match changes, whatever its section; a
// new key goes last, under GENERAL.
std::vector<SettingEntry> With(std::vector<SettingEntry> settings, const std::string& key, const std::string& value) {
  for (SettingEntry& e : settings) {
    if (e.key == key) {
      e.value = value;
      return settings;
    }
  }
  settings.push_back({"GENERAL", key, value});
  return settings;
}
