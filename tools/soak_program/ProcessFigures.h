// What the process holds: GDI objects and user objects as the system counts
// them, kernel handles, private bytes, and the project's GDI owners' own
// count (Wine's GDI count says little).
#pragma once

#include <cstddef>
#include <string>

struct ProcessFigures {
  unsigned long gdiObjects = 0;
  unsigned long userObjects = 0;
  unsigned long handles = 0;
  std::size_t privateBytes = 0;
  std::size_t residentBytes = 0;  // the host's VmRSS (0 where unreadable)
  long gdiOwners = 0;
  // Under Wine: handles counted by probing, private bytes the host's VmData.
};

ProcessFigures MeasureProcess();
std::string Describe(const ProcessFigures& figures);
