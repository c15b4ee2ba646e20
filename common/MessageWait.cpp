#include "WindowGeometry.h"

void PumpMessages() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

unsigned WaitWithMessages(unsigned ms) {
  const DWORD start = ::GetTickCount();
  // Unsigned difference: the wrap of the tick count does no harm.
  DWORD elapsed = ::GetTickCount() - start;
  while (elapsed < ms) {
    PumpMessages();
    ::Sleep(1);
    elapsed = ::GetTickCount() - start;
  }
  return elapsed;
}
