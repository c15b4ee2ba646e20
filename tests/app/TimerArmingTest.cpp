// The main dialog's timers when the platform refuses one: the loop re-arms
// each timer as it expires, so a refused timer must be said on the status
// line and armed again later instead of stopping its part of the loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BrenlowDlg.h"
#include "MainDialogIds.h"
#include "PlayControl.h"
#include "ProbeDialog.h"
#include "Settings.h"
#include "WindowTimers.h"

namespace {

std::set<UINT_PTR> refused;   // ids the platform refuses for now
std::map<UINT_PTR, int> refusalsLeft;  // ids the platform refuses this many more times
std::vector<UINT_PTR> armed;  // ids the platform armed, in order

UINT_PTR WINAPI RefusingSetTimer(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC proc) {
  if (refused.count(id)) return 0;
  if (refusalsLeft[id] > 0) {
    --refusalsLeft[id];
    return 0;
  }
  armed.push_back(id);
  return ::SetTimer(window, id, periodMs, proc);
}

long TimesArmed(UINT_PTR id) { return std::count(armed.begin(), armed.end(), id); }

constexpr ULONGLONG kGiveUpMs = 20000;
constexpr DWORD kPumpSliceMs = 50;

class TimerArmingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AutoPlayActive = false;
    PlaySoundOnStart2 = false;
    refused.clear();
    refusalsLeft.clear();
    armed.clear();
    previous = ReplaceTimerSetter(&RefusingSetTimer);
  }
  void TearDown() override { ReplaceTimerSetter(previous); }

  TimerSetter previous = nullptr;
};

// The dialog's start arms the monitoring and the clock-enable timers: each
// one refused, or both, is said and armed at the next timer message of any
// kind (here the clock's, which does nothing while the clock is disabled).
TEST_F(TimerArmingTest, EveryRefusedTimerIsSaidAndArmedAtTheNextTimerMessage) {
  const std::set<UINT_PTR> cases[] = {
      {kMonitorTimer},
      {kClockEnableTimer},
      {kMonitorTimer, kClockEnableTimer},
  };
  for (const std::set<UINT_PTR>& refusedAtStart : cases) {
    std::string name = "refused:";
    for (UINT_PTR id : refusedAtStart) name += " " + std::to_string(id);
    SCOPED_TRACE(name);
    refused = refusedAtStart;
    armed.clear();
    ProbeDialog dialog;
    bool probed = false;
    dialog.atStart = [&](ProbeDialog& d) {
      probed = true;
      EXPECT_STREQ(d.Text(kStatusSlot).c_str(), "Could not set a timer");
      for (UINT_PTR id : {kMonitorTimer, kClockEnableTimer})
        EXPECT_EQ(TimesArmed(id), refusedAtStart.count(id) ? 0 : 1) << "timer " << id;
      refused.clear();
      d.PostMessage(WM_TIMER, kClockTimer);  // any later timer message
    };
    dialog.afterMessages = [](ProbeDialog&) {
      for (UINT_PTR id : {kMonitorTimer, kClockEnableTimer})
        EXPECT_EQ(TimesArmed(id), 1) << "timer " << id << " was not armed once";
    };
    dialog.DoModal();
    EXPECT_TRUE(probed);
  }
}

TEST_F(TimerArmingTest, RefusedReArmingInsideTheLoopIsArmedAtTheNextTimerMessage) {
  ProbeDialog dialog;
  dialog.atStart = [](ProbeDialog& d) {
    // The monitoring timer expires and cannot be armed again.
    refused = {kMonitorTimer};
    d.PostMessage(WM_TIMER, kMonitorTimer);
  };
  dialog.afterMessages = [](ProbeDialog& d) {
    EXPECT_STREQ(d.Text(kStatusSlot).c_str(), "Could not set a timer");
    const long before = TimesArmed(kMonitorTimer);
    refused.clear();
    d.SendMessage(WM_TIMER, kClockEnableTimer);
    EXPECT_EQ(TimesArmed(kMonitorTimer), before + 1);
  };
  dialog.DoModal();
}

TEST_F(TimerArmingTest, OnlyArmedTimerRefusedComesBackWithoutAnyOtherMessage) {
  // Auto-play off: the monitoring timer is the loop's only timer, so no
  // timer message of its own would come to arm it again.
  constexpr int kTriesPerArming = 2;
  const struct {
    const char* name;
    int refusals;
  } cases[] = {
      {"refused once", kTriesPerArming},
      {"refused at the first retry too", kTriesPerArming + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    armed.clear();
    ProbeDialog dialog;
    dialog.atStart = [&c](ProbeDialog& d) {
      d.KillTimer(kClockEnableTimer);
      refusalsLeft[kMonitorTimer] = c.refusals;
      d.PostMessage(WM_TIMER, kMonitorTimer);
    };
    dialog.afterMessages = [](ProbeDialog& d) {
      ASSERT_STREQ(d.Text(kStatusSlot).c_str(), "Could not set a timer");
      const long before = TimesArmed(kMonitorTimer);
      // Armed again, then expired and armed by its own pass: monitoring runs.
      // A lower bound on the wait, never an exact one; the deadline only ends
      // a run that would never see it.
      const ULONGLONG deadline = ::GetTickCount64() + kGiveUpMs;
      while (TimesArmed(kMonitorTimer) < before + 2 && ::GetTickCount64() < deadline) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPumpSliceMs, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
          ::TranslateMessage(&msg);
          ::DispatchMessageA(&msg);
        }
      }
      EXPECT_GE(TimesArmed(kMonitorTimer), before + 2);
      EXPECT_EQ(refusalsLeft[kMonitorTimer], 0);
    };
    dialog.DoModal();
  }
}

}  // namespace
