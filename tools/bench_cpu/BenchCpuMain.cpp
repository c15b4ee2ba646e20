// The program's CPU while it watches the game, measured from outside: the
// real program beside the game simulator's card table with auto-play off
// (the default settings: hints shown), then the same program after the game
// has closed, each for the same time. The figures are the host's count of
// the program's process (user and system time over wall time); the X
// server's and the wineserver's work for it is not in them.
//   bench_cpu [--seconds S] [--seed N]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostCpu.h"
#include "PlaySession.h"
#include "ProgramProcess.h"

namespace {

constexpr int kDefaultSeconds = 60;
constexpr unsigned kGameGoneWaitMs = 20000;
// Watching starts after the program has settled on what it shows.
constexpr unsigned kSettleMs = 3000;

// The settings a new user has: speed 4, hints shown, on top, no sound, no
// time limit.
std::vector<SettingEntry> DefaultSettings() {
  return {
      {"SPEED", "PlaySpeed:", "4"},          {"GENERAL", "AlwaysHint:", "1"},
      {"GENERAL", "MinimizeToTray:", "0"},   {"GENERAL", "AlwaysOnTop:", "1"},
      {"AUTO-PLAY", "AlwaysPlayAgain:", "1"}, {"AUTO-PLAY", "PlayTime:", "6"},
      {"SOUND", "PlaySoundOnStart2:", "0"},  {"SOUND", "SoundFile:", "Quillon.wav"},
      {"GAME", "donotusepowers", "0"},
  };
}

// Pumps this thread's messages for a while (the driver owns no windows, but
// keeps its queue moving).
void Wait(unsigned ms) {
  const ULONGLONG end = ::GetTickCount64() + ms;
  while (::GetTickCount64() < end) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    ::Sleep(50);
  }
}

// The program's CPU share over the time, in percent; negative when unreadable.
double CpuPercent(int pid, int seconds) {
  const double before = HostCpuSeconds(pid);
  const ULONGLONG start = ::GetTickCount64();
  Wait(static_cast<unsigned>(seconds) * 1000u);
  const double after = HostCpuSeconds(pid);
  const double wall = static_cast<double>(::GetTickCount64() - start) / 1000.0;
  if (before < 0 || after < 0 || wall <= 0) return -1.0;
  return 100.0 * (after - before) / wall;
}

bool WaitForStatus(const PlaySession& play, const char* status, unsigned timeoutMs) {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  while (::GetTickCount64() < end) {
    if (play.PaintedStatus() == status) return true;
    Wait(200);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = kDefaultSeconds;
  int seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seconds") seconds = std::max(1, std::atoi(argv[i + 1]));
    else if (option == "--seed") seed = std::atoi(argv[i + 1]);
    else {
      std::fprintf(stderr, "usage: bench_cpu [--seconds S] [--seed N]\n");
      return 2;
    }
  }
  // Full paths: the program's command line, which names its host process,
  // is the path it was started with.
  char programPath[MAX_PATH], simulatorPath[MAX_PATH];
  const std::string folder = ExecutableFolder();
  if (!::GetFullPathNameA((folder + "..\\..\\app\\program\\VantrelZorvik.exe").c_str(), MAX_PATH, programPath,
                          nullptr) ||
      !::GetFullPathNameA((folder + "..\\simulator\\game_simulator.exe").c_str(), MAX_PATH, simulatorPath,
                          nullptr)) {
    std::fprintf(stderr, "the program's and the simulator's paths are too long\n");
    return 2;
  }
  PlaySessionOptions session;
  session.programExe = programPath;
  session.simulatorExe = simulatorPath;
  session.simulatorLog = "bench-cpu-simulator.jsonl";
  session.seed = seed;
  session.settings = DefaultSettings();

  PlaySession play;
  std::string error;
  if (!play.Start(session, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  const int pid = HostProcessOf(programPath);
  if (pid <= 0) {
    std::fprintf(stderr, "the program's host process was not found (one process running %s)\n", programPath);
    return 2;
  }
  std::printf("the program (host process %d) monitors the card table; watching %d s\n", pid, seconds);
  std::fflush(stdout);
  Wait(kSettleMs);
  const double withTable = CpuPercent(pid, seconds);

  ::PostMessageA(play.GameWindow(), WM_CLOSE, 0, 0);
  if (!WaitForStatus(play, "Game Not Found", kGameGoneWaitMs)) {
    std::fprintf(stderr, "the program did not report the game gone\n");
    return 2;
  }
  Wait(kSettleMs);
  const double withoutGame = CpuPercent(pid, seconds);
  std::printf("cpu watching a card table (auto-play off, hints on), %d s: %.2f %%\n", seconds, withTable);
  std::printf("cpu with no game, %d s: %.2f %%\n", seconds, withoutGame);
  play.Close();
  return withTable >= 0 && withoutGame >= 0 ? 0 : 1;
}
