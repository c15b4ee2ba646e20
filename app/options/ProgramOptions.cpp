/*
 * Moves the settings between the globals, the dialog's members and its controls, and on OK from
 * there into the settings file. UpdateData(TRUE) reads the controls into the members and
 * UpdateData(FALSE) shows the members, while the slider and the play-time list are read and set
 * directly. The handlers keep dependent controls enabled or disabled to match the tick boxes.
 * Apart from a repaired PlaySpeed, the settings' globals are not changed here; OK writes the file
 * and sets OptionsChanged.
 */
#include "ProgramOptions.h"

#include "EngineOptions.h"
#include "OptionsIcons.h"
#include "OptionsIds.h"
#include "PlayControl.h"
#include "PlayTimeList.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "SettingsFilePath.h"
#include "SoundPlayer.h"

namespace {
constexpr int kSliderTickFrequency = 1;
const char* const kSoundFileExtension = "wav";
const char* const kSoundFilePattern = "*.wav";

bool PlayTimeListed(int playTime) { return playTime >= 0 && playTime < kPlayTimeEntryCount; }
}  // namespace

const char* const CProgramOptions::kNotSavedCaption = "Settings not saved";

CProgramOptions::CProgramOptions(CWnd* parent) : CDialog(IDD_PROGRAM_OPTIONS, parent) {
  MapCommand(IDC_DEFAULT, [this] { OnDefault(); });
  MapCommand(IDC_PLAY_SOUND_ON_START, [this] { OnPlaySoundOnStartup(); });
  MapCommand(IDC_PLAY_SOUND, [this] { OnPlaySound(); });
  MapCommand(IDC_BROWSE_SOUND, [this] { OnBrowseSound(); });
  MapCommand(IDC_ALWAYS_PLAY_AGAIN, [this] { OnAlwaysPlayAgain(); });
  MapNotify(IDC_PLAY_TIME, CBN_SELCHANGE, [this] { OnPlayTimeChange(); });
}

// The slider and the list are only bound here, not given a value member, so UpdateData does not
// carry their positions; SetPos, GetPos, SetCurSel and GetCurSel do.
void CProgramOptions::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_BROWSE_SOUND, m_browseButton);
  DDX_Control(dx, IDC_PLAY_SOUND, m_playButton);
  DDX_Control(dx, IDC_PLAY_SPEED, m_speedSlider);
  DDX_Control(dx, IDC_PLAY_TIME, m_playTimeList);
  DDX_Check(dx, IDC_ALWAYS_ON_TOP, m_alwaysOnTop);
  DDX_Check(dx, IDC_ALWAYS_HINT, m_alwaysHint);
  DDX_Check(dx, IDC_MINIMIZE_TO_TRAY, m_minimizeToTray);
  DDX_Check(dx, IDC_ALWAYS_PLAY_AGAIN, m_alwaysPlayAgain);
  DDX_Check(dx, IDC_PLAY_SOUND_ON_START, m_playSoundOnStart);
  DDX_Text(dx, IDC_SOUND_FILE, m_soundFile);
  DDX_Check(dx, IDC_NO_POWERUPS, m_doNotUsePowers);
}

BOOL CProgramOptions::OnInitDialog() {
  // The list, slider and buttons are used right after this call, so the exchange that binds them
  // must have run by then.
  CDialog::OnInitDialog();
  // The list's entries are the play-time indexes, so it must stay unsorted
  // and in this order.
  for (const char* entry : kPlayTimeEntries) m_playTimeList.AddString(entry);
  m_speedSlider.SetRange(kFastestPlaySpeed, kSlowestPlaySpeed, FALSE);
  m_speedSlider.SetTicFreq(kSliderTickFrequency);
  m_browseButton.SetIcon(OptionsBrowseIcon);
  m_playButton.SetIcon(OptionsPlayIcon);
  ShowSettings();
  return TRUE;
}

// The order matters: members first, then UpdateData(FALSE), then the two handlers. The handlers
// begin with UpdateData(TRUE), so calling them earlier would overwrite the fresh members with the
// controls' old state.
void CProgramOptions::ShowSettings() {
  m_alwaysHint = AlwaysHint;
  m_minimizeToTray = MinimizeToTray;
  m_alwaysOnTop = AlwaysOnTop;
  m_alwaysPlayAgain = AlwaysPlayAgain;
  // A play time the list does not hold selects nothing.
  m_playTimeList.SetCurSel(PlayTimeListed(PlayTime) ? PlayTime : -1);
  m_playSoundOnStart = PlaySoundOnStart2;
  m_soundFile = SoundFile;
  m_doNotUsePowers = DoNotUsePowers;
  // Repairs the setting itself as well as the slider: a PlaySpeed of 0 or 11 becomes 4.
  if (PlaySpeed < kFastestPlaySpeed || PlaySpeed > kSlowestPlaySpeed) PlaySpeed = DefaultStoredSettings().playSpeed;
  m_speedSlider.SetPos(PlaySpeed);
  ShowSpeedText();
  UpdateData(FALSE);
  OnPlaySoundOnStartup();
  // Member and tick box agree by now, so this only enables or disables the list and leaves its
  // selection alone.
  OnAlwaysPlayAgain();
}

CString CProgramOptions::SpeedGroupText(int speed) {
  CString text;
  text.Format("Play Speed        %d  ", speed);
  return text;
}

void CProgramOptions::ShowSpeedText() { SetDlgItemText(IDC_SPEED_GROUP, SpeedGroupText(m_speedSlider.GetPos())); }

void CProgramOptions::OnHScroll(UINT code, UINT pos, HWND scrollBar) {
  // Uses the slider's own position, because pos carries one only for the thumb scroll codes.
  ShowSpeedText();
  CDialog::OnHScroll(code, pos, scrollBar);
}

void CProgramOptions::OnAlwaysPlayAgain() {
  // Must be taken before UpdateData overwrites the member; old and new state together reveal the
  // step from ticked to unticked, the only one that resets the list.
  const int wasTicked = m_alwaysPlayAgain;
  UpdateData(TRUE);
  m_playTimeList.EnableWindow(m_alwaysPlayAgain != 0);
  // Without playing on there is no time limit.
  if (wasTicked && !m_alwaysPlayAgain) m_playTimeList.SetCurSel(kPlayTimeNeverStop);
}

// Runs for the user's choice only: a combo box sends no CBN_SELCHANGE for SetCurSel, so the reset
// to "Never Stop" in OnAlwaysPlayAgain does not tick the box again.
void CProgramOptions::OnPlayTimeChange() {
  // Collects the other controls' unsaved edits first, since UpdateData(FALSE) below would
  // otherwise put old member values over them.
  UpdateData(TRUE);
  m_alwaysPlayAgain = 1;
  UpdateData(FALSE);
}

void CProgramOptions::OnPlaySoundOnStartup() {
  UpdateData(TRUE);
  const BOOL enable = m_playSoundOnStart != 0;
  ::EnableWindow(GetDlgItem(IDC_SOUND_FILE), enable);
  m_playButton.EnableWindow(enable);
  m_browseButton.EnableWindow(enable);
}

void CProgramOptions::OnBrowseSound() {
  CFileDialog dialog(TRUE, kSoundFileExtension, kSoundFilePattern, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr,
                     this);
  if (dialog.DoModal() != IDOK) return;
  m_soundFile = dialog.GetPathName();
  // Updates just this one control, so unsaved edits in the others stay untouched.
  SetDlgItemText(IDC_SOUND_FILE, m_soundFile);
}

void CProgramOptions::OnPlaySound() {
  // Fetches the text now in the box, so a name can be tried out before it is saved.
  UpdateData(TRUE);
  PlaySettingsSound(m_soundFile);
}

void CProgramOptions::OnDefault() {
  const StoredSettings defaults = DefaultStoredSettings();
  m_alwaysHint = defaults.alwaysHint;
  m_minimizeToTray = defaults.minimizeToTray;
  m_alwaysOnTop = defaults.alwaysOnTop;
  m_alwaysPlayAgain = defaults.alwaysPlayAgain;
  m_playTimeList.SetCurSel(defaults.playTime);
  m_playSoundOnStart = defaults.playSoundOnStart;
  m_soundFile = defaults.soundFile;
  m_doNotUsePowers = defaults.doNotUsePowers;
  m_speedSlider.SetPos(defaults.playSpeed);
  // Has to follow SetPos, because the text is built from the slider's position.
  ShowSpeedText();
  UpdateData(FALSE);
  OnPlaySoundOnStartup();
  OnAlwaysPlayAgain();
}

bool CProgramOptions::SaveSettings() {
  UpdateData(TRUE);
  StoredSettings values;
  values.playSpeed = m_speedSlider.GetPos();
  values.alwaysHint = m_alwaysHint;
  values.minimizeToTray = m_minimizeToTray;
  values.alwaysOnTop = m_alwaysOnTop;
  values.alwaysPlayAgain = m_alwaysPlayAgain;
  // With no entry selected the play time read from the file (one the list
  // does not hold) is kept as it was.
  const int selected = m_playTimeList.GetCurSel();
  // A PlayTime of 9, for example, leaves the list without a selection, GetCurSel gives -1, and 9
  // is written back.
  values.playTime = selected >= 0 ? selected : PlayTime;
  values.playSoundOnStart = m_playSoundOnStart;
  values.soundFile = m_soundFile;
  values.doNotUsePowers = m_doNotUsePowers;
  if (WriteSettingsFile(values)) return true;

  CString message;
  message.Format(
      "The settings could not be saved, because this file cannot be written:\n\n%s\n\n"
      "The program goes on with the settings it had. Make the program's folder writable, or press Cancel.",
      SettingsFilePath().c_str());
  ::MessageBoxA(m_hWnd, message, kNotSavedCaption, MB_OK | MB_ICONWARNING);
  return false;
}

void CProgramOptions::OnOK() {
  if (!SaveSettings()) return;  // the dialog stays open; Cancel leaves
  // Once this is set, ReadSettingsFile takes DoNotUsePowers from the file as well.
  OptionsChanged = true;
  CDialog::OnOK();
}

