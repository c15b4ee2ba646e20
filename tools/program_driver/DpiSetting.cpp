/*
 * Reads, writes and deletes the current user's LogPixels value in the registry, and wraps these in
 * a scope object that puts the earlier state back when it ends. A value that was absent before is
 * deleted again, not written.
 */
#include "DpiSetting.h"

namespace {

const char* const kDesktopKey = "Control Panel\\Desktop";
const char* const kValueName = "LogPixels";

}  // namespace

bool ReadUserLogPixels(DWORD& dpi) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  DWORD type = 0, value = 0, size = sizeof value;
  const LONG result = RegQueryValueExA(key, kValueName, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  // A value of another type or size counts as unreadable, and dpi is left untouched.
  if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return false;
  dpi = value;
  return true;
}

bool SetUserLogPixels(DWORD dpi) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  const LONG result = RegSetValueExA(key, kValueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

bool ClearUserLogPixels() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return true;
  const LONG result = RegDeleteValueA(key, kValueName);
  RegCloseKey(key);
  // A value that is already absent counts as cleared.
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

ScopedLogPixels::ScopedLogPixels(DWORD dpi) {
  // Must come before the write, or the new value would be saved as the old one.
  hadValue_ = ReadUserLogPixels(previous_);
  applied_ = SetUserLogPixels(dpi);
}

ScopedLogPixels::~ScopedLogPixels() { Restore(); }

void ScopedLogPixels::Restore() {
  if (restored_) return;
  // Makes the destructor's call do nothing after an explicit Restore.
  restored_ = true;
  if (hadValue_) SetUserLogPixels(previous_);
  else ClearUserLogPixels();
}

int OwnLogPixelsSum() {
  const HDC screen = GetDC(nullptr);
  // At 96 dpi on both axes this gives 192.
  const int sum = GetDeviceCaps(screen, LOGPIXELSX) + GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return sum;
}
