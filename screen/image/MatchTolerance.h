// The per-channel colour tolerance, inclusive, of every template search and
// edge search of the image library. The image library owns it; each reader
// sets it for its own searches and leaves it as it found it (0 between
// readers) when they are done.
#pragma once

extern int MatchTolerance;

// Sets MatchTolerance for the searches of one scope and puts back the value
// it found when the scope ends, whichever way it is left (an early return or
// an exception included): no tolerance leaks into a later reader's search,
// and a search of its own inside a reader's scope (a catalogued template)
// leaves the reader's tolerance for the reader's later searches.
class MatchToleranceScope {
 public:
  explicit MatchToleranceScope(int tolerance) : found_(MatchTolerance) { MatchTolerance = tolerance; }
  ~MatchToleranceScope() { MatchTolerance = found_; }
  MatchToleranceScope(const MatchToleranceScope&) = delete;
  MatchToleranceScope& operator=(const MatchToleranceScope&) = delete;

  // Another tolerance for the scope's later searches.
  void Set(int tolerance) { MatchTolerance = tolerance; }

 private:
  int found_;
};
