/*
 * Runs one stored function at a time on its own thread; Start and the destructor go through Join
 * first, so the function is not replaced while its thread may use it.
 */
#include "WorkerThread.h"

#include <windows.h>
#include <process.h>

#include <utility>

WorkerThread::~WorkerThread() { Join(); }

unsigned __stdcall WorkerThread::ThreadMain(void* argument) {
  static_cast<WorkerThread*>(argument)->m_job();
  return 0;
}

bool WorkerThread::Start(std::function<void()> job) {
  Join();
  m_job = std::move(job);
  const uintptr_t handle = _beginthreadex(nullptr, 0, &WorkerThread::ThreadMain, this, 0, nullptr);
  if (handle == 0 || handle == static_cast<uintptr_t>(-1)) {
    m_job = nullptr;
    return false;
  }
  m_thread = reinterpret_cast<void*>(handle);
  return true;
}

// Must not be called from the job itself, which would wait for its own end.
void WorkerThread::Join() {
  if (!m_thread) return;
  ::WaitForSingleObject(static_cast<HANDLE>(m_thread), INFINITE);
  ::CloseHandle(static_cast<HANDLE>(m_thread));
  m_thread = nullptr;
  m_job = nullptr;
}
