// Free functions that live beside the action player. The assistant itself
// does not call them.
#pragma once

#include <windows.h>

#include "CString.h"

// Types the letters a-z and A-Z of text into target, 50 ms apart, each as one
// key down/up pair and only while target is the foreground window; other
// characters are skipped. Always false.
bool TypeText(HWND target, const CString& text);

// Developer aid: the skin bitmap with its gold and dark brown tones turned
// white, saved as "skin.bmp" in the glyph dump folder (the developer folder
// "unknown\" by default); the unchanged skin is painted at the screen's
// top-left corner on the way.
void SaveRecolouredSkin();
