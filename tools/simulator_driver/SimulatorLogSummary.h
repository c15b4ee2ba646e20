// Reads the simulator's JSON-lines log after a run: games finished and won,
// card moves it carried out, and the gestures it refused.
#pragma once

#include <string>
#include <vector>

struct SimulatorLogSummary {
  int gamesFinished = 0;  // "won" and "gave_up" events
  int gamesWon = 0;       // "won" events
  int moves = 0;          // gestures with the result "moved"
  int missed = 0;         // gestures on the table that hit nothing playable
  int illegal = 0;        // gestures with the result "illegal"
  int returned = 0;       // drags let go of on the card's own place ("returned")
  int cancelled = 0;      // gestures ended by the page losing the mouse ("cancelled")
  std::vector<std::string> illegalLines;
};

// A line's string member `name`, or "" when absent.
std::string JsonMember(const std::string& line, const std::string& name);

void AddSimulatorLogLine(const std::string& line, SimulatorLogSummary& summary);
bool ReadSimulatorLog(const std::string& path, SimulatorLogSummary& summary);
