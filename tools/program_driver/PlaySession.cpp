/*
 * Runs the simulator and the program side by side and learns their state from outside: from
 * painted texts, a button's enabled state, window properties and the simulator's log. Start must
 * succeed first, because it stores the options and obtains the window the other methods use.
 * Commands go in as posted button presses, and their effect is awaited by polling with a time
 * limit. Both ways of ending take the program down before the simulator.
 */
#include "PlaySession.h"

#include <cstdint>

#include "PaintedText.h"
#include "WindowProbe.h"

const char* const kStatusMonitoring = "Monitoring game...";
const char* const kStatusGameOffScreen = "Game partly off screen";
const char* const kStatusGameCovered = "Game partly covered";

namespace {

// The game to the right of the program's window, both fully on a 1280-wide
// screen, so neither covers the other.
const char* const kGamePosition = "400,0";
constexpr int kProgramLeft = 8;
constexpr int kProgramTop = 8;
constexpr unsigned kFindGameMs = 60000;
constexpr unsigned kButtonStateMs = 10000;
constexpr unsigned kProgressMs = 1000;
// Statistics up to this many games are read.
constexpr int kMaxPaintedGames = 999;
// The properties of the program's window that tell of its readings.
const char* const kCoveredReadingsProperty = "ZorvikCoveredReadings";
const char* const kMoveCheckTickProperties[4] = {"ZorvikMoveFirstCheckFrom", "ZorvikMoveFirstCheckTo",
                                                  "ZorvikMoveSecondCheckFrom", "ZorvikMoveSecondCheckTo"};

// The property's handle-sized value carries a plain number, not a pointer. A missing property
// reads as 0, the same as a stored zero.
DWORD NumberProperty(HWND window, const char* name) {
  return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(GetPropA(window, name)));
}

}  // namespace

// "" stands for a blank slot. Both spellings of the searching text are listed because matching
// compares pixels, where a capital letter differs.
const std::vector<std::string>& StatusTexts() {
  static const std::vector<std::string> texts{"",
                                              "Game Not Found",
                                              "Searching for game area",
                                              "searching for game area",
                                              kStatusGameOffScreen,
                                              kStatusGameCovered,
                                              "Thinking...",
                                              "Playing...",
                                              kStatusMonitoring};
  return texts;
}

bool PlaySession::Start(const PlaySessionOptions& options, std::string& error) {
  // Ends an earlier run before its settings file and log are replaced.
  Stop();
  options_ = options;
  if (!WriteSettingsFile(SettingsFilePath(options.programExe), options.settings)) {
    error = "cannot write " + SettingsFilePath(options.programExe);
    return false;
  }
  // An old log would otherwise be at hand for SimulatorSummary(). The result is ignored, since
  // there may be no file to delete.
  DeleteFileA(options.simulatorLog.c_str());
  std::vector<std::string> args{"--seed", std::to_string(options.seed), "--log", options.simulatorLog, "--pos",
                                kGamePosition};
  args.insert(args.end(), options.simulatorArgs.begin(), options.simulatorArgs.end());
  if (!simulator_.Start(options.simulatorExe, args)) {
    // From here on a failure leaves the processes already started as they are; the next Start,
    // Stop or the destructor takes them down.
    error = "cannot start " + options.simulatorExe + ", or its window did not appear";
    return false;
  }
  if (!program_.Start(options.programExe)) {
    error = "cannot start " + options.programExe + ", or its window \"" + kMainWindowTitle + "\" did not appear";
    return false;
  }
  // Moved before the wait, because the status is read from screen pixels and the game beside it
  // must not be covered.
  MoveWindowTo(program_.Window(), kProgramLeft, kProgramTop);
  if (!WaitUntil([this] { return PaintedStatus() == kStatusMonitoring; }, kFindGameMs, 200)) {
    error = "the program did not find the game (status \"" + PaintedStatus() + "\")";
    return false;
  }
  return true;
}

bool PlaySession::StartAutoPlay() {
  const HWND window = program_.Window();
  // One button switches auto-play both on and off, and the state is not looked at here, so
  // auto-play must be off when this is called.
  if (!PostCommand(window, kAutoPlayButton)) return false;
  return WaitUntil([window] { return !IsControlEnabled(window, kPlayHintButton); }, kButtonStateMs);
}

bool PlaySession::StopAutoPlay() {
  const HWND window = program_.Window();
  // An enabled hint button means auto-play is already off; a press now would switch it on.
  if (IsControlEnabled(window, kPlayHintButton)) return true;
  if (!PostCommand(window, kAutoPlayButton)) return false;
  return WaitUntil([window] { return IsControlEnabled(window, kPlayHintButton); }, kButtonStateMs);
}

int PlaySession::PaintedGames() const {
  return ReadPaintedNumber(program_.Window(), kGamesSlot, "Games: ", kMaxPaintedGames);
}

int PlaySession::PaintedWon() const {
  return ReadPaintedNumber(program_.Window(), kWonSlot, "Won: ", kMaxPaintedGames);
}

std::string PlaySession::PaintedStatus() const {
  return ReadPaintedText(program_.Window(), kStatusSlot, StatusTexts());
}

unsigned PlaySession::CoveredReadings() const {
  return NumberProperty(program_.Window(), kCoveredReadingsProperty);
}

std::array<DWORD, 4> PlaySession::MoveCheckTicks() const {
  std::array<DWORD, 4> ticks{};
  for (size_t i = 0; i < ticks.size(); ++i) ticks[i] = NumberProperty(program_.Window(), kMoveCheckTickProperties[i]);
  return ticks;
}

// The reader's result is not passed on, so the caller gets the summary just as ReadSimulatorLog
// left it.
SimulatorLogSummary PlaySession::SimulatorSummary() const {
  SimulatorLogSummary summary;
  ReadSimulatorLog(options_.simulatorLog, summary);
  return summary;
}

bool PlaySession::WaitForGames(int games, unsigned timeoutMs, const std::function<void()>& progress) {
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps: from 0xFFFFFFF0
  // to 0x10 is 32 ms.
  const DWORD start = GetTickCount();
  DWORD lastProgress = start;
  while (GetTickCount() - start < timeoutMs) {
    if (!program_.IsRunning()) return false;
    // An unreadable count is -1, which is below a target of 0 or more, so the loop just tries
    // again.
    if (PaintedGames() >= games) return true;
    if (progress && GetTickCount() - lastProgress >= kProgressMs) {
      lastProgress = GetTickCount();
      progress();
    }
    Sleep(200);
  }
  // One last look, so that a game finished during the final sleep still counts.
  return PaintedGames() >= games;
}

bool PlaySession::Close() {
  // The program is closed while the game is still there; only its ending decides the result.
  const bool ended = program_.Close();
  simulator_.Stop();
  return ended;
}

void PlaySession::Stop() {
  program_.Stop();
  simulator_.Stop();
}
