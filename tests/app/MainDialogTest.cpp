// The main dialog made from the program's own template: its start, its
// sizes, the collapse button, auto-play without a game, and hiding into the
// notification area.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BrenlowApp.h"
#include "BrenlowDlg.h"
#include "MainDialogIds.h"
#include "PlayControl.h"
#include "ProbeDialog.h"
#include "ScreenObjects.h"
#include "Settings.h"

namespace {

// The settings and mode flags are globals that outlive a single test, so they are put into a known
// state before a dialog is made.
class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AutoPlayActive = false;
    PlayHintOnce = false;
    AlwaysOnTop = true;
    PlaySoundOnStart2 = false;
  }
  // Auto-play must not stay on for the next test, even when this one ended early.
  void TearDown() override { AutoPlayActive = false; }
};

TEST_F(MainDialogTest, StartsWithTheSkinsSizeAndItsRecords) {
  ProbeDialog dialog;
  // The expectations run inside DoModal, in the probe at the end of OnInitDialog. If the dialog
  // could not be created they would be skipped without a failure, so the flag is checked after the
  // run.
  bool probed = false;
  dialog.atStart = [&](ProbeDialog& d) {
    probed = true;
    RECT client{};
    d.GetClientRect(&client);
    EXPECT_EQ(client.right, 227);
    EXPECT_EQ(client.bottom, 328);
    EXPECT_STREQ(BlankScreenState.c_str(), std::string(27, '.').c_str());
    EXPECT_EQ(MainDialogWindow, d.m_hWnd);
    EXPECT_STREQ(d.Text(kGamesSlot).c_str(), "Games: 0");
    EXPECT_STREQ(d.Text(kWonSlot).c_str(), "Won: 0");
    // The later Shell_NotifyIcon calls work from this record. The shell knows an icon by its
    // window and uID together, and uFlags says that the message, icon and tip members are filled
    // in.
    EXPECT_EQ(TrayIconData.cbSize, sizeof(NOTIFYICONDATAA));
    EXPECT_EQ(TrayIconData.hWnd, d.m_hWnd);
    EXPECT_EQ(TrayIconData.uID, 1u);
    EXPECT_EQ(TrayIconData.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_EQ(TrayIconData.uCallbackMessage, 0x419u);
    EXPECT_STREQ(TrayIconData.szTip, "Vantrel Zorvik");
    EXPECT_NE(TrayIconData.hIcon, nullptr);
    EXPECT_NE(OptionsBrowseIcon, nullptr);
    EXPECT_NE(OptionsPlayIcon, nullptr);
    EXPECT_TRUE(d.ReadyForStep());
    EXPECT_NE(::GetWindowLongPtrA(d.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    char title[64] = {};
    ::GetWindowTextA(d.m_hWnd, title, sizeof(title));
    EXPECT_STREQ(title, "Vantrel Zorvik 6.6 - Pemmer version");

    const RECT display = d.ChildRect(IDC_HINT_DISPLAY);
    EXPECT_EQ(display.left, 8);
    EXPECT_EQ(display.top, 11);
    EXPECT_EQ(display.right - display.left, 212);
    EXPECT_EQ(display.bottom - display.top, 177);
    // Two columns and two rows: 10 + 100 leaves 5 px before the second column at 115, and 236 + 30
    // leaves 1 px before the second row at 267.
    const struct {
      int id;
      LONG x, y;
    } buttons[] = {{kShowHintButtonId, 10, 236}, {kPlayHintButtonId, 10, 267}, {kAutoPlayButtonId, 115, 236},
                   {kCollapseButtonId, 115, 267}};
    for (const auto& b : buttons) {
      const RECT r = d.ChildRect(b.id);
      EXPECT_EQ(r.left, b.x) << b.id;
      EXPECT_EQ(r.top, b.y) << b.id;
      EXPECT_EQ(r.right - r.left, 100) << b.id;
      EXPECT_EQ(r.bottom - r.top, 30) << b.id;
    }
    const RECT corner = d.ChildRect(IDC_CORNER_STATIC);
    EXPECT_EQ(corner.left, 227 - 75);
    EXPECT_EQ(corner.top, 328 - 17);
    // Shown reads the control's own style bit. IsWindowVisible would also ask for a visible parent
    // and so be false for every control here.
    EXPECT_FALSE(d.Shown(IDC_CORNER_STATIC));
    EXPECT_FALSE(d.Shown(IDC_TEST_BUTTON));
    EXPECT_TRUE(d.Shown(IDC_HINT_DISPLAY));
  };
  dialog.DoModal();
  EXPECT_TRUE(probed);
}

TEST_F(MainDialogTest, CollapseAndExpand) {
  ProbeDialog dialog;
  dialog.atStart = [](ProbeDialog& d) {
    // The sizes are measured before the first collapse and compared by difference, so the window
    // frame's size on the machine does not matter.
    const SIZE expanded = d.WindowSize();
    const RECT autoPlay = d.ChildRect(kAutoPlayButtonId);
    d.OnCollapse();
    EXPECT_EQ(d.WindowSize().cy, expanded.cy - kCollapseDistance);
    EXPECT_EQ(d.WindowSize().cx, expanded.cx);
    EXPECT_EQ(d.ChildRect(kAutoPlayButtonId).top, autoPlay.top - kCollapseDistance);
    EXPECT_FALSE(d.Shown(IDC_HINT_DISPLAY));
    EXPECT_FALSE(::IsWindowEnabled(d.GetDlgItem(kShowHintButtonId)));
    char text[32] = {};
    ::GetWindowTextA(d.GetDlgItem(kCollapseButtonId), text, sizeof(text));
    EXPECT_STREQ(text, "Expand");
    // The same handler toggles back, and the result must be exactly the first layout: an error in
    // either direction would add up with each click.
    d.OnCollapse();
    EXPECT_EQ(d.WindowSize().cy, expanded.cy);
    EXPECT_EQ(d.ChildRect(kAutoPlayButtonId).top, autoPlay.top);
    EXPECT_TRUE(d.Shown(IDC_HINT_DISPLAY));
    EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(kShowHintButtonId)));
    ::GetWindowTextA(d.GetDlgItem(kCollapseButtonId), text, sizeof(text));
    EXPECT_STREQ(text, "Collapse");
  };
  dialog.DoModal();
}

// No game window exists in this test: AutoPlay cannot switch on, and a Play
// Hint mode left from before ends with the failed attempt.
TEST_F(MainDialogTest, AutoPlayWithoutAGameStaysOffAndEndsPlayHint) {
  ProbeDialog dialog;
  dialog.atStart = [](ProbeDialog& d) {
    PlayHintOnce = true;
    d.OnAutoPlay();
    EXPECT_FALSE(AutoPlayActive);
    EXPECT_FALSE(PlayHintOnce);
    // Switching off is not a toggle: with auto-play already off it must stay off.
    d.SwitchAutoPlayOff();
    EXPECT_FALSE(AutoPlayActive);
    d.OnPlayHint();  // the game is not found: nothing
    EXPECT_FALSE(PlayHintOnce);
    EXPECT_FALSE(AutoPlayActive);
  };
  dialog.DoModal();
}

TEST_F(MainDialogTest, MonitoringWithoutAGameSaysSo) {
  ProbeDialog dialog;
  // A posted WM_TIMER is an ordinary queued message, so no period has to pass. It is queued before
  // the probe's second-phase message and is therefore handled before afterMessages runs.
  dialog.atStart = [](ProbeDialog& d) { d.PostMessage(WM_TIMER, kMonitorTimer); };
  dialog.afterMessages = [](ProbeDialog& d) { EXPECT_STREQ(d.Text(kStatusSlot).c_str(), "Game Not Found"); };
  dialog.DoModal();
}

TEST_F(MainDialogTest, MonitoringLeavesTheScreenAloneWhileAStepIsUnderWay) {
  ProbeDialog dialog;
  dialog.atStart = [](ProbeDialog& d) {
    // Auto-play was switched off inside a step's played actions: the step
    // has not finished, so the monitoring pass reads nothing.
    d.SetReadyForStep(false);
    d.MonitorStep();
    EXPECT_TRUE(d.Display().State().IsEmpty());
    EXPECT_STREQ(d.Text(kStatusSlot).c_str(), "Monitoring game...");
    d.SetReadyForStep(true);
    // With the step finished the same call does read the screen, and the state has all its 27
    // positions even without a game.
    d.MonitorStep();
    EXPECT_EQ(d.Display().State().GetLength(), 27);
  };
  dialog.DoModal();
}

TEST_F(MainDialogTest, AnUnchangedStatusIsNotRepainted) {
  ProbeDialog dialog;
  // The check waits for the second phase because a window that is not shown gathers no update
  // region, and the last expectation needs one.
  dialog.afterMessages = [](ProbeDialog& d) {
    d.SetReadyForStep(false);  // no reading: only the status is set
    d.MonitorStep();
    EXPECT_STREQ(d.Text(kStatusSlot).c_str(), "Monitoring game...");
    ::ValidateRect(d.m_hWnd, nullptr);
    d.MonitorStep();
    EXPECT_FALSE(::GetUpdateRect(d.m_hWnd, nullptr, FALSE));
    // The readiness flag is still off, so this pass differs from the last one only in its status
    // text, and that alone must cause the repaint.
    AutoPlayActive = true;
    d.MonitorStep();
    EXPECT_STREQ(d.Text(kStatusSlot).c_str(), "Playing...");
    EXPECT_TRUE(::GetUpdateRect(d.m_hWnd, nullptr, FALSE));
    AutoPlayActive = false;
    d.SetReadyForStep(true);
  };
  dialog.DoModal();
}

TEST_F(MainDialogTest, TrayTimerHidesTheWindowWithItsIcon) {
  ProbeDialog dialog;
  dialog.atStart = [](ProbeDialog& d) { d.PostMessage(WM_TIMER, kTrayTimer); };
  dialog.afterMessages = [](ProbeDialog& d) {
    EXPECT_FALSE(d.IsWindowVisible());
    // NIM_DELETE succeeds only for an existing icon, so the call is the check and the clean-up in
    // one.
    EXPECT_TRUE(::Shell_NotifyIconA(NIM_DELETE, &TrayIconData));  // the icon was there
  };
  dialog.DoModal();
}

}  // namespace
