// The simulator's JSON-lines log: one object per line, flushed at once so a
// test can read it while the simulator runs.
#pragma once

#include <cstdio>
#include <string>

namespace sim {

class SimLog {
 public:
  SimLog() = default;
  ~SimLog();
  SimLog(const SimLog&) = delete;
  SimLog& operator=(const SimLog&) = delete;

  bool Open(const std::string& path);
  // Writes {"t":<ms since start>,"event":"<event>",<fields>}; fields is a
  // comma-separated list of JSON members (may be empty).
  void Write(const std::string& event, const std::string& fields);

 private:
  std::FILE* file_ = nullptr;
  unsigned long startTick_ = 0;
};

std::string JsonString(const std::string& text);

}  // namespace sim
