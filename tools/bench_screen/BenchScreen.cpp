// Prints how long the screen reader takes on this machine: one locating call
// (a sweep call that finds the card table, and a call that tracks it around
// the known anchor), one full board reading of a busy card table, and one
// whole screen-state reading. The table is the game simulator's drawing,
// shown in a window of this program.
//   bench_screen [repeats]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "GameScreen.h"
#include "GameScreenStatics.h"
#include "PixelImage.h"
#include "SceneRenderer.h"
#include "ScreenCapture.h"
#include "ScreenObjects.h"
#include "TableFacts.h"
#include "SimGeometry.h"
#include "WindowGeometry.h"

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

// A busy mid-game table: deep fans, face-down cards, three waste cards, all
// four foundations and a stock.
sim::Scene BusyTable() {
  sim::Scene scene;
  sim::TableView& t = scene.table;
  const char suits[4] = {'S', 'H', 'C', 'D'};
  for (int i = 0; i < 7; ++i) {
    for (int k = 0; k < i % 4; ++k) t.columns[i].push_back({1 + k, suits[k % 4], false});
    for (int k = 0; k < 4 + i; ++k) t.columns[i].push_back({13 - k, suits[(i + k) % 4], true});
  }
  for (int k = 0; k < 3; ++k) t.waste.push_back({5 + k, suits[k], true});
  for (int j = 0; j < 4; ++j) t.foundations[j].push_back({2 + j, suits[j], true});
  t.stockCount = 12;
  return scene;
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

void Report(const char* what, const std::vector<double>& t) {
  double sum = 0;
  for (double v : t) sum += v;
  std::printf("%-44s median %7.3f ms  mean %7.3f ms  min %7.3f ms  max %7.3f ms  (%zu runs)\n", what,
              t[t.size() / 2], sum / static_cast<double>(t.size()), t.front(), t.back(), t.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

  PixelImage page(sim::PageWidth, sim::PageHeight);
  sim::RenderScene(BusyTable(), page);
  shown = PixelImage(sim::WindowWidth, sim::WindowHeight);
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) shown.SetPixel(x, y, RGB(222, 225, 230));
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x)
      shown.SetPixel(x + sim::PageOffset.x, y + sim::PageOffset.y, page.GetPixel(x, y));

  WNDCLASSA wc = {};
  wc.lpfnWndProc = ShowProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.lpszClassName = "BenchScreenPage";
  ::RegisterClassA(&wc);
  HWND window = ::CreateWindowExA(0, wc.lpszClassName, "Solitaire bench page", WS_POPUP | WS_VISIBLE, 0, 0,
                                  shown.Width(), shown.Height(), nullptr, nullptr, wc.hInstance, nullptr);
  ::SetForegroundWindow(window);
  Pump();

  BlankScreenState = CString('.', ElementCount);
  GameScreen screen;

  // Sweep: two calls search areas 1 and 2, the timed third one finds the
  // gear in the lower-left quarter.
  auto sweepPrepare = [&]() {
    ResetGameScreenStatics();
    screen.anchorX = screen.anchorY = 0;
    screen.LocateGame();
    screen.LocateGame();
  };
  bool found = true;
  auto sweepRun = [&]() { found = screen.LocateGame() && found; };
  const auto sweep = Time(repeats, sweepPrepare, sweepRun);
  if (!found || ScreenMode != 11) {
    std::printf("the card table was not found: no figures\n");
    return 1;
  }
  auto nothing = [&]() {};
  auto trackRun = [&]() { found = screen.LocateGame() && found; };
  const auto track = Time(repeats, nothing, trackRun);

  // The screen copy every locating call starts with, on its own.
  auto captureRun = [&]() { CaptureWindowArea(screen.gameWindow, WindowCapture); };
  const auto capture = Time(repeats, nothing, captureRun);

  // A strip held, as during a table visit, so face-down columns are seen.
  CaptureRect(screen.gameWindow, screen.anchorX + 74, screen.anchorY - 369, screen.anchorX + 132,
              screen.anchorY - 367, &ReferenceStrip, false);
  auto boardRun = [&]() { screen.ReadBoard(); };
  const auto board = Time(repeats, nothing, boardRun);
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

  auto stateRun = [&]() { screen.ReadScreenState(); };
  const auto state = Time(repeats, nothing, stateRun);

  std::printf("screen reader on a %dx%d game window\n", shown.Width(), shown.Height());
  Report("locate: sweep call that finds the table", sweep);
  Report("locate: call tracking the known anchor", track);
  Report("  of which the window's screen copy", capture);
  char line[80];
  std::snprintf(line, sizeof line, "board reading (%d cards, %d with letters)", cards, read);
  Report(line, board);
  Report("screen-state reading (locate + board + rest)", state);
  std::printf("goal: board reading under 10 ms -> %s\n", board[board.size() / 2] < 10.0 ? "met" : "not met");
  ::DestroyWindow(window);
  return 0;
}
