#include "ReadingWitness.h"

#include <cstdint>
#include <initializer_list>

const char* const kCoveredReadingsProperty = "ZorvikCoveredReadings";
const char* const kMoveCopiedBeforeProperty = "ZorvikMoveCopiedBefore";
const char* const kMoveCopiedAfterProperty = "ZorvikMoveCopiedAfter";

namespace {

void Publish(HWND window, const char* name, std::uintptr_t value) {
  ::SetPropA(window, name, reinterpret_cast<HANDLE>(value));
}

}  // namespace

void PublishCoveredReadings(HWND window, unsigned count) { Publish(window, kCoveredReadingsProperty, count); }

void PublishMoveReading(HWND window, const CheckedCopyTicks& copy) {
  Publish(window, kMoveCopiedBeforeProperty, copy.before);
  Publish(window, kMoveCopiedAfterProperty, copy.after);
}

void WithdrawReadingWitness(HWND window) {
  for (const char* name : {kCoveredReadingsProperty, kMoveCopiedBeforeProperty, kMoveCopiedAfterProperty})
    ::RemovePropA(window, name);
}
