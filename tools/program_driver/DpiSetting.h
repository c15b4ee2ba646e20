// The screen's logical pixels per inch as Wine gives them to a process that
// starts after the change: the "LogPixels" value under the user's key
// "Control Panel\Desktop", which Wine 8 reads first (measured: it wins over
// the machine-wide value of the current hardware profile's "Software\Fonts"
// key, which is only the fallback). Processes already running keep the value
// they started with.
#pragma once

#include <windows.h>

// The user's LogPixels value; false when none is set.
bool ReadUserLogPixels(DWORD& dpi);
// Sets the user's value.
bool SetUserLogPixels(DWORD dpi);
// Removes the user's value (back to the machine-wide one or 96).
bool ClearUserLogPixels();

// Sets the value for its lifetime and puts back what was there before.
class ScopedLogPixels {
 public:
  explicit ScopedLogPixels(DWORD dpi);
  ~ScopedLogPixels();
  ScopedLogPixels(const ScopedLogPixels&) = delete;
  ScopedLogPixels& operator=(const ScopedLogPixels&) = delete;
  bool Applied() const { return applied_; }
  // Puts the earlier value back now (the destructor then does nothing).
  void Restore();

 private:
  bool hadValue_ = false;
  DWORD previous_ = 0;
  bool applied_ = false;
  bool restored_ = false;
};

// What a process started now sees for the screen's DC (x + y, 192 at 96 dpi)
// is only known inside that process; this one's own value:
int OwnLogPixelsSum();
