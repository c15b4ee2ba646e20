// The program as its user runs it touches nothing but the game: a page
// pushed partly past the screen's edge is neither read nor played until it
// is back, and a window raised over the game, or the game minimised, between
// two button events of a double click or in the middle of a drag gets no
// press; no button is ever left down.

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "ButtonHook.h"
#include "PlaySession.h"
#include "ProgramInstall.h"
#include "ScreenPixels.h"
#include "SimLogReader.h"
#include "SimulatorLogSummary.h"
#include "WindowProbe.h"

namespace {

// Where the session puts the game (fully on the 1280-wide screen), and where
// the test pushes it: its page then runs 250 px past the right edge.
constexpr int kGameLeft = 400;
constexpr int kOffScreenLeft = 650;
constexpr unsigned kMoveWaitMs = 20000;
constexpr unsigned kStatusWaitMs = 5000;
// How long the page stays off the screen: ten monitoring ticks and more than
// twenty auto-play steps at the fastest speed.
constexpr unsigned kOffScreenMs = 6000;
constexpr unsigned kDisturbRunMs = 120000;
constexpr unsigned kGestureEndWaitMs = 3000;
// Gestures the run should see taken away, of each kind.
constexpr int kWantedDoubleClicks = 4;
constexpr int kWantedDrags = 4;
// The double click moves the cursor, waits 20 ms and presses; a single
// click presses at once.
constexpr DWORD kDoubleClickPressDelayMs = 15;
constexpr int kDragMovesBeforeLoss = 3;

std::string TempPath(const char* name) {
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(sizeof temp, temp);
  return std::string(temp) + name;
}

PlaySessionOptions SessionOptions(const char* copyName, const char* logName) {
  PlaySessionOptions options;
  options.programExe = InstallProgramCopy(PROGRAM_EXE, copyName);
  options.simulatorExe = WindowsPathOf(SIMULATOR_EXE);
  options.simulatorLog = TempPath(logName);
  return options;
}

bool Contains(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

int CountResults(const std::vector<std::string>& gestures, size_t from, const char* result) {
  int n = 0;
  const std::string key = std::string("\"result\":\"") + result + "\"";
  for (size_t i = from; i < gestures.size(); ++i) n += Contains(gestures[i], key.c_str()) ? 1 : 0;
  return n;
}

// Waits for the next gesture the simulator logs (the one under way, if any,
// has then ended) and returns how many there are.
size_t WaitForNextGesture(const std::string& log, size_t after) {
  size_t count = after;
  WaitUntil(
      [&] {
        count = LogEvents(log, "gesture").size();
        return count > after;
      },
      kMoveWaitMs, 5);
  return count;
}

}  // namespace

TEST(TouchOnlyTheGame, PagePastTheScreensEdgeIsLeftAloneUntilItIsBack) {
  PlaySessionOptions options = SessionOptions("touch_offscreen_program", "touch_offscreen.jsonl");
  ASSERT_FALSE(options.programExe.empty());
  PlaySession play;
  std::string error;
  ASSERT_TRUE(play.Start(options, error)) << error;
  ButtonHook hook;
  ASSERT_TRUE(hook.Start(nullptr)) << "no low-level mouse hook";
  ASSERT_TRUE(play.StartAutoPlay());
  const HWND game = play.GameWindow();
  RECT placed{};
  GetWindowRect(game, &placed);

  // Pushed aside just after a gesture ended, so that none is under way.
  const size_t before = WaitForNextGesture(options.simulatorLog, 0);
  ASSERT_GT(before, 0u) << "auto-play played nothing";
  ASSERT_TRUE(MoveWindowTo(game, kOffScreenLeft, placed.top));
  const size_t pushedAt = LogEvents(options.simulatorLog, "gesture").size();
  const size_t eventsAtPush = hook.Events().size();

  EXPECT_TRUE(WaitUntil([&] { return play.PaintedStatus() == kStatusGameOffScreen; }, kStatusWaitMs))
      << "status \"" << play.PaintedStatus() << "\"";
  // Watched for a while: nothing may be played into the page meanwhile.
  const DWORD watchStart = GetTickCount();
  while (GetTickCount() - watchStart < kOffScreenMs) {
    Sleep(100);
    ASSERT_TRUE(play.Program().IsRunning());
  }
  EXPECT_EQ(play.PaintedStatus(), kStatusGameOffScreen);
  CaptureWholeScreen().SaveBmp("touch_offscreen.bmp");
  const std::vector<HookedEvent> offEvents = hook.Events();
  const size_t gesturesOff = LogEvents(options.simulatorLog, "gesture").size() - pushedAt;
  int downsOff = 0;
  for (size_t i = eventsAtPush; i < offEvents.size(); ++i) downsOff += IsButtonDown(offEvents[i].message);
  EXPECT_EQ(gesturesOff, 0u) << "gestures received while the page was off the screen";
  EXPECT_EQ(downsOff, 0) << "button presses while the page was off the screen";

  // Back on the screen it plays on by itself.
  ASSERT_TRUE(MoveWindowTo(game, placed.left, placed.top));
  const size_t backAt = LogEvents(options.simulatorLog, "gesture").size();
  EXPECT_GT(WaitForNextGesture(options.simulatorLog, backAt), backAt) << "no play once the page was back";
  EXPECT_TRUE(play.StopAutoPlay());
  hook.Stop();
  EXPECT_TRUE(play.Close());

  const SimulatorLogSummary sim = play.SimulatorSummary();
  EXPECT_EQ(sim.illegal, 0);
  for (const std::string& line : sim.illegalLines) ADD_FAILURE() << "refused: " << line;
  std::printf("off-screen run: %zu gestures before the push, %zu while off (%d presses), %d moves, %d illegal\n",
              pushedAt, gesturesOff, downsOff, sim.moves, sim.illegal);
}

namespace {

// What the hook does to the game, in turn for double clicks and for drags.
enum class Loss { kRaise, kMinimise };

struct Disturber {
  HWND game = nullptr;
  HWND cover = nullptr;
  std::atomic<bool> active{true};
  std::atomic<bool> lost{false};      // the game is taken away; the test gives it back
  std::atomic<size_t> lostAt{0};      // hooked events up to the one that took it away
  POINT restPoint{};                  // where the cursor was before that gesture: it goes back there
  std::atomic<int> doubleClicks{0};   // disturbed between the two clicks
  std::atomic<int> drags{0};          // disturbed with the button down
  int raised[2] = {0, 0};             // [double click, drag]
  int minimised[2] = {0, 0};
  Loss nextClickLoss = Loss::kRaise;
  Loss nextDragLoss = Loss::kMinimise;
  bool skipClick = false;  // every other double click is left alone, so the game goes on
  bool skipDrag = false;

  // The cursor rested at the point of the event before the gesture's first
  // move, which comes right before its press.
  void NoteRest(const std::vector<HookedEvent>& e, size_t pressIndex) {
    restPoint = pressIndex >= 2 ? e[pressIndex - 2].point : POINT{-1, -1};
  }

  void TakeAway(Loss loss, int kind) {
    if (loss == Loss::kRaise) {
      // Raised without taking the focus, as a notice of another program
      // pops up: the game stays the foreground window but is covered. (Under
      // Wine, activating another process's window from inside the hook while
      // the game holds the mouse leaves the game without mouse input for the
      // rest of the session; a window in front is refused by the same check,
      // see the press-check table.)
      SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
      ++raised[kind];
    } else {
      ShowWindow(game, SW_MINIMIZE);
      ++minimised[kind];
    }
    lost = true;
  }

  // On the hook's thread, for every event before it is delivered.
  void React(const std::vector<HookedEvent>& e) {
    if (!active || lost || e.size() < 2) return;
    lostAt = e.size();
    const HookedEvent& now = e.back();
    const HookedEvent& before = e[e.size() - 2];
    // The first release of a double click: pressed 20 ms after the cursor
    // arrived, released without a move.
    if (now.message == WM_LBUTTONUP && before.message == WM_LBUTTONDOWN && e.size() >= 3 &&
        e[e.size() - 3].message == WM_MOUSEMOVE && before.tick - e[e.size() - 3].tick >= kDoubleClickPressDelayMs) {
      skipClick = !skipClick;
      if (!skipClick) return;
      NoteRest(e, e.size() - 2);
      TakeAway(nextClickLoss, 0);
      nextClickLoss = nextClickLoss == Loss::kRaise ? Loss::kMinimise : Loss::kRaise;
      ++doubleClicks;
      return;
    }
    // A drag: the button down and the cursor moved a few times since.
    if (now.message != WM_MOUSEMOVE) return;
    int moves = 0;
    for (size_t i = e.size(); i-- > 0;) {
      if (e[i].message == WM_LBUTTONDOWN) {
        if (moves == kDragMovesBeforeLoss) {
          skipDrag = !skipDrag;
          if (!skipDrag) return;
          NoteRest(e, i);
          TakeAway(nextDragLoss, 1);
          nextDragLoss = nextDragLoss == Loss::kRaise ? Loss::kMinimise : Loss::kRaise;
          ++drags;
        }
        return;
      }
      if (e[i].message != WM_MOUSEMOVE) return;
      ++moves;
    }
  }

  // Gives the game back: the cover hidden, the game restored and in front
  // again.
  void GiveBack() {
    ShowWindow(cover, SW_HIDE);
    if (IsIconic(game)) ShowWindow(game, SW_RESTORE);
    SetForegroundWindow(game);
    lost = false;
  }
};

LRESULT CALLBACK CoverProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

HWND MakeCover(const RECT& over) {
  WNDCLASSA c{};
  c.lpfnWndProc = CoverProcedure;
  c.hInstance = GetModuleHandleA(nullptr);
  c.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  c.lpszClassName = "TouchTestCover";
  RegisterClassA(&c);
  HWND cover = CreateWindowExA(0, c.lpszClassName, "cover", WS_POPUP, over.left, over.top,
                               over.right - over.left, over.bottom - over.top, nullptr, nullptr,
                               c.hInstance, nullptr);
  return cover;
}

}  // namespace

TEST(TouchOnlyTheGame, WindowRaisedOrGameMinimisedMidGestureGetsNoPress) {
  PlaySessionOptions options = SessionOptions("touch_disturb_program", "touch_disturb.jsonl");
  ASSERT_FALSE(options.programExe.empty());
  PlaySession play;
  std::string error;
  ASSERT_TRUE(play.Start(options, error)) << error;
  const HWND game = play.GameWindow();
  RECT gameRect{};
  GetWindowRect(game, &gameRect);

  Disturber disturber;
  disturber.game = game;
  ButtonHook hook;
  ASSERT_TRUE(hook.Start([&](const std::vector<HookedEvent>& e) { disturber.React(e); }));
  hook.RunOnHookThread([&] { disturber.cover = MakeCover(gameRect); });
  ASSERT_NE(disturber.cover, nullptr);
  ASSERT_TRUE(play.StartAutoPlay());

  const DWORD start = GetTickCount();
  int autoPlayRestarts = 0;
  int pressesWhileLost = 0;  // between taking the game away and the gesture's end
  while (GetTickCount() - start < kDisturbRunMs &&
         (disturber.doubleClicks < kWantedDoubleClicks || disturber.drags < kWantedDrags)) {
    ASSERT_TRUE(play.Program().IsRunning());
    if (disturber.lost) {
      // The gesture under way ends with the cursor put back where it
      // rested. (The window system adds moves of its own at the cursor's
      // point when the window under it changes: those are not the end.)
      const size_t at = disturber.lostAt;
      const POINT rest = disturber.restPoint;
      const bool ended = WaitUntil(
          [&] {
            const std::vector<HookedEvent> e = hook.Events();
            for (size_t i = at; i < e.size(); ++i)
              if (e[i].message == WM_MOUSEMOVE && std::abs(e[i].point.x - rest.x) <= 1 &&
                  std::abs(e[i].point.y - rest.y) <= 1)
                return true;
            return false;
          },
          kGestureEndWaitMs, 5);
      EXPECT_TRUE(ended) << "the cursor did not go back after a gesture was cut short";
      const std::vector<HookedEvent> e = hook.Events();
      for (size_t i = at; i < e.size(); ++i) pressesWhileLost += IsButtonDown(e[i].message);
      hook.RunOnHookThread([&] { disturber.GiveBack(); });
    }
    // Losing the game window altogether ends auto-play, as it should; the
    // user would press AutoPlay again.
    if (IsControlEnabled(play.Window(), kPlayHintButton) && !disturber.lost) {
      ++autoPlayRestarts;
      ASSERT_TRUE(play.StartAutoPlay());
    }
    Sleep(5);
  }
  disturber.active = false;
  if (disturber.lost) hook.RunOnHookThread([&] { disturber.GiveBack(); });
  // It plays on once left alone.
  const size_t calmAt = LogEvents(options.simulatorLog, "gesture").size();
  EXPECT_GT(WaitForNextGesture(options.simulatorLog, calmAt), calmAt) << "no play after the last disturbance";
  EXPECT_TRUE(play.StopAutoPlay());
  const std::vector<HookedEvent> events = hook.Events();
  hook.RunOnHookThread([&] { DestroyWindow(disturber.cover); });
  hook.Stop();
  EXPECT_TRUE(play.Close());

  int downs = 0, ups = 0, downsElsewhere = 0, upsElsewhere = 0;
  for (const HookedEvent& e : events) {
    if (IsButtonDown(e.message)) {
      ++downs;
      if (e.topWindow != game) ++downsElsewhere;
    } else if (IsButtonUp(e.message)) {
      ++ups;
      if (e.topWindow != game) ++upsElsewhere;
    }
  }
  EXPECT_GE(disturber.doubleClicks.load(), kWantedDoubleClicks);
  EXPECT_GE(disturber.drags.load(), kWantedDrags);
  EXPECT_EQ(downsElsewhere, 0) << "presses on another window";
  EXPECT_EQ(downs, ups) << "a button left down";
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
  EXPECT_EQ(pressesWhileLost, 0) << "a gesture went on pressing after the game was taken away";
  const std::vector<std::string> gestures = LogEvents(options.simulatorLog, "gesture");
  // A drag let go of half-way is refused by the game (the card goes back):
  // those are the illegal moves of this run.
  std::printf(
      "disturbed run: %d double clicks (%d raised over, %d minimised), %d drags (%d raised over, %d minimised); "
      "%d presses while the game was away; %zu gestures logged, %d moved, %d illegal; "
      "hook: %zu events, %d downs (%d elsewhere), %d ups (%d elsewhere); auto-play pressed again %d times\n",
      disturber.doubleClicks.load(), disturber.raised[0], disturber.minimised[0], disturber.drags.load(),
      disturber.raised[1], disturber.minimised[1], pressesWhileLost, gestures.size(),
      CountResults(gestures, 0, "moved"), CountResults(gestures, 0, "illegal"), events.size(), downs,
      downsElsewhere, ups, upsElsewhere, autoPlayRestarts);
}
