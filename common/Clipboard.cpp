#include "Clipboard.h"

#include <cstring>

BOOL CopyTextToClipboard(HWND owner, const char* text) {
  const size_t size = std::strlen(text) + 1;
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return FALSE;
  if (void* bytes = ::GlobalLock(memory)) {
    std::memcpy(bytes, text, size);
    ::GlobalUnlock(memory);
  }
  ::OpenClipboard(owner);
  ::EmptyClipboard();
  // The clipboard owns the block only when it accepts it.
  if (!::SetClipboardData(CF_OEMTEXT, memory)) ::GlobalFree(memory);
  return ::CloseClipboard();
}

BOOL CopyTextToClipboard(HWND owner, const std::string& text) {
  return CopyTextToClipboard(owner, text.c_str());
}
