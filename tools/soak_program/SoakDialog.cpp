#include "SoakDialog.h"

#include <cstdio>

#include "EngineHandover.h"
#include "PlayControl.h"

namespace {

const UINT kStartSoak = WM_APP + 7;
// Every timer the dialog arms; the soak calls the steps itself.
const UINT_PTR kDialogTimers[] = {kTrayTimer,     kMonitorTimer, kAutoPlayTimer, kPlayTimeTimer, kClockTimer,
                                  kClockEnableTimer, kFrontTimer, kHintMoveTimer, kPlayMoveTimer};
constexpr int kLocateTries = 100;
constexpr int kSoakDialogLeft = 8;
constexpr int kSoakDialogTop = 8;
constexpr DWORD kLocateWaitMs = 100;

}  // namespace

SoakDialog::SoakDialog(int ticks, int reportEvery) : ticks_(ticks), reportEvery_(reportEvery) {
  MapMessage(kStartSoak, [this](WPARAM, LPARAM) {
    Run();
    EndDialog(IDOK);
    return 0;
  });
}

BOOL SoakDialog::OnInitDialog() {
  const BOOL result = CBrenlowDlg::OnInitDialog();
  // Beside the game (at 400,0), as a user places the program: centred, it
  // would lie over the game's page, which is then never read.
  ::SetWindowPos(m_hWnd, nullptr, kSoakDialogLeft, kSoakDialogTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  StopDialogTimers();
  // Runs once the modal loop is up.
  ::PostMessageA(m_hWnd, kStartSoak, 0, 0);
  return result;
}

int SoakDialog::GamesCounted() const { return Statistics().Games(); }

void SoakDialog::StopDialogTimers() {
  for (UINT_PTR id : kDialogTimers) ::KillTimer(m_hWnd, id);
}

void SoakDialog::PumpMessages() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_TIMER && msg.hwnd == m_hWnd) continue;  // no pace from the dialog's timers
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

void SoakDialog::Run() {
  bool located = false;
  for (int i = 0; i < kLocateTries && !located; ++i) {
    located = Screen().LocateGame();
    if (!located) ::Sleep(kLocateWaitMs);
  }
  if (!located) {
    std::printf("the game was not found\n");
    return;
  }
  OnAutoPlay();
  StopDialogTimers();
  if (!AutoPlayActive) {
    std::printf("auto-play did not go on\n");
    return;
  }
  PumpMessages();
  start_ = MeasureProcess();
  std::printf("tick 0: %s\n", Describe(start_).c_str());
  std::fflush(stdout);
  for (int tick = 1; tick <= ticks_; ++tick) {
    MonitorStep();
    if (ReadyForStep()) AutoPlayStep();
    else PlayWorkerMove();
    // A step that switched auto-play off (the game window lost) is undone:
    // the soak is about the steps, not about stopping.
    if (!AutoPlayActive) OnAutoPlay();
    StopDialogTimers();
    PumpMessages();
    if (reportEvery_ > 0 && tick % reportEvery_ == 0) {
      std::printf("tick %d: %s, games %d\n", tick, Describe(MeasureProcess()).c_str(), GamesCounted());
      std::fflush(stdout);
    }
  }
  // Let a worker that is still computing finish, so its objects are counted
  // as released.
  while (EngineWorkerRunning.load()) ::Sleep(10);
  PumpMessages();
  end_ = MeasureProcess();
  completed_ = true;
}
