// Text to the clipboard (CF_OEMTEXT). Returns CloseClipboard's result.
#pragma once

#include <windows.h>

#include <string>

BOOL CopyTextToClipboard(HWND owner, const char* text);
BOOL CopyTextToClipboard(HWND owner, const std::string& text);
