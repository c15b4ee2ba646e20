// Resource and control ids of the "Program options" dialog. The resource
// script uses the same names, so the two cannot drift apart.
#pragma once

#define IDD_PROGRAM_OPTIONS 130

#define IDC_SPEED_GROUP 1001
#define IDC_NO_POWERUPS 1012
#define IDC_PLAY_SOUND 1036
#define IDC_BROWSE_SOUND 1037
#define IDC_SOUND_FILE 1040
#define IDC_PLAY_TIME 1041
#define IDC_ALWAYS_PLAY_AGAIN 1042
#define IDC_ALWAYS_ON_TOP 1043
#define IDC_ALWAYS_HINT 1044
#define IDC_PLAY_SPEED 1045
#define IDC_PLAY_SOUND_ON_START 1047
#define IDC_DEFAULT 1161
#define IDC_MINIMIZE_TO_TRAY 1263
