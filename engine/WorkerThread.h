// One background job at a time on a thread of the runtime, and an owner that
// waits for it: the job never outlives the object that started it.
#pragma once

#include <functional>

class WorkerThread {
 public:
  WorkerThread() = default;
  // Waits for a job that still runs.
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Runs job on a new thread; a finished earlier job's thread is waited for
  // first. False when no thread could be made (the job does not run).
  bool Start(std::function<void()> job);
  // Waits until the current job's thread has ended (returns at once without one).
  void Join();

 private:
  static unsigned __stdcall ThreadMain(void* argument);

  void* m_thread = nullptr;  // the thread's handle while one was started and not yet joined
  std::function<void()> m_job;
};
