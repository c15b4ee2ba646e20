// Prints how long the screen reader takes on this machine, side by side
// with the bare copy of the game window's rectangle into a kept DIB section
// (the floor a reading cannot go below), for an 864x700 and a 1600x1000
// window: the bare copy (32- and 24-bit rows), the copy as it was made
// before (a new compatible bitmap per tick, converted to 24-bit rows), one
// locating call (a sweep call that finds the card table, and a call that
// tracks it around the known anchor), one board reading of a busy card table
// and one whole screen-state reading; the hint display's repaint of the table
// with its markers as the program paints it (and the same when the capture
// is new and has to be scaled again, and when a move changed its white
// areas so that its mask is scaled again too), and one monitoring tick as the program
// runs it (the reading with the display's crop, then the display's state,
// hint and repaint), and a tick as auto-play makes it (the monitoring path
// and the deeper step path taking turns, the page's table changed by a
// move before each step and put back after it); then the ratios, one a line, and the capture bitmaps made over as
// many auto-play ticks (one per window size):
//   ratio reading/floor 864x700: 1.85
//   ratio sweep/floor 864x700: 4.20
//   ratio repaint/floor 864x700: 0.05
//   ratio move-rescale/floor 864x700: 0.95
//   ratio tick/floor 864x700: 1.60
//   ratio autoplay-tick/floor 864x700: 2.08
//   capture bitmaps made over 50 ticks 864x700: 1
// The table is the game simulator's drawing, shown in a window of this
// program. The screen must hold the larger window (scripts/bench-screen.sh
// starts a large enough Xvfb).
//   bench_screen [repeats]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Engine.h"
#include "EngineHandover.h"
#include "GameScreen.h"
#include "GameScreenStatics.h"
#include "GdiOwners.h"
#include "PixelImage.h"
#include "SampleScenes.h"
#include "SceneRenderer.h"
#include "ScreenCapture.h"
#include "WindowCoverage.h"
#include "ScreenCopy.h"
#include "ScreenObjects.h"
#include "SimGeometry.h"
#include "TableFacts.h"
#include "WindowAreaCapture.h"
#include "WindowGeometry.h"
#include "ZorvikDisplay.h"

namespace {

PixelImage shown;

LRESULT CALLBACK ShowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(window, &ps);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = shown.Width();
    info.bmiHeader.biHeight = -shown.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    ::SetDIBitsToDevice(dc, 0, 0, shown.Width(), shown.Height(), 0, 0, 0, shown.Height(), shown.Bits(),
                        &info, DIB_RGB_COLORS);
    ::EndPaint(window, &ps);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return ::DefWindowProcA(window, message, wParam, lParam);
}

void Pump() {
  for (int round = 0; round < 5; ++round) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    ::Sleep(20);
  }
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename P, typename R>
std::vector<double> Time(int repeats, P&& prepare, R&& run) {
  std::vector<double> times;
  for (int n = 0; n < repeats; ++n) {
    prepare();
    LARGE_INTEGER a, b;
    ::QueryPerformanceCounter(&a);
    run();
    ::QueryPerformanceCounter(&b);
    times.push_back(Milliseconds(a, b));
  }
  std::sort(times.begin(), times.end());
  return times;
}

// Several measurements taken in turns, one of each per round, so that a busy
// spell of the machine (or of the X server) falls on all of them alike and
// their ratios stay comparable.
class Interleaved {
 public:
  // Adds a measurement; returns its index.
  size_t Add(std::function<void()> prepare, std::function<void()> run,
             std::function<void()> finish = [] {}) {
    steps_.push_back({std::move(prepare), std::move(run), std::move(finish), {}});
    return steps_.size() - 1;
  }
  void Run(int rounds) {
    for (int n = 0; n < rounds; ++n) {
      for (Step& step : steps_) {
        step.prepare();
        LARGE_INTEGER a, b;
        ::QueryPerformanceCounter(&a);
        step.run();
        ::QueryPerformanceCounter(&b);
        step.times.push_back(Milliseconds(a, b));
        step.finish();
      }
    }
    for (Step& step : steps_) std::sort(step.times.begin(), step.times.end());
  }
  const std::vector<double>& Times(size_t index) const { return steps_[index].times; }

 private:
  struct Step {
    std::function<void()> prepare;
    std::function<void()> run;
    std::function<void()> finish;  // untimed, after the run
    std::vector<double> times;
  };
  std::vector<Step> steps_;
};

double Median(const std::vector<double>& t) { return t[t.size() / 2]; }

// The auto-play step reads the screen from further down the stack than the
// monitoring tick does (timer, step, reading); the frames between move the
// reading's own frame as the program's call path does.
__attribute__((noinline)) CString ReadFromDeeper(GameScreen& screen, int depth) {
  volatile char frame[256] = {};
  frame[depth % sizeof(frame)] = 1;
  CString state = depth > 0 ? ReadFromDeeper(screen, depth - 1) : screen.ReadScreenState();
  frame[0] = 0;  // keeps the frame below the call: no tail call
  return state;
}

// The main window's hint display, as a static control that a ZorvikDisplay
// subclasses, at the display's size; placed right of the game's window so
// its blinking markers never enter the game's capture.
class DisplayWindow {
 public:
  explicit DisplayWindow(int left) {
    parent_ = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, left, 40, 240, 200, nullptr, nullptr,
                                nullptr, nullptr);
    control_ = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 8, 11, 212, 177, parent_, nullptr,
                                 nullptr, nullptr);
    display.SubclassWindow(control_);
  }
  ~DisplayWindow() {
    display.UnsubclassWindow();
    ::DestroyWindow(parent_);
  }
  void Repaint() {
    ::InvalidateRect(control_, nullptr, TRUE);
    ::UpdateWindow(control_);
  }
  ZorvikDisplay display;

 private:
  HWND parent_ = nullptr;
  HWND control_ = nullptr;
};

void Report(const char* what, const std::vector<double>& t) {
  double sum = 0;
  for (double v : t) sum += v;
  std::printf("%-46s median %7.3f ms  mean %7.3f ms  min %7.3f ms  max %7.3f ms  (%zu runs)\n", what,
              Median(t), sum / static_cast<double>(t.size()), t.front(), t.back(), t.size());
}

// The page in a browser-like frame of the given size: the page area is the
// window less the frame's extra width and height, as in the simulator.
PixelImage FramedTable(int width, int height, const sim::Scene& scene) {
  PixelImage page(width - sim::FrameWidthExtra, height - sim::FrameHeightExtra);
  sim::RenderScene(scene, page);
  PixelImage framed(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) framed.SetPixel(x, y, RGB(222, 225, 230));
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x)
      framed.SetPixel(x + sim::PageOffset.x, y + sim::PageOffset.y, page.GetPixel(x, y));
  return framed;
}

// The busy table after a move: the front card of one column laid on
// another, so that the areas of both columns read differently.
sim::Scene TableAfterAMove() {
  sim::Scene scene = sim::BusyTableScene();
  auto& from = scene.table.columns[6];
  auto& to = scene.table.columns[1];
  if (!from.empty()) {
    to.push_back(from.back());
    from.pop_back();
  }
  return scene;
}

// Shows picture in the bench's page window and waits until it is on the
// screen.
void ShowPage(HWND window, const PixelImage& picture) {
  shown = picture;
  ::InvalidateRect(window, nullptr, FALSE);
  ::UpdateWindow(window);
  ::GdiFlush();
  Pump();
}

// Figures of one window size; false when the table was not found.
bool BenchWindowSize(int width, int height, int repeats) {
  const PixelImage table = FramedTable(width, height, sim::BusyTableScene());
  const PixelImage movedTable = FramedTable(width, height, TableAfterAMove());
  shown = table;
  HWND window = ::CreateWindowExA(0, "BenchScreenPage", "Solitaire bench page", WS_POPUP | WS_VISIBLE, 0,
                                  0, width, height, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  ::SetForegroundWindow(window);
  Pump();
  RECT wr = {};
  ::GetWindowRect(window, &wr);
  char size[32];
  std::snprintf(size, sizeof size, "%dx%d", width, height);
  auto nothing = [&]() {};

  // The floor: the window's rectangle copied into a kept DIB section, as the
  // reader's capture is made, and the same into 24-bit rows.
  gdi::Bitmap kept32(MakeTopDownDib(wr.right - wr.left + 1, wr.bottom - wr.top + 1, 32));
  gdi::Bitmap kept24(MakeTopDownDib(wr.right - wr.left + 1, wr.bottom - wr.top + 1, 24));
  // The copy as it was made before: a new compatible bitmap filled black,
  // copied into, then converted to 24-bit rows.
  PixelImage converted;
  GameScreen screen;
  // Sweep: two calls search areas 1 and 2, the timed third one finds the
  // gear in the lower-left quarter. Only the locating call starts afresh:
  // the screen reader's own statics stay, so the readings go on seeing one
  // long table visit (the first seconds of a visit read no board).
  ResetGameScreenStatics();
  auto sweepPrepare = [&]() {
    GameLocateStatics() = LocateStatics{};
    screen.anchorX = screen.anchorY = 0;
    screen.LocateGame();
    screen.LocateGame();
  };
  bool found = true;
  Interleaved turns;
  const size_t floor32Turn = turns.Add(nothing, [&]() {
    CopyScreenInto(kept32.Get(), wr.left, wr.top, wr.right, wr.bottom);
  });
  const size_t floor24Turn = turns.Add(nothing, [&]() {
    CopyScreenInto(kept24.Get(), wr.left, wr.top, wr.right, wr.bottom);
  });
  const size_t oldCopyTurn = turns.Add(nothing, [&]() {
    HBITMAP raw = nullptr;
    CaptureScreenRect(::GetDesktopWindow(), wr.left, wr.top, wr.right, wr.bottom, &raw);
    gdi::Bitmap owned(raw);
    converted.Decode(raw);
  });
  const size_t sweepTurn = turns.Add(sweepPrepare, [&]() { found = screen.LocateGame() && found; });
  // After the sweep the anchor is known: the next calls track it.
  const size_t trackTurn = turns.Add(nothing, [&]() { found = screen.LocateGame() && found; });
  const size_t captureTurn =
      turns.Add(nothing, [&]() { RenewWindowCapture(screen.gameWindow); });
  const size_t stateTurn = turns.Add(nothing, [&]() { screen.ReadScreenState(); });
  // The check a locating call makes before its copy and again after it:
  // the windows above the game against its page.
  bool covered = false;
  const size_t coverageTurn =
      turns.Add(nothing, [&]() { covered = AreaUnderAnotherWindow(screen.gameWindow, wr) || covered; });

  // The display shows the table with a drag hint from a column card to a
  // foundation, markers blinking as they do while the hint repeats.
  DisplayWindow shownHint(width + 20);
  screen.ReadScreenState();
  MovePoints.x = screen.anchorX + 300;
  MovePoints.y = screen.anchorY - 250;
  MovePoints.x2 = screen.anchorX + 420;
  MovePoints.y2 = screen.anchorY - 440;
  const CString tableState('.', kScreenElementCount);
  const std::vector<int> dragHint{kPlayMovePoints};
  shownHint.display.SetState(tableState);
  shownHint.display.ShowHint(dragHint);
  shownHint.Repaint();
  const size_t repaintTurn = turns.Add([&]() { shownHint.display.ShowHint(dragHint); },
                                       [&]() { shownHint.Repaint(); });
  // The same when the capture has changed since the last paint (a move was
  // played): the table is scaled again.
  const size_t rescaleTurn = turns.Add(
      [&]() {
        shownHint.display.ShowHint(dragHint);
        DisplayCaptureDrawnInto();
      },
      [&]() { shownHint.Repaint(); });
  // The same after a move: cards moved, so the white of the table's
  // picture changed too and its mask is scaled again. A block of the crop
  // swaps white and other colours for the timed paint, and is put back
  // (and painted) afterwards so that the other turns see the table as
  // read.
  std::vector<uint8_t> keptBlock;
  auto moveBlock = [&](bool swap) {
    const RECT shownRect = DisplayCaptureRect;
    const DibRows rows = KeepDisplayCaptureSection(shownRect.right - shownRect.left + 1,
                                                   shownRect.bottom - shownRect.top + 1, shownRect, nullptr);
    if (swap) keptBlock.clear();
    size_t at = 0;
    for (int y = 100; y < 200 && y < rows.height; ++y)
      for (int x = 100; x < 180 && x < rows.width; ++x, at += 3) {
        uint8_t* p = rows.bits + static_cast<ptrdiff_t>(y) * rows.stride + x * rows.pixelBytes;
        if (swap) {
          keptBlock.insert(keptBlock.end(), p, p + 3);
          const bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
          p[0] = p[1] = p[2] = white ? 60 : 255;
        } else {
          p[0] = keptBlock[at];
          p[1] = keptBlock[at + 1];
          p[2] = keptBlock[at + 2];
        }
      }
    DisplayCaptureDrawnInto();
  };
  const size_t moveTurn = turns.Add(
      [&]() {
        shownHint.display.ShowHint(dragHint);
        moveBlock(true);
      },
      [&]() { shownHint.Repaint(); },
      [&]() {
        moveBlock(false);
        shownHint.Repaint();
      });
  const size_t tickTurn = turns.Add(nothing, [&]() {
    const CString state = screen.ReadScreenState();
    shownHint.display.SetState(state);
    shownHint.display.ShowHint(dragHint);
    shownHint.Repaint();
  });
  // A tick as auto-play makes it: the monitoring path and the step path
  // take turns, and the step's reading follows a move: the page shows the
  // table with a card moved, so the reading meets changed pixels (and
  // searches again where they changed) and the display has a changed table
  // to scale. The table is put back after the step, which the monitoring
  // tick then reads as changed again.
  constexpr int kStepPathDepth = 3;
  int autoPlayTicks = 0;
  auto autoPlayTick = [&]() {
    const bool stepPath = autoPlayTicks++ % 2 == 1;
    const CString state = stepPath ? ReadFromDeeper(screen, kStepPathDepth) : screen.ReadScreenState();
    shownHint.display.SetState(state);
    shownHint.display.ShowHint(dragHint);
    shownHint.Repaint();
  };
  const size_t autoPlayTurn = turns.Add(
      [&]() {
        if (autoPlayTicks % 2 == 1) ShowPage(window, movedTable);
      },
      autoPlayTick,
      [&]() {
        if (autoPlayTicks % 2 == 0) ShowPage(window, table);
      });
  turns.Run(repeats);
  // The capture's bitmaps over as many auto-play ticks from no capture: one
  // for the window's size, whichever path reads.
  ReplaceWindowCapture(nullptr);
  const unsigned madeBefore = WindowCaptureSectionsMade();
  for (int n = 0; n < repeats; ++n) {
    if (autoPlayTicks % 2 == 1) DisplayCaptureDrawnInto();
    autoPlayTick();
  }
  const unsigned capturesMade = WindowCaptureSectionsMade() - madeBefore;
  if (!found || covered || ScreenMode != screen_mode::kCardTable) {
    std::printf("%s: the card table was not found, or lay under another window: no figures\n", size);
    ::DestroyWindow(window);
    return false;
  }
  const auto& floor32 = turns.Times(floor32Turn);
  const auto& floor24 = turns.Times(floor24Turn);
  const auto& oldCopy = turns.Times(oldCopyTurn);
  const auto& sweep = turns.Times(sweepTurn);
  const auto& track = turns.Times(trackTurn);
  const auto& capture = turns.Times(captureTurn);
  const auto& coverage = turns.Times(coverageTurn);
  const auto& state = turns.Times(stateTurn);
  const auto& repaint = turns.Times(repaintTurn);
  const auto& rescale = turns.Times(rescaleTurn);
  const auto& move = turns.Times(moveTurn);
  const auto& tick = turns.Times(tickTurn);
  const auto& autoPlay = turns.Times(autoPlayTurn);

  // A strip held, as during a table visit, so face-down columns are seen.
  HBITMAP strip = nullptr;
  CaptureRect(screen.gameWindow, screen.anchorX + 74, screen.anchorY - 369, screen.anchorX + 132,
              screen.anchorY - 367, &strip, false);
  ReferenceStrip.Reset(strip);
  const auto board = Time(repeats, nothing, [&]() { screen.ReadBoard(); });
  int cards = 0, read = 0;
  auto count = [&](const std::vector<card>& pile) {
    for (const card& c : pile) {
      ++cards;
      if (c.rankLetter != '.' && c.suitLetter != '.') ++read;
    }
  };
  for (const auto& c : BoardSnapshot.column) count(c);
  count(BoardSnapshot.waste);
  for (const auto& f : BoardSnapshot.foundation) count(f);

  std::printf("\nscreen reader on a %s game window\n", size);
  Report("floor: bare copy into a kept 32-bit DIB", floor32);
  Report("bare copy into a kept 24-bit DIB", floor24);
  Report("old copy: new bitmap + fill + 24-bit convert", oldCopy);
  Report("capture of a locating call (kept DIB)", capture);
  Report("locate: sweep call that finds the table", sweep);
  Report("locate: call tracking the known anchor", track);
  Report("page coverage: the windows above the game", coverage);
  char line[80];
  std::snprintf(line, sizeof line, "board reading (%d cards, %d with letters)", cards, read);
  Report(line, board);
  Report("screen-state reading (locate + board + rest)", state);
  Report("display repaint: table and markers", repaint);
  Report("display repaint after a new capture", rescale);
  Report("display repaint after a move (new white)", move);
  Report("monitoring tick: reading + display", tick);
  Report("auto-play tick: both paths in turn", autoPlay);
  const double floor = Median(floor32);
  std::printf("ratio copy24/floor %s: %.2f\n", size, Median(floor24) / floor);
  std::printf("ratio oldcopy/floor %s: %.2f\n", size, Median(oldCopy) / floor);
  std::printf("ratio tracking/floor %s: %.2f\n", size, Median(track) / floor);
  std::printf("ratio coverage/floor %s: %.3f\n", size, Median(coverage) / floor);
  std::printf("ratio reading/floor %s: %.2f\n", size, Median(state) / floor);
  std::printf("ratio sweep/floor %s: %.2f\n", size, Median(sweep) / floor);
  std::printf("ratio repaint/floor %s: %.2f\n", size, Median(repaint) / floor);
  std::printf("ratio rescale/floor %s: %.2f\n", size, Median(rescale) / floor);
  std::printf("ratio move-rescale/floor %s: %.2f\n", size, Median(move) / floor);
  std::printf("ratio tick/floor %s: %.2f\n", size, Median(tick) / floor);
  std::printf("ratio autoplay-tick/floor %s: %.2f\n", size, Median(autoPlay) / floor);
  std::printf("capture bitmaps made over %d ticks %s: %u\n", repeats, size, capturesMade);
  ::DestroyWindow(window);
  ReferenceStrip.Reset();
  Pump();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = ShowProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.lpszClassName = "BenchScreenPage";
  ::RegisterClassA(&wc);
  BlankScreenState = CString('.', kScreenElementCount);
  const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN), screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
  struct Size {
    int width, height;
  } sizes[] = {{sim::WindowWidth, sim::WindowHeight}, {1600, 1000}};
  bool all = true;
  for (const Size& s : sizes) {
    if (s.width > screenWidth || s.height > screenHeight) {
      std::printf("%dx%d: the screen (%dx%d) is too small for this window: no figures\n", s.width,
                  s.height, screenWidth, screenHeight);
      all = false;
      continue;
    }
    all = BenchWindowSize(s.width, s.height, repeats) && all;
  }
  return all ? 0 : 1;
}
