// The program's CPU while it watches the game, measured from outside: the
// real program beside the game simulator's card table with auto-play off
// (the default settings: hints shown), then while it plays (AutoPlay pressed,
// speed 4), then the same program after the game has closed, each for the
// same time. While the program watches or plays, this process copies the
// game window into a kept DIB section as often as the program reads it and
// does nothing else: the floor, the pixel copy every reading starts with,
// side by side. Watching reads once per monitoring period; playing reads
// twice per auto-play step (the step's reading and the reading before the
// worker's move is played). The figures are the host's
// count of each process (user and system time over wall time); the X
// server's and the wineserver's work for them is not in them.
//   bench_cpu [--seconds S] [--seed N]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "CaptureHolder.h"
#include "GdiOwners.h"
#include "HostCpu.h"
#include "PlayControl.h"
#include "PlaySession.h"
#include "ProgramProcess.h"
#include "WindowAreaCapture.h"

namespace {

constexpr int kDefaultSeconds = 60;
constexpr unsigned kGameGoneWaitMs = 20000;
// Watching starts after the program has settled on what it shows.
constexpr unsigned kSettleMs = 3000;
// The program's monitoring period.
constexpr unsigned kMonitorPeriodMs = 500;
// The settings' play speed (the program's auto-play step lasts
// kPlaySpeed x kStepPerSpeedMs).
constexpr unsigned kPlaySpeed = 4;
constexpr unsigned kReadingsPerStep = 2;
constexpr unsigned kPlayReadingPeriodMs = kPlaySpeed * kStepPerSpeedMs / kReadingsPerStep;

// The settings a new user has: speed 4, hints shown, on top, no sound, no
// time limit.
std::vector<SettingEntry> DefaultSettings() {
  return {
      {"SPEED", "PlaySpeed:", std::to_string(kPlaySpeed)},          {"GENERAL", "AlwaysHint:", "1"},
      {"GENERAL", "MinimizeToTray:", "0"},   {"GENERAL", "AlwaysOnTop:", "1"},
      {"AUTO-PLAY", "AlwaysPlayAgain:", "1"}, {"AUTO-PLAY", "PlayTime:", "6"},
      {"SOUND", "PlaySoundOnStart2:", "0"},  {"SOUND", "SoundFile:", "Quillon.wav"},
      {"GAME", "donotusepowers", "0"},
  };
}

// Pumps this thread's messages for a while (the driver owns no windows, but
// keeps its queue moving); calls eachPeriod (if any) once per period.
void Wait(unsigned ms, const std::function<void()>& eachPeriod = nullptr, unsigned periodMs = kMonitorPeriodMs) {
  const ULONGLONG start = ::GetTickCount64();
  ULONGLONG nextPeriod = start;
  while (::GetTickCount64() < start + ms) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    if (eachPeriod && ::GetTickCount64() >= nextPeriod) {
      eachPeriod();
      nextPeriod += periodMs;
    }
    ::Sleep(20);
  }
}

// CPU shares in percent over the same time; negative when unreadable.
struct CpuShares {
  double program = -1.0;
  double floor = -1.0;
};

double Share(double before, double after, double wall) {
  return before < 0 || after < 0 || wall <= 0 ? -1.0 : 100.0 * (after - before) / wall;
}

CpuShares Watch(int programPid, int floorPid, int seconds, const std::function<void()>& eachPeriod,
                unsigned periodMs = kMonitorPeriodMs) {
  const double programBefore = HostCpuSeconds(programPid), floorBefore = HostCpuSeconds(floorPid);
  const ULONGLONG start = ::GetTickCount64();
  Wait(static_cast<unsigned>(seconds) * 1000u, eachPeriod, periodMs);
  const double programAfter = HostCpuSeconds(programPid), floorAfter = HostCpuSeconds(floorPid);
  const double wall = static_cast<double>(::GetTickCount64() - start) / 1000.0;
  return CpuShares{Share(programBefore, programAfter, wall), Share(floorBefore, floorAfter, wall)};
}

std::string OwnPath() {
  char path[MAX_PATH];
  const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::string(path, length) : std::string();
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
  const int ownPid = HostProcessOf(OwnPath());
  std::printf("the program (host process %d) monitors the card table; watching %d s beside the floor's copies (host process %d)\n",
              pid, seconds, ownPid);
  std::fflush(stdout);
  Wait(kSettleMs);
  CaptureHolder floorCapture;
  const HWND game = play.GameWindow();
  const auto floorCopy = [&]() { CaptureWindowArea(game, floorCapture); };
  const CpuShares withTable = Watch(pid, ownPid, seconds, floorCopy);

  std::printf("the program plays (AutoPlay pressed); watching %d s beside the floor's copies\n", seconds);
  std::fflush(stdout);
  if (!play.StartAutoPlay()) {
    std::fprintf(stderr, "auto-play did not come on\n");
    return 2;
  }
  Wait(kSettleMs);
  const int movesBefore = play.SimulatorSummary().moves;
  const CpuShares playing = Watch(pid, ownPid, seconds, floorCopy, kPlayReadingPeriodMs);
  const int movesPlayed = play.SimulatorSummary().moves - movesBefore;
  play.StopAutoPlay();
  Wait(kSettleMs);

  ::PostMessageA(game, WM_CLOSE, 0, 0);
  if (!WaitForStatus(play, "Game Not Found", kGameGoneWaitMs)) {
    std::fprintf(stderr, "the program did not report the game gone\n");
    return 2;
  }
  Wait(kSettleMs);
  const CpuShares withoutGame = Watch(pid, ownPid, seconds, nullptr);
  std::printf("cpu watching a card table (auto-play off, hints on), %d s: %.2f %%\n", seconds, withTable.program);
  std::printf("cpu of the floor: the window copied every %u ms, %d s: %.2f %%\n", kMonitorPeriodMs, seconds,
              withTable.floor);
  if (withTable.floor > 0)
    std::printf("ratio cpu table/floor: %.2f\n", withTable.program / withTable.floor);
  std::printf("cpu playing (auto-play on, speed %u, %d moves played), %d s: %.2f %%\n", kPlaySpeed, movesPlayed,
              seconds, playing.program);
  std::printf("cpu of the floor: the window copied every %u ms, %d s: %.2f %%\n", kPlayReadingPeriodMs, seconds,
              playing.floor);
  if (playing.floor > 0) std::printf("ratio cpu playing/floor: %.2f\n", playing.program / playing.floor);
  std::printf("cpu with no game, %d s: %.2f %%\n", seconds, withoutGame.program);
  play.Close();
  return withTable.program >= 0 && playing.program >= 0 && withoutGame.program >= 0 ? 0 : 1;
}
