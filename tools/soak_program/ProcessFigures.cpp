#include "ProcessFigures.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdint>
#include <string>

#include "GdiOwners.h"

namespace {

// Wine's GetProcessHandleCount answers 0: count the handle values that the
// process holds instead (handles are multiples of 4).
constexpr unsigned kHandleStep = 4;
constexpr unsigned kHighestHandle = 1u << 16;

unsigned long CountHandles() {
  unsigned long count = 0;
  for (uintptr_t value = kHandleStep; value < kHighestHandle; value += kHandleStep) {
    DWORD flags = 0;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
  }
  return count;
}

}  // namespace

ProcessFigures MeasureProcess() {
  ProcessFigures f;
  const HANDLE self = GetCurrentProcess();
  f.gdiObjects = GetGuiResources(self, GR_GDIOBJECTS);
  f.userObjects = GetGuiResources(self, GR_USEROBJECTS);
  DWORD handles = 0;
  if (GetProcessHandleCount(self, &handles)) f.handles = handles;
  if (f.handles == 0) f.handles = CountHandles();
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (GetProcessMemoryInfo(self, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
    // Wine reads these from the host's own count of this very process (its
    // resident set, and its anonymous resident and swapped memory as the
    // page-file usage) but leaves PrivateUsage at 0. Reading the host's
    // "\proc\self" through the Unix root would not do: Wine opens that file
    // in the wineserver and gets the server's figures.
    f.privateBytes = memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage;
    f.residentBytes = memory.WorkingSetSize;
  }
  f.gdiOwners = gdi::LiveObjects();
  return f;
}

std::string Describe(const ProcessFigures& f) {
  char text[256];
  std::snprintf(text, sizeof text, "GDI objects %lu, user objects %lu, handles %lu, private bytes %zu, resident bytes %zu, GDI owners %ld",
                f.gdiObjects, f.userObjects, f.handles, f.privateBytes, f.residentBytes, f.gdiOwners);
  return text;
}
