#include "MessageWait.h"

#include <windows.h>

bool PumpMessages() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The quit belongs to the thread's outer message loop: leave it for
      // that loop, so the program can end in the middle of a wait.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return true;
}

unsigned WaitWithMessages(unsigned ms) {
  const DWORD start = ::GetTickCount();
  // Unsigned difference: the wrap of the tick count does no harm.
  DWORD elapsed = ::GetTickCount() - start;
  while (elapsed < ms) {
    if (!PumpMessages()) break;
    ::Sleep(1);
    elapsed = ::GetTickCount() - start;
  }
  return elapsed;
}
