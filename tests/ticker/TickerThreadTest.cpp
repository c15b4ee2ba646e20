// The ticker as a component: a dialog-like owner with a placeholder, a
// ticker file fed through a local file address, the window and the thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "StatusBarTicker.h"
#include "TickerDateLine.h"

namespace fs = std::filesystem;

namespace {

// Runs StatusBarTicker as a whole, with its own thread, a real window and a feed read through a
// file address. The fixture makes an owner window with a placeholder control and a temporary
// folder for the feed. A test configures a ticker, starts it and then pumps the owner's messages
// until a condition holds, because the owner lives on the test's thread. The outcome is read from
// the thread's exit code, 0 for a normal end and 1 for a failure, and from LastError.
const int kPlaceholderId = 4321;
// Used both to make the placeholder and to check the ticker window's place: 200 wide and 20 high.
const RECT kPlaceholder = {12, 8, 212, 28};  // owner client coordinates

void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

// Pumps this thread's messages (the ticker window's parent lives here)
// until done() holds; about ten seconds at most.
bool PumpUntil(const std::function<bool()>& done) {
  // 500 rounds with a sleep of 20 ms each come to about ten seconds.
  for (int round = 0; round < 500; ++round) {
    Pump();
    if (done()) return true;
    ::Sleep(20);
  }
  // Asks once more, for a condition that came true during the last sleep.
  return done();
}

// A record valid from an hour ago to an hour from now.
std::string Record(const char* name, const char* text, int seconds) {
  const std::time_t now = std::time(nullptr);
  // The order of the lines matters: start, end, seconds, name, text.
  return DateLine(now - 3600) + "\r\n" + DateLine(now + 3600) + "\r\n" + std::to_string(seconds) + "\r\n" + name +
         "\r\n" + text + "\r\n";
}

class TickerThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The owner has to be visible itself, because IsWindowVisible on a child also looks at its
    // parents.
    owner_ = ::CreateWindowExA(0, "Static", "ticker owner", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 300, 700, 240,
                               40, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, kPlaceholder.left, kPlaceholder.top,
                      kPlaceholder.right - kPlaceholder.left, kPlaceholder.bottom - kPlaceholder.top, owner_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPlaceholderId)), ::GetModuleHandleA(nullptr),
                      nullptr);
    // The process id keeps test runs at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("ticker-test-" + std::to_string(::GetCurrentProcessId()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    ::DestroyWindow(owner_);
    fs::remove_all(folder_);
  }

  // A ticker file with this content, as a file:/// address.
  std::string Feed(const std::string& content) {
    const fs::path file = folder_ / "feed.txt";
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // address is handed out. Binary mode keeps the line ends as given.
    std::ofstream(file, std::ios::binary) << content;
    std::string address = "file:///" + file.string();
    for (char& c : address)
      if (c == '\\') c = '/';
    return address;
  }

  void Configure(StatusBarTicker& ticker, const std::string& url, int placeholder = kPlaceholderId) {
    ticker.ownerDialog = owner_;
    ticker.placeholderId = placeholder;
    ticker.url = url;
    ticker.acceptedNames = {"news"};
    ticker.textColour = RGB(255, 255, 0);
    ticker.backgroundColour = RGB(0, 0, 96);
  }

  // Compared before and after a run, not with zero, because files with this prefix may already lie
  // in the temporary folder.
  static int TemporaryTickerFiles() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
      if (entry.path().filename().string().rfind("tkr", 0) == 0) ++count;
    return count;
  }

  HWND owner_ = nullptr;
  fs::path folder_;
};

TEST_F(TickerThreadTest, TheWindowCoversThePlaceholderAndGoesWhenTheLastMessageExpires) {
  const int temporaryBefore = TemporaryTickerFiles();
  StatusBarTicker ticker;
  // The accepted message lasts 2 seconds. The other one has 100 but a name that is not accepted,
  // so it must not keep the window open.
  Configure(ticker, Feed(Record("news", "A message that is rather longer than the window is wide", 2) +
                         Record("sports", "not accepted", 100)));
  ASSERT_TRUE(ticker.Start());
  ASSERT_TRUE(PumpUntil([&] { return ticker.Window() && ::IsWindowVisible(ticker.Window()); }))
      << ticker.LastError();
  HWND window = ticker.Window();
  char className[64] = {};
  ::GetClassNameA(window, className, sizeof className);
  EXPECT_STREQ(className, "MyStatusBarClass");
  EXPECT_EQ(::GetParent(window), owner_);
  // GetWindowRect gives screen coordinates, so both corners are mapped into the owner's client
  // area before the comparison.
  RECT placed{};
  ::GetWindowRect(window, &placed);
  ::MapWindowPoints(nullptr, owner_, reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_TRUE(::EqualRect(&placed, &kPlaceholder));

  // 99 is neither exit code, so a value that was never filled in would be noticed.
  DWORD exitCode = 99;
  // A wait of 0 returns at once, which lets the pump go on serving the owner while the thread
  // finishes.
  ASSERT_TRUE(PumpUntil([&] { return ticker.WaitForEnd(0, &exitCode); }));
  EXPECT_EQ(exitCode, 0u);
  EXPECT_FALSE(::IsWindow(window)) << "the window goes with the last message";
  EXPECT_EQ(ticker.LastError(), "");
  EXPECT_FALSE(fs::exists("ticker.txt")) << "nothing is written into the current folder";
  EXPECT_EQ(TemporaryTickerFiles(), temporaryBefore) << "the downloaded copy is removed";
  EXPECT_TRUE(fs::exists(folder_ / "feed.txt")) << "the source is left alone";
}

TEST_F(TickerThreadTest, FailuresEndTheThreadWithTheirText) {
  const std::string valid = Record("news", "x", 5);
  struct Case {
    const char* name;
    const std::string* feed;  // nullptr: the address names no file
    int placeholder;
    bool noOwner;
    const char* error;
  };
  // Two dates without seconds, name or text do not make a record.
  const std::string incomplete = "6/1/2015 9:30\r\n6/2/2015 9:30\r\n";
  const Case cases[] = {
      {"missing placeholder", &valid, 999, false, "Wrong resource ID or window handle"},
      {"no owner", &valid, kPlaceholderId, true, "Wrong resource ID or window handle"},
      {"missing file", nullptr, kPlaceholderId, false, "Failed to download ticker file"},
      {"no complete record", &incomplete, kPlaceholderId, false, "Ticker file is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatusBarTicker ticker;
    Configure(ticker, c.feed ? Feed(*c.feed) : "file:///" + (folder_ / "absent.txt").generic_string(),
              c.placeholder);
    if (c.noOwner) ticker.ownerDialog = nullptr;
    // Start succeeds in these cases too: the failure shows later, in the exit code and LastError.
    ASSERT_TRUE(ticker.Start());
    DWORD exitCode = 99;
    ASSERT_TRUE(PumpUntil([&] { return ticker.WaitForEnd(0, &exitCode); }));
    EXPECT_EQ(exitCode, 1u);
    EXPECT_EQ(ticker.LastError(), c.error);
  }
}

// A timer that cannot be set: the window it was for, and the set calls' count.
HWND timerWindow = nullptr;
int timerCalls = 0;
UINT_PTR WINAPI SecondTimerFails(HWND window, UINT_PTR id, UINT period, TIMERPROC procedure) {
  timerWindow = window;
  ++timerCalls;
  // SetTimer reports failure with 0. The first call sets a real timer, so the ticker fails
  // halfway, with its window already made.
  return timerCalls == 2 ? 0 : ::SetTimer(window, id, period, procedure);
}

TEST_F(TickerThreadTest, ATimerThatCannotBeSetEndsTheThreadWithCodeOne) {
  // The counters are globals, so a repeated run in the same process has to start them afresh.
  timerWindow = nullptr;
  timerCalls = 0;
  // Has to come before Start, because the ticker sets its timers once it is running.
  SetTickerTimerFunction(&SecondTimerFails);
  StatusBarTicker ticker;
  // 600 seconds are far more than the pump waits, so the message cannot run out and end the thread
  // by itself.
  Configure(ticker, Feed(Record("news", "never scrolls", 600)));
  ASSERT_TRUE(ticker.Start());
  DWORD exitCode = 99;
  // The result is kept and checked after the timer function is put back: a failing ASSERT leaves
  // the test at once, and later tests would get the failing function.
  const bool ended = PumpUntil([&] { return ticker.WaitForEnd(0, &exitCode); });
  SetTickerTimerFunction(nullptr);
  ASSERT_TRUE(ended);
  EXPECT_EQ(exitCode, 1u);
  // No further timer is tried after the one that failed.
  EXPECT_EQ(timerCalls, 2);
  ASSERT_NE(timerWindow, nullptr);
  EXPECT_FALSE(::IsWindow(timerWindow)) << "the window goes with its thread";
  EXPECT_EQ(ticker.Window(), nullptr);
}

TEST_F(TickerThreadTest, TwoTickersShareTheWindowClass) {
  StatusBarTicker first, second;
  Configure(first, Feed(Record("news", "one", 1)));
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(PumpUntil([&] { return first.Window() != nullptr; })) << first.LastError();
  // The first ticker has its window by now, so the class is already registered when the second one
  // starts. Both read the same feed.
  Configure(second, first.url);
  ASSERT_TRUE(second.Start());
  // Also stops when the second thread has ended, so a failure shows at once and not after ten
  // seconds.
  ASSERT_TRUE(PumpUntil([&] { return second.Window() != nullptr || second.WaitForEnd(0); })) << second.LastError();
  EXPECT_NE(second.Window(), nullptr) << "a second registration of the class is not an error: " << second.LastError();
  DWORD firstCode = 99, secondCode = 99;
  ASSERT_TRUE(PumpUntil([&] { return first.WaitForEnd(0, &firstCode) && second.WaitForEnd(0, &secondCode); }));
  EXPECT_EQ(firstCode, 0u);
  EXPECT_EQ(secondCode, 0u);
}

TEST_F(TickerThreadTest, DestroyingTheTickerWhileItRunsClosesItsWindow) {
  HWND window = nullptr;
  {
    StatusBarTicker ticker;
    // With 600 seconds to show, the message is still current when the ticker is destroyed at the
    // end of the block.
    Configure(ticker, Feed(Record("news", "long lived", 600)));
    ASSERT_TRUE(ticker.Start());
    ASSERT_TRUE(PumpUntil([&] { return ticker.Window() != nullptr; })) << ticker.LastError();
    window = ticker.Window();
  }
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(window); })) << "the thread ends on its own";
}

}  // namespace
