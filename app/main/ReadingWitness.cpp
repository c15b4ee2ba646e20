/*
 * Stores plain numbers directly in the handle slot of window properties, so no memory has to be
 * owned or freed for them. Publishing again under the same name replaces the number.
 */
#include "ReadingWitness.h"

#include <cstdint>

const char* const kCoveredReadingsProperty = "ZorvikCoveredReadings";
const char* const kMoveCheckTickProperties[4] = {"ZorvikMoveFirstCheckFrom", "ZorvikMoveFirstCheckTo",
                                                  "ZorvikMoveSecondCheckFrom", "ZorvikMoveSecondCheckTo"};

namespace {

// A value of 0 is stored as a null handle, which GetProp returns for an absent property too.
void Publish(HWND window, const char* name, std::uintptr_t value) {
  ::SetPropA(window, name, reinterpret_cast<HANDLE>(value));
}

}  // namespace

void PublishCoveredReadings(HWND window, unsigned count) { Publish(window, kCoveredReadingsProperty, count); }

void PublishMoveReading(HWND window, const CheckedCopyTicks& copy) {
  const DWORD ticks[4] = {copy.firstCheckFrom, copy.firstCheckTo, copy.secondCheckFrom, copy.secondCheckTo};
  // Names and ticks are paired by index only, so both arrays must keep the same order.
  for (int i = 0; i < 4; ++i) Publish(window, kMoveCheckTickProperties[i], ticks[i]);
}

void WithdrawReadingWitness(HWND window) {
  ::RemovePropA(window, kCoveredReadingsProperty);
  for (const char* name : kMoveCheckTickProperties) ::RemovePropA(window, name);
}
