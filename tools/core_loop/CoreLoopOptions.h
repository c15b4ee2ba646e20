// The core loop's command line.
#pragma once

#include <string>
#include <vector>

struct CoreLoopOptions {
  int games = 1;             // --games N: stop after N counted games
  int seed = 1;              // --seed S: deal of the simulator's first game
  int speed = 1;             // --speed P: PlaySpeed, 1 (fastest) .. 10
  int timeoutSeconds = 0;    // --timeout S: give up after S seconds (0: 300 per game)
  bool launch = true;        // --attach: use a simulator that is already running
  bool trace = false;        // --trace: print every step
  std::string simulator;     // --simulator PATH (default: beside this tool's build)
  std::string shotFolder;    // --shots DIR: pictures of the game as played
  std::string simulatorLog;  // --sim-log FILE: the simulator's JSON-lines log
  std::vector<std::string> simulatorArgs;  // everything after "--"
};

// argv[0] is skipped. On a bad option returns false with a message in error.
bool ParseCoreLoopOptions(const std::vector<std::string>& args, CoreLoopOptions& out,
                          std::string& error);

extern const char* const CoreLoopUsage;
