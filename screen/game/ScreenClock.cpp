/*
 * Routes tick and button reads through replaceable function pointers that start out on the live
 * sources.
 */
#include "ScreenClock.h"

#include "MouseButton.h"

namespace {
DWORD LiveTick() { return ::GetTickCount(); }
bool LivePrimaryButton() { return IsMouseButtonDown(kLeftMouseButton); }

// Must not become null: ScreenTick calls it unchecked, which is why the setter swaps null for
// LiveTick.
TickFunction tickSource = LiveTick;
ButtonProbe buttonProbe = LivePrimaryButton;
}  // namespace

DWORD ScreenTick() { return tickSource(); }
bool PrimaryButtonHeld() { return buttonProbe(); }

void SetScreenTickSource(TickFunction source) { tickSource = source ? source : LiveTick; }
void SetPrimaryButtonProbe(ButtonProbe probe) { buttonProbe = probe ? probe : LivePrimaryButton; }
