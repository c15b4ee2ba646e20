// Counting games and tokens over sequences of screen states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHandover.h"
#include "GameStatistics.h"

namespace {

// Builds a state of dots with an X at each listed position. Positions at or past the length are
// skipped, so State({14}, 10) is just ten dots.
std::string State(std::initializer_list<int> present, int length = 27) {
  std::string state(static_cast<size_t>(length), '.');
  for (int i : present)
    if (i < length) state[static_cast<size_t>(i)] = 'X';
  return state;
}

// The X at 11 is neither the end position (14) nor the tokens position (24), so this state stands
// for a game under way.
const std::string kPlaying = State({11});
const std::string kEnd = State({14});
const std::string kTokens = State({24});
const std::string kBoth = State({14, 24});

// One reading: the state, whether the game is in front, the stat number the
// screen would read, and the counts expected after it.
struct Reading {
  std::string state;
  bool foreground;
  int statNumber;
  // Running totals since the sequence began, not what this reading adds.
  int games;
  int tokens;
};

// InGame and TokensPending are globals that Update works with. Both start as true, so an end or
// tokens screen seen first already counts.
class StatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InGame = true;
    TokensPending = true;
  }

  // Each sequence starts as the program does.
  void Run(const char* name, const std::vector<Reading>& readings) {
    // Set again here because one test calls Run many times, and each sequence leaves its own
    // values behind.
    InGame = true;
    TokensPending = true;
    GameStatistics statistics;
    bool foreground = false;
    int statNumber = 0;
    int statReads = 0;
    StatisticsSources sources;
    // The sources capture the locals by reference, so the loop must set them before it calls
    // Update.
    sources.isGameForeground = [&] { return foreground; };
    sources.readStatNumber = [&] {
      ++statReads;
      return statNumber;
    };
    sources.wonCount = [] { return 3; };
    for (size_t i = 0; i < readings.size(); ++i) {
      const Reading& r = readings[i];
      foreground = r.foreground;
      statNumber = r.statNumber;
      statistics.Update(CString(r.state), sources);
      EXPECT_EQ(statistics.Games(), r.games) << name << ", reading " << i;
      EXPECT_EQ(statistics.Tokens(), r.tokens) << name << ", reading " << i;
    }
  }
};

TEST_F(StatisticsTest, Sequences) {
  Run("first end after start counts", {{kEnd, true, 0, 1, 0}});
  Run("an end screen that stays counts once", {{kEnd, true, 0, 1, 0}, {kEnd, true, 0, 1, 0}, {kEnd, false, 0, 1, 0}});
  // The playing state seen in front makes the next end count again: 1, still 1, then 2.
  Run("next game in front, then its end", {{kEnd, true, 0, 1, 0}, {kPlaying, true, 0, 1, 0}, {kEnd, true, 0, 2, 0}});
  Run("a game never in front is not counted",
      {{kEnd, true, 0, 1, 0}, {kPlaying, false, 0, 1, 0}, {kPlaying, false, 0, 1, 0}, {kEnd, true, 0, 1, 0}});
  // The second 40 is the same screen and adds nothing. After a state without tokens the next
  // reading counts again: 40 + 15 = 55.
  Run("tokens read once", {{kTokens, true, 40, 0, 40}, {kTokens, true, 40, 0, 40}, {kPlaying, true, 0, 0, 40},
                           {kTokens, true, 15, 0, 55}});
  // The failed reading also clears the pending mark, so the 30 on the same screen comes too late.
  Run("a negative tokens reading counts 0 and is used up",
      {{kTokens, true, -1, 0, 0}, {kTokens, true, 30, 0, 0}});
  // The end wins and the tokens stay pending: the 99 is added only by the next reading, where the
  // end mark is gone.
  Run("end and tokens together: an end only", {{kBoth, true, 99, 1, 0}, {kTokens, true, 99, 1, 99}});
}

TEST_F(StatisticsTest, TextsAndEngineFlag) {
  GameStatistics statistics;
  StatisticsSources sources;
  sources.isGameForeground = [] { return true; };
  sources.readStatNumber = [] { return 7; };
  sources.wonCount = [] { return 2; };
  EngineRanThisGame = true;
  StatisticsTexts texts = statistics.Update(CString(kEnd), sources);
  EXPECT_TRUE(texts.gamesChanged);
  EXPECT_FALSE(texts.tokensChanged);
  EXPECT_STREQ(texts.games.c_str(), "Games: 1");
  EXPECT_STREQ(texts.won.c_str(), "Won: 2");
  // Counting the end of a game also clears the engine's flag for that game.
  EXPECT_FALSE(EngineRanThisGame.load());
  // The changed flags speak for this one update only; the same end screen again reports no change.
  texts = statistics.Update(CString(kEnd), sources);
  EXPECT_FALSE(texts.gamesChanged);
  texts = statistics.Update(CString(kTokens), sources);
  EXPECT_TRUE(texts.tokensChanged);
  EXPECT_STREQ(texts.tokens.c_str(), "Tokens: 7");
}

// States shorter than 27 characters have no end-of-game or tokens position
// to read: nothing beyond their end is looked at.
TEST_F(StatisticsTest, ShortStatesAreBoundsChecked) {
  // Length 15 is the shortest that holds position 14, so the third reading counts a game, while
  // length 24 ends at position 23 and yields no tokens.
  Run("short states", {{State({14}, 10), true, 5, 0, 0}, {State({}, 0), true, 5, 0, 0},
                       {State({14}, 15), true, 5, 1, 0}, {State({24}, 24), true, 5, 1, 0}});
  EXPECT_FALSE(ElementPresent(CString("XX"), 2));
  EXPECT_FALSE(ElementPresent(CString("XX"), -1));
  EXPECT_TRUE(ElementPresent(CString("XX"), 1));
}

}  // namespace
