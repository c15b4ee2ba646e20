// The main dialog's menu commands, the notification-area icon and closing:
// the dialog runs modally on the test's thread, a second thread posts what a
// user's clicks would send and watches the windows, the settings file and
// the pages the commands open.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <string>
#include <vector>

#include "AppPaths.h"
#include "BrenlowApp.h"
#include "BrenlowDlg.h"
#include "MainDialogIds.h"
#include "ModalDriver.h"
#include "OptionsIds.h"
#include "PlayControl.h"
#include "Settings.h"
#include "SiteAddresses.h"
#include "SupportLibrary.h"
#include "TableFacts.h"
#include "TempSettingsFolder.h"

namespace {

const char* const kMainTitle = "Vantrel Zorvik 6.6 - Pemmer version";
// How long a script waits for an effect before it fails; only a failing run
// waits this long.
constexpr DWORD kEffectWaitMs = 10000;

// Settle's marker: posted behind what a script posted, it is handled after it.
constexpr UINT kSettleMarker = WM_APP + 0x5E;
std::atomic<WPARAM> marksHandled{0};
WPARAM marksPosted = 0;  // the script's thread only

std::vector<std::string> openedPages;
void RecordPage(const char* address) { openedPages.push_back(address); }

bool TrayIconShown();

// The main dialog without its monitoring, so nothing but the test changes it.
// It notes whether its icon was still shown when its window was destroyed
// (later the platform may drop the icon of a window that is gone anyway).
class QuietDialog : public CBrenlowDlg {
 public:
  QuietDialog() {
    MapMessage(WM_DESTROY, [this](WPARAM, LPARAM) {
      iconAtDestroy = TrayIconShown();
      return Default();
    });
    MapMessage(kSettleMarker, [](WPARAM mark, LPARAM) {
      marksHandled.store(mark);
      return LRESULT{0};
    });
    // What became of a menu the script did not see: entered, left, and why.
    MapMessage(WM_ENTERMENULOOP, [this](WPARAM, LPARAM) {
      menuLoopsEntered++;
      return Default();
    });
    MapMessage(WM_EXITMENULOOP, [this](WPARAM, LPARAM) {
      menuLoopsLeft++;
      return Default();
    });
    MapMessage(WM_CANCELMODE, [this](WPARAM, LPARAM) {
      modesCancelled++;
      return Default();
    });
  }
  // The menu's story so far, for a failure's message.
  std::string MenuStory() const {
    return "menu loops entered " + std::to_string(menuLoopsEntered.load()) + ", left " +
           std::to_string(menuLoopsLeft.load()) + ", modes cancelled " + std::to_string(modesCancelled.load());
  }
  std::atomic<int> menuLoopsEntered{0}, menuLoopsLeft{0}, modesCancelled{0};
  bool iconAtDestroy = false;
  std::atomic<bool> trayTimerArmed{false};
  void ArmTimer(UINT_PTR id, UINT periodMs) override {
    if (id == kTrayTimer) trayTimerArmed = true;
    CBrenlowDlg::ArmTimer(id, periodMs);
  }
  BOOL OnInitDialog() override {
    const BOOL result = CBrenlowDlg::OnInitDialog();
    KillTimer(kMonitorTimer);
    KillTimer(kClockEnableTimer);
    return result;
  }
  std::string Text(int slot) const { return m_texts[slot].str(); }
};

// The icon of TrayIconData is shown: only a shown icon can be modified.
bool TrayIconShown() {
  NOTIFYICONDATAA probe = TrayIconData;
  return ::Shell_NotifyIconA(NIM_MODIFY, &probe) != FALSE;
}

bool Topmost(HWND window) { return (::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void PostTray(HWND dialog, UINT mouseMessage, WPARAM iconId = 1) {
  ::PostMessageA(dialog, WM_TRAY_NOTIFY, iconId, mouseMessage);
}

void PostMenuCommand(HWND dialog, UINT id) { ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

template <typename Test>
bool WaitFor(Test test, DWORD timeoutMs = kEffectWaitMs) {
  const DWORD start = ::GetTickCount();
  while (!test()) {
    if (::GetTickCount() - start > timeoutMs) return false;
    ::Sleep(20);
  }
  return true;
}

// Waits until the dialog has handled everything posted to it so far: posted
// messages are handled in order, so a marker posted now comes through last.
// (A sent message would overtake them.)
void Settle(HWND dialog) {
  const WPARAM mark = ++marksPosted;
  ::PostMessageA(dialog, kSettleMarker, mark, 0);
  EXPECT_TRUE(WaitFor([mark] { return marksHandled.load() >= mark; }))
      << "the dialog did not come to a message posted to it";
}

// A key for an open pop-up menu. Its tracking loop takes the keys of its
// thread's queue, so a posted key reaches it whichever window is in front.
void PressMenuKey(HWND menu, WORD key) {
  ::PostMessageA(menu, WM_KEYDOWN, key, 1);
  ::PostMessageA(menu, WM_KEYUP, key, 0xC0000001);
}

// The visible pop-up menu window of this process, if one is open.
HWND OpenPopupMenu() {
  HWND menu = nullptr;
  while ((menu = ::FindWindowExA(nullptr, menu, "#32768", nullptr))) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(menu, &process);
    if (process == ::GetCurrentProcessId() && ::IsWindowVisible(menu)) return menu;
  }
  return nullptr;
}

class MainCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSettingsToStartValues();
    AutoPlayActive = false;
    ScreenMode = 0;
    openedPages.clear();
    previousOpener = SetPageOpener(&RecordPage);
  }
  void TearDown() override {
    SetPageOpener(previousOpener);
    ::Shell_NotifyIconA(NIM_DELETE, &TrayIconData);
    ResetSettingsToStartValues();
    ScreenMode = 0;
  }

  // Runs the main dialog while script works it; the script ends the run.
  INT_PTR RunDialog(const std::function<void(HWND)>& script) {
    QuietDialog dialog;
    theApp.m_pMainWnd = &dialog;
    shown = &dialog;
    bool found = true;
    const INT_PTR result = RunModalWithScript(dialog, kMainTitle, script, found);
    theApp.m_pMainWnd = nullptr;
    shown = nullptr;
    iconAtDestroy = dialog.iconAtDestroy;
    EXPECT_TRUE(found) << "the main dialog did not show";
    return result;
  }

  TempSettingsFolder folder;
  PageOpener previousOpener = nullptr;
  QuietDialog* shown = nullptr;
  bool iconAtDestroy = false;
};

TEST_F(MainCommandsTest, PageCommandsOpenTheirPagesAndTheQuietOnesNothing) {
  const UINT commands[] = {ID_ROOM_TAB_20S, ID_ROOM_TAB_30S,  ID_ROOM_TAB_40S, ID_ROOM_TAB_50,
                           ID_ROOM_TAB_TEENS, ID_ROOMS_PEMMER, ID_WEBSITE,      ID_REQUEST_A_FEATURE,
                           ID_REFER_A_ZORVIK, ID_INSTRUCTIONS, ID_NOTHING_32786, ID_NOTHING_32787,
                           IDC_TEST_BUTTON};
  RunDialog([&](HWND dialog) {
    for (UINT id : commands) PostMenuCommand(dialog, id);
    Settle(dialog);
    ::PostMessageA(dialog, WM_CLOSE, 0, 0);
  });
  const std::string help = std::string(GetAppDirectory().c_str()) + "\\Instructions.html";
  EXPECT_EQ(openedPages,
            (std::vector<std::string>{site::kRoomTab20s, site::kRoomTab30s, site::kRoomTab40s, site::kRoomTab50,
                                      site::kRoomTabTeens, site::kRoomPemmer, site::kForumPage,
                                      site::kRequestFeaturePage, site::kReferFriendPage, help}));
}

TEST_F(MainCommandsTest, RoomPagesAreOnTheGameSiteOverHttps) {
  const char* const rooms[] = {site::kRoomTab20s, site::kRoomTab30s,    site::kRoomTab40s,
                               site::kRoomTab50,  site::kRoomTabTeens, site::kRoomPemmer};
  const char* const paths[] = {"/games/quack?tab=20s", "/games/quack?tab=30s",   "/games/quack?tab=40s",
                               "/games/quack?tab=50",  "/games/quack?tab=teens", "/games/ostrand"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(std::string(rooms[i]), std::string(site::kGameSite) + paths[i]);
    EXPECT_EQ(std::string(rooms[i]).rfind("https://", 0), 0u);
  }
}

TEST_F(MainCommandsTest, MinimiseWithoutTheTraySettingLeavesANormalMinimisedWindow) {
  folder.WriteIni("[GENERAL]\r\nMinimizeToTray:=0\r\n");
  bool iconic = false, visible = false, icon = true, trayTimerArmed = true;
  RunDialog([&](HWND dialog) {
    ::PostMessageA(dialog, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    WaitFor([&] { return ::IsIconic(dialog) != FALSE; });
    Settle(dialog);
    // The minimise decided it: no timer to hide the window was armed.
    trayTimerArmed = shown->trayTimerArmed.load();
    iconic = ::IsIconic(dialog) != FALSE;
    visible = ::IsWindowVisible(dialog) != FALSE;
    icon = TrayIconShown();
    ::PostMessageA(dialog, WM_CLOSE, 0, 0);
  });
  EXPECT_TRUE(iconic);
  EXPECT_TRUE(visible);
  EXPECT_FALSE(icon);
  EXPECT_FALSE(trayTimerArmed);
}

TEST_F(MainCommandsTest, MinimiseToTheTrayAndBackByDoubleClickAndByRestore) {
  // The dialog reads its settings at its start.
  folder.WriteIni("[GENERAL]\r\nMinimizeToTray:=1\r\n");
  bool hiddenWithIcon = false, otherIconIgnored = false, backInFront = false, iconGoneAfterDouble = false;
  bool hiddenAgain = false, backByRestore = false, iconGoneAfterRestore = false, menuShown = false;
  std::string story;
  RunDialog([&](HWND dialog) {
    ::PostMessageA(dialog, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    hiddenWithIcon = WaitFor([&] { return !::IsWindowVisible(dialog) && TrayIconShown(); });
    // Messages of another icon id, and other mouse messages, change nothing.
    PostTray(dialog, WM_LBUTTONDBLCLK, 2);
    PostTray(dialog, WM_LBUTTONDOWN);
    PostTray(dialog, WM_MOUSEMOVE);
    Settle(dialog);
    otherIconIgnored = !::IsWindowVisible(dialog) && TrayIconShown();

    // Something else is in front; the double click brings the window there.
    ::SetForegroundWindow(::GetDesktopWindow());
    PostTray(dialog, WM_LBUTTONDBLCLK);
    backInFront = WaitFor([&] {
      return ::IsWindowVisible(dialog) && !::IsIconic(dialog) && ::GetForegroundWindow() == dialog;
    });
    // The window is back in front before the handler removes the icon.
    iconGoneAfterDouble = WaitFor([] { return !TrayIconShown(); });

    ::PostMessageA(dialog, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    hiddenAgain = WaitFor([&] { return !::IsWindowVisible(dialog) && TrayIconShown(); });
    // The right button opens the notification menu; its first item is Restore.
    PostTray(dialog, WM_RBUTTONDOWN);
    HWND menu = nullptr;
    menuShown = WaitFor([&] { return (menu = OpenPopupMenu()) != nullptr; });
    if (!menuShown) story = shown->MenuStory();
    if (menuShown) {
      PressMenuKey(menu, VK_DOWN);
      PressMenuKey(menu, VK_RETURN);
    }
    backByRestore = WaitFor([&] { return ::IsWindowVisible(dialog) && !::IsIconic(dialog); });
    iconGoneAfterRestore = WaitFor([] { return !TrayIconShown(); });
    ::PostMessageA(dialog, WM_CLOSE, 0, 0);
  });
  EXPECT_TRUE(hiddenWithIcon);
  EXPECT_TRUE(otherIconIgnored);
  EXPECT_TRUE(backInFront);
  EXPECT_TRUE(iconGoneAfterDouble);
  EXPECT_TRUE(hiddenAgain);
  EXPECT_TRUE(menuShown) << story;
  EXPECT_TRUE(backByRestore);
  EXPECT_TRUE(iconGoneAfterRestore);
}

TEST_F(MainCommandsTest, RestoreCommandShowsTheWindowAndRemovesTheIcon) {
  bool hidden = false, restored = false, iconGone = false;
  RunDialog([&](HWND dialog) {
    ::PostMessageA(dialog, WM_TIMER, kTrayTimer, 0);
    hidden = WaitFor([&] { return !::IsWindowVisible(dialog) && TrayIconShown(); });
    PostMenuCommand(dialog, ID_TRAY_RESTORE);
    restored = WaitFor([&] { return ::IsWindowVisible(dialog) && !::IsIconic(dialog); });
    Settle(dialog);
    iconGone = !TrayIconShown();
    ::PostMessageA(dialog, WM_CLOSE, 0, 0);
  });
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(restored);
  EXPECT_TRUE(iconGone);
}

TEST_F(MainCommandsTest, RestartedTaskbarGetsTheIconAgainWhileHidden) {
  const UINT taskbarCreated = ::RegisterWindowMessageA("TaskbarCreated");
  bool readded = false, notAddedWhileShown = false;
  RunDialog([&](HWND dialog) {
    ::PostMessageA(dialog, WM_TIMER, kTrayTimer, 0);
    WaitFor([&] { return !::IsWindowVisible(dialog) && TrayIconShown(); });
    // The taskbar went away with the icon; then it is back.
    NOTIFYICONDATAA gone = TrayIconData;
    ::Shell_NotifyIconA(NIM_DELETE, &gone);
    ::PostMessageA(dialog, taskbarCreated, 0, 0);
    readded = WaitFor([] { return TrayIconShown(); });
    PostMenuCommand(dialog, ID_TRAY_RESTORE);
    WaitFor([&] { return ::IsWindowVisible(dialog) != FALSE; });
    ::PostMessageA(dialog, taskbarCreated, 0, 0);
    Settle(dialog);
    notAddedWhileShown = !TrayIconShown();
    ::PostMessageA(dialog, WM_CLOSE, 0, 0);
  });
  EXPECT_TRUE(readded);
  EXPECT_TRUE(notAddedWhileShown);
}

// Every way to close removes the icon: the close box (WM_CLOSE), the
// notification menu's "Exit" (through the application object).
TEST_F(MainCommandsTest, ClosingRemovesTheIconOnEveryPath) {
  const UINT closers[] = {WM_CLOSE, ID_APP_EXIT_COMMAND};
  for (UINT closer : closers) {
    bool iconBefore = false;
    const INT_PTR result = RunDialog([&](HWND dialog) {
      ::PostMessageA(dialog, WM_TIMER, kTrayTimer, 0);
      iconBefore = WaitFor([&] { return !::IsWindowVisible(dialog) && TrayIconShown(); });
      if (closer == WM_CLOSE) {
        ::PostMessageA(dialog, WM_CLOSE, 0, 0);
      } else {
        PostMenuCommand(dialog, closer);
      }
    });
    EXPECT_TRUE(iconBefore) << closer;
    EXPECT_NE(result, -1) << closer;
    EXPECT_FALSE(iconAtDestroy) << "icon left after " << closer;
  }
}

// A shut-down or log-off ends the program without closing its window: the
// icon goes when the session ends, and stays when the end was called off.
TEST_F(MainCommandsTest, TheEndOfTheSessionRemovesTheIcon) {
  const struct {
    const char* name;
    WPARAM ending;
    LPARAM how;
    bool iconStays;
  } cases[] = {
      {"shut-down", TRUE, 0, false},
      {"log-off", TRUE, ENDSESSION_LOGOFF, false},
      {"shut-down called off", FALSE, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool iconBefore = false, iconAfter = !c.iconStays;
    RunDialog([&](HWND dialog) {
      ::PostMessageA(dialog, WM_TIMER, kTrayTimer, 0);
      iconBefore = WaitFor([&] { return !::IsWindowVisible(dialog) && TrayIconShown(); });
      // Sent, as the system sends it: handled when the call returns.
      ::SendMessageA(dialog, WM_ENDSESSION, c.ending, c.how);
      iconAfter = TrayIconShown();
      ::PostMessageA(dialog, WM_CLOSE, 0, 0);
    });
    EXPECT_TRUE(iconBefore);
    EXPECT_EQ(iconAfter, c.iconStays);
  }
}

TEST_F(MainCommandsTest, ExitInTheNotificationMenuClosesTheProgram) {
  bool menuShown = false;
  std::string story;
  const INT_PTR result = RunDialog([&](HWND dialog) {
    ::PostMessageA(dialog, WM_TIMER, kTrayTimer, 0);
    WaitFor([&] { return !::IsWindowVisible(dialog) && TrayIconShown(); });
    PostTray(dialog, WM_CONTEXTMENU);
    HWND menu = nullptr;
    menuShown = WaitFor([&] { return (menu = OpenPopupMenu()) != nullptr; });
    if (!menuShown) story = shown->MenuStory();
    // Restore, Options, Exit: the third item.
    for (int i = 0; i < 3 && menu; ++i) PressMenuKey(menu, VK_DOWN);
    if (menu) PressMenuKey(menu, VK_RETURN);
    if (!WaitForWindowGone(dialog, 3000)) ::PostMessageA(dialog, WM_CLOSE, 0, 0);
  });
  EXPECT_TRUE(menuShown) << story;
  EXPECT_NE(result, -1);
  EXPECT_FALSE(iconAtDestroy);
}

TEST_F(MainCommandsTest, ConfirmedOptionsAreReloadedAndTopmostChangesAtOnce) {
  bool topmostBefore = false, topmostAfter = true, cancelKept = false;
  RunDialog([&](HWND dialog) {
    topmostBefore = Topmost(dialog);
    // The tray menu's "Options" and Cancel: nothing changes.
    PostMenuCommand(dialog, ID_TRAY_OPTIONS);
    HWND options = WaitForOwnWindow("Program options");
    if (options) {
      ClickButton(options, IDC_ALWAYS_ON_TOP);
      PostCommand(options, IDCANCEL);
      WaitForWindowGone(options);
    }
    Settle(dialog);
    cancelKept = Topmost(dialog);
    // The menu bar's "Program options" and OK.
    PostMenuCommand(dialog, ID_PROGRAM_OPTIONS);
    options = WaitForOwnWindow("Program options");
    if (options) {
      ClickButton(options, IDC_ALWAYS_ON_TOP);
      MoveSlider(options, IDC_PLAY_SPEED, 8);
      PostCommand(options, IDOK);
      WaitForWindowGone(options);
    }
    Settle(dialog);
    topmostAfter = Topmost(dialog);
    ::PostMessageA(dialog, WM_CLOSE, 0, 0);
  });
  EXPECT_TRUE(topmostBefore);
  EXPECT_TRUE(cancelKept);
  EXPECT_FALSE(topmostAfter);
  EXPECT_FALSE(AlwaysOnTop);
  EXPECT_EQ(PlaySpeed, 8);
  EXPECT_EQ(folder.ReadIni().find("AlwaysOnTop:=0") != std::string::npos, true) << folder.ReadIni();
}

TEST_F(MainCommandsTest, AboutCommandShowsTheAboutBox) {
  bool shownBox = false, closed = false;
  RunDialog([&](HWND dialog) {
    PostMenuCommand(dialog, ID_ABOUT);
    HWND about = WaitForOwnWindow("About Vantrel Zorvik");
    shownBox = about != nullptr;
    if (about) {
      PostCommand(about, IDOK);
      closed = WaitForWindowGone(about);
    }
    ::PostMessageA(dialog, WM_CLOSE, 0, 0);
  });
  EXPECT_TRUE(shownBox);
  EXPECT_TRUE(closed);
}

TEST_F(MainCommandsTest, BugReportShowsTheScreenInformationWhileItIsOpen) {
  struct Round {
    int screenMode;
    const char* whileOpen;
  };
  const Round rounds[] = {{11, "Screen: 11:120,45"}, {0, ""}};
  for (const Round& round : rounds) {
    ScreenMode = round.screenMode;
    std::string during = "unread", after = "unread";
    bool reportShown = false;
    RunDialog([&](HWND dialog) {
      shown->Screen().anchorX = 120;
      shown->Screen().anchorY = 45;
      PostMenuCommand(dialog, ID_SUBMIT_BUG_REPORT);
      HWND report = nullptr;
      reportShown = WaitFor([&] { return (report = ::FindWindowA("libBRDlg", "Send Bug Report")) != nullptr; });
      // The main dialog's thread waits in the report's window meanwhile.
      during = shown->Text(kScreenInfoSlot);
      if (report) {
        PostCommand(report, IDCANCEL);
        WaitForWindowGone(report);
      }
      Settle(dialog);
      after = shown->Text(kScreenInfoSlot);
      ::PostMessageA(dialog, WM_CLOSE, 0, 0);
    });
    EXPECT_TRUE(reportShown);
    EXPECT_EQ(during, round.whileOpen);
    EXPECT_EQ(after, " ");
  }
}

}  // namespace
