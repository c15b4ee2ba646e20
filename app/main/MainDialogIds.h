// Resource and command ids of the main window: its dialog template, its
// controls beyond the four picture buttons (CSkinDialog.h), its icons, its
// menus and their commands. The resource script of the program uses the same
// names, so the two cannot drift apart.
#pragma once

#define IDD_MAIN_DIALOG 102

#define IDC_HINT_DISPLAY 1009
#define IDC_CORNER_STATIC 1010
#define IDC_TEST_BUTTON 1011

// The main window's menu bar and the notification-area menu.
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137

#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_A_FEATURE 32772
#define ID_REFER_A_ZORVIK 32773
#define ID_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_SUBMIT_BUG_REPORT 32777
#define ID_ROOMS_PEMMER 32778
#define ID_ROOM_TAB_TEENS 32779
#define ID_INSTRUCTIONS 32781
#define ID_ROOM_TAB_20S 32782
#define ID_ROOM_TAB_30S 32783
#define ID_ROOM_TAB_40S 32784
#define ID_ROOM_TAB_50 32785
#define ID_NOTHING_32786 32786
#define ID_NOTHING_32787 32787
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
// The class library's "Exit" command (its application object closes the
// main window).
#define ID_APP_EXIT_COMMAND 57665

// The notification-area icon's callback message (the first user message + 25).
#define WM_TRAY_NOTIFY (WM_USER + 25)
// Posted while a timer the platform refused waits to be armed again.
#define WM_REARM_TIMERS (WM_USER + 26)
