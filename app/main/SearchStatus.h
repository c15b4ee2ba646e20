// The status line while a game window is known but shows no anchor yet.
#pragma once

// "Searching for game area"; in lower case while the newly chosen window's
// zoom reset is still due, which is how the user tells the two waits apart.
const char* SearchingStatusText(bool zoomResetPending);
