// What the process holds: GDI objects and user objects as the system counts
// them, kernel handles, private and resident bytes, and the project's GDI
// owners' own count (Wine's GDI count says little).
#pragma once

#include <cstddef>
#include <string>

struct ProcessFigures {
  unsigned long gdiObjects = 0;
  unsigned long userObjects = 0;
  unsigned long handles = 0;
  std::size_t privateBytes = 0;
  std::size_t residentBytes = 0;  // the working set
  long gdiOwners = 0;
  // Under Wine: handles counted by probing; private bytes the process's
  // anonymous resident and swapped memory, resident bytes its resident set,
  // both as the host counts them for the program's own process.
};

ProcessFigures MeasureProcess();
std::string Describe(const ProcessFigures& figures);
