// The main window's menu commands, the notification-area icon and closing.
#include <windows.h>
#include <shellapi.h>

#include "AboutDlg.h"
#include "BrenlowApp.h"
#include "BrenlowDlg.h"
#include "MainDialogIds.h"
#include "ProgramOptions.h"
#include "Settings.h"
#include "SiteAddresses.h"
#include "SupportLibrary.h"
#include "TableFacts.h"

namespace {
// The text the support library gets with a report started from the menu.
const char* const kBugReportContext = "hlpmenu";
// What stands in slot 3 once the report is done (a blank slot).
const char* const kBlankScreenInfo = " ";
// The shell sends this, registered under this name, to every top-level window
// when the taskbar starts again (e.g. after the shell crashed): every icon
// must then be added again.
const char* const kTaskbarCreatedMessage = "TaskbarCreated";
}  // namespace

void CBrenlowDlg::MapMenuCommands() {
  MapCommand(ID_REQUEST_A_FEATURE, [this] { OnRequestAFeature(); });
  MapCommand(ID_REFER_A_ZORVIK, [this] { OnReferAZorvik(); });
  MapCommand(ID_PROGRAM_OPTIONS, [this] { OnProgramOptions(); });
  MapCommand(ID_INSTRUCTIONS, [this] { OnInstructions(); });
  MapCommand(ID_WEBSITE, [this] { OnWebsite(); });
  MapCommand(ID_NOTHING_32786, [] {});
  MapCommand(ID_SUBMIT_BUG_REPORT, [this] { OnBugReport(); });
  MapCommand(ID_NOTHING_32787, [] {});
  MapCommand(ID_ROOM_TAB_20S, [this] { OnRoomTab20s(); });
  MapCommand(ID_ROOM_TAB_30S, [this] { OnRoomTab30s(); });
  MapCommand(ID_ROOM_TAB_40S, [this] { OnRoomTab40s(); });
  MapCommand(ID_ROOM_TAB_50, [this] { OnRoomTab50(); });
  MapCommand(ID_ROOM_TAB_TEENS, [this] { OnRoomTabTeens(); });
  MapCommand(ID_ROOMS_PEMMER, [this] { OnRoomsPemmer(); });
  MapCommand(ID_ABOUT, [this] { OnAbout(); });
  MapMessage(WM_TRAY_NOTIFY, [this](WPARAM w, LPARAM l) { return OnTrayNotify(w, l); });
  MapCommand(ID_TRAY_RESTORE, [this] { OnRestore(); });
  MapCommand(ID_TRAY_OPTIONS, [this] { OnProgramOptions(); });
  MapCommand(IDC_TEST_BUTTON, [this] { OnTest(); });
  MapMessage(WM_ENDSESSION, [this](WPARAM ending, LPARAM) {
    if (ending) OnSessionEnding();
    return Default();
  });
  const UINT taskbarCreated = ::RegisterWindowMessageA(kTaskbarCreatedMessage);
  if (taskbarCreated) {
    MapMessage(taskbarCreated, [this](WPARAM, LPARAM) {
      OnTaskbarCreated();
      return LRESULT{0};
    });
  }
}

void CBrenlowDlg::OnSysCommand(UINT id, LPARAM lParam) {
  // Timer 103 hides the window once it has minimised as usual.
  if ((id & 0xFFF0) == SC_MINIMIZE && MinimizeToTray) ArmTimer(kTrayTimer, kTrayDelayMs);
  CSkinDialog::OnSysCommand(id, lParam);
}

void CBrenlowDlg::RemoveTrayIcon() { ::Shell_NotifyIconA(NIM_DELETE, &TrayIconData); }

// While the window is hidden its icon is the only way back: a restarted
// taskbar has forgotten it, so it is added again.
void CBrenlowDlg::OnTaskbarCreated() {
  if (m_hWnd && !IsWindowVisible()) ::Shell_NotifyIconA(NIM_ADD, &TrayIconData);
}

// A shut-down or log-off ends the process without closing the window, so the
// icon would stay behind in the notification area until the user points at
// it.
void CBrenlowDlg::OnSessionEnding() { RemoveTrayIcon(); }

void CBrenlowDlg::OnClose() {
  RemoveTrayIcon();
  CSkinDialog::OnClose();
}

LRESULT CBrenlowDlg::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage) {
  if (iconId != kTrayIconId) return 0;
  switch (static_cast<UINT>(mouseMessage)) {
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU: {
      POINT cursor{};
      ::GetCursorPos(&cursor);
      SetForegroundWindow();
      CMenu menu;
      if (menu.LoadMenu(IDR_TRAY_MENU)) {
        CMenu popup = menu.GetSubMenu(0);
        popup.TrackPopupMenu(TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
      }
      // Without a message after it, the menu would not close when the user
      // clicks elsewhere on the next attempt.
      PostMessage(WM_NULL);
      break;
    }
    case WM_LBUTTONDBLCLK:
      ShowWindow(SW_RESTORE);
      RemoveTrayIcon();
      SetForegroundWindow();
      break;
    default:
      break;
  }
  return 0;
}

void CBrenlowDlg::OnRestore() {
  ShowWindow(SW_RESTORE);
  RemoveTrayIcon();
}

void CBrenlowDlg::OnProgramOptions() {
  CProgramOptions options;
  if (options.DoModal() != IDOK) return;
  LoadSettings();
  ApplyAlwaysOnTop();
}

void CBrenlowDlg::OnAbout() {
  CAboutDlg about;
  about.DoModal();
}

void CBrenlowDlg::OnBugReport() {
  // The screen information shows while the report is made, then is blanked.
  if (ScreenMode != 0) {
    const POINT anchor = screen.GetAnchor();
    CString info;
    info.Format("Screen: %d:%d,%d", ScreenMode, static_cast<int>(anchor.x), static_cast<int>(anchor.y));
    SetSkinText(kScreenInfoSlot, info);
  }
  BugReport(kBugReportContext, screen.gameWindow);
  SetSkinText(kScreenInfoSlot, kBlankScreenInfo);
}

void CBrenlowDlg::OnRequestAFeature() { RequestAFeature(); }
void CBrenlowDlg::OnReferAZorvik() { ReferAZorvik(); }
void CBrenlowDlg::OnInstructions() { HelpFile(); }
void CBrenlowDlg::OnWebsite() { Forum(); }

void CBrenlowDlg::OnRoomTab20s() { OpenPage(site::kRoomTab20s); }
void CBrenlowDlg::OnRoomTab30s() { OpenPage(site::kRoomTab30s); }
void CBrenlowDlg::OnRoomTab40s() { OpenPage(site::kRoomTab40s); }
void CBrenlowDlg::OnRoomTab50() { OpenPage(site::kRoomTab50); }
void CBrenlowDlg::OnRoomTabTeens() { OpenPage(site::kRoomTabTeens); }
void CBrenlowDlg::OnRoomsPemmer() { OpenPage(site::kRoomPemmer); }

// The hidden test button does nothing.
void CBrenlowDlg::OnTest() {}
