// Counting games, games won and tokens from the screen states the steps read.
// A game is counted at its end-of-game screen, once, after the game was seen
// in play with the game window in front; a tokens display is read once in the
// same way.
#pragma once

#include <functional>

#include "CString.h"
#include "ScreenElements.h"

// Armed by a state without the end-of-game and tokens elements while the game
// is in front; disarmed by the first end-of-game state and the first tokens
// state respectively. Both start armed.
extern bool InGame;
extern bool TokensPending;

// Screen-state positions the statistics look at.
constexpr int kEndOfGameElement = element::kNextGame;
constexpr int kTokensElement = element::kTokens;

// Where the counting asks the screen; the dialog passes its game screen,
// tests their own answers.
struct StatisticsSources {
  std::function<bool()> isGameForeground;
  std::function<int()> readStatNumber;
  std::function<int()> wonCount;
};

// Which texts changed at this update, and their new contents.
struct StatisticsTexts {
  bool gamesChanged = false;  // games and won
  bool tokensChanged = false;
  CString games;
  CString won;
  CString tokens;
};

class GameStatistics {
 public:
  StatisticsTexts Update(const CString& state, const StatisticsSources& sources);
  int Games() const { return games_; }
  int Tokens() const { return tokens_; }

 private:
  int games_ = 0;
  int tokens_ = 0;
};
