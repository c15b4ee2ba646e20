// Plays the game simulator with the assistant's core loop and no dialog:
// locate + read the screen -> Engine::Step -> worker -> play the actions, on
// the auto-play timers, at the chosen speed, for a number of games. Prints
// the games played and won, the moves, and every action that was skipped or
// that the simulator refused.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AutoPlayLoop.h"
#include "CoreLoopOptions.h"
#include "Engine.h"
#include "GameScreen.h"
#include "SimulatorLogSummary.h"
#include "SimulatorProcess.h"

// Exits with 2 when the options are wrong or the simulator does not start, 1 when the run fell
// short or the log shows illegal moves, and 0 otherwise.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  CoreLoopOptions options;
  std::string error;
  if (!ParseCoreLoopOptions(args, options, error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), CoreLoopUsage);
    return 2;
  }
  // The path needs a value in any case: it is handed to a launched simulator and read back after
  // the run.
  if (options.simulatorLog.empty()) options.simulatorLog = "core_loop-simulator.jsonl";

  SimulatorProcess simulator;
  if (options.launch) {
    const std::string exe = options.simulator.empty()
                                ? ExecutableFolder() + "..\\simulator\\game_simulator.exe"
                                : options.simulator;
    // Removes the log of an earlier run, so that its games and illegal moves do not enter this
    // run's summary.
    DeleteFileA(options.simulatorLog.c_str());
    std::vector<std::string> simArgs{"--seed", std::to_string(options.seed), "--log",
                                     options.simulatorLog};
    simArgs.insert(simArgs.end(), options.simulatorArgs.begin(), options.simulatorArgs.end());
    if (!simulator.Start(exe, simArgs)) {
      std::fprintf(stderr, "cannot start %s, or its window did not appear\n", exe.c_str());
      return 2;
    }
  }

  // Without a given limit each game gets 300000 ms, so 4 games may take 1200000 ms, or 20 minutes.
  const DWORD timeoutMs = options.timeoutSeconds > 0
                              ? static_cast<DWORD>(options.timeoutSeconds) * 1000u
                              : static_cast<DWORD>(options.games) * 300000u;
  GameScreen screen;
  Engine engine;
  bool complete = false;
  LoopFigures figures;
  {
    // The inner block destroys the loop, which restores the send function and closes its window,
    // before the simulator is stopped. The figures are copied out first because Figures() returns
    // a reference into the loop.
    AutoPlayLoop loop(screen, engine);
    loop.SetTrace(options.trace);
    loop.SetShotFolder(options.shotFolder);
    complete = loop.Run(options.games, options.speed, 30000, timeoutMs);
    figures = loop.Figures();
  }
  simulator.Stop();

  std::printf("games played: %d\n", figures.games);
  std::printf("games won: %d\n", figures.won);
  std::printf("moves: %d\n", figures.moves);
  std::printf("element clicks: %d\n", figures.elementClicks);
  std::printf("steps: %d\n", figures.steps);
  std::printf("skipped actions: %zu\n", figures.skipped.size());
  for (const std::string& s : figures.skipped) std::printf("  skipped: %s\n", s.c_str());

  int illegal = 0;
  SimulatorLogSummary summary;
  if (ReadSimulatorLog(options.simulatorLog, summary)) {
    // When the log cannot be read, illegal stays 0 and the exit code depends on complete alone.
    illegal = summary.illegal;
    std::printf("simulator: games finished %d, games won %d, moves %d, illegal %d\n",
                summary.gamesFinished, summary.gamesWon, summary.moves, summary.illegal);
    for (const std::string& s : summary.illegalLines) std::printf("  illegal: %s\n", s.c_str());
  } else {
    std::printf("simulator log %s not readable\n", options.simulatorLog.c_str());
  }
  if (!complete) std::printf("the run did not complete %d games\n", options.games);
  return complete && illegal == 0 ? 0 : 1;
}
