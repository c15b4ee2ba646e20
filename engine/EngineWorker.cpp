// The one place that starts the engine's worker thread.
#include "Engine.h"

bool Engine::StartWorker() {
  return m_worker.Start([this] { RunWorker(); });
}
