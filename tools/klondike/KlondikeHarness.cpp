// Plays seeded Klondike deals through the real engine (Engine::Step with the
// worker run in place, so Engine::FindMove decides every card move) and
// prints win rates and engine timings for draw 1 and draw 3.
//
//   klondike_harness [--games N] [--seed S] [--redeals R] [--spacing PX] [--cap M]
//
// --games    deals per draw count (default 10000)
// --seed     seed of the first deal; deal i uses seed S + i (default 1)
// --redeals  redeals allowed after the first pass, -1 = unlimited (default -1)
// --spacing  vertical step between face-down cards in pixels (default 10)
// --cap      plays per game before it is given up (default 1000)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine.h"
#include "KlondikeModel.h"

namespace {

// Runs the worker in place and times each cascade run.
class TimedEngine : public Engine {
 public:
  std::vector<double> findMoveMicros;

 protected:
  bool StartWorker() override {
    const auto start = std::chrono::steady_clock::now();
    RunWorker();
    const auto end = std::chrono::steady_clock::now();
    findMoveMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    return true;
  }
};

enum class GameEnd { Won, NoMove, Loop, Cap };

struct GameResult {
  GameEnd end = GameEnd::NoMove;
  int moves = 0;    // plays that changed the table
  int illegal = 0;  // plays the table did not take
};

void ResetSharedState() {
  Element20Count.store(0);
  StuckFlag.store(false);
  NoProgressMove.store(false);
  RepeatMoveCount = 0;
  ForceRethink = false;
  OptionsChanged = false;
  MarkerPoints.clear();
  DoNotUsePowers = false;
}

GameResult PlayGame(TimedEngine& engine, KlondikeModel& model, std::uint32_t seed, int cap) {
  model.Deal(seed);
  ResetSharedState();
  std::unordered_set<std::string> seen;
  GameResult result;
  for (;;) {
    if (model.IsWon()) {
      result.end = GameEnd::Won;
      return result;
    }
    const CString state = model.Publish();
    const ActionList actions = engine.Step(state);
    if (actions != ActionList{kPlayMovePoints}) {
      result.end = GameEnd::NoMove;
      return result;
    }
    const PlayResult played = model.PlayMovePoints(MovePoints.x.load(), MovePoints.y.load(), MovePoints.x2.load(),
                                                   MovePoints.y2.load());
    if (played == PlayResult::Moved) {
      ++result.moves;
    } else {
      ++result.illegal;
    }
    if (result.moves + result.illegal >= cap) {
      result.end = GameEnd::Cap;
      return result;
    }
    // The engine reads the redeal count only as "at least 1" and "at least 2".
    std::string key = model.StateKey();
    key += '#' + std::to_string(std::min(Element20Count.load(), 2)) + (StuckFlag.load() ? "S" : "s") +
           (NoProgressMove.load() ? "N" : "n");
    if (!seen.insert(key).second) {
      result.end = GameEnd::Loop;
      return result;
    }
  }
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
  return values[index];
}

// Wilson score interval at 95 %.
void WinInterval(int wins, int games, double* low, double* high) {
  const double z = 1.959964;
  const double n = games;
  const double p = games ? wins / n : 0.0;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  *low = centre - half;
  *high = centre + half;
}

void RunDrawCount(int drawCount, int games, std::uint32_t firstSeed, int redeals, int spacing, int cap) {
  KlondikeOptions options;
  options.drawCount = drawCount;
  options.redealLimit = redeals;
  options.faceDownSpacing = spacing;
  KlondikeModel model(options);
  TimedEngine engine;

  int wins = 0, noMove = 0, loops = 0, capped = 0;
  long long moves = 0, illegal = 0;
  for (int g = 0; g < games; ++g) {
    const GameResult r = PlayGame(engine, model, firstSeed + static_cast<std::uint32_t>(g), cap);
    moves += r.moves;
    illegal += r.illegal;
    switch (r.end) {
      case GameEnd::Won: ++wins; break;
      case GameEnd::NoMove: ++noMove; break;
      case GameEnd::Loop: ++loops; break;
      case GameEnd::Cap: ++capped; break;
    }
  }

  double low = 0, high = 0;
  WinInterval(wins, games, &low, &high);
  std::printf("Draw %d (%s redeals, face-down spacing %d px), %d deals from seed %u\n", drawCount,
              redeals < 0 ? "unlimited" : std::to_string(redeals).c_str(), spacing, games, firstSeed);
  std::printf("  win rate           %6.2f %%  (95 %% interval %.2f - %.2f %%)\n", 100.0 * wins / games,
              100.0 * low, 100.0 * high);
  std::printf("  moves per game     %8.1f  (plays the table refused: %lld)\n",
              static_cast<double>(moves) / games, illegal);
  std::printf("  ended: won %d, no move %d, loop %d, move cap %d\n", wins, noMove, loops, capped);
  std::printf("  FindMove per call  median %.2f us, p99 %.2f us over %zu calls\n",
              Percentile(engine.findMoveMicros, 0.5), Percentile(engine.findMoveMicros, 0.99),
              engine.findMoveMicros.size());
}

}  // namespace

int main(int argc, char** argv) {
  int games = 10000;
  long long seed = 1;
  int redeals = -1;
  int spacing = 10;
  int cap = 1000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const char* name = argv[i];
    const long long value = std::atoll(argv[i + 1]);
    if (!std::strcmp(name, "--games")) games = static_cast<int>(std::max(1LL, value));
    else if (!std::strcmp(name, "--seed")) seed = value;
    else if (!std::strcmp(name, "--redeals")) redeals = static_cast<int>(value);
    else if (!std::strcmp(name, "--spacing")) spacing = static_cast<int>(std::max(0LL, value));
    else if (!std::strcmp(name, "--cap")) cap = static_cast<int>(std::max(1LL, value));
    else {
      std::fprintf(stderr, "unknown option %s\n", name);
      return 2;
    }
  }

  for (int draw : {1, 3}) RunDrawCount(draw, games, static_cast<std::uint32_t>(seed), redeals, spacing, cap);

  std::printf("\nPublished references, rule-based play, draw 1, unlimited passes:\n");
  std::printf("  random play 4.9 %%, a greedy priority list 13.2 %%, careful rules of thumb 24.6 %%\n");
  std::printf("Thoughtful solvability (all cards known): 90.5 %% draw 1, 82.0 %% draw 3\n");
  return 0;
}
