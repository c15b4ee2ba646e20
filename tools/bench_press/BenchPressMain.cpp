// The time in which a game lost just before a synthesised press goes unseen:
// the press check's own queries (a window raised, minimised or moved after
// its first query and before the down event is inserted is not seen by it)
// and the insertion of one input event. The check made again right after the
// down takes as long again before a lost press is let go of. Measured on a
// window of this process in front, the point inside it; the events sent are
// moves to the point where the cursor already is.
//   bench_press [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "MouseInput.h"
#include "PressCheck.h"

namespace {

constexpr int kDefaultRounds = 2000;
constexpr int kWindowSize = 400;
constexpr int kWindowPlace = 200;

double Microseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return static_cast<double>(to.QuadPart - from.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

void Report(const char* name, std::vector<double> us) {
  std::sort(us.begin(), us.end());
  const auto at = [&](double q) { return us[static_cast<size_t>(q * static_cast<double>(us.size() - 1))]; };
  std::printf("%s: median %.0f us, p90 %.0f us, p99 %.0f us, max %.0f us\n", name, at(0.5), at(0.9), at(0.99),
              us.back());
}

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
  WNDCLASSA c{};
  c.lpfnWndProc = DefWindowProcA;
  c.hInstance = GetModuleHandleA(nullptr);
  c.lpszClassName = "BenchPressTarget";
  RegisterClassA(&c);
  HWND window = CreateWindowExA(0, c.lpszClassName, "press target", WS_POPUP | WS_VISIBLE, kWindowPlace,
                                kWindowPlace, kWindowSize, kWindowSize, nullptr, nullptr, c.hInstance, nullptr);
  if (!window) return 1;
  SetForegroundWindow(window);
  for (int i = 0; i < 20; ++i) {
    Pump();
    Sleep(10);
  }
  const POINT point{kWindowPlace + kWindowSize / 2, kWindowPlace + kWindowSize / 2};
  MoveMouseTo(point.x, point.y);
  if (CheckPress(window, point, SystemWindowQuery()) != PressRefusal::kNone) {
    std::printf("the target window is not where a press would land\n");
    return 1;
  }
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  std::vector<double> check, insert, unguarded;
  for (int i = 0; i < rounds; ++i) {
    LARGE_INTEGER t0{}, t1{}, t2{};
    QueryPerformanceCounter(&t0);
    CheckPress(window, point, SystemWindowQuery());
    QueryPerformanceCounter(&t1);
    MoveMouseTo(point.x, point.y);
    QueryPerformanceCounter(&t2);
    check.push_back(Microseconds(t0, t1, frequency));
    insert.push_back(Microseconds(t1, t2, frequency));
    unguarded.push_back(Microseconds(t0, t2, frequency));
    if (i % 100 == 0) Pump();
  }
  std::printf("%d rounds\n", rounds);
  Report("press check", check);
  Report("one event inserted", insert);
  Report("unguarded before a press (check and insertion)", unguarded);
  DestroyWindow(window);
  return 0;
}
