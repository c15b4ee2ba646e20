// CBrenlowDlg: the program's main window. A skinned dialog that owns the
// engine, the game screen and the hint display for the whole run; its window
// timers are the program's main loop (monitoring, auto-play steps, the
// play-time limit, the clock, keeping the game in front, the engine worker's
// moves, hiding into the notification area).
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>

#include "CSkinDialog.h"
#include "ClassLib.h"
#include "Engine.h"
#include "GameScreen.h"
#include "GameStatistics.h"
#include "HoldToStop.h"
#include "RetryPulse.h"
#include "ScreenFlags.h"
#include "ZorvikDisplay.h"

// The dialog's timers.
enum MainDialogTimer : UINT_PTR {
  kTrayTimer = 103,         // hide into the notification area
  kMonitorTimer = 104,      // monitoring, every 500 ms
  kAutoPlayTimer = 105,     // one auto-play step
  kPlayTimeTimer = 106,     // the play-time limit
  kClockTimer = 107,        // the auto-play clock
  kClockEnableTimer = 108,  // the clock may show from then on
  kFrontTimer = 109,        // keep the game in front
  kHintMoveTimer = 110,     // show the worker's move
  kPlayMoveTimer = 112,     // play the worker's move
};

constexpr UINT kMonitorPeriodMs = 500;
constexpr UINT kFirstAutoPlayStepMs = 500;
constexpr UINT kClockPeriodMs = 1000;
constexpr UINT kClockEnableMs = 60000;
constexpr UINT kFrontCheckMs = 500;
constexpr UINT kFrontGraceMs = 3000;
constexpr UINT kWorkerPollMs = 20;
constexpr UINT kTrayDelayMs = 100;
// Play Hint gives up after this long without a played action.
constexpr DWORD kPlayHintGiveUpMs = 3000;
// The Collapse button shortens the window by this much.
constexpr int kCollapseDistance = 232;

class CBrenlowDlg : public CSkinDialog {
 public:
  explicit CBrenlowDlg(CWnd* parent = nullptr);
  ~CBrenlowDlg() override;

  BOOL OnInitDialog() override;

  // --- The steps (also driven directly by the soak tool) ---------------------
  // One monitoring pass; the game has been found.
  void MonitorStep();
  // One auto-play pass.
  void AutoPlayStep();
  // What timers 112 and 110 do once the engine's worker has finished: play
  // its move / show it as a hint. False while the worker still runs.
  bool PlayWorkerMove();
  bool ShowWorkerMove();
  // Counts games, won games and tokens from a state and shows them.
  void UpdateStatistics(CString state);
  // Whether a step may start (no step is under way).
  bool ReadyForStep() const { return readyForStep != 0; }

  // --- Buttons ----------------------------------------------------------------
  void OnShowHint();
  void OnPlayHint();
  void OnAutoPlay();
  void OnCollapse();
  // Switches auto-play off when it is on; does nothing when it is off (the
  // button's handler toggles, which would switch it back on).
  void SwitchAutoPlayOff();

  // --- Settings -------------------------------------------------------------------
  void LoadSettings();
  // Places the window in or out of the top-most band by AlwaysOnTop, without
  // moving or resizing it.
  void ApplyAlwaysOnTop();

  void InitBlankScreenState();
  void SetPlayTimeLimit();

  GameScreen& Screen() { return screen; }
  ZorvikDisplay& Display() { return display; }
  const GameStatistics& Statistics() const { return statistics; }

  // --- Menus, commands and the notification-area icon -------------------------------
  LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
  void OnRestore();
  void OnProgramOptions();
  void OnAbout();
  void OnBugReport();
  void OnRequestAFeature();
  void OnReferAZorvik();
  void OnInstructions();
  void OnWebsite();
  void OnRoomTab20s();
  void OnRoomTab30s();
  void OnRoomTab40s();
  void OnRoomTab50();
  void OnRoomTabTeens();
  void OnRoomsPemmer();
  void OnTest();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  HCURSOR OnQueryDragIcon() override;
  void OnTimer(UINT_PTR id) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void OnSysCommand(UINT id, LPARAM lParam) override;
  void OnClose() override;

  Engine engine;
  GameScreen screen;
  ZorvikDisplay display;
  HICON icon = nullptr;
  BYTE clockEnabled = 0;
  BYTE readyForStep = 1;
  COleDateTime autoPlayStart;
  // The clock counts from here (the monotonic tick count when auto-play went on).
  std::uint64_t autoPlayStartTick = 0;

  // Every timer of the dialog is armed and killed through these two, so a
  // test can watch the periods and deliver the expiries itself.
  virtual void ArmTimer(UINT_PTR id, UINT periodMs);
  virtual void StopTimer(UINT_PTR id);

 private:
  // The command entries of the menus, the notification-area icon and the
  // hidden test button.
  void MapMenuCommands();
  // Tries again to arm the timers the platform refused.
  void RearmMissingTimers();
  // What the retry pulse's message does: the refused timers tried again, and
  // the pulse stopped once none is left.
  void OnRearmTimers();
  void SetStatus(const char* text);
  // When the last locating call threw its reading away (the page past the
  // screen's edge or under another window), says why in the status and
  // returns true.
  bool ShowWhyPageIsUnread();
  // The client area the skin's size at ordinary DPI; the fixed enlargements at high DPI.
  void SizeToSkin();
  void PlaceControls();
  void OnMonitorTimer();
  void OnAutoPlayTimer();
  void OnFrontTimer();
  void OnClockTimer();
  void OnTrayTimer();
  bool BugReportWindowOpen() const;
  // The notification-area icon: removed on every way back, on close and at
  // the end of the session, added again when the taskbar restarts while the
  // window is hidden.
  void RemoveTrayIcon();
  void OnTaskbarCreated();
  // The session ends (WM_ENDSESSION): no close follows.
  void OnSessionEnding();

  GameStatistics statistics;
  HoldToStopWatch holdWatch;
  bool frontGrace = false;
  // Timers the platform refused to arm, with their periods.
  std::map<UINT_PTR, UINT> missingTimers;
  // Runs while a timer is missing: the loop's own timers may all be among
  // them, and then no timer message would come to try them again.
  RetryPulse rearmPulse;
  CString monitorState;
  CString autoPlayState;
  CString hintState;
  // When the reading behind the step's move was copied from the screen.
  CheckedCopyTicks moveReading;
};
