// The engine's worker thread: its owner waits for the job, however long it
// takes, and a second job starts only after the first one's thread ended.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "WorkerThread.h"

namespace {

TEST(WorkerThread, OwnerWaitsForTheJobBeforeItGoesAway) {
  std::atomic<bool> released{false};
  std::atomic<bool> finished{false};
  auto worker = std::make_unique<WorkerThread>();
  ASSERT_TRUE(worker->Start([&] {
    while (!released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    finished.store(true);
  }));
  // The job is held until some time after the owner started going away.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    released.store(true);
  });
  worker.reset();
  EXPECT_TRUE(finished.load()) << "the owner went away while its job still ran";
  releaser.join();
}

TEST(WorkerThread, JobsRunOneAfterTheOther) {
  std::atomic<int> running{0};
  std::atomic<int> mostAtOnce{0};
  std::atomic<int> done{0};
  WorkerThread worker;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(worker.Start([&] {
      const int now = ++running;
      if (now > mostAtOnce.load()) mostAtOnce.store(now);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      --running;
      ++done;
    }));
  }
  worker.Join();
  EXPECT_EQ(done.load(), 3);
  EXPECT_EQ(mostAtOnce.load(), 1);
  worker.Join();  // nothing left to wait for
}

}  // namespace
