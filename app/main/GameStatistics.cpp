/*
 * Turns repeated screen states into single counts. Each of the two global flags lets one matching
 * state through and then blocks repeats. Only a state with neither element, seen while the game is
 * in front, sets both again.
 */
#include "GameStatistics.h"

#include <climits>

#include "EngineHandover.h"

bool InGame = true;
bool TokensPending = true;

StatisticsTexts GameStatistics::Update(const CString& state, const StatisticsSources& sources) {
  StatisticsTexts texts;
  // Tested first, so a state with both elements never reaches the tokens reading.
  if (ElementPresent(state, kEndOfGameElement)) {
    if (!InGame) return texts;
    InGame = false;
    ++games_;
    EngineRanThisGame = false;
    texts.gamesChanged = true;
    texts.games.Format("Games: %d", games_);
    texts.won.Format("Won: %d", sources.wonCount ? sources.wonCount() : 0);
    return texts;
  }
  if (ElementPresent(state, kTokensElement)) {
    if (!TokensPending) return texts;
    // Cleared before reading, so a failed reading is not retried while the display stays up.
    TokensPending = false;
    const int reading = sources.readStatNumber ? sources.readStatNumber() : -1;
    // A negative reading counts as 0; the counter stops at its largest value.
    if (reading > 0) tokens_ = reading > INT_MAX - tokens_ ? INT_MAX : tokens_ + reading;
    texts.tokensChanged = true;
    texts.tokens.Format("Tokens: %d", tokens_);
    return texts;
  }
  if (sources.isGameForeground && sources.isGameForeground()) {
    InGame = true;
    TokensPending = true;
  }
  return texts;
}
