// The steps that read the game and act on it: monitoring, auto-play, the
// three buttons, the play-time limit and the statistics.
#include <cstdint>

#include "BrenlowApp.h"
#include "BrenlowDlg.h"
#include "EngineHandover.h"
#include "PlayControl.h"
#include "PlayTimeLimit.h"
#include "ReadingWitness.h"
#include "ScreenClock.h"
#include "ScreenFlags.h"
#include "Settings.h"

namespace {
// How far auto-play moves the cursor up when it goes on, off the button the
// user just pressed.
constexpr int kCursorLift = 25;

bool WorkerRunning() { return EngineWorkerRunning.load(std::memory_order_acquire); }
}  // namespace

void CBrenlowDlg::MonitorStep() {
  // While a step is under way (auto-play was switched off during its played
  // actions, whose waits run this timer) the step still owns the screen
  // reader's results and the move points: reading the screen or asking the
  // engine now would change them under it.
  if (!AutoPlayActive && readyForStep) {
    monitorState = screen.ReadScreenState();
    // A reading thrown away is neither counted nor hinted from.
    if (ShowWhyPageIsUnread()) return;
    UpdateStatistics(monitorState);
    display.SetState(monitorState);
    if (AlwaysHint) {
      const ActionList actions = engine.Step(monitorState);
      display.ShowHint(actions);
    }
  }
  if (WorkerRunning())
    SetStatus("Thinking...");
  else if (AutoPlayActive)
    SetStatus("Playing...");
  else
    SetStatus("Monitoring game...");
}

void CBrenlowDlg::AutoPlayStep() {
  autoPlayState = screen.ReadScreenState();
  // Nothing is counted, asked of the engine or played from a reading thrown
  // away: the engine would work from the board of an older reading (a move
  // already played, say) and play it once the page is clear.
  if (GameCovered || GameOffScreen) return;
  moveReading = LastCheckedCopy;
  UpdateStatistics(autoPlayState);
  display.SetState(autoPlayState);
  if (!AlwaysPlayAgain && ElementPresent(autoPlayState, kEndOfGameElement)) {
    SwitchAutoPlayOff();
    return;
  }
  readyForStep = 0;
  const ActionList actions = engine.Step(autoPlayState);
  if (WorkerRunning()) {
    ArmTimer(kPlayMoveTimer, kWorkerPollMs);
    return;
  }
  PublishMoveReading(m_hWnd, moveReading);
  screen.PlayActions(actions);
  // Ready again whatever the playing reported: a step that stayed "busy"
  // would stop auto-play for good.
  readyForStep = 1;
  if (PlayHintOnce && (!actions.empty() || ScreenTick() - HintStartTick >= kPlayHintGiveUpMs))
    SwitchAutoPlayOff();
}

bool CBrenlowDlg::PlayWorkerMove() {
  if (WorkerRunning()) return false;
  StopTimer(kPlayMoveTimer);
  const ActionList list{kPlayMovePoints};
  // The move was worked out from the step's reading; this one only finds the
  // game again, and when it finds the page covered the game counts as not
  // found, so nothing is played.
  screen.ReadScreenState();
  if (MovePoints.HasClickPoint()) {
    if (AutoPlayActive) {
      PublishMoveReading(m_hWnd, moveReading);
      screen.PlayActions(list);
    }
    if (PlayHintOnce) SwitchAutoPlayOff();
  }
  readyForStep = 1;
  if (AutoPlayActive) ArmTimer(kAutoPlayTimer, static_cast<UINT>(PlaySpeed) * kStepPerSpeedMs);
  return true;
}

bool CBrenlowDlg::ShowWorkerMove() {
  if (WorkerRunning()) return false;
  StopTimer(kHintMoveTimer);
  const ActionList list{kPlayMovePoints};
  hintState = screen.ReadScreenState();
  if (MovePoints.HasClickPoint()) {
    display.SetState(hintState);
    display.ShowHint(list);
  }
  return true;
}

void CBrenlowDlg::OnShowHint() {
  if (!screen.IsGameFound() || AutoPlayActive || !readyForStep) return;
  hintState = screen.ReadScreenState();
  if (ShowWhyPageIsUnread()) return;
  display.SetState(hintState);
  UpdateStatistics(hintState);
  const ActionList actions = engine.Step(hintState);
  if (WorkerRunning())
    ArmTimer(kHintMoveTimer, kWorkerPollMs);
  else
    display.ShowHint(actions);
}

void CBrenlowDlg::OnPlayHint() {
  if (!screen.IsGameFound() || AutoPlayActive || !readyForStep) return;
  // The screen reader's clock: a test holds it still or steps it instead of
  // waiting for the give-up time.
  HintStartTick = ScreenTick();
  PlayHintOnce = true;
  OnAutoPlay();
}

void CBrenlowDlg::SwitchAutoPlayOff() {
  if (AutoPlayActive) OnAutoPlay();
  // Play Hint ends with auto-play, also when auto-play never came on (the
  // game could not be located): a later AutoPlay press is then a normal one.
  PlayHintOnce = false;
}

void CBrenlowDlg::OnAutoPlay() {
  if (!AutoPlayActive && !screen.LocateGame()) {
    // Play Hint's mode ends here too, so the next AutoPlay press is not
    // taken for a Play Hint.
    PlayHintOnce = false;
    return;
  }
  AutoPlayActive = !AutoPlayActive;
  if (AutoPlayActive) {
    if (!PlayHintOnce) {
      POINT cursor{};
      if (::GetCursorPos(&cursor)) ::SetCursorPos(cursor.x, cursor.y - kCursorLift);
    }
  } else {
    PlayHintOnce = false;
  }
  if (AutoPlayActive) {
    ArmTimer(kAutoPlayTimer, kFirstAutoPlayStepMs);
    SetPlayTimeLimit();
    autoPlayStart = COleDateTime::GetCurrentTime();
    autoPlayStartTick = ::GetTickCount64();
    ArmTimer(kClockTimer, kClockPeriodMs);
  } else {
    StopTimer(kAutoPlayTimer);
    StopTimer(kPlayTimeTimer);
    StopTimer(kClockTimer);
  }
  if (PlayTime < kPlayTimeNeverStop && !AlwaysPlayAgain) AlwaysPlayAgain = true;
  if (AutoPlayActive) {
    if (!screen.IsGameForeground()) screen.BringGameToFront();
    ArmTimer(kFrontTimer, kFrontCheckMs);
  } else {
    StopTimer(kFrontTimer);
  }
  ShowAutoPlayState(AutoPlayActive);
}

void CBrenlowDlg::SetPlayTimeLimit() {
  const PlayTimeLimit limit = PlayTimeLimitFor(PlayTime);
  if (limit.action == PlayTimeAction::Arm)
    ArmTimer(kPlayTimeTimer, limit.periodMs);
  else if (limit.action == PlayTimeAction::Kill)
    StopTimer(kPlayTimeTimer);
}

void CBrenlowDlg::UpdateStatistics(CString state) {
  StatisticsSources sources;
  sources.isGameForeground = [this] { return screen.IsGameForeground(); };
  sources.readStatNumber = [this] { return screen.ReadStatNumber(); };
  sources.wonCount = [] { return static_cast<int>(WonCount); };
  const StatisticsTexts texts = statistics.Update(state, sources);
  if (texts.gamesChanged) {
    SetSkinText(kGamesSlot, texts.games);
    SetSkinText(kWonSlot, texts.won);
  }
  if (texts.tokensChanged) SetSkinText(kTokensSlot, texts.tokens);
}
