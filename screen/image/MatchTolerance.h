// The per-channel colour tolerance, inclusive, of every template search and
// edge search of the image library. The image library owns it; each reader
// sets it for its own searches and leaves it at 0 when they are done.
#pragma once

extern int MatchTolerance;

// Sets MatchTolerance for the searches of one scope and puts 0 back when the
// scope ends, whichever way it is left (an early return or an exception
// included), so no tolerance can leak into a later reader's search.
class MatchToleranceScope {
 public:
  explicit MatchToleranceScope(int tolerance) { MatchTolerance = tolerance; }
  ~MatchToleranceScope() { MatchTolerance = 0; }
  MatchToleranceScope(const MatchToleranceScope&) = delete;
  MatchToleranceScope& operator=(const MatchToleranceScope&) = delete;

  // Another tolerance for the scope's later searches.
  void Set(int tolerance) { MatchTolerance = tolerance; }
};
