// The main dialog's timers when the platform refuses one: the loop re-arms
// each timer as it expires, so a refused timer must be said on the status
// line and armed again later instead of stopping its part of the loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "BrenlowDlg.h"
#include "MainDialogIds.h"
#include "PlayControl.h"
#include "ProbeDialog.h"
#include "Settings.h"
#include "WindowTimers.h"

namespace {

std::set<UINT_PTR> refused;   // ids the platform refuses for now
std::vector<UINT_PTR> armed;  // ids the platform armed, in order

UINT_PTR WINAPI RefusingSetTimer(HWND window, UINT_PTR id, UINT periodMs, TIMERPROC proc) {
  if (refused.count(id)) return 0;
  armed.push_back(id);
  return ::SetTimer(window, id, periodMs, proc);
}

long TimesArmed(UINT_PTR id) { return std::count(armed.begin(), armed.end(), id); }

class TimerArmingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AutoPlayActive = false;
    PlaySoundOnStart2 = false;
    refused.clear();
    armed.clear();
    previous = ReplaceTimerSetter(&RefusingSetTimer);
  }
  void TearDown() override { ReplaceTimerSetter(previous); }

  TimerSetter previous = nullptr;
};

TEST_F(TimerArmingTest, RefusedTimerIsSaidAndArmedAtTheNextTimerMessage) {
  refused = {kMonitorTimer};
  ProbeDialog dialog;
  bool probed = false;
  dialog.atStart = [&](ProbeDialog& d) {
    probed = true;
    EXPECT_STREQ(d.Text(kStatusSlot).c_str(), "Could not set a timer");
    EXPECT_EQ(TimesArmed(kMonitorTimer), 0);
    EXPECT_EQ(TimesArmed(kClockEnableTimer), 1);
    refused.clear();
    d.PostMessage(WM_TIMER, kClockEnableTimer);  // any later timer message
  };
  dialog.afterMessages = [](ProbeDialog&) { EXPECT_EQ(TimesArmed(kMonitorTimer), 1); };
  dialog.DoModal();
  EXPECT_TRUE(probed);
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

}  // namespace
