// The main loop: the dialog's window timers. Every handler kills its own
// timer before it works and re-arms it after, since the waits inside a played
// action pump messages and so can run other timers in between.
#include "BrenlowApp.h"
#include "BrenlowDlg.h"
#include "ElapsedClock.h"
#include "EngineHandover.h"
#include "MouseButton.h"
#include "PlayControl.h"
#include "ReadingWitness.h"
#include "ScreenClock.h"
#include "ScreenFlags.h"
#include "SearchStatus.h"
#include "Settings.h"
#include "SupportLibrary.h"
#include "WindowGeometry.h"

namespace {
// Nothing is read or played while part of the game's page lies past the
// screen's edge or under another window; the user is told why.
constexpr char kGameOffScreenStatus[] = "Game partly off screen";
constexpr char kGameCoveredStatus[] = "Game partly covered";
}  // namespace

bool CBrenlowDlg::ShowWhyPageIsUnread() {
  if (GameOffScreen)
    SetStatus(kGameOffScreenStatus);
  else if (GameCovered)
    SetStatus(kGameCoveredStatus);
  else
    return false;
  return true;
}

void CBrenlowDlg::OnTimer(UINT_PTR id) {
  RearmMissingTimers();
  switch (id) {
    case kMonitorTimer:
      OnMonitorTimer();
      break;
    case kAutoPlayTimer:
      OnAutoPlayTimer();
      break;
    case kPlayMoveTimer:
      PlayWorkerMove();
      break;
    case kHintMoveTimer:
      ShowWorkerMove();
      break;
    case kPlayTimeTimer:
      StopTimer(kPlayTimeTimer);
      AlwaysPlayAgain = false;
      break;
    case kClockTimer:
      OnClockTimer();
      break;
    case kClockEnableTimer:
      StopTimer(kClockEnableTimer);
      clockEnabled = 1;
      break;
    case kFrontTimer:
      OnFrontTimer();
      break;
    case kTrayTimer:
      OnTrayTimer();
      break;
    default:
      break;
  }
  CSkinDialog::OnTimer(id);
}

bool CBrenlowDlg::BugReportWindowOpen() const {
  return ::FindWindowA(kBugReportWindowClass, kBugReportWindowTitle) != nullptr;
}

void CBrenlowDlg::OnMonitorTimer() {
  StopTimer(kMonitorTimer);
  if (!BugReportWindowOpen()) {
    if (screen.IsGameFound() || screen.LocateGame()) {
      MonitorStep();
    } else if (!screen.HasGameWindow()) {
      SetStatus("Game Not Found");
    } else if (!ShowWhyPageIsUnread() && !screen.IsGameFound()) {
      SetStatus(SearchingStatusText(ZoomResetPending));
    }
  }
  PublishCoveredReadings(m_hWnd, CoveredReadings);
  ArmTimer(kMonitorTimer, kMonitorPeriodMs);
}

void CBrenlowDlg::OnAutoPlayTimer() {
  StopTimer(kAutoPlayTimer);
  if (readyForStep) AutoPlayStep();
  PublishCoveredReadings(m_hWnd, CoveredReadings);
  if (!screen.HasGameWindow()) SwitchAutoPlayOff();
  // The hold test looks at auto-play as the step left it: a step that
  // switched it off must not be switched back on by the toggle below.
  POINT cursor{};
  ::GetCursorPos(&cursor);
  const bool buttonDown = IsMouseButtonDown(kLeftMouseButton);
  // The screen reader's clock, so that a hold can be timed without waiting.
  if (holdWatch.Tick(buttonDown, AutoPlayActive, cursor, ScreenTick())) {
    ::GetCursorPos(&cursor);
    if (::WindowFromPoint(cursor) != GetDlgItem(kAutoPlayButtonId)) SwitchAutoPlayOff();
  }
  if (AutoPlayActive) ArmTimer(kAutoPlayTimer, static_cast<UINT>(PlaySpeed) * kStepPerSpeedMs);
}

void CBrenlowDlg::OnClockTimer() {
  if (!clockEnabled) return;
  const CString text = FormatElapsed(::GetTickCount64() - autoPlayStartTick);
  SetSkinText(kClockSlot, text);
}

void CBrenlowDlg::OnFrontTimer() {
  StopTimer(kFrontTimer);
  // The screen reader's button probe: a test can hold the button without
  // pressing it on the desktop, which would change the foreground window.
  if (!screen.IsGameForeground() && !PrimaryButtonHeld()) {
    if (!frontGrace) {
      frontGrace = true;
      ArmTimer(kFrontTimer, kFrontGraceMs);
      return;
    }
    screen.BringGameToFront();
    frontGrace = false;
  }
  ArmTimer(kFrontTimer, kFrontCheckMs);
}

void CBrenlowDlg::OnTrayTimer() {
  StopTimer(kTrayTimer);
  // Hidden only with its icon shown: a hidden window without an icon could
  // not be brought back.
  if (::Shell_NotifyIconA(NIM_ADD, &TrayIconData)) ShowWindow(SW_HIDE);
}
