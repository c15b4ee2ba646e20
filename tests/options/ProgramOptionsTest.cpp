// The "Program options" dialog worked as a user works it: clicks on the check
// boxes, a choice in the list, the slider, then OK or Cancel; the settings
// file holds exactly what was chosen.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "AppPaths.h"
#include "EngineOptions.h"
#include "InterfaceResources.h"
#include "ModalDriver.h"
#include "OptionsIcons.h"
#include "OptionsIds.h"
#include "PlayControl.h"
#include "ProgramOptions.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "SettingsFilePath.h"
#include "SoundPlayer.h"
#include "TempSettingsFolder.h"

namespace {

const char* const kTitle = "Program options";

// The settings file as sections of "key=value" lines, read through the
// profile functions so the file's spacing does not matter.
using IniContents = std::map<std::string, std::vector<std::string>>;

// The profile functions fill a buffer with names that each end in a null, with one more null after
// the last, so both loops step by strlen + 1 and stop at an empty string. A missing file leaves
// the zeroed buffer empty and yields an empty map. Sections come out sorted by name, but the lines
// inside one keep their file order, so a comparison also checks the order of keys.
IniContents ReadIniContents(const std::string& path) {
  IniContents contents;
  std::vector<char> names(4096, '\0');
  ::GetPrivateProfileSectionNamesA(names.data(), static_cast<DWORD>(names.size()), path.c_str());
  for (const char* name = names.data(); *name; name += strlen(name) + 1) {
    std::vector<char> lines(8192, '\0');
    ::GetPrivateProfileSectionA(name, lines.data(), static_cast<DWORD>(lines.size()), path.c_str());
    // Indexing the map creates the entry even when the section has no lines, so an empty section
    // still counts as a difference in a comparison.
    std::vector<std::string>& section = contents[name];
    for (const char* line = lines.data(); *line; line += strlen(line) + 1) section.push_back(line);
  }
  return contents;
}

// Builds the whole file in the form ReadIniContents returns, so an extra section, an extra key or
// a changed key order fails the comparison. Most keys end in a colon, which gives lines such as
// "PlaySpeed:=9"; "donotusepowers" has none and gives "donotusepowers=1".
IniContents ExpectedIni(int speed, int hint, int tray, int top, int again, int time, int sound, const char* file,
                        int powers) {
  auto line = [](const char* key, int value) { return std::string(key) + "=" + std::to_string(value); };
  return IniContents{
      {"SPEED", {line("PlaySpeed:", speed)}},
      {"GENERAL", {line("AlwaysHint:", hint), line("MinimizeToTray:", tray), line("AlwaysOnTop:", top)}},
      {"AUTO-PLAY", {line("AlwaysPlayAgain:", again), line("PlayTime:", time)}},
      {"SOUND", {line("PlaySoundOnStart2:", sound), std::string("SoundFile:=") + file}},
      {"GAME", {line("donotusepowers", powers)}},
  };
}

// Everything a script saw of the dialog's controls at one moment.
struct ControlStates {
  // The starting numbers are ones the tests never expect, so a script that did not get to read the
  // controls cannot pass by accident.
  int alwaysOnTop = -1, alwaysHint = -1, minimizeToTray = -1, alwaysPlayAgain = -1, playSound = -1, noPowers = -1;
  // playTime starts at -2 because -1 is a real answer here: a list with no entry selected.
  int playTime = -2, speed = -1;
  std::string soundFile, speedText;
  bool listEnabled = false, soundFileEnabled = false, playEnabled = false, browseEnabled = false;
};

// Has to run inside a script, while the dialog's window still exists. The result is a plain copy,
// so the tests can check it after the dialog has closed.
ControlStates ReadControls(HWND dialog) {
  ControlStates s;
  s.alwaysOnTop = CheckState(dialog, IDC_ALWAYS_ON_TOP);
  s.alwaysHint = CheckState(dialog, IDC_ALWAYS_HINT);
  s.minimizeToTray = CheckState(dialog, IDC_MINIMIZE_TO_TRAY);
  s.alwaysPlayAgain = CheckState(dialog, IDC_ALWAYS_PLAY_AGAIN);
  s.playSound = CheckState(dialog, IDC_PLAY_SOUND_ON_START);
  s.noPowers = CheckState(dialog, IDC_NO_POWERUPS);
  s.playTime = ListSelection(dialog, IDC_PLAY_TIME);
  s.speed = SliderPosition(dialog, IDC_PLAY_SPEED);
  s.soundFile = ItemText(dialog, IDC_SOUND_FILE);
  s.speedText = ItemText(dialog, IDC_SPEED_GROUP);
  s.listEnabled = Enabled(dialog, IDC_PLAY_TIME);
  s.soundFileEnabled = Enabled(dialog, IDC_SOUND_FILE);
  s.playEnabled = Enabled(dialog, IDC_PLAY_SOUND);
  s.browseEnabled = Enabled(dialog, IDC_BROWSE_SOUND);
  return s;
}

struct SoundCall {
  std::string path;
  UINT flags;
};
// Shared at namespace level because the replacement player is a plain function pointer and cannot
// carry a test object with it. SetUp empties it, so a test sees just its own calls.
std::vector<SoundCall> soundCalls;
// Stands in for the real player: nothing is heard, the path is copied into the record, and TRUE
// tells the caller that the sound was played.
BOOL RecordSound(const char* path, UINT flags) {
  soundCalls.push_back({path, flags});
  return TRUE;
}

// The settings are globals, so they are reset both before and after a test; otherwise values set
// by one test would leak into the next. GoogleTest builds a new fixture for each test, so the
// folder member exists before SetUp runs and outlives TearDown.
class ProgramOptionsTest : public ::testing::Test {
 protected:
  // The icons are loaded once for the whole suite. Without LR_SHARED the handles belong to this
  // program, and they pass to SetOptionsIcons, which destroys them when they are replaced.
  static void SetUpTestSuite() {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    SetOptionsIcons(
        static_cast<HICON>(::LoadImageA(instance, MAKEINTRESOURCEA(IDI_BROWSE_SOUND), IMAGE_ICON, 16, 16, 0)),
        static_cast<HICON>(::LoadImageA(instance, MAKEINTRESOURCEA(IDI_PLAY_SOUND), IMAGE_ICON, 16, 16, 0)));
  }
  // Passing nulls destroys the icons still held and clears the two globals.
  static void TearDownTestSuite() { SetOptionsIcons(nullptr, nullptr); }
  void SetUp() override {
    ResetSettingsToStartValues();
    soundCalls.clear();
    // The player that was in place is kept so that TearDown can put it back.
    previousPlayer = ReplaceSoundPlayer(&RecordSound);
  }
  void TearDown() override {
    ReplaceSoundPlayer(previousPlayer);
    ResetSettingsToStartValues();
  }

  // Runs the dialog while script works it on a second thread.
  INT_PTR RunDialog(const std::function<void(HWND)>& script) {
    CProgramOptions dialog;
    bool found = true;
    const INT_PTR result = RunModalWithScript(dialog, kTitle, script, found);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(found) << "the dialog did not show";
    return result;
  }

  TempSettingsFolder folder;
  SoundPlayerCall previousPlayer = nullptr;
};

// The values set here differ from the start values except AlwaysPlayAgain, which stays true
// because the play time list is enabled only while that box is ticked. A dialog that showed its
// defaults instead of the settings would therefore fail.
TEST_F(ProgramOptionsTest, ShowsTheSettingsAndCancelWritesNothing) {
  PlaySpeed = 7;
  AlwaysHint = false;
  MinimizeToTray = true;
  AlwaysOnTop = false;
  AlwaysPlayAgain = true;
  PlayTime = 3;
  PlaySoundOnStart2 = true;
  SoundFile = "C:\\snd\\start.wav";
  DoNotUsePowers = true;

  ControlStates seen;
  std::vector<std::string> entries;
  bool browseHasIcon = false, playHasIcon = false;
  const INT_PTR result = RunDialog([&](HWND dialog) {
    seen = ReadControls(dialog);
    HWND list = ::GetDlgItem(dialog, IDC_PLAY_TIME);
    const int count = static_cast<int>(::SendMessageA(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      // CB_GETLBTEXT takes no buffer length, so the array must be larger than the longest entry;
      // "Never Stop" needs 11 bytes.
      char text[64] = {};
      ::SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      entries.push_back(text);
    }
    // BM_GETIMAGE returns the handle the button holds, so this checks for the very same icon and
    // not just for some icon.
    browseHasIcon = ::SendMessageA(::GetDlgItem(dialog, IDC_BROWSE_SOUND), BM_GETIMAGE, IMAGE_ICON, 0) ==
                    reinterpret_cast<LRESULT>(OptionsBrowseIcon);
    playHasIcon = ::SendMessageA(::GetDlgItem(dialog, IDC_PLAY_SOUND), BM_GETIMAGE, IMAGE_ICON, 0) ==
                  reinterpret_cast<LRESULT>(OptionsPlayIcon);
    PostCommand(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(entries, (std::vector<std::string>{"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour",
                                               "Never Stop"}));
  EXPECT_TRUE(browseHasIcon);
  EXPECT_TRUE(playHasIcon);
  EXPECT_EQ(seen.alwaysOnTop, 0);
  EXPECT_EQ(seen.alwaysHint, 0);
  EXPECT_EQ(seen.minimizeToTray, 1);
  EXPECT_EQ(seen.alwaysPlayAgain, 1);
  EXPECT_EQ(seen.playSound, 1);
  EXPECT_EQ(seen.noPowers, 1);
  EXPECT_EQ(seen.playTime, 3);
  EXPECT_EQ(seen.speed, 7);
  EXPECT_EQ(seen.speedText, "Play Speed        7  ");
  EXPECT_EQ(seen.soundFile, "C:\\snd\\start.wav");
  EXPECT_TRUE(seen.listEnabled);
  EXPECT_TRUE(seen.soundFileEnabled && seen.playEnabled && seen.browseEnabled);
  EXPECT_FALSE(folder.IniExists());
  EXPECT_FALSE(OptionsChanged);
}

// The dialog opens with the start values and a click flips a box: on top 1 to 0, hint 1 to 0, tray
// 0 to 1, sound 0 to 1, no powers 0 to 1. Play again is not touched and stays 1. With list entry 2
// and speed 9 this gives the arguments 9, 0, 1, 0, 1, 2, 1, the file name and 1.
TEST_F(ProgramOptionsTest, OkWritesExactlyTheChosenValues) {
  ControlStates afterSound, afterSlider;
  std::string dragText;
  const INT_PTR result = RunDialog([&](HWND dialog) {
    ClickButton(dialog, IDC_ALWAYS_ON_TOP);
    ClickButton(dialog, IDC_ALWAYS_HINT);
    ClickButton(dialog, IDC_MINIMIZE_TO_TRAY);
    ClickButton(dialog, IDC_PLAY_SOUND_ON_START);
    afterSound = ReadControls(dialog);
    SetItemText(dialog, IDC_SOUND_FILE, "my sound.wav");
    ChooseListEntry(dialog, IDC_PLAY_TIME, 2);
    // TB_THUMBTRACK is what a slider reports during a drag, so this checks that the label follows
    // before the thumb is released. The later move to 9 replaces the 10, and 9 is what reaches the
    // file.
    MoveSlider(dialog, IDC_PLAY_SPEED, 10, TB_THUMBTRACK);
    dragText = ItemText(dialog, IDC_SPEED_GROUP);
    MoveSlider(dialog, IDC_PLAY_SPEED, 9);
    afterSlider = ReadControls(dialog);
    ClickButton(dialog, IDC_NO_POWERUPS);
    PostCommand(dialog, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(afterSound.soundFileEnabled && afterSound.playEnabled && afterSound.browseEnabled);
  EXPECT_EQ(dragText, "Play Speed        10  ");
  EXPECT_EQ(afterSlider.speedText, "Play Speed        9  ");
  EXPECT_EQ(ReadIniContents(folder.IniPath()), ExpectedIni(9, 0, 1, 0, 1, 2, 1, "my sound.wav", 1));
  EXPECT_TRUE(OptionsChanged);
  // The dialog writes the file, never the settings themselves.
  EXPECT_EQ(PlaySpeed, 4);
  EXPECT_TRUE(AlwaysOnTop);
  EXPECT_FALSE(DoNotUsePowers);
}

TEST_F(ProgramOptionsTest, EnableRulesFollowTheTwoCheckBoxes) {
  ControlStates unticked, ticked, chosen, soundOn, soundOff;
  const INT_PTR result = RunDialog([&](HWND dialog) {
    // The start value is already entry 6, "Never Stop", so another entry is chosen first;
    // otherwise the jump to 6 on unticking would not show.
    ChooseListEntry(dialog, IDC_PLAY_TIME, 1);
    ClickButton(dialog, IDC_ALWAYS_PLAY_AGAIN);
    unticked = ReadControls(dialog);
    // Ticking the box again enables the list but does not bring back entry 1: the selection stays
    // at 6 until the user chooses.
    ClickButton(dialog, IDC_ALWAYS_PLAY_AGAIN);
    ticked = ReadControls(dialog);
    ChooseListEntry(dialog, IDC_PLAY_TIME, 2);
    chosen = ReadControls(dialog);
    ClickButton(dialog, IDC_PLAY_SOUND_ON_START);
    soundOn = ReadControls(dialog);
    ClickButton(dialog, IDC_PLAY_SOUND_ON_START);
    soundOff = ReadControls(dialog);
    PostCommand(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(unticked.alwaysPlayAgain, 0);
  EXPECT_EQ(unticked.playTime, 6) << "unticking selects Never Stop";
  EXPECT_FALSE(unticked.listEnabled);
  EXPECT_EQ(ticked.alwaysPlayAgain, 1);
  EXPECT_EQ(ticked.playTime, 6);
  EXPECT_TRUE(ticked.listEnabled);
  EXPECT_EQ(chosen.playTime, 2);
  EXPECT_EQ(chosen.alwaysPlayAgain, 1);
  EXPECT_TRUE(soundOn.soundFileEnabled && soundOn.playEnabled && soundOn.browseEnabled);
  EXPECT_FALSE(soundOff.soundFileEnabled || soundOff.playEnabled || soundOff.browseEnabled);
  EXPECT_FALSE(folder.IniExists());
}

// Entry 2 is chosen while the box is clear, and the file must then hold AlwaysPlayAgain:=1
// together with PlayTime:=2.
TEST_F(ProgramOptionsTest, ChoosingAPlayTimeTicksPlayAgain) {
  // The list is normally disabled while the box is clear; a selection change
  // that arrives anyway still ticks the box.
  AlwaysPlayAgain = false;
  ControlStates before, after;
  RunDialog([&](HWND dialog) {
    before = ReadControls(dialog);
    ChooseListEntry(dialog, IDC_PLAY_TIME, 2);
    after = ReadControls(dialog);
    PostCommand(dialog, IDOK);
  });
  EXPECT_EQ(before.alwaysPlayAgain, 0);
  EXPECT_FALSE(before.listEnabled);
  EXPECT_EQ(after.alwaysPlayAgain, 1);
  EXPECT_EQ(ReadIniContents(folder.IniPath()), ExpectedIni(4, 1, 0, 1, 1, 2, 0, "Quillon.wav", 0));
}

// Starts from values that differ from the defaults, apart from AlwaysPlayAgain, so the Default
// button has something to change in nearly every control.
TEST_F(ProgramOptionsTest, DefaultFillsTheDefaultsAndCancelKeepsEverything) {
  PlaySpeed = 2;
  AlwaysHint = false;
  MinimizeToTray = true;
  AlwaysOnTop = false;
  AlwaysPlayAgain = true;
  PlayTime = 1;
  PlaySoundOnStart2 = true;
  SoundFile = "other.wav";
  DoNotUsePowers = true;
  ControlStates defaults;
  const INT_PTR result = RunDialog([&](HWND dialog) {
    ClickButton(dialog, IDC_DEFAULT);
    defaults = ReadControls(dialog);
    PostCommand(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(defaults.alwaysOnTop, 1);
  EXPECT_EQ(defaults.alwaysHint, 1);
  EXPECT_EQ(defaults.minimizeToTray, 0);
  EXPECT_EQ(defaults.alwaysPlayAgain, 1);
  EXPECT_EQ(defaults.playTime, 6);
  EXPECT_EQ(defaults.playSound, 0);
  EXPECT_EQ(defaults.soundFile, "Quillon.wav");
  EXPECT_EQ(defaults.noPowers, 0);
  EXPECT_EQ(defaults.speed, 4);
  EXPECT_EQ(defaults.speedText, "Play Speed        4  ");
  EXPECT_FALSE(defaults.soundFileEnabled || defaults.playEnabled || defaults.browseEnabled);
  EXPECT_FALSE(folder.IniExists());
  // Default fills the controls and leaves the globals alone, so after Cancel the speed is still 2
  // although the slider stood at 4.
  EXPECT_EQ(PlaySpeed, 2);
  EXPECT_EQ(SoundFile, "other.wav");
  EXPECT_FALSE(OptionsChanged);
}

// The counterpart of the Cancel case: the defaults reach the file once OK follows, with speed 2
// becoming 4 and play time 1 becoming 6.
TEST_F(ProgramOptionsTest, DefaultThenOkWritesTheDefaults) {
  PlaySpeed = 2;
  AlwaysOnTop = false;
  PlayTime = 1;
  RunDialog([&](HWND dialog) {
    ClickButton(dialog, IDC_DEFAULT);
    PostCommand(dialog, IDOK);
  });
  EXPECT_EQ(ReadIniContents(folder.IniPath()), ExpectedIni(4, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0));
}

// The list has entries 0 to 6, so -4 and 9 select nothing. OK must still write the number that was
// read, not the -1 the list reports. In the first file AlwaysPlayAgain is 0, yet the list is
// enabled and 1 is written back.
TEST_F(ProgramOptionsTest, PlayTimeTheListDoesNotHoldIsKeptAsRead) {
  const char* const files[] = {"[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=-4\r\n",
                               "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=9\r\n"};
  const int kept[] = {-4, 9};
  for (int i = 0; i < 2; ++i) {
    // The second round must not inherit values from the first, since the file names just two keys
    // and the rest are expected at their start values.
    ResetSettingsToStartValues();
    folder.WriteIni(files[i]);
    ReadSettingsFile();
    ControlStates seen;
    RunDialog([&](HWND dialog) {
      seen = ReadControls(dialog);
      PostCommand(dialog, IDOK);
    });
    EXPECT_EQ(seen.playTime, -1) << "no entry selected for " << kept[i];
    EXPECT_TRUE(seen.listEnabled);
    EXPECT_EQ(ReadIniContents(folder.IniPath()), ExpectedIni(4, 1, 0, 1, 1, kept[i], 0, "Quillon.wav", 0));
  }
}

TEST_F(ProgramOptionsTest, SpeedOutsideItsRangeIsShownAsFour) {
  // Set directly, without going through the settings file, so the dialog itself has to deal with
  // the 12.
  PlaySpeed = 12;
  ControlStates seen;
  RunDialog([&](HWND dialog) {
    seen = ReadControls(dialog);
    PostCommand(dialog, IDCANCEL);
  });
  EXPECT_EQ(seen.speed, 4);
  EXPECT_EQ(seen.speedText, "Play Speed        4  ");
  // Here the global changes too: the 12 has become 4 even though the dialog ended with Cancel.
  EXPECT_EQ(PlaySpeed, 4);
}

// The speeds at both ends of the slider are speeds like the others: a file
// that holds one shows it, and OK writes it back.
TEST_F(ProgramOptionsTest, SpeedsAtTheEndsOfTheRangeAreShownAndSavedAsRead) {
  for (int speed : {1, 10}) {
    SCOPED_TRACE("PlaySpeed " + std::to_string(speed));
    ResetSettingsToStartValues();
    folder.WriteIni("[SPEED]\r\nPlaySpeed:=" + std::to_string(speed) + "\r\n");
    ReadSettingsFile();
    // Fatal, because if reading had already changed the speed, the checks below would be about a
    // different number.
    ASSERT_EQ(PlaySpeed, speed);
    ControlStates seen;
    RunDialog([&](HWND dialog) {
      seen = ReadControls(dialog);
      PostCommand(dialog, IDOK);
    });
    EXPECT_EQ(seen.speed, speed);
    // The expected label comes from the same function the class offers; its exact spacing is
    // pinned by the SpeedGroupText test further down.
    EXPECT_EQ(seen.speedText, CProgramOptions::SpeedGroupText(speed).str());
    EXPECT_EQ(ReadIniContents(folder.IniPath()), ExpectedIni(speed, 1, 0, 1, 1, 6, 0, "Quillon.wav", 0));
  }
}

TEST_F(ProgramOptionsTest, AFileThatCannotBeWrittenIsReportedAndNothingIsWritten) {
  // A folder stands where the settings file should be.
  ASSERT_TRUE(::CreateDirectoryA(folder.IniPath().c_str(), nullptr));
  std::string message;
  bool stayedOpen = false;
  const INT_PTR result = RunDialog([&](HWND dialog) {
    ClickButton(dialog, IDC_ALWAYS_HINT);
    // Posted so that the script goes on: the handler then shows a message box with its own modal
    // loop, and waiting for the command to finish would block the thread that has to close that
    // box.
    PostCommand(dialog, IDOK);
    HWND box = WaitForOwnWindow(CProgramOptions::kNotSavedCaption);
    // Without the box the script still sends Cancel, so that the dialog does not stay open and
    // hang the test.
    if (!box) return PostCommand(dialog, IDCANCEL);
    // 0xFFFF is the id of the static control that holds a message box's text.
    HWND text = ::GetDlgItem(box, 0xFFFF);
    message = text ? TextOf(text) : std::string();
    PostCommand(box, IDOK);
    // The dialog is looked at after the box has gone, so stayedOpen tells whether it survived the
    // failed save.
    WaitForWindowGone(box);
    stayedOpen = ::IsWindowVisible(dialog) != FALSE;
    PostCommand(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_NE(message.find(folder.IniPath()), std::string::npos) << message;
  EXPECT_TRUE(stayedOpen);
  EXPECT_FALSE(OptionsChanged);
  EXPECT_FALSE(folder.IniExists());
}

TEST_F(ProgramOptionsTest, PlayButtonPlaysTheFileBesideTheProgramOrWhereItsPathSays) {
  const INT_PTR result = RunDialog([&](HWND dialog) {
    // The sound box is ticked first because the file name and the Play button are disabled while
    // it is clear.
    ClickButton(dialog, IDC_PLAY_SOUND_ON_START);
    SetItemText(dialog, IDC_SOUND_FILE, "");
    ClickButton(dialog, IDC_PLAY_SOUND);
    SetItemText(dialog, IDC_SOUND_FILE, "bare.wav");
    ClickButton(dialog, IDC_PLAY_SOUND);
    SetItemText(dialog, IDC_SOUND_FILE, "D:\\sounds\\full.wav");
    ClickButton(dialog, IDC_PLAY_SOUND);
    PostCommand(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  // Three clicks, two calls. The assertion is fatal because the lines below index the vector.
  ASSERT_EQ(soundCalls.size(), 2u) << "an empty name plays nothing";
  // A bare name is completed with the program's folder, while a name with a full path is passed on
  // unchanged.
  EXPECT_EQ(soundCalls[0].path, std::string(GetAppDirectory().c_str()) + "\\bare.wav");
  EXPECT_EQ(soundCalls[1].path, "D:\\sounds\\full.wav");
  // SND_ASYNC lets the call return while the sound plays, and SND_NODEFAULT keeps Windows from
  // playing its default sound when the file is not found.
  for (const SoundCall& call : soundCalls) EXPECT_EQ(call.flags, static_cast<UINT>(SND_ASYNC | SND_FILENAME | SND_NODEFAULT));
}

TEST_F(ProgramOptionsTest, BrowseTakesTheChosenFileAndCancelKeepsTheOld) {
  const std::string chosen = folder.Folder() + "\\chosen.wav";
  {
    // Creates an empty file, so that the name typed into the Open dialog belongs to a file that
    // exists. The handle is closed before the dialog starts.
    const HANDLE file = ::CreateFileA(chosen.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ::CloseHandle(file);
  }
  // Makes the Browse button enabled from the start, without a click in the script.
  PlaySoundOnStart2 = true;
  std::string afterCancel, afterChoice;
  bool sawFileDialog = false;
  RunDialog([&](HWND dialog) {
    // Round 0 cancels the Open dialog and must leave the name as it was; round 1 types the path
    // and accepts it.
    for (int round = 0; round < 2; ++round) {
      PostCommand(dialog, IDC_BROWSE_SOUND);
      HWND files = WaitForOwnWindow("Open");
      // Leaves the loop and not the script, so the IDOK after it still closes the options dialog.
      if (!files) break;
      sawFileDialog = true;
      if (round == 0) {
        PostCommand(files, IDCANCEL);
      } else {
        // The file name box (a combo box in the explorer style, an edit box in the old one).
        const int nameBoxes[] = {0x47c, 0x480};
        // Whichever of the two ids the dialog has receives the name; an id that is absent is
        // skipped.
        for (int id : nameBoxes) {
          if (::GetDlgItem(files, id)) SetItemText(files, id, chosen.c_str());
        }
        PostCommand(files, IDOK);
      }
      // The name can be read reliably only after the Open dialog has closed, since the options
      // dialog takes it over at that point.
      WaitForWindowGone(files);
      (round == 0 ? afterCancel : afterChoice) = ItemText(dialog, IDC_SOUND_FILE);
    }
    PostCommand(dialog, IDOK);
  });
  ASSERT_TRUE(sawFileDialog);
  EXPECT_EQ(afterCancel, "Quillon.wav");
  EXPECT_EQ(afterChoice, chosen);
  // Index 1 is the second line of the section; the first is PlaySoundOnStart2.
  EXPECT_EQ(ReadIniContents(folder.IniPath())["SOUND"][1], "SoundFile:=" + chosen);
}

// Compared with literals, so a change in the spaces shows up here. The number is not padded: 10
// makes the text one character longer than 1.
TEST(ProgramOptionsText, SpeedGroupTextKeepsItsSpaces) {
  EXPECT_EQ(CProgramOptions::SpeedGroupText(1), "Play Speed        1  ");
  EXPECT_EQ(CProgramOptions::SpeedGroupText(10), "Play Speed        10  ");
}

// Pins the ownership rule: SetOptionsIcons destroys an icon it held when another handle takes its
// place, and spares one that is passed in again.
TEST(OptionsIcons, ReplacedIconsAreDestroyedAndKeptOnesAreNot) {
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  // Without LR_SHARED each load gives a handle of its own, so two loads of the same id can be told
  // apart and destroyed separately.
  auto load = [&](int id) {
    return static_cast<HICON>(::LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0));
  };
  // GetIconInfo fails for a destroyed icon. When it succeeds it creates bitmaps that the caller
  // must delete; hbmColor is null for a black and white icon.
  auto alive = [](HICON icon) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) return false;
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    return true;
  };
  const HICON browse = load(IDI_BROWSE_SOUND), play = load(IDI_PLAY_SOUND);
  ASSERT_TRUE(browse && play);
  SetOptionsIcons(browse, play);
  const HICON newPlay = load(IDI_PLAY_SOUND);
  // browse is the same handle as before and survives; play gives way to newPlay and is destroyed.
  SetOptionsIcons(browse, newPlay);  // a new start of the main dialog keeping one
  EXPECT_TRUE(alive(browse));
  EXPECT_FALSE(alive(play));
  EXPECT_EQ(OptionsPlayIcon, newPlay);
  // Nulls release both icons and leave the globals null, so no stale handle stays behind.
  SetOptionsIcons(nullptr, nullptr);
  EXPECT_FALSE(alive(browse));
  EXPECT_FALSE(alive(newPlay));
  EXPECT_EQ(OptionsBrowseIcon, nullptr);
}

}  // namespace
