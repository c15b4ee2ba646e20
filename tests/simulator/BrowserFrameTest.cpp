// The browser imitation as the assistant's window finder and locator see it:
// the window and page classes, the page following every resize, and a zoomed
// page that hides the anchor until the zoom-reset chord.
#include <gtest/gtest.h>

#include <string>

#include "ImageSearch.h"
#include "MatchTolerance.h"
#include "SimLogReader.h"
#include "SimulatorSession.h"
#include "TemplateCatalog.h"

namespace {

// One simulator process serves all tests of the suite, so window size and scene carry over from
// one test to the next. The process id in the log's name keeps parallel runs apart.
class BrowserFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    log_ = std::string(temp) + "browser_frame_" + std::to_string(GetCurrentProcessId()) + ".jsonl";
    started_ = SimulatorSession::Get().Start({"--log", log_});
  }
  static void TearDownTestSuite() {
    SimulatorSession::Get().Stop();
    DeleteFileA(log_.c_str());
  }
  // The start result is kept in a static and checked here, so a simulator that did not start fails
  // every test before its body runs.
  void SetUp() override { ASSERT_TRUE(started_); }

  static HWND Page() { return FindWindowExA(SimulatorSession::Get().Window(), nullptr, "Chrome_RenderWidgetHostHWND", nullptr); }

  // Looks for template 157 the way its catalog entry prescribes, with that entry's search area and
  // percentage. A fresh capture comes first, since the search would otherwise judge an older
  // picture. MatchTolerance is a global, so it is put back to 0 before returning.
  static bool GearFound(POINT* hit) {
    const sim::TemplateEntry& gear = *sim::FindTemplateEntry(157);
    if (!SimulatorSession::Get().Capture()) return false;
    MatchTolerance = gear.tolerance;
    const bool found = FindTemplateFuzzy(SimulatorSession::Get().Window(), 157, hit, gear.searchArea.l,
                                         gear.searchArea.t, gear.searchArea.r, gear.searchArea.b, false, false,
                                         gear.fuzzyPercent);
    MatchTolerance = 0;
    return found;
  }

  static std::string log_;
  static bool started_;
};

std::string BrowserFrameTest::log_;
bool BrowserFrameTest::started_ = false;

TEST_F(BrowserFrameTest, WindowIsAnUnownedBrowserWindowWithItsPageChild) {
  const HWND w = SimulatorSession::Get().Window();
  char cls[100] = {}, title[250] = {};
  GetClassNameA(w, cls, sizeof cls);
  GetWindowTextA(w, title, sizeof title);
  EXPECT_STREQ(cls, "Chrome_WidgetWin_1");
  EXPECT_NE(title[0], '\0');
  EXPECT_EQ(GetWindow(w, GW_OWNER), nullptr);
  EXPECT_TRUE(IsWindowVisible(w));
  RECT outer{}, page{};
  GetWindowRect(w, &outer);
  ASSERT_NE(Page(), nullptr);
  GetWindowRect(Page(), &page);
  EXPECT_EQ(outer.right - outer.left, 864);
  EXPECT_EQ(outer.bottom - outer.top, 700);
  // The frame takes 8 pixels at the left, right and bottom and 92 at the top: 864 - 16 = 848 and
  // 700 - 92 - 8 = 600.
  EXPECT_EQ(page.left - outer.left, 8);
  EXPECT_EQ(page.top - outer.top, 92);
  EXPECT_EQ(page.right - page.left, 848);
  EXPECT_EQ(page.bottom - page.top, 600);
}

TEST_F(BrowserFrameTest, PageFollowsEveryResizeAndTheResizeIsLogged) {
  const HWND w = SimulatorSession::Get().Window();
  const struct {
    int width, height;
  } sizes[] = {{916, 700}, {859, 700}, {864, 720}, {864, 700}};
  for (const auto& s : sizes) {
    SetWindowPos(w, nullptr, 0, 0, s.width, s.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    RECT page{};
    GetWindowRect(Page(), &page);
    // For example, a window 916 wide must give a page of 900, both on screen and in the newest
    // resize line of the log.
    EXPECT_EQ(page.right - page.left, s.width - 16) << s.width;
    EXPECT_EQ(page.bottom - page.top, s.height - 100) << s.height;
    const std::string line = LastLogEvent(log_, "resize");
    EXPECT_NE(line.find("\"page_width\":" + std::to_string(s.width - 16)), std::string::npos) << line;
  }
}

TEST_F(BrowserFrameTest, ZoomedPageHidesTheAnchorUntilTheResetChord) {
  ASSERT_TRUE(SimulatorSession::Get().Show({"--zoom", "125"}));
  // SendInput delivers keys to the foreground window, so the simulator must be in front before the
  // chord is sent.
  SetForegroundWindow(SimulatorSession::Get().Window());
  POINT hit{-1, -1};
  EXPECT_FALSE(GearFound(&hit));
  INPUT keys[4] = {};
  const WORD codes[4] = {VK_CONTROL, '0', '0', VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = codes[i];
    // The first two events press Ctrl and 0, and the last two release 0 and then Ctrl, so Ctrl is
    // held for the whole stroke of the 0.
    keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &keys[i], sizeof(INPUT));
  }
  // The simulator handles the keys in its own time, so this polls its log for up to 150 rounds of
  // 20 ms, about 3 seconds, and stops as soon as the zoom line appears.
  for (int i = 0; i < 150 && LastLogEvent(log_, "zoom").empty(); ++i) Sleep(20);
  EXPECT_NE(LastLogEvent(log_, "key").find("Ctrl+0"), std::string::npos);
  ASSERT_FALSE(LastLogEvent(log_, "zoom").empty());
  Sleep(100);  // the repaint after the reset
  ASSERT_TRUE(GearFound(&hit));
  // Being found is not enough: the hit must lie exactly where the catalog expects it on an
  // unzoomed page.
  EXPECT_EQ(hit.x, sim::FindTemplateEntry(157)->ExpectedHit().x);
  EXPECT_EQ(hit.y, sim::FindTemplateEntry(157)->ExpectedHit().y);
}

}  // namespace
