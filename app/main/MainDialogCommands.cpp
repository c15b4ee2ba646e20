// The main window's menu commands, the notification-area icon's messages and
// closing.
#include "BrenlowApp.h"
#include "BrenlowDlg.h"
#include "MainDialogIds.h"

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
}

void CBrenlowDlg::OnSysCommand(UINT id, LPARAM lParam) { CSkinDialog::OnSysCommand(id, lParam); }

void CBrenlowDlg::OnClose() {
  ::Shell_NotifyIconA(NIM_DELETE, &TrayIconData);
  CSkinDialog::OnClose();
}

LRESULT CBrenlowDlg::OnTrayNotify(WPARAM, LPARAM) { return 0; }
void CBrenlowDlg::OnRestore() {}
void CBrenlowDlg::OnProgramOptions() {}
void CBrenlowDlg::OnAbout() {}
void CBrenlowDlg::OnBugReport() {}
void CBrenlowDlg::OnRequestAFeature() {}
void CBrenlowDlg::OnReferAZorvik() {}
void CBrenlowDlg::OnInstructions() {}
void CBrenlowDlg::OnWebsite() {}
void CBrenlowDlg::OnRoomTab20s() {}
void CBrenlowDlg::OnRoomTab30s() {}
void CBrenlowDlg::OnRoomTab40s() {}
void CBrenlowDlg::OnRoomTab50() {}
void CBrenlowDlg::OnRoomTabTeens() {}
void CBrenlowDlg::OnRoomsPemmer() {}
void CBrenlowDlg::OnTest() {}
