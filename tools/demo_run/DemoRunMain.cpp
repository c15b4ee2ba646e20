// The real program playing the game simulator, as a user runs it: its
// settings file written beside it (fastest speed, playing on), the game and
// the program started, AutoPlay pressed, GAMES games played, the program
// closed. Prints the program's own statistics (read from its window) and the
// simulator's figures (games, wins, moves carried out, moves refused).

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DemoOptions.h"
#include "PlaySession.h"
#include "ScreenPixels.h"
#include "SimulatorProcess.h"

namespace {

constexpr unsigned kMsPerGame = 300000;
// The screenshot is taken once the first game has seen this many moves, so
// it shows a table in play and the display with its hint.
constexpr int kShotAfterMoves = 30;

void SaveScreen(const std::string& path) {
  if (path.empty()) return;
  if (CaptureWholeScreen().SaveBmp(path.c_str())) std::printf("saved %s\n", path.c_str());
  else std::printf("could not save %s\n", path.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  DemoOptions options;
  std::string error;
  if (!ParseDemoOptions(args, options, error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), DemoUsage);
    return 2;
  }
  PlaySessionOptions session;
  session.programExe = options.program.empty()
                           ? ExecutableFolder() + "..\\..\\app\\program\\VantrelZorvik.exe"
                           : options.program;
  session.simulatorExe =
      options.simulator.empty() ? ExecutableFolder() + "..\\simulator\\game_simulator.exe" : options.simulator;
  session.simulatorLog = options.simulatorLog.empty() ? "demo-simulator.jsonl" : options.simulatorLog;
  session.seed = options.seed;
  session.simulatorArgs = options.simulatorArgs;

  PlaySession play;
  if (!play.Start(session, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  std::printf("the program found the game; pressing AutoPlay\n");
  std::fflush(stdout);
  if (!play.StartAutoPlay()) {
    std::fprintf(stderr, "AutoPlay did not switch on\n");
    return 2;
  }

  const unsigned timeoutMs = options.timeoutSeconds > 0 ? static_cast<unsigned>(options.timeoutSeconds) * 1000u
                                                        : static_cast<unsigned>(options.games) * kMsPerGame;
  int shownGames = 0;
  bool shotTaken = false;
  const bool complete = play.WaitForGames(options.games, timeoutMs, [&] {
    const SimulatorLogSummary sim = play.SimulatorSummary();
    if (!shotTaken && sim.moves >= kShotAfterMoves) {
      shotTaken = true;
      SaveScreen(options.screenshot);
    }
    const int games = play.PaintedGames();
    if (games > shownGames) {
      shownGames = games;
      std::printf("game %d over: the program shows %d won; the simulator counted %d moves so far\n", games,
                  play.PaintedWon(), sim.moves);
      std::fflush(stdout);
    }
  });
  if (!shotTaken) SaveScreen(options.screenshot);

  const int games = play.PaintedGames();
  const int won = play.PaintedWon();
  play.StopAutoPlay();
  const bool closed = play.Close();
  const SimulatorLogSummary sim = play.SimulatorSummary();

  std::printf("program: games %d, won %d (read from its window)\n", games, won);
  std::printf("simulator: games finished %d, games won %d, moves %d, illegal %d\n", sim.gamesFinished,
              sim.gamesWon, sim.moves, sim.illegal);
  for (const std::string& line : sim.illegalLines) std::printf("  illegal: %s\n", line.c_str());
  if (!complete) std::printf("the run did not complete %d games in time\n", options.games);
  if (!closed) std::printf("the program did not end when closed\n");
  return complete && closed && sim.illegal == 0 ? 0 : 1;
}
