/*
 * Turns the arguments of core_loop into a CoreLoopOptions. ParseCoreLoopOptions walks them from
 * left to right, takes flags and name-value pairs, and leaves the number checks to ToInt. Values
 * are stored as they are met, so a repeated option keeps its last value, and a failed parse can
 * leave earlier ones already set in out.
 */
#include "CoreLoopOptions.h"

#include <cstdlib>

const char* const CoreLoopUsage =
    "core_loop [options] [-- simulator options]\n"
    "  --games N        stop after N games have been counted (default 1)\n"
    "  --seed S         deal of the simulator's first game (default 1)\n"
    "  --speed P        play speed 1 (fastest) .. 10 (default 1)\n"
    "  --timeout S      give up after S seconds (default 300 per game)\n"
    "  --simulator EXE  the simulator to start (default ..\\simulator\\game_simulator.exe)\n"
    "  --sim-log FILE   the simulator's log, checked after the run\n"
    "  --attach         play a simulator that is already running\n"
    "  --shots DIR      save the game window as DIR\\table-N.bmp during game N\n"
    "                   and DIR\\game-N.bmp at its end\n"
    "  --trace          print every step: screen state, board read, actions\n";

namespace {

// strtol leaves end at the first character it could not use, so "12x" fails on the x. A number too
// large for long is clamped to the limit of long, which lies above the bounds passed here, so it
// is refused as well. On failure out keeps its old value.
bool ToInt(const std::string& text, int low, int high, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

bool ParseCoreLoopOptions(const std::vector<std::string>& args, CoreLoopOptions& out,
                          std::string& error) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Tested before the check for a missing value, so a closing "--" is accepted and leaves
    // simulatorArgs empty.
    if (name == "--") {
      out.simulatorArgs.assign(args.begin() + static_cast<long>(i) + 1, args.end());
      return true;
    }
    if (name == "--attach") {
      out.launch = false;
      continue;
    }
    if (name == "--trace") {
      out.trace = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      error = name + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    bool ok = true;
    if (name == "--games") {
      ok = ToInt(value, 1, 100000, out.games);
    } else if (name == "--seed") {
      ok = ToInt(value, 0, 1000000000, out.seed);
    } else if (name == "--speed") {
      ok = ToInt(value, 1, 10, out.speed);
    } else if (name == "--timeout") {
      ok = ToInt(value, 1, 100000000, out.timeoutSeconds);
    } else if (name == "--shots") {
      out.shotFolder = value;
    } else if (name == "--simulator") {
      out.simulator = value;
    } else if (name == "--sim-log") {
      out.simulatorLog = value;
    } else {
      error = "unknown option " + name;
      return false;
    }
    if (!ok) {
      error = "bad value for " + name + ": " + value;
      return false;
    }
  }
  return true;
}
