/*
 * Answers the press check's window questions from one desktop of plain values, shared by all
 * instances. The constructor installs the function table and resets that desktop; the destructor
 * puts the previous table back. A loss armed in between is applied from inside the queries
 * themselves, so the answer that triggers it already shows the change.
 */
#include "FakeWindowQuery.h"

#include <utility>

namespace {

FakeDesktop desktop;
size_t loseAt = 0;
bool armed = false;
std::function<size_t()> sent;
std::function<void(FakeDesktop&)> loss;

void ApplyLossWhenDue() {
  // At least, not equal: several records may go out between two queries. With loseAt 3, a double
  // click's move, press and release pass first.
  if (armed && sent && sent() >= loseAt) {
    // Disarmed first, so a change that itself queries the desktop cannot run twice.
    armed = false;
    loss(desktop);
  }
}

HWND Foreground() {
  ApplyLossWhenDue();
  return desktop.foreground;
}
bool Exists(HWND window) {
  ApplyLossWhenDue();
  return window == desktop.game ? desktop.exists : window == desktop.gameChild;
}
// Applies no due loss itself; it shows one only after another query has.
bool Minimised(HWND window) { return window == desktop.game && desktop.minimised; }
bool Rect(HWND window, RECT* rect) {
  ApplyLossWhenDue();
  if (window != desktop.game || !desktop.rectReadable) return false;
  *rect = desktop.rect;
  return true;
}
HWND Under(POINT) {
  ApplyLossWhenDue();
  return desktop.underPoint;
}
bool Child(HWND parent, HWND child) {
  return parent == desktop.game && child != nullptr && child == desktop.gameChild;
}
bool OnScreen(POINT p) { return PtInRect(&desktop.screen, p) != FALSE; }
bool Above(HWND window, POINT p) {
  ApplyLossWhenDue();
  // An empty rectangle contains no point, so the default covers nothing.
  return window == desktop.game && PtInRect(&desktop.above, p) != FALSE;
}

const WindowQuery kFake{Foreground, Exists, Minimised, Rect, Under, Child, OnScreen, Above};

}  // namespace

HWND FakeOtherWindow() { return reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7001)); }
HWND FakeGameChild() { return reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7002)); }

FakeWindowQuery::FakeWindowQuery(HWND game, RECT rect) : previous_(SetPressWindowQuery(&kFake)) {
  desktop = FakeDesktop{};
  desktop.game = game;
  desktop.gameChild = FakeGameChild();
  desktop.foreground = game;
  desktop.rect = rect;
  desktop.screen = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  desktop.underPoint = game;
  armed = false;
  sent = nullptr;
  loss = nullptr;
}

FakeWindowQuery::~FakeWindowQuery() {
  SetPressWindowQuery(previous_);
  // Drops callbacks that may capture a test's objects, which these statics outlive.
  armed = false;
  sent = nullptr;
  loss = nullptr;
}

FakeDesktop& FakeWindowQuery::Desktop() { return desktop; }

const WindowQuery& FakeWindowQuery::Query() const { return kFake; }

void FakeWindowQuery::LoseGameAfter(size_t count, std::function<size_t()> sentRecords,
                                    std::function<void(FakeDesktop&)> change) {
  loseAt = count;
  sent = std::move(sentRecords);
  loss = std::move(change);
  armed = true;
}
