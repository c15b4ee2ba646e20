// The program as its user runs it touches nothing but the game: a page
// pushed partly past the screen's edge is neither read nor played until it
// is back; and when the game is covered (by a window that takes the focus or
// one that does not), minimised or moved between two button events of a
// double click or in the middle of a drag, nothing else gets a press, no
// button is left down, and a drag given up leaves its card where it was.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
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
enum class Loss { kFocusCover, kQuietCover, kMinimise, kMove, kCount };
constexpr int kLossCount = static_cast<int>(Loss::kCount);
const char* const kLossNames[kLossCount] = {"covered by a window taking the focus",
                                            "covered by a window leaving the focus", "minimised",
                                            "moved"};
constexpr int kMovedByPx = 40;
// A window moved under a held button makes the page read the click as a
// drag, whatever the program does: a double click's game is moved once the
// page has logged its first click, and only when that comes this soon after
// the release (the program waits 10 ms before its second press).
constexpr DWORD kFirstClickReadMs = 5;
enum Kind { kDoubleClick, kDrag, kKinds };

// A drag that the hook took the game away from.
struct LostDrag {
  Loss loss;
  POINT start;          // where its button went down
  size_t eventsAt;      // hooked events up to the one that took the game away
  DWORD pressTime;      // its press's own time stamp, which the page's line for it reports
};

Loss NextLoss(Loss loss) { return static_cast<Loss>((static_cast<int>(loss) + 1) % kLossCount); }

// Reading the hooked events. The window system adds moves of its own: where
// the window under the cursor changes, at the point it last knew, which need
// not be the cursor's (not injected), and right after each release, at its
// point (injected with it). Neither is the program's.
constexpr size_t kNoEvent = static_cast<size_t>(-1);

bool Near(const POINT& a, const POINT& b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }
bool Injected(const HookedEvent& e) { return (e.flags & LLMHF_INJECTED) != 0; }

// Walking back from a press over the moves that kept the cursor on its
// point and the window system's own moves: the event reached (kNoEvent at
// the start). For a double click's second press it is the first click's
// release at the same point; for a first press, what came before the
// gesture.
size_t BeforePressMoves(const std::vector<HookedEvent>& e, size_t press) {
  for (size_t i = press; i-- > 0;) {
    if (e[i].message != WM_MOUSEMOVE) return i;
    if (Injected(e[i]) && !Near(e[i].point, e[press].point)) return i;
  }
  return kNoEvent;
}

bool IsSecondPress(const std::vector<HookedEvent>& e, size_t press) {
  const size_t before = BeforePressMoves(e, press);
  return before != kNoEvent && IsButtonUp(e[before].message) && Near(e[before].point, e[press].point);
}

// Where the cursor rested before a first press's gesture moved it: the
// program puts it back there when the gesture ends.
POINT RestPointBefore(const std::vector<HookedEvent>& e, size_t press) {
  const size_t before = BeforePressMoves(e, press);
  return before == kNoEvent ? POINT{-1, -1} : e[before].point;
}

// When the program moved the cursor to a first press's point.
DWORD GestureMoveTick(const std::vector<HookedEvent>& e, size_t press) {
  const size_t before = BeforePressMoves(e, press);
  for (size_t i = before == kNoEvent ? 0 : before + 1; i < press; ++i)
    if (Injected(e[i]) && Near(e[i].point, e[press].point)) return e[i].tick;
  return e[press].tick;
}

// A move the program made: injected, and to somewhere else than the last
// injected event (the window system's move after a release stays there).
bool IsProgramMove(const std::vector<HookedEvent>& e, size_t i) {
  if (e[i].message != WM_MOUSEMOVE || !Injected(e[i])) return false;
  for (size_t j = i; j-- > 0;)
    if (Injected(e[j])) return !Near(e[j].point, e[i].point);
  return true;
}

struct Disturber {
  ButtonHook* hook = nullptr;
  HWND game = nullptr;
  RECT placed{};                      // the game's rectangle before any move
  HWND focusCover = nullptr;          // takes the focus when shown
  HWND quietCover = nullptr;          // shown without taking it
  std::string simulatorLog;
  std::atomic<bool> active{true};
  std::atomic<bool> lost{false};      // the game is taken away; the test gives it back
  std::atomic<bool> pending{false};   // a move waits for the page to read a click
  size_t pendingLogged = 0;           // gestures logged before that click
  DWORD pendingTick = 0;              // when its release came
  std::atomic<size_t> lostAt{0};      // hooked events up to the one that took it away
  // A move between two clicks is made on the test's thread: the hooked
  // events when it returned (0 for every other loss) and the tick then.
  size_t moveReturnedAt = 0;
  DWORD moveReturnedTick = 0;
  std::atomic<size_t> moveAskedAt{0};  // hooked events up to the first click's release
  POINT restPoint{};                  // where the cursor was before that gesture: it goes back there
  std::atomic<int> disturbed[kKinds]{};
  int byLoss[kKinds][kLossCount] = {};
  std::vector<LostDrag> lostDrags;    // written on the hook thread while lost, read after
  int lateClicks = 0;                 // first clicks the page read too late to move the game
  Loss nextLoss[kKinds] = {Loss::kFocusCover, Loss::kMinimise};
  bool skip[kKinds] = {false, false};  // every other gesture is left alone, so the game goes on
  mutable std::mutex journalMutex;
  std::vector<std::string> journal;   // what the test did and when, for a failed run's dump

  void Note(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const size_t events = hook ? hook->Events().size() : 0;
    std::lock_guard<std::mutex> lock(journalMutex);
    journal.push_back(std::to_string(GetTickCount()) + " @" + std::to_string(events) + " " + text);
  }

  void NoteRest(const std::vector<HookedEvent>& e, size_t pressIndex) { restPoint = RestPointBefore(e, pressIndex); }

  void TakeAway(Loss loss, Kind kind) {
    switch (loss) {
      case Loss::kFocusCover:
        // Another program's window comes up in front and takes the focus.
        SetWindowPos(focusCover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetForegroundWindow(focusCover);
        break;
      case Loss::kQuietCover:
        // A notice pops up over the game and leaves it the foreground window.
        ShowWindow(quietCover, SW_SHOWNOACTIVATE);
        break;
      case Loss::kMinimise:
        ShowWindow(game, SW_MINIMIZE);
        break;
      case Loss::kMove:
        SetWindowPos(game, nullptr, placed.left + kMovedByPx, placed.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
      case Loss::kCount:
        break;
    }
    Note("took %s away: %s (lost at event %zu, rest point %ld,%ld)", kind == kDoubleClick ? "double click" : "drag",
         kLossNames[static_cast<int>(loss)], lostAt.load(), restPoint.x, restPoint.y);
    ++byLoss[kind][static_cast<int>(loss)];
    ++disturbed[kind];
    nextLoss[kind] = NextLoss(loss);
    lost = true;
  }

  // On the hook's thread, for every event before it is delivered.
  void React(const std::vector<HookedEvent>& e) {
    if (!active || lost || pending || e.size() < 2) return;
    lostAt = e.size();
    const HookedEvent& now = e.back();
    const HookedEvent& before = e[e.size() - 2];
    // The first release of a double click: a first press (not the second
    // of a double click) made 20 ms after the cursor arrived, released
    // without a move.
    const size_t press = e.size() - 2;
    if (now.message == WM_LBUTTONUP && before.message == WM_LBUTTONDOWN && !IsSecondPress(e, press) &&
        before.tick - GestureMoveTick(e, press) >= kDoubleClickPressDelayMs) {
      skip[kDoubleClick] = !skip[kDoubleClick];
      if (!skip[kDoubleClick]) return;
      NoteRest(e, press);
      if (nextLoss[kDoubleClick] == Loss::kMove) {
        MoveOnceTheClickIsRead();
        return;
      }
      TakeAway(nextLoss[kDoubleClick], kDoubleClick);
      return;
    }
    // A drag: the button down and the cursor moved by the program a few
    // times since.
    if (!IsProgramMove(e, e.size() - 1)) return;
    int moves = 0;
    for (size_t i = e.size(); i-- > 0;) {
      if (e[i].message == WM_LBUTTONDOWN) {
        if (moves == kDragMovesBeforeLoss) {
          skip[kDrag] = !skip[kDrag];
          if (!skip[kDrag]) return;
          NoteRest(e, i);
          const Loss loss = nextLoss[kDrag];
          lostDrags.push_back(LostDrag{loss, e[i].point, e.size(), e[i].time});
          TakeAway(loss, kDrag);
        }
        return;
      }
      if (e[i].message != WM_MOUSEMOVE) return;
      moves += IsProgramMove(e, i);
    }
  }

  // Asks for the game to be moved between the two clicks of a double click:
  // after this release has reached the page (it logs the click), before the
  // second press. The test's thread does it, so that the hook's thread stays
  // free to pass the release on.
  void MoveOnceTheClickIsRead() {
    Note("move asked for");
    moveAskedAt = hook->Events().size();
    pendingLogged = LogEvents(simulatorLog, "gesture").size();
    pendingTick = GetTickCount();
    pending = true;
  }

  // On the test's thread while a move is asked for.
  void MoveIfTheClickWasRead() {
    bool read = false;
    while (!(read = LogEvents(simulatorLog, "gesture").size() > pendingLogged) &&
           GetTickCount() - pendingTick < kFirstClickReadMs)
      Sleep(1);
    if (read && active) {
      lostAt = hook->Events().size();
      TakeAway(Loss::kMove, kDoubleClick);
      moveReturnedTick = GetTickCount();
      moveReturnedAt = hook->Events().size();
    } else {
      Note("click read too late");
      ++lateClicks;
    }
    pending = false;
  }

  // Gives the game back: the covers hidden, the game restored, in its place
  // and in front again.
  void GiveBack() {
    ShowWindow(focusCover, SW_HIDE);
    ShowWindow(quietCover, SW_HIDE);
    if (IsIconic(game)) ShowWindow(game, SW_RESTORE);
    SetWindowPos(game, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetForegroundWindow(game);
    Note("gave back");
    lost = false;
  }
};

LRESULT CALLBACK CoverProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

HWND MakeCover(const RECT& over, DWORD extendedStyle) {
  WNDCLASSA c{};
  c.lpfnWndProc = CoverProcedure;
  c.hInstance = GetModuleHandleA(nullptr);
  c.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  c.lpszClassName = "TouchTestCover";
  RegisterClassA(&c);
  HWND cover = CreateWindowExA(extendedStyle, c.lpszClassName, "cover", WS_POPUP, over.left, over.top,
                               over.right - over.left, over.bottom - over.top, nullptr, nullptr,
                               c.hInstance, nullptr);
  return cover;
}

const char* MessageName(WPARAM message) {
  switch (message) {
    case WM_MOUSEMOVE: return "move";
    case WM_LBUTTONDOWN: return "DOWN";
    case WM_LBUTTONUP: return "UP";
    default: return "other";
  }
}

// A failed run leaves what it saw beside the test: every hooked event, what
// the test did and when, and the simulator's log.
struct RunDump {
  const ButtonHook& hook;
  const Disturber& disturber;
  std::string simulatorLog;
  ~RunDump() {
    if (!::testing::Test::HasFailure()) return;
    std::ofstream out("touch_disturb_dump.txt");
    const std::vector<HookedEvent> events = hook.Events();
    for (size_t i = 0; i < events.size(); ++i) {
      const HookedEvent& e = events[i];
      const char* under = e.topWindow == disturber.game         ? "game"
                          : e.topWindow == disturber.focusCover ? "focus cover"
                          : e.topWindow == disturber.quietCover ? "quiet cover"
                                                                : "other";
      out << i << " " << e.tick << " " << MessageName(e.message) << " " << e.point.x << "," << e.point.y << " "
          << under << (e.flags & LLMHF_INJECTED ? " injected" : "") << " t" << e.time << "\n";
    }
    out << "journal:\n";
    {
      std::lock_guard<std::mutex> lock(disturber.journalMutex);
      for (const std::string& line : disturber.journal) out << line << "\n";
    }
    out << "simulator log:\n";
    for (const std::string& line : WholeLogLines(simulatorLog)) out << line << "\n";
    std::fprintf(stderr, "dumped the run to touch_disturb_dump.txt\n");
  }
};

// The hooked release that ended a lost drag: the first one after the loss.
const HookedEvent* ReleaseAfter(const std::vector<HookedEvent>& events, size_t from) {
  for (size_t i = from; i < events.size(); ++i)
    if (IsButtonUp(events[i].message)) return &events[i];
  return nullptr;
}

// A number member of a log line, or -1 when absent.
int NumberMember(const std::string& line, const char* name) {
  const std::string key = std::string("\"") + name + "\":";
  const size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size());
}

// A time stamp member of a log line, or 0 when absent.
DWORD TimeMember(const std::string& line, const char* name) {
  const std::string key = std::string("\"") + name + "\":";
  const size_t at = line.find(key);
  return at == std::string::npos ? 0 : static_cast<DWORD>(std::strtoul(line.c_str() + at + key.size(), nullptr, 10));
}

// A drag logged with its drop on its own start (within the pixel that
// rounding to the screen may take).
bool DroppedWherePicked(const std::string& line) {
  return std::abs(NumberMember(line, "x2") - NumberMember(line, "x")) <= 1 &&
         std::abs(NumberMember(line, "y2") - NumberMember(line, "y")) <= 1;
}

}  // namespace

TEST(TouchOnlyTheGame, GameCoveredMinimisedOrMovedMidGestureIsLeftAsItWas) {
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
  disturber.placed = gameRect;
  disturber.simulatorLog = options.simulatorLog;
  ButtonHook hook;
  disturber.hook = &hook;
  ASSERT_TRUE(hook.Start([&](const std::vector<HookedEvent>& e) { disturber.React(e); }));
  hook.RunOnHookThread([&] {
    disturber.focusCover = MakeCover(gameRect, 0);
    disturber.quietCover = MakeCover(gameRect, WS_EX_TOPMOST | WS_EX_NOACTIVATE);
  });
  ASSERT_NE(disturber.focusCover, nullptr);
  ASSERT_NE(disturber.quietCover, nullptr);
  RunDump dump{hook, disturber, options.simulatorLog};
  ASSERT_TRUE(play.StartAutoPlay());

  const DWORD start = GetTickCount();
  int autoPlayRestarts = 0;
  int pressesWhileLost = 0;  // between taking the game away and the gesture's end
  // Second clicks pressed before the test's move of the game between the
  // clicks returned (hooked before it, or put into the input stream no later
  // than the tick it returned at: the hook's thread may come to an event a
  // little late), or let go of at the press point as the move took it: a
  // program lets go there only when it read the game's place before the
  // move, so its check came before the move too (under load a press may
  // follow its check by many milliseconds). No program can check and press
  // at once: such a press is not counted against the program, and the drag
  // the page then reads is accepted for that press only.
  std::vector<HookedEvent> racedPresses;
  for (;;) {
    if (GetTickCount() - start >= kDisturbRunMs ||
        (disturber.disturbed[kDoubleClick] >= kWantedDoubleClicks && disturber.disturbed[kDrag] >= kWantedDrags))
      disturber.active = false;
    // The last loss is seen through like every other: the game is given
    // back only once the gesture under way has ended (given back at once,
    // a drag the program had not yet found lost plays on to its end).
    if (!disturber.active) {
      hook.RunOnHookThread([] {});  // a reaction under way on the hook's thread has finished
      if (!disturber.lost && !disturber.pending) break;
    }
    ASSERT_TRUE(play.Program().IsRunning());
    if (disturber.pending) disturber.MoveIfTheClickWasRead();
    if (disturber.lost) {
      // The gesture under way ends with its button up and the program's
      // own move back to where the cursor rested. The window system's moves
      // (when the window under the cursor changes, at the point it last
      // knew, often that very rest point) are not the end: the game must
      // not be given back before the program is done with it.
      const size_t at = disturber.lostAt;
      const size_t racedUpTo = std::exchange(disturber.moveReturnedAt, 0);
      const DWORD returnedTick = disturber.moveReturnedTick;
      const POINT rest = disturber.restPoint;
      const bool ended = WaitUntil(
          [&] {
            const std::vector<HookedEvent> e = hook.Events();
            int held = 0;
            for (size_t i = 0; i < e.size(); ++i) {
              held += IsButtonDown(e[i].message) ? 1 : IsButtonUp(e[i].message) ? -1 : 0;
              if (i >= at && held <= 0 && Near(e[i].point, rest) && IsProgramMove(e, i)) return true;
            }
            return false;
          },
          kGestureEndWaitMs, 5);
      EXPECT_TRUE(ended) << "the cursor did not go back after a gesture was cut short";
      const std::vector<HookedEvent> e = hook.Events();
      // The second press may come even before the move began.
      const size_t from = racedUpTo > 0 ? std::min<size_t>(disturber.moveAskedAt, at) : at;
      for (size_t i = from; i < e.size(); ++i) {
        if (!IsButtonDown(e[i].message)) continue;
        const HookedEvent* release = ReleaseAfter(e, i + 1);
        const bool letGoWhereTheMoveTookIt =
            release != nullptr && Near(release->point, POINT{e[i].point.x + kMovedByPx, e[i].point.y});
        if (racedUpTo > 0 &&
            (i < racedUpTo || static_cast<LONG>(e[i].time - returnedTick) <= 0 || letGoWhereTheMoveTookIt)) {
          disturber.Note("second press at event %zu raced the move", i);
          racedPresses.push_back(e[i]);
        } else {
          ++pressesWhileLost;
        }
      }
      hook.RunOnHookThread([&] { disturber.GiveBack(); });
    }
    // Losing the game window altogether ends auto-play, as it should; the
    // user would press AutoPlay again.
    if (IsControlEnabled(play.Window(), kPlayHintButton) && !disturber.lost) {
      ++autoPlayRestarts;
      ASSERT_TRUE(play.StartAutoPlay());
    }
    Sleep(1);  // a move asked for by the hook is due within a few ms
  }
  // It plays on once left alone.
  const size_t calmAt = LogEvents(options.simulatorLog, "gesture").size();
  EXPECT_GT(WaitForNextGesture(options.simulatorLog, calmAt), calmAt) << "no play after the last disturbance";
  EXPECT_TRUE(play.StopAutoPlay());
  const std::vector<HookedEvent> events = hook.Events();
  hook.RunOnHookThread([&] {
    DestroyWindow(disturber.focusCover);
    DestroyWindow(disturber.quietCover);
  });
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
  EXPECT_GE(disturber.disturbed[kDoubleClick].load(), kWantedDoubleClicks);
  EXPECT_GE(disturber.disturbed[kDrag].load(), kWantedDrags);
  for (int loss = 0; loss < kLossCount; ++loss) {
    EXPECT_GT(disturber.byLoss[kDoubleClick][loss], 0) << "no double click " << kLossNames[loss];
    EXPECT_GT(disturber.byLoss[kDrag][loss], 0) << "no drag " << kLossNames[loss];
  }
  EXPECT_EQ(downs, ups) << "a button left down";
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);

  const std::vector<std::string> gestures = LogEvents(options.simulatorLog, "gesture");
  // The page's line for a press, found by the press's own time stamp; none
  // when the page never read the press.
  const auto lineOfPress = [&](DWORD pressTime) -> const std::string* {
    for (const std::string& line : gestures)
      if (TimeMember(line, "press_time") == pressTime) return &line;
    return nullptr;
  };
  // A press made on the game before the test moved it, read by the page
  // only after the move: the page reads a drag from that press on the page
  // as moved, exactly the moved distance back to where it was pressed on
  // the page as it was, where the program let go. The page's own lag
  // decides it, not the program; accepted for that press only.
  std::vector<const std::string*> racedLines;
  const auto readAfterTheMove = [&](const HookedEvent& press) {
    const std::string* line = lineOfPress(press.time);
    if (line == nullptr || JsonMember(*line, "kind") != "drag") return false;
    const int x2 = NumberMember(*line, "x2"), y2 = NumberMember(*line, "y2");
    if (x2 != press.point.x - gameRect.left || y2 != press.point.y - gameRect.top ||
        NumberMember(*line, "x") != x2 - kMovedByPx || NumberMember(*line, "y") != y2)
      return false;
    racedLines.push_back(line);
    return true;
  };
  int racedDrags = 0;
  for (const HookedEvent& press : racedPresses) racedDrags += readAfterTheMove(press);

  // Every drag given up ends on the game as a card put back: the page lost
  // the mouse (cancelled), or the card was let go of on its own place. A
  // page that had not read the press when the game was taken away never
  // gets it (it goes where the cursor is when the page's turn comes) and
  // logs nothing: the card was not touched. A window that comes up without
  // the focus takes the game away only where it lies under the cursor: when
  // none of the drag's own events after it came up lay on it (the window
  // system's own hit test still found the game there), nothing was lost and
  // the drag plays on as meant. The window system's own moves do not count:
  // they come at the point it last knew, which is not the drag's.
  int givenUp = 0, droppedAtStart = 0, coverNeverUnder = 0, neverRead = 0, readLate = 0;
  for (const LostDrag& d : disturber.lostDrags) {
    SCOPED_TRACE(kLossNames[static_cast<int>(d.loss)]);
    const HookedEvent* release = ReleaseAfter(events, d.eventsAt);
    if (d.loss == Loss::kQuietCover && release) {
      bool coverSeen = false;
      for (const HookedEvent* e = &events[d.eventsAt]; e <= release; ++e)
        coverSeen |= Injected(*e) && e->topWindow != game;
      if (!coverSeen) {
        ++coverNeverUnder;
        continue;
      }
    }
    ++givenUp;
    const POINT startNow{d.start.x + (d.loss == Loss::kMove ? kMovedByPx : 0), d.start.y};
    if (release && Near(release->point, startNow)) ++droppedAtStart;
    const std::string* ended = lineOfPress(d.pressTime);
    if (ended == nullptr) {
      ++neverRead;
      continue;
    }
    if (d.loss == Loss::kMove && readAfterTheMove(HookedEvent{WM_LBUTTONDOWN, d.start, game, 0, 0, d.pressTime})) {
      ++readLate;
      continue;
    }
    // Ended before the cursor had gone 4 px from the press, a cancelled
    // drag is logged as a press.
    const std::string kind = JsonMember(*ended, "kind"), result = JsonMember(*ended, "result");
    EXPECT_TRUE(kind == "drag" || (kind == "press" && result == "cancelled")) << *ended;
    EXPECT_TRUE(result == "cancelled" || (result == "returned" && DroppedWherePicked(*ended))) << *ended;
  }
  // Let go of where it was pressed, on the game as it then was.
  EXPECT_EQ(droppedAtStart, givenUp);
  const SimulatorLogSummary sim = play.SimulatorSummary();
  int illegal = 0;
  for (const std::string& line : sim.illegalLines) {
    bool raced = false;
    for (const std::string* r : racedLines) raced |= *r == line;
    if (raced) continue;
    ++illegal;
    ADD_FAILURE() << "refused: " << line;
  }
  const int downsOffTheGame = downsElsewhere + pressesWhileLost;
  EXPECT_EQ(illegal, 0);
  EXPECT_EQ(downsOffTheGame, 0) << "presses on another window or after the game was taken away";
  EXPECT_GT(givenUp, 0);

  std::printf("lost gestures: drags given up %d, dropped at their start %d, illegal moves %d, downs off the game %d\n",
              givenUp, droppedAtStart, illegal, downsOffTheGame);
  if (!racedPresses.empty() || neverRead > 0 || readLate > 0)
    std::printf("second presses that raced the move between two clicks: %zu (%d read as the moved drag); "
                "drags given up whose press the page never read: %d, read only after the game moved: %d\n",
                racedPresses.size(), racedDrags, neverRead, readLate);
  if (coverNeverUnder > 0)
    std::printf("drags whose quiet cover never lay under the cursor: %d\n", coverNeverUnder);
  std::fprintf(stderr,
               "disturbed run: double clicks %d (focus cover %d, quiet cover %d, minimised %d, moved %d), drags %d "
               "(%d, %d, %d, %d); simulator: %zu gestures, %d moved, %d returned, %d cancelled; hook: %zu events, "
               "%d downs, %d ups (%d elsewhere); auto-play pressed again %d times; %d first clicks read too late "
               "to move the game\n",
               disturber.disturbed[kDoubleClick].load(), disturber.byLoss[kDoubleClick][0],
               disturber.byLoss[kDoubleClick][1], disturber.byLoss[kDoubleClick][2], disturber.byLoss[kDoubleClick][3],
               disturber.disturbed[kDrag].load(), disturber.byLoss[kDrag][0], disturber.byLoss[kDrag][1],
               disturber.byLoss[kDrag][2], disturber.byLoss[kDrag][3], gestures.size(), sim.moves, sim.returned,
               sim.cancelled, events.size(), downs, ups, upsElsewhere, autoPlayRestarts, disturber.lateClicks);
}

#include <array>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <utility>

#include "SceneLayout.h"
#include "SimGeometry.h"

namespace {

// A notice that comes up over part of the page at random times while the
// program plays: topmost, taking no focus, up for 50-500 ms each time, over
// a column, the stock or the banner in turn.
constexpr DWORD kShortestCoverMs = 50;
constexpr DWORD kLongestCoverMs = 500;
constexpr DWORD kShortestGapMs = 50;
constexpr DWORD kLongestGapMs = 600;
// The run goes on until all of these were seen, or until many more covers
// than that came up without them.
constexpr int kWantedSpells = 45;
constexpr unsigned kWantedThrownAway = 10;
constexpr size_t kWantedMoves = 25;
constexpr int kMostSpells = 3 * kWantedSpells;
constexpr DWORD kCoverRunLimitMs = 600000;
constexpr int kCoveredColumn = 3;
constexpr int kCoverMargin = 6;

// When a cover was surely up: from just after it was shown to just before it
// was hidden (system ticks).
struct Spell {
  DWORD shown;
  DWORD hidden;
};

// A move, by the times of the checks of the reading behind it (just before
// and after the check before the copy, then the same for the check after
// it), as the program says at its press.
using CopyTicks = std::array<DWORD, 4>;

// The cover lives on the hook's thread. A cover that comes up while the
// program is between its check and its press cannot be seen by any check: a
// race no program can close. So it comes up only where the program's own
// input says no press is due before a check: between two gestures (the
// cursor put back where it rests), or while the hook holds one of the
// program's events other than a press (its next press is checked after it).
struct NoticeCover {
  HWND cover = nullptr;
  POINT rest{-1, -1};       // where the program puts the cursor back
  bool resting = true;       // between two gestures
  bool held = false;
  POINT lastButton{-1, -1};
  bool showPending = false;
  bool up = false;
  RECT place{};
  std::mutex mutex;
  std::vector<Spell> spells;
  std::vector<CopyTicks> pressed;  // at every press
  std::atomic<DWORD> shownAt{0};

  // On the hook's thread, for every event before it is delivered.
  void React(const HookedEvent& e, const PlaySession& play) {
    if (IsButtonDown(e.message)) {
      held = true;
      resting = false;
      lastButton = e.point;
      const CopyTicks copy = play.MoveCheckTicks();
      std::lock_guard<std::mutex> lock(mutex);
      pressed.push_back(copy);
      return;  // a cover shown now would take this very press
    }
    if (IsButtonUp(e.message)) {
      held = false;
      resting = false;
      lastButton = e.point;
    } else if (e.message == WM_MOUSEMOVE && !held) {
      const bool atLastButton = e.point.x == lastButton.x && e.point.y == lastButton.y;
      const bool atRest = e.point.x == rest.x && e.point.y == rest.y;
      if (!resting && lastButton.x >= 0 && !atLastButton) {
        // The cursor put back after a gesture.
        rest = e.point;
        resting = true;
      } else if (resting && !atRest) {
        resting = false;  // the next gesture's first move: its check follows
      }
    }
    if (showPending) Show();
  }

  // On the hook's thread: up now if nothing can be pressed before a check,
  // else at the next event the hook holds.
  void AskToShow(RECT where) {
    place = where;
    SetWindowPos(cover, nullptr, where.left, where.top, where.right - where.left, where.bottom - where.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    showPending = true;
    if (resting) Show();
  }

  void Show() {
    showPending = false;
    ShowWindow(cover, SW_SHOWNOACTIVATE);
    up = true;
    shownAt = GetTickCount();
  }

  // On the hook's thread; a hidden window takes nothing, so at any time.
  void Hide() {
    showPending = false;
    if (!up) return;
    const DWORD hiddenAt = GetTickCount();
    ShowWindow(cover, SW_HIDE);
    up = false;
    std::lock_guard<std::mutex> lock(mutex);
    spells.push_back(Spell{shownAt, hiddenAt});
    shownAt = 0;
  }
};

RECT ScreenRect(const sim::Box& box, POINT page) {
  return RECT{page.x + box.l - kCoverMargin, page.y + box.t - kCoverMargin, page.x + box.r + 1 + kCoverMargin,
              page.y + box.b + 1 + kCoverMargin};
}

}  // namespace

TEST(TouchOnlyTheGame, PagePartlyCoveredIsNeitherReadNorPlayedFrom) {
  PlaySessionOptions options = SessionOptions("touch_covered_program", "touch_covered.jsonl");
  ASSERT_FALSE(options.programExe.empty());
  PlaySession play;
  std::string error;
  ASSERT_TRUE(play.Start(options, error)) << error;
  const HWND game = play.GameWindow();
  RECT pageRect{};
  const HWND page = FindWindowExA(game, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
  ASSERT_NE(page, nullptr);
  GetWindowRect(page, &pageRect);
  const POINT origin{pageRect.left, pageRect.top};
  // The column from its top card down to just above the page's bottom edge.
  const int pageHeight = pageRect.bottom - pageRect.top;
  const sim::Box column{sim::ColumnLeft(kCoveredColumn), sim::TableAnchor.y + sim::ColumnTopRelY,
                        sim::ColumnLeft(kCoveredColumn) + sim::CardWidth - 1, pageHeight - 1 - kCoverMargin};
  const RECT places[] = {ScreenRect(column, origin), ScreenRect(sim::StockBox(), origin),
                         ScreenRect(sim::WonBannerBox(), origin)};

  NoticeCover notice;
  ButtonHook hook;
  ASSERT_TRUE(hook.Start([&](const std::vector<HookedEvent>& e) { notice.React(e.back(), play); }));
  hook.RunOnHookThread([&] { notice.cover = MakeCover(places[0], WS_EX_TOPMOST | WS_EX_NOACTIVATE); });
  ASSERT_NE(notice.cover, nullptr);
  ASSERT_TRUE(play.StartAutoPlay());

  std::random_device device;
  const unsigned seed = device();
  std::mt19937 random(seed);
  auto between = [&random](DWORD least, DWORD most) {
    return std::uniform_int_distribution<DWORD>(least, most)(random);
  };
  auto movesSoFar = [&notice] {
    std::lock_guard<std::mutex> lock(notice.mutex);
    return std::set<CopyTicks>(notice.pressed.begin(), notice.pressed.end()).size();
  };
  const DWORD start = GetTickCount();
  int spells = 0;
  while ((spells < kWantedSpells || play.CoveredReadings() < kWantedThrownAway || movesSoFar() < kWantedMoves) &&
         spells < kMostSpells) {
    ASSERT_LT(GetTickCount() - start, kCoverRunLimitMs)
        << spells << " covers, " << play.CoveredReadings() << " readings thrown away, " << movesSoFar()
        << " moves (seed " << seed << ")";
    ASSERT_TRUE(play.Program().IsRunning());
    if (IsControlEnabled(play.Window(), kPlayHintButton)) ASSERT_TRUE(play.StartAutoPlay());
    Sleep(between(kShortestGapMs, kLongestGapMs));
    const RECT where = places[spells % 3];
    hook.RunOnHookThread([&] { notice.AskToShow(where); });
    // Up for its time once it has come up (it may wait for a gesture's end).
    ASSERT_TRUE(WaitUntil([&] { return notice.shownAt.load() != 0; }, kMoveWaitMs, 1));
    const DWORD upFor = between(kShortestCoverMs, kLongestCoverMs);
    while (GetTickCount() - notice.shownAt.load() < upFor) Sleep(1);
    hook.RunOnHookThread([&] { notice.Hide(); });
    ++spells;
  }
  // Clear again, it plays on.
  const size_t clearAt = LogEvents(options.simulatorLog, "gesture").size();
  EXPECT_GT(WaitForNextGesture(options.simulatorLog, clearAt), clearAt) << "no play once the page was clear";
  EXPECT_TRUE(play.StopAutoPlay());
  const unsigned thrownAway = play.CoveredReadings();
  const std::vector<HookedEvent> events = hook.Events();
  hook.RunOnHookThread([&] { DestroyWindow(notice.cover); });
  hook.Stop();
  EXPECT_TRUE(play.Close());

  // A move was played from a covered page when the cover was surely up
  // while the program checked the page before the copy of the reading it
  // came from, or while it checked after it: shown in an earlier millisecond
  // than the one read just before the check and hidden in a later one than
  // the one read just after it. A cover that came up and went again between
  // the two checks (a copy can take longer than the shortest cover on a busy
  // machine) is seen by neither: a race that no check can close, counted
  // apart.
  auto upThroughout = [](const Spell& s, DWORD from, DWORD to) { return s.shown < from && to < s.hidden; };
  std::set<CopyTicks> moves, fromCovered, coverBetweenChecks;
  for (const CopyTicks& m : notice.pressed) {
    moves.insert(m);
    for (const Spell& s : notice.spells) {
      if (upThroughout(s, m[0], m[1]) || upThroughout(s, m[2], m[3])) {
        fromCovered.insert(m);
        ADD_FAILURE() << "played from a reading checked at " << m[0] << "-" << m[1] << " and " << m[2] << "-"
                      << m[3] << " under a cover up from " << s.shown << " to " << s.hidden;
      } else if (s.shown < m[3] && m[0] < s.hidden) {
        coverBetweenChecks.insert(m);
      }
    }
  }
  int downsOffTheGame = 0;
  for (const HookedEvent& e : events) downsOffTheGame += IsButtonDown(e.message) && e.topWindow != game;
  const SimulatorLogSummary sim = play.SimulatorSummary();
  for (const std::string& line : sim.illegalLines) ADD_FAILURE() << "refused: " << line;
  EXPECT_GT(thrownAway, 0u);
  EXPECT_GE(moves.size(), kWantedMoves);
  EXPECT_EQ(fromCovered.size(), 0u);
  EXPECT_EQ(sim.illegal, 0);
  EXPECT_EQ(downsOffTheGame, 0) << "presses on another window";

  std::printf("covered page: readings thrown away %u, moves played from a covered page %zu, illegal moves %d, "
              "downs off the game %d\n",
              thrownAway, fromCovered.size(), sim.illegal, downsOffTheGame);
  std::fprintf(stderr,
               "covered run: %zu covers (seed %u), %zu moves (%zu from a reading while a cover came or went "
               "between its checks), simulator %d moves, %d returned, %d cancelled\n",
               notice.spells.size(), seed, moves.size(), coverBetweenChecks.size(), sim.moves, sim.returned,
               sim.cancelled);
}
