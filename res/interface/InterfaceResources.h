// Resource ids of the interface's pictures and icons (the files are made by
// tools/make_pictures and kept in pictures/).
#pragma once

#define IDI_MAIN_ICON 128
#define IDI_PLAY_SOUND 133
#define IDI_BROWSE_SOUND 134

// Button pictures, four per face: normal, hover, down, disabled.
#define IDB_COLLAPSE_NORMAL 138
#define IDB_COLLAPSE_HOVER 139
#define IDB_COLLAPSE_DOWN 140
#define IDB_COLLAPSE_DISABLED 160
#define IDB_EXPAND_NORMAL 141
#define IDB_EXPAND_HOVER 142
#define IDB_EXPAND_DOWN 143
#define IDB_EXPAND_DISABLED 161
#define IDB_PLAYHINT_NORMAL 144
#define IDB_PLAYHINT_HOVER 145
#define IDB_PLAYHINT_DOWN 146
#define IDB_PLAYHINT_DISABLED 162
#define IDB_SHOWHINT_NORMAL 147
#define IDB_SHOWHINT_HOVER 148
#define IDB_SHOWHINT_DOWN 149
#define IDB_SHOWHINT_DISABLED 163
#define IDB_AUTOPLAY_NORMAL 150
#define IDB_AUTOPLAY_HOVER 151
#define IDB_AUTOPLAY_DOWN 152
#define IDB_AUTOPLAY_DISABLED 164
#define IDB_STOP_NORMAL 153
#define IDB_STOP_HOVER 154
#define IDB_STOP_DOWN 155
#define IDB_STOP_DISABLED 159

#define IDB_SKIN 156
#define IDB_HINT_MARKER 158
#define IDB_PLACEHOLDER 165
