// Soak of the program's steps against the game simulator:
//   soak_program [--ticks N] [--report N] [--seed S]
// prints the process's GDI objects, handles, private and resident bytes (and
// the GDI owners' own count) at the start, every --report ticks and at the end.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SimLogReader.h"
#include "SimulatorLogSummary.h"
#include "SimulatorProcess.h"
#include "SoakDialog.h"

namespace {

constexpr int kDefaultTicks = 10000;
constexpr int kDefaultReport = 1000;
// A relative name works for both sides because the child inherits this program's working
// directory.
const char* const kSimulatorLog = "soak-simulator.jsonl";

// The first occurrence of the name wins, and a name standing last without a value is ignored. Text
// that is not a number becomes 0, not the fallback.
int IntArgument(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == name) return std::atoi(argv[i + 1]);
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int ticks = IntArgument(argc, argv, "--ticks", kDefaultTicks);
  const int report = IntArgument(argc, argv, "--report", kDefaultReport);
  const int seed = IntArgument(argc, argv, "--seed", 1);
  SimulatorProcess simulator;
  // Clears the previous run's log, so its games cannot be counted in this one.
  DeleteFileA(kSimulatorLog);
  // The simulator is looked up relative to this executable's folder, not the working directory.
  if (!simulator.Start(ExecutableFolder() + "..\\simulator\\game_simulator.exe",
                       {"--seed", std::to_string(seed), "--log", kSimulatorLog, "--pos", "400,0"})) {
    std::fprintf(stderr, "cannot start the simulator\n");
    return 2;
  }
  const DWORD startTick = GetTickCount();
  SoakDialog dialog(ticks, report);
  // Blocks for the whole soak: the dialog runs its ticks inside the modal loop and then closes
  // itself.
  dialog.DoModal();
  const double seconds = (GetTickCount() - startTick) / 1000.0;
  // Stopped before the log is read, so that the simulator is no longer writing to it.
  simulator.Stop();
  // Not completed means that the game was not found or auto-play did not go on; the end figures
  // would then be empty.
  if (!dialog.Completed()) return 1;

  SimulatorLogSummary sim;
  ReadSimulatorLog(kSimulatorLog, sim);
  const ProcessFigures& a = dialog.Start();
  const ProcessFigures& b = dialog.End();
  std::printf("ticks %d in %.1f s; games counted %d; simulator: games %d, won %d, moves %d, illegal %d\n", ticks,
              seconds, dialog.GamesCounted(), sim.gamesFinished, sim.gamesWon, sim.moves, sim.illegal);
  std::printf("start: %s\nend:   %s\n", Describe(a).c_str(), Describe(b).c_str());
  // The counts are unsigned, so they are cast before subtracting: a fall from 100 handles to 97
  // prints as -3 instead of a huge number.
  std::printf("change: GDI objects %+ld, handles %+ld, private bytes %+lld, resident bytes %+lld, GDI owners %+ld\n",
              static_cast<long>(b.gdiObjects) - static_cast<long>(a.gdiObjects),
              static_cast<long>(b.handles) - static_cast<long>(a.handles),
              static_cast<long long>(b.privateBytes) - static_cast<long long>(a.privateBytes),
              static_cast<long long>(b.residentBytes) - static_cast<long long>(a.residentBytes),
              b.gdiOwners - a.gdiOwners);
  return 0;
}
