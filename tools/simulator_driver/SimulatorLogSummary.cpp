/*
 * Tallies a simulator log line by line. ReadSimulatorLog feeds whole lines to AddSimulatorLogLine,
 * which picks the counters by the event and, for gestures, by the result; other events change
 * nothing.
 */
#include "SimulatorLogSummary.h"

#include <fstream>

#include "SimLogReader.h"

std::string JsonMember(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const size_t at = line.find(key);
  if (at == std::string::npos) return std::string();
  const size_t start = at + key.size();
  const size_t end = line.find('"', start);
  return end == std::string::npos ? std::string() : line.substr(start, end - start);
}

// Adds to the counts already in the summary, so several logs can be totalled in one; start from a
// fresh summary for a single run.
void AddSimulatorLogLine(const std::string& line, SimulatorLogSummary& summary) {
  const std::string event = JsonMember(line, "event");
  if (event == "won") {
    ++summary.gamesWon;
    ++summary.gamesFinished;
  } else if (event == "gave_up") {
    ++summary.gamesFinished;
  } else if (event == "gesture") {
    const std::string result = JsonMember(line, "result");
    if (result == "moved") ++summary.moves;
    if (result == "missed") ++summary.missed;
    if (result == "returned") ++summary.returned;
    if (result == "cancelled") ++summary.cancelled;
    if (result == "illegal") {
      ++summary.illegal;
      summary.illegalLines.push_back(line);
    }
  }
}

bool ReadSimulatorLog(const std::string& path, SimulatorLogSummary& summary) {
  // WholeLogLines gives an empty list for a missing file as well as for an empty one; this check
  // tells them apart.
  if (!std::ifstream(path)) return false;
  for (const std::string& line : WholeLogLines(path)) AddSimulatorLogLine(line, summary);
  return true;
}
