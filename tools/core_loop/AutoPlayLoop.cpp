/*
 * Runs auto-play from window timers on one thread: a hidden window receives the ticks, and OnTimer
 * turns them into steps, worker moves and focus checks. A step reads the screen, updates the
 * statistics, asks the engine for actions and plays them, unless a worker is still computing the
 * move. In that case readyForStep_ holds back further steps until the worker's move has been
 * handled. Input is routed through a counting function, so Play can tell which lists really sent
 * something. Finishing sets a flag that ends the message loop in Run.
 */
#include "AutoPlayLoop.h"

#include <cstdio>

#include "MouseInput.h"
#include "PixelImage.h"
#include "ScreenCapture.h"
#include "ScreenObjects.h"
#include "EngineHandover.h"
#include "PlayControl.h"
#include "ScreenFlags.h"
#include "ScreenElements.h"
#include "TableFacts.h"
#include "WindowGeometry.h"

namespace {

constexpr UINT_PTR kMonitorTimer = 104;
constexpr UINT_PTR kAutoPlayTimer = 105;
constexpr UINT_PTR kFrontTimer = 109;
constexpr UINT_PTR kWorkerMoveTimer = 112;
constexpr UINT_PTR kTimeoutTimer = 900;

// The table shot of a game is taken once this many moves were played in it.
constexpr int kShotAfterMoves = 40;

const char* const kClassName = "CoreLoopWindow";

// Counts the events that really go out, so that an action list that sent
// nothing can be told apart from one that played.
unsigned long long EventsSent = 0;
// Holds the send function that was in place before the constructor swapped in the counting one;
// the destructor puts it back.
SendInputFunction SystemSendInput = nullptr;

UINT WINAPI CountingSendInput(UINT count, LPINPUT inputs, int size) {
  // SendInput may insert fewer events than requested, even none, so the returned number is added
  // rather than count.
  const UINT inserted = SendInput(count, inputs, size);
  EventsSent += inserted;
  return inserted;
}

// Reads MovePoints at the moment of the call, so the text must be built before anything overwrites
// the points.
std::string Describe(const ActionList& actions) {
  std::string text;
  for (int code : actions) {
    char part[96];
    if (code == kPlayMovePoints) {
      std::snprintf(part, sizeof(part), "26 (%d,%d -> %d,%d)", MovePoints.x.load(),
                    MovePoints.y.load(), MovePoints.x2.load(), MovePoints.y2.load());
    } else {
      std::snprintf(part, sizeof(part), "%d", code);
    }
    if (!text.empty()) text += ", ";
    text += part;
  }
  return text;
}

}  // namespace

AutoPlayLoop::AutoPlayLoop(GameScreen& screen, Engine& engine) : screen_(screen), engine_(engine) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = &AutoPlayLoop::Procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kClassName;
  RegisterClassA(&windowClass);
  // Hidden: it only carries the timers, as the dialog does.
  window_ = CreateWindowExA(0, kClassName, "core loop", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  // Messages sent during window creation arrive before this pointer is stored; Procedure finds
  // null then and leaves them to the default handling.
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  MainDialogWindow = window_;
  BlankScreenState = CString(std::string(ElementCount, '.').c_str());
  SystemSendInput = SetSendInputFunction(&CountingSendInput);
}

AutoPlayLoop::~AutoPlayLoop() {
  SetSendInputFunction(SystemSendInput);
  if (window_ != nullptr) DestroyWindow(window_);
  MainDialogWindow = nullptr;
}

LRESULT CALLBACK AutoPlayLoop::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<AutoPlayLoop*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self != nullptr && message == WM_TIMER) {
    self->OnTimer(wParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// finished_ and figures_ are not reset here, so one object serves one run. The game is looked for
// at least once, even with a wait of 0.
bool AutoPlayLoop::Run(int games, int playSpeed, DWORD locateWaitMs, DWORD timeoutMs) {
  targetGames_ = games;
  PlaySpeed = playSpeed;
  AlwaysPlayAgain = true;
  const DWORD start = GetTickCount();
  while (!screen_.LocateGame()) {
    // Unsigned subtraction keeps the elapsed time right even when the tick count wraps to 0 during
    // the wait.
    if (GetTickCount() - start > locateWaitMs) return false;
    WaitWithMessages(250);
  }
  // Switching auto-play on, as the AutoPlay button does.
  AutoPlayActive = true;
  PlayHintOnce = false;
  if (!screen_.IsGameForeground()) screen_.BringGameToFront();
  SetTimer(window_, kMonitorTimer, 500, nullptr);
  SetTimer(window_, kAutoPlayTimer, 500, nullptr);
  SetTimer(window_, kFrontTimer, 500, nullptr);
  SetTimer(window_, kTimeoutTimer, timeoutMs, nullptr);

  MSG msg;
  // GetMessageA gives 0 for WM_QUIT and -1 for an error; the comparison ends the loop on both.
  while (!finished_ && GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  for (UINT_PTR id : {kMonitorTimer, kAutoPlayTimer, kFrontTimer, kWorkerMoveTimer, kTimeoutTimer}) {
    KillTimer(window_, id);
  }
  AutoPlayActive = false;
  figures_.won = WonCount;
  return figures_.games >= targetGames_;
}

void AutoPlayLoop::Finish() {
  finished_ = true;
  PostMessageA(window_, WM_NULL, 0, 0);  // wakes GetMessage
}

// The monitor and timeout timers keep running; the check at the end of OnTimer sees AutoPlayActive
// cleared and finishes the run.
void AutoPlayLoop::SwitchAutoPlayOff() {
  AutoPlayActive = false;
  PlayHintOnce = false;
  KillTimer(window_, kAutoPlayTimer);
  KillTimer(window_, kFrontTimer);
}

void AutoPlayLoop::OnTimer(UINT_PTR id) {
  switch (id) {
    case kMonitorTimer:
      // While auto-play is on the monitoring step only keeps the game located.
      KillTimer(window_, kMonitorTimer);
      if (!screen_.IsGameFound()) screen_.LocateGame();
      SetTimer(window_, kMonitorTimer, 500, nullptr);
      break;
    case kAutoPlayTimer:
      // Stopping the timer during the step and setting it again afterwards makes the interval
      // count from the end of the step, however long that took. At PlaySpeed 2 the pause is 602
      // ms.
      KillTimer(window_, kAutoPlayTimer);
      if (readyForStep_) AutoPlayStep();
      if (!screen_.HasGameWindow()) SwitchAutoPlayOff();
      if (AutoPlayActive) SetTimer(window_, kAutoPlayTimer, PlaySpeed * 301, nullptr);
      break;
    case kWorkerMoveTimer: {
      // While the worker runs, this timer is left alive and simply polls again. The acquire load
      // comes before any use of MovePoints, which must not be read while the worker may still
      // write them.
      if (EngineWorkerRunning.load(std::memory_order_acquire)) break;
      KillTimer(window_, kWorkerMoveTimer);
      const ActionList list{kPlayMovePoints};
      screen_.ReadScreenState();
      if (trace_) {
        std::printf("  worker move [%s]\n", Describe(list).c_str());
        std::fflush(stdout);
      }
      if (MovePoints.HasClickPoint() && AutoPlayActive) Play(list);
      // Set even when the move was dropped for lack of a click point or because auto-play went
      // off; otherwise no further step would run.
      readyForStep_ = true;
      if (AutoPlayActive) SetTimer(window_, kAutoPlayTimer, PlaySpeed * 301, nullptr);
      break;
    }
    case kFrontTimer:
      KillTimer(window_, kFrontTimer);
      // With graceWait_ clear, a tick that finds the game behind another window only starts a 3000
      // ms wait; a tick that finds it behind with the flag set brings it forward. A held mouse
      // button postpones both, so a drag is not interrupted.
      if (!screen_.IsGameForeground() && !IsMouseButtonDown(0)) {
        if (!graceWait_) {
          graceWait_ = true;
          SetTimer(window_, kFrontTimer, 3000, nullptr);
          break;
        }
        screen_.BringGameToFront();
        graceWait_ = false;
      }
      SetTimer(window_, kFrontTimer, 500, nullptr);
      break;
    case kTimeoutTimer:
      KillTimer(window_, kTimeoutTimer);
      std::printf("time is up after %d games\n", figures_.games);
      Finish();
      break;
    default:
      break;
  }
  if (!AutoPlayActive && !finished_) Finish();
}

void AutoPlayLoop::AutoPlayStep() {
  const CString state = screen_.ReadScreenState();
  ++figures_.steps;
  // Must come before the engine's step, whose actions may leave the end-of-game screen before it
  // has been counted.
  UpdateStatistics(state);
  if (finished_) return;
  if (!AlwaysPlayAgain && state.GetLength() > element::kNextGame && state[element::kNextGame] == 'X') {
    SwitchAutoPlayOff();
    return;
  }
  readyForStep_ = false;
  const ActionList actions = engine_.Step(state);
  if (trace_) {
    std::printf("step %d mode %d state %s cards %d known %d actions [%s]%s\n", figures_.steps,
                ScreenMode, static_cast<const char*>(state), BoardSnapshot.CardCount(),
                BoardSnapshot.KnownCardCount(), Describe(actions).c_str(),
                EngineWorkerRunning.load() ? " worker" : "");
    std::fflush(stdout);
  }
  // The returned actions are not played in this case. readyForStep_ stays false, and the 20 ms
  // timer takes over until the worker's move is ready.
  if (EngineWorkerRunning.load(std::memory_order_acquire)) {
    SetTimer(window_, kWorkerMoveTimer, 20, nullptr);
    return;
  }
  Play(actions);
  readyForStep_ = true;
}

void AutoPlayLoop::Play(const ActionList& actions) {
  if (actions.empty()) return;
  // Built before playing, because the input sent may change the screen mode and the points that
  // the text describes.
  std::string what = Describe(actions) + " on screen mode " + std::to_string(ScreenMode);
  if (!screen_.IsGameFound()) what += " (game not found)";
  else if (!screen_.IsGameForeground()) what += " (game not in front)";
  const unsigned long long before = EventsSent;
  screen_.PlayActions(actions);
  // One event sent is enough to count the whole list: a list with one element code and one
  // kPlayMovePoints then adds one click and one move.
  if (EventsSent == before) {
    figures_.skipped.push_back(what);
    return;
  }
  for (int code : actions) {
    if (code == kPlayMovePoints) {
      ++figures_.moves;
      // If 55 moves had been made when this game began, the shot is taken at move 95. The current
      // game is not counted yet, hence games + 1 as its number.
      if (!tableShotTaken_ && figures_.moves - movesAtGameStart_ >= kShotAfterMoves) {
        tableShotTaken_ = true;
        SaveShot("table", figures_.games + 1);
      }
    } else {
      ++figures_.elementClicks;
    }
  }
}

// Counts a game at its end-of-game screen, once, after it was seen in play
// with the game in front.
void AutoPlayLoop::UpdateStatistics(const CString& state) {
  // A shorter state could not be indexed by element, so it changes nothing.
  if (state.GetLength() < ElementCount) return;
  if (state[element::kNextGame] == 'X') {
    // The end screen can stay up over several steps; clearing inGame_ on the first one keeps the
    // others from counting the game again.
    if (!inGame_) return;
    inGame_ = false;
    ++figures_.games;
    EngineRanThisGame = false;
    SaveShot("game", figures_.games);
    movesAtGameStart_ = figures_.moves;
    tableShotTaken_ = false;
    std::printf("game %d over: won so far %d, moves so far %d\n", figures_.games, WonCount,
                figures_.moves);
    std::fflush(stdout);
    if (figures_.games >= targetGames_) Finish();
    return;
  }
  if (state[element::kTokens] == 'X') return;
  if (screen_.IsGameForeground()) inGame_ = true;
}

// The capture of this tick is the picture the assistant read: save that, so
// the shot shows exactly what it saw.
void AutoPlayLoop::SaveShot(const char* kind, int game) const {
  if (shotFolder_.empty() || !WindowCapture) return;
  const std::string path = shotFolder_ + "\\" + kind + "-" + std::to_string(game) + ".bmp";
  if (PixelImage::FromBitmap(WindowCapture).SaveBmp(path.c_str()))
    std::printf("saved %s\n", path.c_str());
  else
    std::printf("could not save %s\n", path.c_str());
}
