// The holder of a capture that is taken again and again at one size: it
// keeps the DIB section it made while the size asked for stays the same, so
// a renewal writes over the same pixels instead of making a bitmap. Whether
// the held bitmap is that section is the holder's own knowledge, never a
// comparison of handle values: a bitmap handed in or handed out ends it.
#pragma once

#include <windows.h>

#include "ScreenCopy.h"

class CaptureHolder {
 public:
  CaptureHolder() = default;
  ~CaptureHolder() { Adopt(nullptr); }
  CaptureHolder(const CaptureHolder&) = delete;
  CaptureHolder& operator=(const CaptureHolder&) = delete;

  // The bitmap held (NULL for none), as a reference that follows it; a
  // constant expression for a holder of static storage, so a process-wide
  // reference to it is bound before any other initialisation runs.
  constexpr const HBITMAP& Held() const { return held_; }

  // Makes the held bitmap a width x height section of CapturePixelBits: the
  // section held already when it has that size, otherwise a new one, black,
  // in place of what was held (deleted). Returns its rows; empty, with
  // nothing held, when no section could be made. *made tells whether a new
  // section was made.
  DibRows KeepSection(int width, int height, bool* made = nullptr);

  // The rows of the held bitmap when it is the section made here; empty
  // otherwise.
  DibRows SectionRows() const { return isSection_ ? rows_ : DibRows(); }

  // Holds bitmap (NULL allowed) from now on; what was held is deleted unless
  // it is bitmap itself. The section made here is then no longer kept.
  void Adopt(HBITMAP bitmap);

  // Hands the held bitmap over to the caller, who owns it from now on.
  HBITMAP Release();

  // Sections made over the holder's life.
  unsigned SectionsMade() const { return sectionsMade_; }

 private:
  HBITMAP held_ = nullptr;
  bool isSection_ = false;
  DibRows rows_;
  unsigned sectionsMade_ = 0;
};

// Copies the screen's inclusive rectangle into the holder's kept section
// (CaptureHolder::KeepSection, then CopyScreenInto). The holder holds nothing
// when no section could be made. Returns whether the copy succeeded.
bool CopyScreenIntoHolder(CaptureHolder& holder, int left, int top, int right, int bottom);
