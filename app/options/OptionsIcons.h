// The two 16 x 16 icons of the options dialog's sound buttons (browse: icon
// 134, play: icon 133). The main dialog loads them at its start; the options
// dialog only shows them.
#pragma once

#include <windows.h>

extern HICON OptionsBrowseIcon;
extern HICON OptionsPlayIcon;

// Makes the two icons the options dialog's and takes them over: each icon
// held before is destroyed unless it is handed in again, and those still
// held when the program ends are destroyed then.
void SetOptionsIcons(HICON browse, HICON play);
