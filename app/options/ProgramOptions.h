// CProgramOptions: the modal "Program options" dialog. It shows the nine
// settings, lets the user change them and on OK writes them to the settings
// file and sets OptionsChanged; the main dialog then reads the file again.
// Cancel writes nothing, and "Default" only fills in the defaults.
#pragma once

#include "ClassLib.h"

class CProgramOptions : public CDialog {
 public:
  explicit CProgramOptions(CWnd* parent = nullptr);
  ~CProgramOptions() override = default;

  BOOL OnInitDialog() override;
  void OnOK() override;

  // Copies the settings into the controls.
  void ShowSettings();
  // Writes the controls' values to the settings file; false (after telling
  // the user) when the file cannot be written, and then nothing is written.
  bool SaveSettings();

  void OnDefault();
  void OnPlaySoundOnStartup();
  void OnPlaySound();
  void OnBrowseSound();
  void OnAlwaysPlayAgain();
  void OnPlayTimeChange();

  // The group box's text for a speed: "Play Speed        %d  ".
  static CString SpeedGroupText(int speed);
  // The caption of the message that says the settings were not saved.
  static const char* const kNotSavedCaption;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnHScroll(UINT code, UINT pos, HWND scrollBar) override;

  CButton m_browseButton;
  CButton m_playButton;
  CSliderCtrl m_speedSlider;
  CComboBox m_playTimeList;
  int m_alwaysOnTop = 0;
  int m_alwaysHint = 0;
  int m_minimizeToTray = 0;
  int m_alwaysPlayAgain = 0;
  int m_playSoundOnStart = 0;
  CString m_soundFile;
  int m_doNotUsePowers = 0;

 private:
  void ShowSpeedText();
};
