// Real mouse input, sent with SendInput through the assistant's own mouse
// helpers, changes the simulator's table by Klondike rules, and the log
// records each gesture and the table after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MouseInput.h"
#include "SimGeometry.h"
#include "SimLogReader.h"
#include "SimulatorSession.h"
#include "WindowGeometry.h"

namespace {

// The table's anchor, window-relative.
constexpr int X = sim::TableAnchor.x + sim::PageOffset.x;
constexpr int Y = sim::TableAnchor.y + sim::PageOffset.y;

struct P {
  int x, y;
};

// The first face-up card of column c with `down` face-down cards above it.
P Card(int c, int down = 0) { return P{X + 69 + 89 * c, Y - 296 + 10 * down}; }
P FaceDown(int c) { return P{X + 104 + 89 * c, Y - 250}; }
P EmptyColumn(int c) { return P{X + 104 + 89 * c, Y - 296}; }
const P kStock{X + 103, Y - 406};

enum class Gesture { Click, DoubleClick, Drag };

// "KS QH" for a pile, face-down cards marked "2Cd".
std::string Pile(const std::vector<TruthCard>& board, TruthCard::Pile pile, int index) {
  std::string s;
  for (const TruthCard& c : board) {
    if (c.pile != pile || c.pileIndex != index) continue;
    if (!s.empty()) s += " ";
    s += c.rank;
    s += c.suit;
    if (!c.faceUp) s += "d";
  }
  return s;
}

// A number of a log line; -1 when the line has none.
int NumberMember(const std::string& line, const char* name) {
  const std::string key = std::string("\"") + name + "\":";
  const size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size());
}

std::string LastWord(const std::string& line, const char* key) {
  const size_t at = line.find(key);
  if (at == std::string::npos) return "";
  const size_t start = line.find('"', at + std::char_traits<char>::length(key)) + 1;
  return line.substr(start, line.find('"', start) - start);
}

class GestureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    log_ = std::string(temp) + "gestures_" + std::to_string(GetCurrentProcessId()) + ".jsonl";
    started_ = SimulatorSession::Get().Start({"--log", log_});
  }
  static void TearDownTestSuite() {
    SimulatorSession::Get().Stop();
    DeleteFileA(log_.c_str());
  }

  void SetUp() override {
    ASSERT_TRUE(started_);
    ASSERT_TRUE(SimulatorSession::Get().Show({"--table-scene", "moves"}));
    SetForegroundWindow(SimulatorSession::Get().Window());
  }

  // Plays the gesture and waits until the simulator has logged `lines`
  // gesture lines for it, and for a move the board after it (the simulator
  // writes the gesture's line first). Returns the last gesture line.
  std::string Play(Gesture g, P from, P to, size_t lines) {
    const HWND w = SimulatorSession::Get().Window();
    const size_t before = LogEvents(log_, "gesture").size();
    const size_t boardsBefore = LogEvents(log_, "board").size();
    switch (g) {
      case Gesture::Click: ClickInRect(w, from.x - 2, from.y - 2, from.x + 2, from.y + 2, 0, false, 0, 0, 8); break;
      case Gesture::DoubleClick:
        DoubleClickInRect(w, from.x - 2, from.y - 2, from.x + 2, from.y + 2, 0, false, 0, 20, 8);
        break;
      case Gesture::Drag: DragMouse(w, from.x, from.y, to.x, to.y, 15, 0, false, 0, 0, 0, 0); break;
    }
    std::vector<std::string> after;
    for (int i = 0; i < 150; ++i) {  // a generous limit on waiting, not a speed check
      after = LogEvents(log_, "gesture");
      if (after.size() >= before + lines) break;
      Sleep(20);
    }
    if (after.size() < before + lines) return std::string();
    if (LastWord(after.back(), "\"result\":") == "moved") {
      for (int i = 0; i < 150 && LogEvents(log_, "board").size() <= boardsBefore; ++i) Sleep(20);
    }
    return after.back();
  }

  std::vector<TruthCard> Board() const { return ParseBoard(LastLogEvent(log_, "board")); }
  std::string StockCount() const {
    const std::string b = LastLogEvent(log_, "board");
    const size_t at = b.find("\"stock\":");
    return at == std::string::npos ? "" : b.substr(at + 8, b.find(',', at) - at - 8);
  }

  static std::string log_;
  static bool started_;
};

std::string GestureTest::log_;
bool GestureTest::started_ = false;

struct Case {
  const char* name;
  Gesture gesture;
  P from, to;
  size_t lines;         // gesture lines the simulator logs for it
  const char* kind;     // the last one's kind and result
  const char* result;
  struct Expect {
    TruthCard::Pile pile;
    int index;
    const char* cards;
  };
  std::vector<Expect> piles;
};

TEST_F(GestureTest, GesturesChangeTheTableByKlondikeRules) {
  using T = TruthCard;
  const Case cases[] = {
      {"double click sends an ace home", Gesture::DoubleClick, Card(2), {}, 2, "double_click", "moved",
       {{T::Column, 2, ""}, {T::Foundation, 0, "AD"}}},
      {"drag builds down in alternate colours", Gesture::Drag, Card(1), Card(0, 1), 1, "drag", "moved",
       {{T::Column, 0, "2Cd KS QH"}, {T::Column, 1, ""}}},
      {"drag of an eight onto a seven snaps back", Gesture::Drag, Card(6), Card(5), 1,
       "drag", "illegal", {{T::Column, 5, "7C"}, {T::Column, 6, "8D"}}},
      {"drag of a seven into an empty column snaps back", Gesture::Drag, Card(5), EmptyColumn(4), 1, "drag",
       "illegal", {{T::Column, 4, ""}, {T::Column, 5, "7C"}}},
      {"drag of a king into an empty column", Gesture::Drag, Card(0, 1), EmptyColumn(4), 1, "drag", "moved",
       {{T::Column, 4, "KS"}, {T::Column, 0, "2Cd"}}},
      {"click turns a face-down front card", Gesture::Click, FaceDown(3), {}, 1, "click", "moved",
       {{T::Column, 3, "5C"}}},
      {"click on the stock draws its top card", Gesture::Click, kStock, {}, 1, "click", "moved",
       {{T::Waste, 0, "9S"}}},
      {"double click on a card that cannot go home changes nothing", Gesture::DoubleClick, Card(5), {}, 2,
       "double_click", "illegal", {{T::Column, 5, "7C"}, {T::Foundation, 0, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::string line = Play(c.gesture, c.from, c.to, c.lines);
    ASSERT_FALSE(line.empty()) << "no gesture logged";
    EXPECT_EQ(LastWord(line, "\"kind\":"), c.kind);
    EXPECT_EQ(LastWord(line, "\"result\":"), c.result);
    const std::vector<TruthCard> board = Board();
    for (const auto& e : c.piles) EXPECT_EQ(Pile(board, e.pile, e.index), e.cards) << "pile " << e.index;
  }
}

TEST_F(GestureTest, DoubleClickOnTheStockDrawsOnce) {
  EXPECT_EQ(StockCount(), "3");
  const std::string line = Play(Gesture::DoubleClick, kStock, {}, 2);
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(StockCount(), "2");
  EXPECT_EQ(Pile(Board(), TruthCard::Waste, 0), "9S");
}

// A window that takes the mouse away from the page in the middle of a drag.
class Intruder {
 public:
  explicit Intruder(HWND game) : game_(game) {
    WNDCLASSA c{};
    c.lpfnWndProc = DefWindowProcA;
    c.hInstance = GetModuleHandleA(nullptr);
    c.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    c.lpszClassName = "GestureTestIntruder";
    RegisterClassA(&c);
    RECT r{};
    GetWindowRect(game, &r);
    window_ = CreateWindowExA(0, c.lpszClassName, "intruder", WS_POPUP, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, nullptr, nullptr, c.hInstance, nullptr);
  }
  ~Intruder() {
    if (window_) DestroyWindow(window_);
  }
  Intruder(const Intruder&) = delete;
  Intruder& operator=(const Intruder&) = delete;

  HWND Window() const { return window_; }
  // Over the game and in front, with the focus.
  void Raise() {
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    Pump();
  }
  void Leave() {
    ShowWindow(window_, SW_HIDE);
    SetForegroundWindow(game_);
    Pump();
  }

 private:
  static void Pump() {
    MSG msg;
    for (int i = 0; i < 10; ++i) {
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      Sleep(10);
    }
  }
  HWND game_;
  HWND window_ = nullptr;
};

void SendButton(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendOneInput(input);
}

TEST_F(GestureTest, ReleaseThatGoesToAnotherWindowLeavesThePageListening) {
  struct Loss {
    const char* name;
    void (*take)(HWND game, Intruder& intruder);
    void (*giveBack)(HWND game, Intruder& intruder);
  };
  const Loss losses[] = {
      {"another window takes the focus", [](HWND, Intruder& i) { i.Raise(); },
       [](HWND, Intruder& i) { i.Leave(); }},
      {"the game is minimised",
       [](HWND game, Intruder&) {
         ShowWindow(game, SW_MINIMIZE);
         Sleep(50);
       },
       [](HWND game, Intruder& i) {
         ShowWindow(game, SW_RESTORE);
         i.Leave();
       }},
  };
  for (const Loss& loss : losses) {
    SCOPED_TRACE(loss.name);
    SetUp();
    const HWND game = SimulatorSession::Get().Window();
    Intruder intruder(game);
    ASSERT_NE(intruder.Window(), nullptr);
    const size_t before = LogEvents(log_, "gesture").size();
    // A drag under way: pressed on a card and moved off it.
    const P from = Card(1);
    POINT at = WindowPointToScreen(game, from.x, from.y);
    MoveMouseTo(at.x, at.y);
    Sleep(20);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    for (int step = 1; step <= 3; ++step) {
      MoveMouseTo(at.x - 20 * step, at.y + 5 * step);
      Sleep(20);
    }
    // The page loses the mouse; the release goes elsewhere.
    loss.take(game, intruder);
    SendButton(MOUSEEVENTF_LEFTUP);
    Sleep(50);
    loss.giveBack(game, intruder);
    // The drag ended there without effect, the card on its own place.
    const std::vector<std::string> lost = LogEvents(log_, "gesture");
    ASSERT_EQ(lost.size(), before + 1) << "the page did not end the drag when it lost the mouse";
    EXPECT_EQ(LastWord(lost.back(), "\"kind\":"), "drag");
    EXPECT_EQ(LastWord(lost.back(), "\"result\":"), "cancelled");
    EXPECT_EQ(Pile(Board(), TruthCard::Column, 1), "QH");
    // The page still answers: a double click sends the ace home.
    const std::string line = Play(Gesture::DoubleClick, Card(2), {}, 2);
    ASSERT_FALSE(line.empty()) << "the page did not answer after losing the mouse";
    EXPECT_EQ(LastWord(line, "\"result\":"), "moved");
  }
}

TEST_F(GestureTest, CardLetGoOfOnItsOwnPlaceGoesBack) {
  const HWND game = SimulatorSession::Get().Window();
  const P from = Card(1);
  const size_t before = LogEvents(log_, "gesture").size();
  // Away to another column and back again before the release.
  const P back[] = {Card(0, 1), from};
  POINT start = WindowPointToScreen(game, from.x, from.y);
  MoveMouseTo(start.x, start.y);
  Sleep(20);
  SendButton(MOUSEEVENTF_LEFTDOWN);
  for (const P& p : back) {
    const POINT s = WindowPointToScreen(game, p.x, p.y);
    MoveMouseTo(s.x, s.y);
    Sleep(20);
  }
  SendButton(MOUSEEVENTF_LEFTUP);
  for (int i = 0; i < 150 && LogEvents(log_, "gesture").size() == before; ++i) Sleep(20);
  const std::string line = LastLogEvent(log_, "gesture");
  EXPECT_EQ(LastWord(line, "\"kind\":"), "drag");
  EXPECT_EQ(LastWord(line, "\"result\":"), "returned");
  EXPECT_EQ(Pile(Board(), TruthCard::Column, 1), "QH");
}

// The simulator's window changed while a drag holds the button: the test's
// own door for the input forwards every event to SendInput and, right after
// the press, waits until the page holds the mouse (it has taken the press
// where the card was) and then moves or resizes the window, before the drag
// looks at its game again.
struct WindowChangeAtThePress {
  HWND game = nullptr;
  HWND page = nullptr;
  RECT changed{};  // where the window goes, screen coordinates
  bool done = false;
  bool pageHeldTheMouse = false;
};
WindowChangeAtThePress atThePress;

bool PageHoldsTheMouse() {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  const DWORD thread = GetWindowThreadProcessId(atThePress.game, nullptr);
  return GetGUIThreadInfo(thread, &info) && info.hwndCapture == atThePress.page;
}

UINT WINAPI SendAndChangeTheWindowAtThePress(UINT count, LPINPUT inputs, int size) {
  const UINT inserted = SendInput(count, inputs, size);
  for (UINT i = 0; i < count; ++i) {
    if (atThePress.done || !(inputs[i].mi.dwFlags & MOUSEEVENTF_LEFTDOWN)) continue;
    atThePress.done = true;
    // The press: the page takes the mouse once it has read it (a bounded
    // wait for that signal, not a pause).
    for (int tries = 0; tries < 1000 && !(atThePress.pageHeldTheMouse = PageHoldsTheMouse()); ++tries) Sleep(5);
    const RECT& r = atThePress.changed;
    SetWindowPos(atThePress.game, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return inserted;
}

TEST_F(GestureTest, DragWhoseStartIsGoneIsLetGoOffThePage) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  struct Case {
    const char* name;
    P from, to;  // a drag the rules would take, or refuse, if it were played whole
    RECT (*change)(const RECT& window, P from, int screenWidth);
  };
  const Case cases[] = {
      // Moved right until the card's start lies 10 px past the screen's
      // right edge; the old screen point of the start now lies on the page,
      // near its left edge.
      {"moved, its start past the screen's edge", Card(6), Card(5),
       [](const RECT& w, P from, int width) {
         RECT r = w;
         OffsetRect(&r, width + 10 - (w.left + from.x), 0);
         return r;
       }},
      // 200 px wider, the top-left corner kept: the start, followed by that
      // corner, would seem to be where it was.
      {"resized", Card(1), Card(0, 1),
       [](const RECT& w, P, int) { return RECT{w.left, w.top, w.right + 200, w.bottom}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const HWND game = SimulatorSession::Get().Window();
    RECT original{};
    ASSERT_TRUE(GetWindowRect(game, &original));
    atThePress = WindowChangeAtThePress{};
    atThePress.game = game;
    atThePress.page = FindWindowExA(game, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
    ASSERT_NE(atThePress.page, nullptr);
    atThePress.changed = c.change(original, c.from, screenWidth);
    const std::vector<TruthCard> boardBefore = Board();
    const size_t boards = LogEvents(log_, "board").size();
    const size_t gestures = LogEvents(log_, "gesture").size();

    const SendInputFunction previous = SetSendInputFunction(&SendAndChangeTheWindowAtThePress);
    const bool played = DragMouse(game, c.from.x, c.from.y, c.to.x, c.to.y, 15, 0, false, 0, 0, 0, 0);
    const GestureOutcome outcome = LastGestureOutcome();
    SetSendInputFunction(previous);
    EXPECT_TRUE(atThePress.pageHeldTheMouse) << "the page never took the press";

    std::vector<std::string> after;
    for (int i = 0; i < 150 && after.size() <= gestures; ++i) {  // a bound on the wait for the log line
      after = LogEvents(log_, "gesture");
      if (after.size() <= gestures) Sleep(20);
    }
    RECT now{};
    GetWindowRect(game, &now);
    SetWindowPos(game, nullptr, original.left, original.top, original.right - original.left,
                 original.bottom - original.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(after.size(), gestures + 1) << "the simulator logged no gesture for the drag";
    const std::string& line = after.back();
    EXPECT_EQ(LastWord(line, "\"kind\":"), "drag") << line;
    const std::string result = LastWord(line, "\"result\":");
    EXPECT_TRUE(result == "returned" || result == "cancelled") << line;
    // Let go of off the page as it was then (window-relative; the page lies
    // 8 px in from the frame's sides and bottom, under its 92 px top).
    const int x2 = NumberMember(line, "x2");
    const int y2 = NumberMember(line, "y2");
    const RECT page{sim::PageOffset.x, sim::PageOffset.y, now.right - now.left - sim::PageOffset.x,
                    now.bottom - now.top - sim::PageOffset.x};
    EXPECT_FALSE(PtInRect(&page, POINT{x2, y2})) << "dropped on the page at " << x2 << "," << y2;
    // Nothing moved, and the player is told that the page saw a press.
    EXPECT_EQ(LogEvents(log_, "board").size(), boards);
    const std::vector<TruthCard> boardAfter = Board();
    for (int column = 0; column < 7; ++column)
      EXPECT_EQ(Pile(boardAfter, TruthCard::Column, column), Pile(boardBefore, TruthCard::Column, column));
    EXPECT_FALSE(played);
    EXPECT_EQ(outcome, GestureOutcome::kLetGoEarly);
  }
}

// The other screens: their buttons lead on, the end of a game leads to the
// next deal, a marker of the choice screen reveals a prize and the reward.
struct FlowCase {
  const char* name;
  std::vector<std::string> scene;
  std::vector<std::pair<Gesture, P>> clicks;
  const char* lastScreen;  // mode of the last "screen" line afterwards
  int deals;               // "deal" lines the flow adds
};

TEST_F(GestureTest, ScreensLeadOnToTheNextScreenAndTheNextGame) {
  const P a2{sim::Dialog2Anchor.x + sim::PageOffset.x, sim::Dialog2Anchor.y + sim::PageOffset.y};
  const P a4{sim::Dialog4Anchor.x + sim::PageOffset.x, sim::Dialog4Anchor.y + sim::PageOffset.y};
  const P a10{sim::ChoiceAnchor.x + sim::PageOffset.x, sim::ChoiceAnchor.y + sim::PageOffset.y};
  const P a8{sim::RewardAnchor.x + sim::PageOffset.x, sim::RewardAnchor.y + sim::PageOffset.y};
  const P endButton{X + 300, Y - 138};
  const P wonBanner{X + 230, Y - 333};
  const FlowCase cases[] = {
      {"dialog button", {"--screen", "2"}, {{Gesture::Click, P{a2.x + 300, a2.y + 350}}}, "11", 1},
      {"next-game button on the table", {"--table-scene", "won"}, {{Gesture::Click, endButton}}, "11", 1},
      {"won banner, then the end-of-game dialog", {"--table-scene", "won", "--end-screen", "4"},
       {{Gesture::Click, wonBanner}, {Gesture::Click, P{a4.x + 318, a4.y + 361}}}, "11", 1},
      {"choice marker, reward button",
       {"--screen", "10", "--layout", "B"},
       {{Gesture::DoubleClick, P{a10.x + 112, a10.y - 276}}, {Gesture::Click, P{a8.x - 326, a8.y + 112}}},
       "11", 1},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SimulatorSession::Get().Show(c.scene));
    SetForegroundWindow(SimulatorSession::Get().Window());
    const size_t deals = LogEvents(log_, "deal").size();
    for (const auto& [g, p] : c.clicks) {
      const size_t screens = LogEvents(log_, "screen").size();
      ASSERT_FALSE(Play(g, p, {}, g == Gesture::DoubleClick ? 2 : 1).empty());
      // A screen change follows every click here (the prize shows a moment first).
      for (int i = 0; i < 150 && LogEvents(log_, "screen").size() == screens; ++i) Sleep(20);
    }
    const std::string last = LastLogEvent(log_, "screen");
    EXPECT_NE(last.find(std::string("\"mode\":") + c.lastScreen + ","), std::string::npos) << last;
    EXPECT_EQ(LogEvents(log_, "deal").size(), deals + c.deals);
  }
}

TEST_F(GestureTest, ScenarioShowsItsScenesInTurn) {
  const std::string path = log_ + ".scenario";
  if (FILE* f = std::fopen(path.c_str(), "w")) {
    std::fprintf(f, "# two scenes\n--screen 2\n\n--screen table --seed 5 --draw 3\n");
    std::fclose(f);
  }
  ASSERT_TRUE(SimulatorSession::Get().Start({"--log", log_, "--scenario", path}));
  SetForegroundWindow(SimulatorSession::Get().Window());
  EXPECT_NE(LastLogEvent(log_, "screen").find("\"mode\":2,"), std::string::npos);
  const P a2{sim::Dialog2Anchor.x + sim::PageOffset.x, sim::Dialog2Anchor.y + sim::PageOffset.y};
  ASSERT_FALSE(Play(Gesture::Click, P{a2.x + 300, a2.y + 350}, {}, 1).empty());
  const std::string deal = LastLogEvent(log_, "deal");
  EXPECT_NE(deal.find("\"seed\":5,"), std::string::npos) << deal;
  EXPECT_NE(deal.find("\"draw\":3"), std::string::npos) << deal;
  EXPECT_NE(LastLogEvent(log_, "screen").find("\"mode\":11,"), std::string::npos);
  DeleteFileA(path.c_str());
}

}  // namespace
