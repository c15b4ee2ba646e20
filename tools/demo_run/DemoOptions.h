// The demo's command line.
#pragma once

#include <string>
#include <vector>

struct DemoOptions {
  int games = 2;              // --games N: stop once the program counted N games
  int seed = 1;               // --seed S: deal of the simulator's first game
  int timeoutSeconds = 0;     // --timeout S: give up after S seconds (0: 300 per game)
  std::string program;        // --program EXE (default ..\..\app\program\VantrelZorvik.exe)
  std::string simulator;      // --simulator EXE (default ..\simulator\game_simulator.exe)
  std::string simulatorLog;   // --sim-log FILE (default demo-simulator.jsonl)
  std::string screenshot;     // --shot FILE: the whole screen while the game is in play (BMP)
  std::vector<std::string> simulatorArgs;  // everything after "--"
};

// argv[0] is skipped. On a bad option returns false with a message in error.
bool ParseDemoOptions(const std::vector<std::string>& args, DemoOptions& out, std::string& error);

extern const char* const DemoUsage;
