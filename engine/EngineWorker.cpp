// The one place that starts the engine's worker thread.
#include <windows.h>
#include <process.h>

#include "Engine.h"

namespace {

unsigned __stdcall EngineThreadProc(void* argument) {
  static_cast<Engine*>(argument)->RunWorker();
  return 0;
}

}  // namespace

bool Engine::StartWorker() {
  const uintptr_t handle = _beginthreadex(nullptr, 0, EngineThreadProc, this, 0, nullptr);
  if (handle == 0 || handle == static_cast<uintptr_t>(-1)) return false;
  CloseHandle(reinterpret_cast<HANDLE>(handle));
  return true;
}
