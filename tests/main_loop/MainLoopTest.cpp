// The main window's rules with a game to play: the dialog runs in this
// process against the game simulator. Its timers are held by the test, which
// sees every period the dialog asks for and delivers every expiry itself, and
// the screen reader's clock is the test's, so nothing here waits for time to
// pass.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BrenlowApp.h"
#include "BrenlowDlg.h"
#include "EngineHandover.h"
#include "EngineOptions.h"
#include "GameScreenStatics.h"
#include "MainDialogIds.h"
#include "PlayControl.h"
#include "ProgramInstall.h"
#include "ScreenClock.h"
#include "ScreenFlags.h"
#include "ScreenObjects.h"
#include "Settings.h"
#include "SimLogReader.h"
#include "SimulatorProcess.h"
#include "TempSettingsFolder.h"

namespace {

constexpr UINT kRunBody = WM_APP + 7;
constexpr int kStateLength = 27;
constexpr int kEndOfGame = 14;
// The game to the right of the dialog, as a user places it.
const char* const kGamePosition = "400,0";
constexpr int kDialogLeft = 8;
constexpr int kDialogTop = 8;
// A point of the screen that no window covers.
const POINT kBareScreenPoint{60, 980};
constexpr DWORD kWaitMs = 10000;
constexpr int kLocateAttempts = 60;
// Past the blank period at the start of a table visit.
constexpr DWORD kPastTableSettleMs = 2500;
constexpr DWORD kHoldMs = 3000;
constexpr DWORD kExpectedMsPerSpeed = 301;

SimulatorProcess simulator;
std::string simulatorLog;

DWORD fakeNow = 0;
DWORD FakeTick() { return fakeNow; }
// The primary button as the program sees it, held without touching the mouse.
bool fakeButtonHeld = false;
bool FakeButton() { return fakeButtonHeld; }

template <typename Test>
bool WaitFor(Test test, DWORD timeoutMs = kWaitMs) {
  const DWORD start = ::GetTickCount();
  while (!test()) {
    if (::GetTickCount() - start > timeoutMs) return false;
    ::Sleep(10);
  }
  return true;
}

CString State(int presentElement = -1) {
  std::string text(kStateLength, '.');
  if (presentElement >= 0) text[presentElement] = 'X';
  return CString(text.c_str());
}

// Puts the cursor there and waits until the display reports it there (the
// move reaches the display server after the call returns).
bool PlaceCursor(POINT at) {
  ::SetCursorPos(at.x, at.y);
  return WaitFor([&] {
    POINT now{};
    return ::GetCursorPos(&now) && now.x == at.x && now.y == at.y;
  });
}

// A button event with the cursor at that point.
void SendMouse(DWORD flags, POINT at) {
  EXPECT_TRUE(PlaceCursor(at)) << "the cursor did not move to " << at.x << "," << at.y;
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  ::SendInput(1, &input, sizeof input);
}

bool PrimaryDown() { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

// The main dialog with the test's hand on its timers.
class HeldTimersDialog : public CBrenlowDlg {
 public:
  HeldTimersDialog() {
    MapMessage(kRunBody, [this](WPARAM, LPARAM) {
      if (body) body(*this);
      EndDialog(IDOK);
      return 0;
    });
  }
  BOOL OnInitDialog() override {
    const BOOL result = CBrenlowDlg::OnInitDialog();
    // Beside the game, as the user places it (the system would centre it over
    // the game's page, which then is not read).
    ::SetWindowPos(m_hWnd, nullptr, kDialogLeft, kDialogTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    atStart = armed;
    PostMessage(kRunBody);
    return result;
  }
  void ArmTimer(UINT_PTR id, UINT periodMs) override { armed[id] = periodMs; }
  void StopTimer(UINT_PTR id) override { armed.erase(id); }

  void Expire(UINT_PTR id) { OnTimer(id); }
  bool Armed(UINT_PTR id) const { return armed.count(id) != 0; }
  UINT Period(UINT_PTR id) const { return Armed(id) ? armed.at(id) : 0; }
  void SetReadyForStep(bool ready) { readyForStep = ready ? 1 : 0; }
  std::string Text(int slot) const { return m_texts[slot].str(); }
  bool ButtonEnabled(int id) const { return ::IsWindowEnabled(GetDlgItem(id)) != FALSE; }

  // Locates the game as the monitoring does, a search area per call.
  bool FindGame() {
    for (int i = 0; i < kLocateAttempts && !screen.IsGameFound(); ++i) screen.LocateGame();
    return screen.IsGameFound();
  }
  bool GameInFront() const { return ::GetForegroundWindow() == simulator.Window(); }
  // Puts the dialog in front of the game, as a user who clicks it does.
  bool ComeToFront() {
    SetForegroundWindow();
    return WaitFor([&] { return ::GetForegroundWindow() == m_hWnd; });
  }

  std::map<UINT_PTR, UINT> armed;
  std::map<UINT_PTR, UINT> atStart;
  std::function<void(HeldTimersDialog&)> body;
};

// Waits until the simulator has logged a press of a dialog's button since
// the first `from` gestures.
bool DialogButtonPressed(size_t from) {
  return WaitFor([from] {
    const std::vector<std::string> gestures = LogEvents(simulatorLog, "gesture");
    for (size_t i = from; i < gestures.size(); ++i)
      if (gestures[i].find("\"result\":\"button\"") != std::string::npos) return true;
    return false;
  });
}

// Whether a step asked the engine (it takes a copy of every state it is
// given): a step that does not ask it clicks nothing.
const char* const kUnasked = "unasked";
void ForgetEnginesState() { EngineScreenState = kUnasked; }
bool EngineAsked() { return EngineScreenState != kUnasked; }

class MainLoopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char temp[MAX_PATH + 1] = {};
    ::GetTempPathA(sizeof temp, temp);
    simulatorLog = std::string(temp) + "main_loop_simulator_" + std::to_string(::GetCurrentProcessId()) + ".jsonl";
    ::DeleteFileA(simulatorLog.c_str());
    simulator.Start(WindowsPathOf(SIMULATOR_EXE), {"--seed", "1", "--pos", kGamePosition, "--log", simulatorLog,
                                    "--table-scene", "moves"});
  }
  static void TearDownTestSuite() {
    simulator.Stop();
    ::DeleteFileA(simulatorLog.c_str());
  }
  void SetUp() override {
    ASSERT_NE(simulator.Window(), nullptr) << "the simulator did not start";
    ResetSettingsToStartValues();
    ResetGameScreenStatics();
    AutoPlayActive = false;
    PlayHintOnce = false;
    WonCount = 0;
    fakeNow = 100000;
    SetScreenTickSource(&FakeTick);
  }
  void TearDown() override {
    if (PrimaryDown()) SendMouse(MOUSEEVENTF_LEFTUP, kBareScreenPoint);
    SetScreenTickSource(nullptr);
    SetPrimaryButtonProbe(nullptr);
    fakeButtonHeld = false;
    WaitFor([] { return !EngineWorkerRunning.load(); });
    AutoPlayActive = false;
    PlayHintOnce = false;
    WonCount = 0;
    ResetSettingsToStartValues();
  }
  static bool ShowScene(const std::vector<std::string>& args) { return simulator.ShowScene(args); }
  static void Run(const std::function<void(HeldTimersDialog&)>& body) {
    HeldTimersDialog dialog;
    bool ran = false;
    dialog.body = [&](HeldTimersDialog& d) {
      ran = true;
      body(d);
    };
    dialog.DoModal();
    EXPECT_TRUE(ran) << "the dialog did not run";
  }

  TempSettingsFolder folder;
};

TEST_F(MainLoopTest, TimersRunAtTheirPeriodsAndTheStepFollowsThePlaySpeed) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([](HeldTimersDialog& d) {
    EXPECT_EQ(d.atStart, (std::map<UINT_PTR, UINT>{{kMonitorTimer, 500}, {kClockEnableTimer, 60000}}));
    d.Expire(kMonitorTimer);
    EXPECT_EQ(d.Period(kMonitorTimer), 500u);
    d.Expire(kClockEnableTimer);
    EXPECT_FALSE(d.Armed(kClockEnableTimer));

    ASSERT_TRUE(d.FindGame());
    PlaySpeed = 10;
    d.OnAutoPlay();
    ASSERT_TRUE(AutoPlayActive);
    // The first step comes soon whatever the speed.
    EXPECT_EQ(d.Period(kAutoPlayTimer), 500u);
    EXPECT_EQ(d.Period(kClockTimer), 1000u);
    EXPECT_EQ(d.Period(kFrontTimer), 500u);
    EXPECT_FALSE(d.Armed(kPlayTimeTimer)) << "no play-time limit was chosen";

    // The ticks below time the pace only: no step runs in them.
    d.SetReadyForStep(false);
    for (int speed : {1, 4, 10}) {
      PlaySpeed = speed;
      d.Expire(kAutoPlayTimer);
      EXPECT_EQ(d.Period(kAutoPlayTimer), speed * kExpectedMsPerSpeed) << "PlaySpeed " << speed;
    }
    // The worker's move, once played, keeps the same pace.
    PlaySpeed = 7;
    d.Expire(kPlayMoveTimer);
    EXPECT_EQ(d.Period(kAutoPlayTimer), 7 * kExpectedMsPerSpeed);
    EXPECT_TRUE(d.ReadyForStep());

    d.OnAutoPlay();
    EXPECT_FALSE(AutoPlayActive);
    for (UINT_PTR id : {kAutoPlayTimer, kPlayTimeTimer, kClockTimer, kFrontTimer})
      EXPECT_FALSE(d.Armed(id)) << "timer " << id << " left armed after auto-play went off";
  });
}

TEST_F(MainLoopTest, TheGameIsBroughtToTheFrontAfterTheGraceWaitAndNotBefore) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    d.SetForegroundWindow();
    ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == d.m_hWnd; }));
    d.OnAutoPlay();
    ASSERT_TRUE(AutoPlayActive);
    EXPECT_TRUE(WaitFor([&] { return d.GameInFront(); })) << "switching auto-play on brings the game to the front";

    // The user puts another window in front: the check waits once...
    d.SetForegroundWindow();
    ASSERT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == d.m_hWnd; }));
    d.Expire(kFrontTimer);
    EXPECT_EQ(d.Period(kFrontTimer), 3000u);
    EXPECT_EQ(::GetForegroundWindow(), d.m_hWnd) << "the game came to the front without the grace wait";
    // ...and when the wait is over brings the game back.
    d.Expire(kFrontTimer);
    EXPECT_TRUE(WaitFor([&] { return d.GameInFront(); })) << "the game was not brought to the front";
    EXPECT_EQ(d.Period(kFrontTimer), 500u);
    // In front, it is only looked at again.
    d.Expire(kFrontTimer);
    EXPECT_EQ(d.Period(kFrontTimer), 500u);
    d.OnAutoPlay();
  });
}

// Bringing the game back ends its grace wait: the next time the game is found
// behind, it waits again before it is brought forward. A game that came back
// by itself keeps the wait used up, so its next loss is handled at once.
TEST_F(MainLoopTest, EachBringToTheFrontStartsTheGraceWaitAnew) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    d.OnAutoPlay();
    ASSERT_TRUE(AutoPlayActive);
    ASSERT_TRUE(WaitFor([&] { return d.GameInFront(); }));
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE("game found behind, time " + std::to_string(round));
      ASSERT_TRUE(d.ComeToFront());
      d.Expire(kFrontTimer);
      EXPECT_EQ(d.Period(kFrontTimer), 3000u) << "the game was not given its grace wait";
      EXPECT_FALSE(d.GameInFront());
      d.Expire(kFrontTimer);
      EXPECT_TRUE(WaitFor([&] { return d.GameInFront(); })) << "the game was not brought to the front";
      EXPECT_EQ(d.Period(kFrontTimer), 500u);
    }
    // Behind again, then back in front before the wait is over.
    ASSERT_TRUE(d.ComeToFront());
    d.Expire(kFrontTimer);
    EXPECT_EQ(d.Period(kFrontTimer), 3000u);
    d.Screen().BringGameToFront();
    ASSERT_TRUE(WaitFor([&] { return d.GameInFront(); }));
    d.Expire(kFrontTimer);
    EXPECT_EQ(d.Period(kFrontTimer), 500u);
    ASSERT_TRUE(d.ComeToFront());
    d.Expire(kFrontTimer);
    EXPECT_TRUE(WaitFor([&] { return d.GameInFront(); })) << "the used-up wait was given again";
    EXPECT_EQ(d.Period(kFrontTimer), 500u);
    d.OnAutoPlay();
  });
}

// While the user holds the primary button (dragging something in another
// window, say), the game is left behind: no grace wait starts, and one that
// ends with the button held brings nothing forward.
TEST_F(MainLoopTest, TheGameIsNotPulledToTheFrontWhileThePrimaryButtonIsHeld) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  SetPrimaryButtonProbe(&FakeButton);
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    d.OnAutoPlay();
    ASSERT_TRUE(AutoPlayActive);
    ASSERT_TRUE(WaitFor([&] { return d.GameInFront(); }));
    ASSERT_TRUE(d.ComeToFront());

    fakeButtonHeld = true;
    for (int tick = 1; tick <= 2; ++tick) {
      d.Expire(kFrontTimer);
      EXPECT_EQ(d.Period(kFrontTimer), 500u) << "tick " << tick << ": a grace wait started while the button was held";
    }
    fakeButtonHeld = false;
    d.Expire(kFrontTimer);
    EXPECT_EQ(d.Period(kFrontTimer), 3000u) << "no grace wait once the button was up";
    fakeButtonHeld = true;
    d.Expire(kFrontTimer);
    EXPECT_EQ(d.Period(kFrontTimer), 500u);
    EXPECT_EQ(::GetForegroundWindow(), d.m_hWnd) << "the game was pulled forward under the held button";
    fakeButtonHeld = false;
    d.Expire(kFrontTimer);
    EXPECT_TRUE(WaitFor([&] { return d.GameInFront(); })) << "the game stayed behind once the button was up";
    d.OnAutoPlay();
  });
}

// Play Hint plays the worker's move and then switches auto-play off; the
// move is played before auto-play goes off.
TEST_F(MainLoopTest, PlayHintPlaysTheWorkersMoveAndThenStops) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    AlwaysHint = false;
    d.MonitorStep();  // enters the table
    fakeNow += kPastTableSettleMs;
    OptionsChanged = true;  // the engine thinks anew
    d.OnPlayHint();
    ASSERT_TRUE(AutoPlayActive);
    ASSERT_TRUE(WaitFor([&] { return d.GameInFront(); }));
    const size_t before = LogEvents(simulatorLog, "gesture").size();
    d.Expire(kAutoPlayTimer);
    ASSERT_TRUE(d.Armed(kPlayMoveTimer)) << "the step did not leave the move to the worker";
    ASSERT_TRUE(WaitFor([] { return !EngineWorkerRunning.load(); })) << "the worker did not finish";
    EXPECT_TRUE(AutoPlayActive) << "auto-play went off before the move was played";
    d.Expire(kPlayMoveTimer);
    EXPECT_TRUE(WaitFor([&] { return LogEvents(simulatorLog, "gesture").size() > before; })) << "no move was played";
    EXPECT_FALSE(AutoPlayActive) << "auto-play went on after the hinted move";
    EXPECT_FALSE(PlayHintOnce);
    for (UINT_PTR id : {kAutoPlayTimer, kClockTimer, kFrontTimer}) EXPECT_FALSE(d.Armed(id)) << "timer " << id;
  });
}

// A Play Hint step that clicks something without the worker (here the
// end-of-game dialog's button) ends the hint with that click, long before the
// give-up time.
TEST_F(MainLoopTest, PlayHintEndsWithAStepThatPlayedAClick) {
  ResetGameScreenStatics();
  ASSERT_TRUE(ShowScene({"--screen", "4"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    AlwaysPlayAgain = true;  // the step clicks the dialog's button
    d.OnPlayHint();
    ASSERT_TRUE(AutoPlayActive);
    ASSERT_TRUE(WaitFor([&] { return d.GameInFront(); }));
    const size_t before = LogEvents(simulatorLog, "gesture").size();
    d.Expire(kAutoPlayTimer);
    EXPECT_FALSE(d.Armed(kPlayMoveTimer)) << "the step waited for the worker";
    EXPECT_TRUE(DialogButtonPressed(before)) << "the end-of-game dialog was not clicked";
    EXPECT_FALSE(AutoPlayActive) << "auto-play went on after the hinted click";
    EXPECT_FALSE(PlayHintOnce);
    EXPECT_FALSE(d.Armed(kAutoPlayTimer));
    if (AutoPlayActive) d.OnAutoPlay();
  });
}

// On a screen where the engine has nothing to play (the table while its
// cards are still dealt reads blank), Play Hint keeps auto-play on and gives
// up at the first step at least 3000 ms after the press.
TEST_F(MainLoopTest, PlayHintWithNothingToPlayGivesUpAtTheFirstStep3000MsAfterThePress) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    d.OnPlayHint();
    ASSERT_TRUE(AutoPlayActive);
    const DWORD pressed = fakeNow;
    // The first step enters the table, whose blank period then covers every
    // later step here.
    const struct {
      DWORD sincePress;
      bool stillOn;
    } steps[] = {{1000, true}, {1500, true}, {2999, true}, {3000, false}};
    for (const auto& step : steps) {
      SCOPED_TRACE(std::to_string(step.sincePress) + " ms after the press");
      fakeNow = pressed + step.sincePress;
      d.Expire(kAutoPlayTimer);
      // A worker the blank table started finds nothing.
      if (d.Armed(kPlayMoveTimer)) {
        ASSERT_TRUE(WaitFor([] { return !EngineWorkerRunning.load(); })) << "the worker did not finish";
        d.Expire(kPlayMoveTimer);
      }
      ASSERT_EQ(d.Display().State(), BlankScreenState) << "the table's state was not blank";
      ASSERT_FALSE(MovePoints.HasClickPoint()) << "the engine found something to play";
      EXPECT_EQ(AutoPlayActive, step.stillOn);
      EXPECT_EQ(PlayHintOnce, step.stillOn);
      EXPECT_EQ(d.Armed(kAutoPlayTimer), step.stillOn);
    }
    d.SwitchAutoPlayOff();
  });
}

// Switching auto-play on moves the cursor 25 px up, off the button just
// pressed; Play Hint leaves it where it is.
TEST_F(MainLoopTest, OnlyAutoPlayLiftsTheCursor) {
  const struct {
    const char* name;
    void (CBrenlowDlg::*press)();
    int lift;
  } cases[] = {
      {"AutoPlay", &CBrenlowDlg::OnAutoPlay, 25},
      {"Play Hint", &CBrenlowDlg::OnPlayHint, 0},
  };
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run([&](HeldTimersDialog& d) {
      ASSERT_TRUE(d.FindGame());
      ASSERT_TRUE(PlaceCursor(kBareScreenPoint));
      (d.*c.press)();
      ASSERT_TRUE(AutoPlayActive);
      // The program's own move of the cursor is done when its call returns.
      POINT now{};
      ASSERT_TRUE(::GetCursorPos(&now));
      EXPECT_EQ(now.x, kBareScreenPoint.x);
      EXPECT_EQ(now.y, kBareScreenPoint.y - c.lift);
      d.SwitchAutoPlayOff();
    });
  }
}

// The status line of every monitoring tick: "Thinking..." while the engine's
// worker computes, whether auto-play is on or off.
TEST_F(MainLoopTest, MonitoringStatusSaysThinkingWhileTheWorkerComputes) {
  const struct {
    bool workerComputes;
    bool autoPlay;
    const char* status;
  } cases[] = {
      {true, false, "Thinking..."},
      {true, true, "Thinking..."},
      {false, true, "Playing..."},
      {false, false, "Monitoring game..."},
  };
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([&](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    AlwaysHint = false;  // the step asks no engine: the worker is the case's
    ASSERT_TRUE(WaitFor([] { return !EngineWorkerRunning.load(); })) << "a worker of an earlier test still runs";
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.workerComputes ? "worker computing" : "worker idle") +
                   (c.autoPlay ? ", auto-play on" : ", auto-play off"));
      if (AutoPlayActive != c.autoPlay) d.OnAutoPlay();
      ASSERT_EQ(AutoPlayActive, c.autoPlay);
      // The flag as the engine sets it for the whole of its worker's run.
      EngineWorkerRunning.store(c.workerComputes);
      d.MonitorStep();
      EngineWorkerRunning.store(false);
      EXPECT_EQ(d.Text(kStatusSlot), c.status);
    }
    d.SwitchAutoPlayOff();
  });
}

// A notice over part of the game's page, as the program meets one: topmost,
// taking no focus. Gone with the object.
class PageCover {
 public:
  explicit PageCover(HWND game) {
    RECT gameRect{};
    ::GetWindowRect(game, &gameRect);
    const int x = (gameRect.left + gameRect.right) / 2, y = (gameRect.top + gameRect.bottom) / 2;
    window_ = ::CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, "STATIC", "notice",
                                WS_POPUP, x, y, kSide, kSide, nullptr, nullptr, ::GetModuleHandleA(nullptr),
                                nullptr);
    ::ShowWindow(window_, SW_SHOWNOACTIVATE);
  }
  ~PageCover() {
    if (window_) ::DestroyWindow(window_);
  }
  PageCover(const PageCover&) = delete;
  PageCover& operator=(const PageCover&) = delete;
  bool Shown() const { return window_ != nullptr && ::IsWindowVisible(window_); }

 private:
  static constexpr int kSide = 120;
  HWND window_ = nullptr;
};

// A tick that finds the page under another window says so and takes nothing
// from the reading: no engine is asked, with auto-play off or on; the tick
// after the notice has gone reads the page again.
TEST_F(MainLoopTest, ACoveredPageIsNeitherHintedNorPlayedFromAndTheStatusSaysWhy) {
  const struct {
    bool autoPlay;
    UINT_PTR timer;
  } cases[] = {{false, kMonitorTimer}, {true, kAutoPlayTimer}};
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([&](HeldTimersDialog& d) {
    AlwaysHint = true;  // a clear page's monitoring tick asks the engine for a hint
    for (const auto& c : cases) {
      SCOPED_TRACE(c.autoPlay ? "auto-play on" : "auto-play off");
      ASSERT_TRUE(WaitFor([] { return !EngineWorkerRunning.load(); }));
      ASSERT_TRUE(d.FindGame());
      if (AutoPlayActive != c.autoPlay) d.OnAutoPlay();
      d.SetReadyForStep(true);
      {
        PageCover cover(simulator.Window());
        ASSERT_TRUE(cover.Shown());
        ForgetEnginesState();
        d.Expire(c.timer);
        EXPECT_TRUE(GameCovered);
        EXPECT_FALSE(EngineAsked()) << "a covered reading was given to the engine";
        // The monitoring tick that follows, as the timers run during auto-play.
        d.Expire(kMonitorTimer);
        EXPECT_EQ(d.Text(kStatusSlot), "Game partly covered");
        EXPECT_FALSE(EngineAsked());
      }
      ForgetEnginesState();
      for (int i = 0; i < kLocateAttempts && !d.Screen().IsGameFound(); ++i) d.Expire(kMonitorTimer);
      d.Expire(c.timer);
      EXPECT_FALSE(GameCovered);
      EXPECT_TRUE(EngineAsked()) << "the clear page's tick did not read it again";
      if (AutoPlayActive) d.SwitchAutoPlayOff();
      ASSERT_TRUE(WaitFor([] { return !EngineWorkerRunning.load(); }));
    }
  });
}

TEST_F(MainLoopTest, AutoPlayGoesOffWhenTheGameWindowIsLost) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    d.OnAutoPlay();
    ASSERT_TRUE(AutoPlayActive);
    // The game's window goes away; the next tick's step finds no window.
    ::ShowWindow(simulator.Window(), SW_HIDE);
    d.Expire(kAutoPlayTimer);
    ::ShowWindow(simulator.Window(), SW_SHOWNOACTIVATE);
    EXPECT_FALSE(d.Screen().HasGameWindow());
    EXPECT_FALSE(AutoPlayActive) << "auto-play went on without a game";
    for (UINT_PTR id : {kAutoPlayTimer, kClockTimer, kFrontTimer}) EXPECT_FALSE(d.Armed(id)) << "timer " << id;
  });
}

// What a step does on the end-of-game dialog: stop there without a click, or
// start the next game. A play-time limit makes every switch of auto-play set
// AlwaysPlayAgain, so play goes on until the limit has passed.
TEST_F(MainLoopTest, EndOfGameStopsOrPlaysOnByAlwaysPlayAgainAndPlayTime) {
  struct Case {
    const char* name;
    bool alwaysPlayAgain;
    int playTime;
    bool playsOn;
  };
  const Case cases[] = {
      {"AlwaysPlayAgain 0, never stop", false, 6, false},
      {"AlwaysPlayAgain 1, never stop", true, 6, true},
      {"AlwaysPlayAgain 0, a limit of 1 hour", false, 0, true},
      {"AlwaysPlayAgain 1, a limit of 24 hours", true, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameScreenStatics();
    ASSERT_TRUE(ShowScene({"--screen", "4"}));
    Run([&](HeldTimersDialog& d) {
      ASSERT_TRUE(d.FindGame());
      PlaySpeed = 1;
      AlwaysPlayAgain = c.alwaysPlayAgain;
      PlayTime = c.playTime;
      d.OnAutoPlay();
      ASSERT_TRUE(AutoPlayActive);
      const size_t before = LogEvents(simulatorLog, "gesture").size();
      ForgetEnginesState();
      d.Expire(kAutoPlayTimer);
      EXPECT_EQ(AutoPlayActive, c.playsOn);
      EXPECT_EQ(d.Armed(kAutoPlayTimer), c.playsOn);
      EXPECT_EQ(EngineAsked(), c.playsOn) << (c.playsOn ? "no action was asked for" : "the step went on to act");
      if (c.playsOn) {
        EXPECT_TRUE(DialogButtonPressed(before)) << "the end-of-game dialog was not clicked";
      }
      if (AutoPlayActive) d.OnAutoPlay();
    });
  }
}

TEST_F(MainLoopTest, PlayTimeLimitIsArmedWithAutoPlayAndStopsItAtTheNextEndOfGame) {
  ResetGameScreenStatics();
  ASSERT_TRUE(ShowScene({"--screen", "4"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    PlaySpeed = 1;
    AlwaysPlayAgain = false;
    PlayTime = 0;  // one hour
    d.OnAutoPlay();
    ASSERT_TRUE(AutoPlayActive);
    EXPECT_EQ(d.Period(kPlayTimeTimer), 3600000u);
    EXPECT_TRUE(AlwaysPlayAgain);
    // The hour has passed: the game in progress is played to its end, and
    // auto-play stops there without a click.
    d.Expire(kPlayTimeTimer);
    EXPECT_FALSE(d.Armed(kPlayTimeTimer));
    EXPECT_FALSE(AlwaysPlayAgain);
    EXPECT_TRUE(AutoPlayActive);
    ForgetEnginesState();
    d.Expire(kAutoPlayTimer);
    EXPECT_FALSE(AutoPlayActive) << "auto-play went on past the end of the game";
    EXPECT_FALSE(EngineAsked()) << "the step went on to act on the end-of-game dialog";
    // Without a limit the timer is killed when auto-play goes on.
    PlayTime = 6;
    d.OnAutoPlay();
    EXPECT_FALSE(d.Armed(kPlayTimeTimer));
    d.OnAutoPlay();
  });
}

// The user takes the mouse back: the primary button held (the cursor within
// 15 px) for 3000 ms stops auto-play at the next tick. Held over the AutoPlay
// button it does not: that button is how the user stops auto-play, and a
// long press on it ends in the button's own click, which a stop by the hold
// would turn into a switch back on.
TEST_F(MainLoopTest, HoldingThePrimaryButtonStopsAutoPlayExceptOverTheAutoPlayButton) {
  const struct {
    const char* name;
    bool overAutoPlayButton;
    bool stops;
  } cases[] = {
      {"held on a bare part of the screen", false, true},
      {"held over the AutoPlay button", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
    Run([&](HeldTimersDialog& d) {
      ASSERT_TRUE(d.FindGame());
      d.OnAutoPlay();
      ASSERT_TRUE(AutoPlayActive);
      d.SetReadyForStep(false);  // the ticks look at the button only
      RECT button{};
      ::GetWindowRect(d.GetDlgItem(kAutoPlayButtonId), &button);
      const POINT onButton{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
      ASSERT_EQ(::WindowFromPoint(onButton), d.GetDlgItem(kAutoPlayButtonId).m_hWnd)
          << "the AutoPlay button is covered";
      ASSERT_TRUE(PlaceCursor(kBareScreenPoint));
      ASSERT_EQ(::WindowFromPoint(kBareScreenPoint), ::GetDesktopWindow()) << "a window covers the bare point";
      d.Expire(kAutoPlayTimer);  // button up: the hold cannot have started
      // Pressed where no window takes it, so the AutoPlay button never sees
      // a click of its own; then held where the case holds it.
      SendMouse(MOUSEEVENTF_LEFTDOWN, kBareScreenPoint);
      ASSERT_TRUE(WaitFor(PrimaryDown)) << "the button press did not arrive";
      if (c.overAutoPlayButton) ASSERT_TRUE(PlaceCursor(onButton));
      const DWORD start = fakeNow;
      d.Expire(kAutoPlayTimer);
      EXPECT_TRUE(AutoPlayActive);
      fakeNow = start + kHoldMs - 1;
      d.Expire(kAutoPlayTimer);
      EXPECT_TRUE(AutoPlayActive) << "stopped before the hold lasted 3000 ms";
      fakeNow = start + kHoldMs;
      d.Expire(kAutoPlayTimer);
      EXPECT_EQ(AutoPlayActive, !c.stops) << "after a 3000 ms hold of the primary button";
      EXPECT_EQ(d.Armed(kAutoPlayTimer), !c.stops);
      SendMouse(MOUSEEVENTF_LEFTUP, kBareScreenPoint);
      ASSERT_TRUE(WaitFor([] { return !PrimaryDown(); }));
      d.SwitchAutoPlayOff();
    });
  }
}

TEST_F(MainLoopTest, AWonGameRefreshesTheWonCount) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    d.Screen().BringGameToFront();
    ASSERT_TRUE(WaitFor([&] { return d.GameInFront(); }));
    d.UpdateStatistics(State());  // a game in progress, in front
    WonCount = 2;                 // the won-element detector counted it
    d.UpdateStatistics(State(kEndOfGame));
    EXPECT_EQ(d.Text(kGamesSlot), "Games: 1");
    EXPECT_EQ(d.Text(kWonSlot), "Won: 2");
  });
}

// Monitoring shows the engine's move between steps only with AlwaysHint.
TEST_F(MainLoopTest, MonitoringShowsAHintOnlyWithAlwaysHint) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  for (bool alwaysHint : {false, true}) {
    SCOPED_TRACE(alwaysHint ? "AlwaysHint 1" : "AlwaysHint 0");
    ResetGameScreenStatics();
    Run([&](HeldTimersDialog& d) {
      ASSERT_TRUE(d.FindGame());
      AlwaysHint = alwaysHint;
      OptionsChanged = true;  // the engine thinks anew
      d.MonitorStep();        // enters the table
      fakeNow += kPastTableSettleMs;
      bool engineAsked = false;
      for (int pass = 0; pass < 5 && d.Display().CountMarkers() == 0; ++pass) {
        d.MonitorStep();
        engineAsked = engineAsked || EngineWorkerRunning.load() || MovePoints.HasClickPoint();
        ASSERT_TRUE(WaitFor([] { return !EngineWorkerRunning.load(); })) << "the worker did not finish";
      }
      EXPECT_EQ(d.Display().State().GetLength(), kStateLength) << "the monitoring read nothing";
      EXPECT_EQ(engineAsked, alwaysHint);
      EXPECT_EQ(d.Display().CountMarkers() > 0, alwaysHint);
    });
  }
}

TEST_F(MainLoopTest, ShowHintShowsTheWorkersMoveWhenItHasFinished) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    AlwaysHint = false;
    d.MonitorStep();  // enters the table
    fakeNow += kPastTableSettleMs;
    OptionsChanged = true;
    // The button's click, as the button reports it to the dialog.
    ::SendMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(kShowHintButtonId, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(d.m_hWnd, kShowHintButtonId)));
    ASSERT_TRUE(EngineWorkerRunning.load() || d.Armed(kHintMoveTimer)) << "Show Hint did not ask the worker";
    EXPECT_EQ(d.Period(kHintMoveTimer), 20u);
    ASSERT_TRUE(WaitFor([] { return !EngineWorkerRunning.load(); })) << "the worker did not finish";
    EXPECT_EQ(d.Display().CountMarkers(), 0);
    d.Expire(kHintMoveTimer);
    EXPECT_FALSE(d.Armed(kHintMoveTimer));
    EXPECT_GT(d.Display().CountMarkers(), 0) << "the worker's move was not shown";
  });
}

TEST_F(MainLoopTest, ExpandingDuringAutoPlayKeepsShowHintDisabled) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  Run([](HeldTimersDialog& d) {
    ASSERT_TRUE(d.FindGame());
    d.OnAutoPlay();
    ASSERT_TRUE(AutoPlayActive);
    d.OnCollapse();
    d.OnCollapse();
    EXPECT_FALSE(d.ButtonEnabled(kShowHintButtonId)) << "Show Hint usable while auto-play runs";
    EXPECT_FALSE(d.ButtonEnabled(kPlayHintButtonId));
    d.OnAutoPlay();
    EXPECT_TRUE(d.ButtonEnabled(kShowHintButtonId));
  });
}

// While the support library's bug-report window is open, a monitoring tick
// reads nothing and leaves the status as it is.
TEST_F(MainLoopTest, TheBugReportWindowPausesMonitoringUntilItCloses) {
  ASSERT_TRUE(ShowScene({"--screen", "table", "--table-scene", "moves"}));
  WNDCLASSA reportClass{};
  reportClass.lpfnWndProc = &::DefWindowProcA;
  reportClass.hInstance = ::GetModuleHandleA(nullptr);
  reportClass.lpszClassName = "libBRDlg";
  ::RegisterClassA(&reportClass);
  Run([](HeldTimersDialog& d) {
    HWND report = ::CreateWindowExA(0, "libBRDlg", "Send Bug Report", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(report, nullptr);
    d.SetSkinText(kStatusSlot, "before", TRUE);
    d.Expire(kMonitorTimer);
    EXPECT_EQ(d.Text(kStatusSlot), "before");
    EXPECT_TRUE(d.Display().State().IsEmpty()) << "the screen was read while the report was open";
    EXPECT_EQ(d.Period(kMonitorTimer), 500u);
    ::DestroyWindow(report);
    d.Expire(kMonitorTimer);
    EXPECT_NE(d.Text(kStatusSlot), "before") << "monitoring did not come back after the report closed";
    EXPECT_EQ(d.Period(kMonitorTimer), 500u);
  });
  ::UnregisterClassA("libBRDlg", ::GetModuleHandleA(nullptr));
}

}  // namespace
