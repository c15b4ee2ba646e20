/*
 * Reads the command line of demo_run into a DemoOptions. Apart from "--", every option here takes
 * a value, so the loop moves in pairs and stops at the first error. Paths are stored unchecked,
 * and main replaces an empty program, simulator or log path with its default.
 */
#include "DemoOptions.h"

#include <cstdlib>

const char* const DemoUsage =
    "demo_run [options] [-- simulator options]\n"
    "  --games N        stop once the program shows N games (default 2)\n"
    "  --seed S         deal of the simulator's first game (default 1)\n"
    "  --timeout S      give up after S seconds (default 300 per game)\n"
    "  --program EXE    the program (default ..\\..\\app\\program\\VantrelZorvik.exe)\n"
    "  --simulator EXE  the simulator (default ..\\simulator\\game_simulator.exe)\n"
    "  --sim-log FILE   the simulator's log, read for the figures\n"
    "  --shot FILE      save the whole screen while the first game is in play (BMP)\n";

namespace {

// Accepts a whole decimal number from low to high, both included. For the speedy check of
// leftovers, end must have reached the terminator, so "2a" is refused and out stays as it was.
bool ToInt(const std::string& text, int low, int high, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

bool ParseDemoOptions(const std::vector<std::string>& args, DemoOptions& out, std::string& error) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--") {
      // The + 1 skips the separator itself: with "--" at index 3, copying starts at index 4.
      out.simulatorArgs.assign(args.begin() + static_cast<long>(i) + 1, args.end());
      return true;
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
    } else if (name == "--timeout") {
      // The lower bound of 1 keeps 0 free to mean that no timeout was given, in which case main
      // allows 300 seconds per game.
      ok = ToInt(value, 1, 100000000, out.timeoutSeconds);
    } else if (name == "--program") {
      out.program = value;
    } else if (name == "--simulator") {
      out.simulator = value;
    } else if (name == "--sim-log") {
      out.simulatorLog = value;
    } else if (name == "--shot") {
      out.screenshot = value;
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
