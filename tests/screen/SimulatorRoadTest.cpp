// The screen reader against the game simulator running as its own program
// under Wine: every screen found from a cold start and tracked, the screen
// state of every screen, the counting elements, the blank period of a table
// visit, the zoom-reset chord and the page-area resize, checked against the
// simulator's log.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameScreenStatics.h"
#include "ImageColour.h"
#include "ImageSearch.h"
#include "MatchTolerance.h"
#include "PixelImage.h"
#include "ScreenCapture.h"
#include "ScreenObjects.h"
#include "ScreenTestSupport.h"
#include "SimLogReader.h"
#include "PlayControl.h"
#include "ScreenFlags.h"
#include "TableFacts.h"
#include "WindowAreaCapture.h"

using namespace screentest;

namespace {

const ULONG_PTR SceneCommandTag = 0x53434E45;

std::string WindowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

struct FindData {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindFrame(HWND window, LPARAM lParam) {
  auto* data = reinterpret_cast<FindData*>(lParam);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(window, &pid);
  char className[64] = {};
  ::GetClassNameA(window, className, sizeof className - 1);
  if (pid == data->process && ::IsWindowVisible(window) && std::string(className) == "Chrome_WidgetWin_1") {
    data->found = window;
    return FALSE;
  }
  return TRUE;
}

// One simulator process, its frame window and its log.
class Simulator {
 public:
  explicit Simulator(const std::string& args) {
    static int serial = 0;
    log_ = "screen_road_" + std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(++serial) + ".log";
    std::remove(log_.c_str());
    std::string commandLine = "\"" + WindowsPath(SIMULATOR_EXE) + "\" --log " + log_ + " " + args;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process_))
      return;
    for (int wait = 0; wait < 200 && !frame_; wait += 1) {
      FindData data = {process_.dwProcessId, nullptr};
      ::EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&data));
      frame_ = data.found;
      if (!frame_) ::Sleep(25);
    }
    Settle();
  }
  ~Simulator() {
    if (process_.hProcess) {
      if (frame_) ::PostMessageA(frame_, WM_CLOSE, 0, 0);
      if (::WaitForSingleObject(process_.hProcess, 3000) != WAIT_OBJECT_0)
        ::TerminateProcess(process_.hProcess, 1);
      ::CloseHandle(process_.hThread);
      ::CloseHandle(process_.hProcess);
    }
    std::remove(log_.c_str());
  }
  HWND Frame() const { return frame_; }

  // Replaces the game and screen showing, as the simulator's scene command.
  void Scene(const std::string& args) {
    COPYDATASTRUCT data = {};
    data.dwData = SceneCommandTag;
    data.cbData = static_cast<DWORD>(args.size());
    data.lpData = const_cast<char*>(args.data());
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(frame_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 3000,
                          &result);
    Settle();
  }
  // Lets the simulator paint what it was asked to.
  static void Settle() {
    Pump();
    ::Sleep(150);
    Pump();
  }
  // The log lines whose event is the given one.
  std::vector<std::string> Events(const std::string& event) const { return LogEvents(log_, event); }
  // The anchor of the last screen shown, from the log.
  POINT LastAnchor() const {
    const auto screens = Events("screen");
    POINT p = {-1, -1};
    if (screens.empty()) return p;
    const std::string& s = screens.back();
    const size_t at = s.find("\"anchor\":[");
    if (at != std::string::npos) std::sscanf(s.c_str() + at + 10, "%ld,%ld", &p.x, &p.y);
    return p;
  }

 private:
  PROCESS_INFORMATION process_ = {};
  HWND frame_ = nullptr;
  std::string log_;
};

class SimulatorRoad : public ::testing::Test {
 protected:
  void SetUp() override { ResetReaderState(); }
  void TearDown() override { ResetReaderState(); }

  // A cold start: forgets the last anchor and the search cycle.
  void ColdStart() {
    ResetGameScreenStatics();
    screen.anchorX = screen.anchorY = 0;
  }
  int CallsUntilFound(int n) {
    for (int call = 1; call <= n; ++call)
      if (screen.LocateGame()) return call;
    return 0;
  }
  // The state with the positions given 'X' and all others '.'.
  static CString State(std::initializer_list<int> present) {
    CString s('.', kScreenElementCount);
    for (int p : present) s.SetAt(p, 'X');
    return s;
  }

  GameScreen screen;
};

TEST_F(SimulatorRoad, EveryScreenIsFoundInOneSweepTrackedAndReadAsItsState) {
  Simulator sim("--seed 5");
  ASSERT_NE(sim.Frame(), nullptr) << "the simulator did not start";
  struct Case {
    const char* scene;
    int mode;
    std::initializer_list<int> state;
  } cases[] = {
      {"--screen 1", 1, {1}},
      {"--screen 2", 2, {2}},
      {"--screen 3", 3, {3}},
      {"--screen 4", 4, {14}},
      {"--screen 5", 5, {4}},
      {"--screen 6", 6, {14}},
      {"--screen 7", 7, {6}},
      {"--screen 8", 8, {7}},
      {"--screen 8 --layout B", 8, {7}},
      {"--screen 8 --variant 2", 8, {7}},
      {"--screen 10", 10, {}},
      {"--screen 10 --variant 1", 10, {}},
      {"--screen table --seed 9", 11, {15, 16, 17, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    sim.Scene(c.scene);
    ColdStart();
    const int call = CallsUntilFound(6);
    ASSERT_GT(call, 0) << "not found in one sweep";
    EXPECT_EQ(ScreenMode, c.mode);
    // A fuzzy search (the notice and the reward screen) takes the first
    // position within its allowance, which may lie a pixel before the
    // picture's own place.
    const POINT anchor = sim.LastAnchor();
    const int slack = c.mode == 1 || c.mode == 8 ? 1 : 0;
    EXPECT_NEAR(screen.GetAnchor().x, anchor.x, slack);
    EXPECT_NEAR(screen.GetAnchor().y, anchor.y, slack);
    EXPECT_TRUE(screen.LocateGame());
    EXPECT_EQ(GameLocateStatics().SearchArea, 7) << "tracked in the box around the anchor";

    // A first reading starts a table visit; then past its blank period, and
    // once more so the header test has settled.
    screen.ReadScreenState();
    FakeTick += 3000;
    screen.ReadScreenState();
    const CString state = screen.ReadScreenState();
    EXPECT_EQ(std::string(state.c_str()), std::string(State(c.state).c_str()));
    if (c.mode == 10) {
      EXPECT_EQ(MarkerPoints.size(), 4u);
    }
  }
}

// The board the reader should see, from the simulator's "board" log line:
// every readable card with its letters and point, a column of card backs as
// 13 unreadable cards, the waste's playable card and the foundations' tops.
mainType BoardFromLog(const std::string& line) {
  mainType board;
  const size_t columns = line.find("\"columns\":[");
  const size_t waste = line.find("\"waste\":[");
  const size_t foundations = line.find("\"foundations\":[");
  const size_t end = line.find("\"stock\":");
  if (columns == std::string::npos || waste == std::string::npos || foundations == std::string::npos ||
      end == std::string::npos)
    return board;
  // Walks a list of piles ([[card,...],...]) or one pile ([card,...]).
  auto piles = [&](size_t from, size_t to, bool nested, auto&& pileAt) {
    int depth = 0, pile = -1;
    for (size_t p = from; p < to; ++p) {
      if (line[p] == '[') {
        ++depth;
        if (nested && depth == 2) ++pile;
      } else if (line[p] == ']') {
        --depth;
      } else if (line[p] == '{') {
        char code[3] = {};
        char up[6] = {};
        int x = 0, y = 0;
        if (std::sscanf(line.c_str() + p, "{\"card\":\"%2[^\"]\",\"up\":%5[a-z],\"x\":%d,\"y\":%d", code,
                        up, &x, &y) == 4) {
          card c;
          if (std::string(up) == "true" && x != -1) {
            c.rankLetter = code[0];
            c.suitLetter = code[1];
            c.colour = code[1] == 'D' || code[1] == 'H' ? 2 : 1;
            c.x = x;
            c.y = y;
          }
          pileAt(nested ? pile : 0, c, std::string(up) == "true", x != -1);
        }
      }
    }
  };
  std::vector<card> columnCards[7];
  bool anyUp[7] = {};
  piles(columns, waste, true, [&](int i, const card& c, bool up, bool readable) {
    if (i < 0 || i > 6) return;
    columnCards[i].push_back(c);
    if (up) anyUp[i] = true;
    if (readable) board.column[i].push_back(c);
  });
  for (int i = 0; i < 7; ++i)
    if (!anyUp[i] && !columnCards[i].empty()) board.column[i].assign(13, card());
  piles(waste, foundations, false, [&](int, const card& c, bool, bool readable) {
    if (readable) board.waste.assign(1, c);
  });
  piles(foundations, end, true, [&](int j, const card& c, bool, bool readable) {
    if (j >= 0 && j < 4 && readable) board.foundation[j].assign(1, c);
  });
  return board;
}

TEST_F(SimulatorRoad, BoardEqualsTheSimulatorsTruthOnDealtAndDrawnTables) {
  Simulator sim("--seed 1");
  ASSERT_NE(sim.Frame(), nullptr);
  for (int call = 0; call < 6 && !screen.IsGameFound(); ++call) screen.ReadScreenState();
  ASSERT_EQ(ScreenMode, 11);
  FakeTick += 3000;
  const int tables = 24;
  int exact = 0;
  for (int seed = 1; seed <= tables; ++seed) {
    const std::string scene = "--screen table --seed " + std::to_string(seed) + " --draw " +
                              (seed % 2 ? "3" : "1") + " --draws " + std::to_string(seed % 5) +
                              (seed % 6 == 0 ? " --table-scene moves" : "");
    sim.Scene(scene);
    screen.ReadScreenState();
    const auto boards = sim.Events("board");
    ASSERT_FALSE(boards.empty());
    const std::string diff = BoardDifferences(BoardSnapshot, BoardFromLog(boards.back()));
    if (diff.empty())
      ++exact;
    else
      ADD_FAILURE() << scene << ": " << diff;
  }
  std::printf("board reading against the running simulator: %d of %d tables exact\n", exact, tables);
}

TEST_F(SimulatorRoad, TableStateIsBlankUntil2000MsIntoTheVisit) {
  Simulator sim("--seed 11");
  ASSERT_NE(sim.Frame(), nullptr);
  CString state;
  for (int call = 0; call < 6 && !screen.IsGameFound(); ++call) state = screen.ReadScreenState();
  ASSERT_EQ(ScreenMode, 11);
  const DWORD entered = FakeTick;
  EXPECT_EQ(state, BlankScreenState);
  FakeTick = entered + 2000;
  EXPECT_EQ(screen.ReadScreenState(), BlankScreenState);
  EXPECT_TRUE(BoardSnapshot.column[0].empty());
  FakeTick = entered + 2001;
  state = screen.ReadScreenState();
  EXPECT_EQ(state[22], 'X') << "the strip is taken on the first reading past the blank period";
  EXPECT_EQ(BoardSnapshot.column[6].size(), 1u);
}

TEST_F(SimulatorRoad, WonAndRedealCountsGrowOncePerAppearance) {
  Simulator sim("--table-scene won");
  ASSERT_NE(sim.Frame(), nullptr);
  FakeTick += 10000;
  for (int call = 0; call < 6 && !screen.IsGameFound(); ++call) screen.ReadScreenState();
  ASSERT_EQ(ScreenMode, 11);
  FakeTick += 3000;  // past the blank period of the visit
  for (int n = 0; n < 3; ++n) EXPECT_EQ(screen.ReadScreenState()[11], 'X');
  EXPECT_EQ(WonCount, 1);

  sim.Scene("--screen table --seed 3");
  EXPECT_EQ(screen.ReadScreenState()[11], '.');
  sim.Scene("--table-scene won");
  screen.ReadScreenState();
  screen.ReadScreenState();
  EXPECT_EQ(WonCount, 2);

  sim.Scene("--table-scene marks");
  int before = Element20Count;
  CString state = screen.ReadScreenState();
  EXPECT_EQ(state[20], 'X');
  EXPECT_EQ(state[25], '.') << "not tested while the redeal mark shows";
  // The first sight counts; the header test may clear the counter later on,
  // but a mark still showing never counts again.
  EXPECT_EQ(Element20Count.load(), before + 1);
  before = Element20Count;
  screen.ReadScreenState();
  screen.ReadScreenState();
  EXPECT_LE(Element20Count.load(), before);
  EXPECT_EQ(state[19], 'X') << "the gold mark";
  EXPECT_EQ(state[23], 'X') << "the gold bar";
}

TEST_F(SimulatorRoad, ZoomResetChordIsSentOnceWhenDueAndThenTheTableIsFound) {
  Simulator sim("--zoom 90");
  ASSERT_NE(sim.Frame(), nullptr);
  EXPECT_EQ(CallsUntilFound(6), 0) << "the page is drawn at 90 %";
  EXPECT_TRUE(ZoomResetPending);
  FakeTick += 3000;
  AutoPlayActive = true;
  screen.LocateGame();
  Simulator::Settle();
  EXPECT_TRUE(sim.Events("key").empty()) << "never during auto-play";
  AutoPlayActive = false;
  screen.LocateGame();
  Simulator::Settle();
  EXPECT_FALSE(ZoomResetPending);
  EXPECT_GT(CallsUntilFound(7), 0) << "found once the zoom is reset";
  EXPECT_EQ(ScreenMode, 11);
  FakeTick += 60000;
  screen.LocateGame();
  Simulator::Settle();
  EXPECT_EQ(sim.Events("key").size(), 1u) << "one chord per window change";
}

TEST_F(SimulatorRoad, PageAreaReaches848x600InTwoResizes) {
  // The simulator draws its home icon at a fixed place that is the page's
  // right edge only for pages up to 848 wide, so a wider page is covered by
  // the tests on windows of our own.
  struct Case {
    const char* size;
    const char* first;
  } cases[] = {
      {"--size 864x680", "\"width\":859,\"height\":700"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    ResetReaderState();
    Simulator sim(c.size);
    ASSERT_NE(sim.Frame(), nullptr);
    for (int call = 0; call < 8; ++call) {
      screen.LocateGame();
      Simulator::Settle();
    }
    const auto resizes = sim.Events("resize");
    ASSERT_EQ(resizes.size(), 2u);
    EXPECT_NE(resizes[0].find(c.first), std::string::npos) << resizes[0];
    EXPECT_NE(resizes[1].find("\"width\":864,\"height\":700,\"page_width\":848,\"page_height\":600"),
              std::string::npos)
        << resizes[1];
  }
}

}  // namespace

namespace {

// Everything the reader takes from one capture, as text: the anchor
// template searches of every search area, the header and display-area
// fingerprints, colour counts and the board.
std::string ReadingsOf(GameScreen& screen, int width, int height) {
  std::string out;
  const POINT a = screen.GetAnchor();
  const RECT areas[] = {{0, 0, width / 2, height / 2},         {width / 2, 0, width, height / 2},
                        {0, height / 2, width / 2, height},    {width / 2, height / 2, width, height},
                        {width / 2 - 30, 0, width / 2 + 30, height},
                        {0, height / 2 - 30, width, height / 2 + 30},
                        {a.x - 25, a.y - 25, a.x + 25, a.y + 25}, {width - 60, 70, width, 375}};
  struct Search {
    int id, percent, tolerance;
  } const searches[] = {{988, 15, 45}, {985, 15, 35}, {234, 0, 45}, {230, 0, 45}, {229, 0, 25},
                        {226, 0, 25},  {223, 0, 25},  {220, 0, 45}, {989, 10, 70}, {990, 15, 70},
                        {982, 10, 70}, {983, 10, 70}, {237, 0, 25}, {238, 0, 25}, {157, 10, 25},
                        {216, 10, 25}, {217, 10, 25}};
  for (const RECT& r : areas)
    for (const Search& s : searches) {
      MatchTolerance = s.tolerance;
      POINT hit = {-7, -7};
      const bool found =
          s.percent ? FindTemplateFuzzy(screen.gameWindow, s.id, &hit, r.left, r.top, r.right, r.bottom,
                                        false, false, s.percent)
                    : FindTemplate(screen.gameWindow, s.id, &hit, r.left, r.top, r.right, r.bottom, false, false);
      out += std::to_string(s.id) + (found ? "@" + std::to_string(hit.x) + "," + std::to_string(hit.y) : "-") + " ";
    }
  MatchTolerance = 0;
  out += "\nheader " + std::to_string(RegionCrc32(screen.gameWindow, a.x + 72, a.y - 499, a.x + 672, a.y - 494, false));
  out += " display " + std::to_string(RegionCrc32(screen.gameWindow, a.x + 56, a.y - 505, a.x + 698, a.y - 31, false));
  out += " whole " + std::to_string(RegionCrc32(screen.gameWindow, -3, -3, width + 2, height + 2, false));
  out += " blue " + std::to_string(CountColourPixels(screen.gameWindow, RGB(25, 36, 51), a.x + 54, a.y - 424,
                                                     a.x + 202, a.y - 394, 5));
  out += " light " + std::to_string(CountColourPixels(screen.gameWindow, RGB(91, 160, 253), 0, 0, width, height, 35));
  screen.ReadBoard();
  out += "\nboard";
  for (const auto& column : BoardSnapshot.column)
    for (const card& c : column) out += std::string(" ") + c.rankLetter + c.suitLetter;
  for (const card& c : BoardSnapshot.waste) out += std::string(" w") + c.rankLetter + c.suitLetter;
  return out;
}

// The pixels of a bitmap as 24-bit rows, for comparison byte by byte.
std::string PixelBytes(HBITMAP bitmap) {
  const PixelImage image = PixelImage::FromBitmap(bitmap);
  std::string bytes;
  for (int y = 0; y < image.Height(); ++y)
    bytes.append(reinterpret_cast<const char*>(image.Row(y)), static_cast<size_t>(image.Width()) * 3);
  return bytes;
}

}  // namespace

// The capture kept in a 32-bit DIB section and read in place gives the same
// pixels and the same readings as the capture made the old way (a new
// compatible bitmap per tick, converted to 24-bit rows), on every screen.
TEST_F(SimulatorRoad, KeptCaptureReadsLikeTheOldCaptureOnEveryScreen) {
  Simulator sim("--seed 5");
  ASSERT_NE(sim.Frame(), nullptr);
  const char* scenes[] = {"--screen 1", "--screen 2", "--screen 3", "--screen 4", "--screen 5",
                          "--screen 6", "--screen 7", "--screen 8", "--screen 8 --layout B",
                          "--screen 8 --variant 2", "--screen 10", "--screen 10 --variant 1",
                          "--screen table --seed 9", "--table-scene won", "--table-scene marks",
                          "--screen table --seed 4 --draw 3 --draws 2"};
  for (const char* scene : scenes) {
    SCOPED_TRACE(scene);
    sim.Scene(scene);
    ColdStart();
    ASSERT_GT(CallsUntilFound(6), 0);
    // A strip held, as in a table visit, so the board sees face-down columns.
    HBITMAP strip = nullptr;
    CaptureRect(screen.gameWindow, screen.anchorX + 74, screen.anchorY - 369, screen.anchorX + 132,
                screen.anchorY - 367, &strip, false);
    ReferenceStrip.Reset(strip);
    RECT wr = {};
    ASSERT_TRUE(::GetWindowRect(screen.gameWindow, &wr));
    const int width = wr.right - wr.left, height = wr.bottom - wr.top;

    ASSERT_TRUE(RenewWindowCapture(screen.gameWindow));
    const std::string kept = ReadingsOf(screen, width, height);
    const std::string keptPixels = PixelBytes(WindowCapture);

    HBITMAP old = nullptr;
    ASSERT_TRUE(CaptureScreenRect(::GetDesktopWindow(), wr.left, wr.top, wr.right, wr.bottom, &old));
    HBITMAP keptBitmap = ExchangeWindowCapture(old);
    const std::string before = ReadingsOf(screen, width, height);
    const std::string oldPixels = PixelBytes(WindowCapture);
    ReplaceWindowCapture(keptBitmap);

    EXPECT_EQ(keptPixels.size(), static_cast<size_t>(width + 1) * (height + 1) * 3);
    EXPECT_TRUE(keptPixels == oldPixels) << "the captures differ";
    EXPECT_EQ(kept, before);
  }
  ReferenceStrip.Reset();
}
