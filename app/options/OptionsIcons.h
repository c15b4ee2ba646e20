// The two 16 x 16 icons of the options dialog's sound buttons (browse: icon
// 134, play: icon 133). The main dialog loads them at its start; the options
// dialog only shows them.
#pragma once

#include <windows.h>

extern HICON OptionsBrowseIcon;
extern HICON OptionsPlayIcon;
