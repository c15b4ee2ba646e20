// Which top-level windows may show the game, and the child and title
// matchers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CandidateWindows.h"

namespace {

// DefWindowProcA also stores the window text, so titles given at creation can be read back by the
// code under test.
LRESULT CALLBACK PlainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// Registers the class on first use and creates a window of it at (10, 10). The caller destroys
// what it gets. Windows made with a parent need no call of their own, because they go when the
// parent is destroyed.
HWND MakeWindow(const char* className, const char* title, int width, int height,
                DWORD style = WS_POPUP | WS_VISIBLE, HWND parent = nullptr) {
  WNDCLASSA wc = {};
  // A class name stays registered for the whole process, and registering it twice fails, so later
  // windows of the same class skip this step.
  if (!::GetClassInfoA(::GetModuleHandleA(nullptr), className, &wc)) {
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = className;
    ::RegisterClassA(&wc);
  }
  return ::CreateWindowExA(0, className, title, style, 10, 10, width, height, parent, nullptr,
                           ::GetModuleHandleA(nullptr), nullptr);
}

// Takes a fresh list on each call and looks for just this one handle, because the desktop may hold
// other windows that qualify too.
bool Listed(HWND window) {
  std::vector<HWND> candidates;
  ListCandidateWindows(candidates);
  return std::find(candidates.begin(), candidates.end(), window) != candidates.end();
}

// Rows come in pairs around a limit. A window of 451 x 401 is listed while 450 x 401 and 451 x 400
// are not, so both bounds are exclusive. The "MyButtonHost" and "mybutton" rows show that the
// class test minds letter case.
TEST(CandidateWindows, TestsVisibilityTitleClassAndSize) {
  struct Case {
    const char* name;
    const char* className;
    const char* title;
    int width, height;
    DWORD style;
    bool expected;
  } cases[] = {
      {"just big enough", "GamePageFrame", "Game", 451, 401, WS_POPUP | WS_VISIBLE, true},
      {"450 wide", "GamePageFrame", "Game", 450, 401, WS_POPUP | WS_VISIBLE, false},
      {"400 high", "GamePageFrame", "Game", 451, 400, WS_POPUP | WS_VISIBLE, false},
      {"class with Button inside", "MyButtonHost", "Game", 600, 500, WS_POPUP | WS_VISIBLE, false},
      {"button only in lower case", "mybutton", "Game", 600, 500, WS_POPUP | WS_VISIBLE, true},
      {"empty title", "GamePageFrame", "", 600, 500, WS_POPUP | WS_VISIBLE, false},
      {"hidden", "GamePageFrame", "Game", 600, 500, WS_POPUP, false},
      {"minimised", "GamePageFrame", "Game", 600, 500, WS_POPUP | WS_VISIBLE | WS_MINIMIZE, false},
      {"store title", "GamePageFrame", "Microsoft Store - Game", 600, 500, WS_POPUP | WS_VISIBLE,
       false},
      {"support library window", "libBRDlgX", "Send Bug Report", 600, 500, WS_POPUP | WS_VISIBLE,
       false},
  };
  for (const Case& c : cases) {
    HWND w = MakeWindow(c.className, c.title, c.width, c.height, c.style);
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(Listed(w), c.expected) << c.name;
    ::DestroyWindow(w);
  }
}

TEST(CandidateWindows, ExcludesDialogsAndListsTopmostFirst) {
  EXPECT_TRUE(IsExcludedCandidateClass("#32770"));
  EXPECT_TRUE(IsExcludedCandidateClass("Qt5QWindowIcon"));
  EXPECT_FALSE(IsExcludedCandidateClass("Chrome_WidgetWin_1"));

  HWND lower = MakeWindow("GamePageFrame", "First", 600, 500);
  HWND upper = MakeWindow("GamePageFrame", "Second", 600, 500);
  ::SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  std::vector<HWND> candidates = {nullptr};  // appended to, never cleared
  const int count = ListCandidateWindows(candidates);
  // The result is the length of the whole list, including the null entry put in beforehand, not
  // the number of windows added.
  EXPECT_EQ(count, static_cast<int>(candidates.size()));
  EXPECT_EQ(candidates[0], nullptr);
  // Position in the list; a window that is absent gives the list's size. A smaller position means
  // nearer the top.
  auto at = [&](HWND w) { return std::find(candidates.begin(), candidates.end(), w) - candidates.begin(); };
  EXPECT_LT(at(upper), at(lower));
  ::DestroyWindow(upper);
  ::DestroyWindow(lower);
}

TEST(CandidateWindows, ChildByClassFragment) {
  HWND parent = MakeWindow("GamePageFrame", "Browser", 600, 500);
  // The page sits two levels below the parent, so the search has to go beyond direct children to
  // reach it.
  HWND holder = MakeWindow("ToolbarHolder", "", 100, 100, WS_CHILD | WS_VISIBLE, parent);
  HWND page = MakeWindow("pagehost_widget", "", 100, 100, WS_CHILD | WS_VISIBLE, holder);
  EXPECT_EQ(FindChildWindowByClass(parent, "PageHost", false), page)
      << "found among all descendants, whatever the letter case";
  EXPECT_EQ(FindChildWindowByClass(parent, "PageHost", true), nullptr);
  EXPECT_EQ(FindChildWindowByClass(parent, "NoSuchClass", false), nullptr);
  ::DestroyWindow(parent);
}

TEST(CandidateWindows, MatchersNeedEveryIncludeAndNoExclude) {
  HWND parent = MakeWindow("GamePageFrame", "Browser", 600, 500);
  HWND a = MakeWindow("PaneA", "Solitaire - Table", 50, 50, WS_CHILD | WS_VISIBLE, parent);
  HWND b = MakeWindow("PaneB", "Solitaire - Lobby", 50, 50, WS_CHILD | WS_VISIBLE, parent);
  // Empty lists set no condition, so the first child that has a title is the answer.
  EXPECT_EQ(FindChildWindowMatchingTitle(parent, {}, {}, kCaseSensitive), a) << "first with a title";
  // Both titles contain "Solitaire"; the exclusion of "Table" drops the first and leaves the
  // second.
  EXPECT_EQ(FindChildWindowMatchingTitle(parent, {"Solitaire"}, {"Table"}, kCaseSensitive), b);
  EXPECT_EQ(FindChildWindowMatchingTitle(parent, {"solitaire", "lobby"}, {}, kAnyCase), b);
  EXPECT_EQ(FindChildWindowMatchingTitle(parent, {"solitaire"}, {}, kCaseSensitive), nullptr);
  EXPECT_EQ(FindChildWindowByTitle(parent, "Lobby", kCaseSensitive), b);
  // The exclusion is a capital A, found in "PaneA" but not in "PaneB". Case must count here, since
  // the small a in "Pane" would otherwise rule out both.
  EXPECT_EQ(FindChildWindowMatchingClass(parent, {"Pane"}, {"A"}, kCaseSensitive), b);

  // Top-level searches see the whole desktop, so the title is one that no other window is likely
  // to carry.
  HWND top = MakeWindow("GamePageFrame", "Unusual Title 4711", 600, 500);
  EXPECT_EQ(FindTopWindowByTitle("unusual", "4711", kAnyZOrder, kSkipMinimised, kAnyCase), top);
  // With four strings the first three must all occur and the fourth must not. "Other" is absent,
  // so the window is found; in the next call "Title" is both required and forbidden, so nothing
  // can match.
  EXPECT_EQ(FindTopWindowByTitle("Unusual", "Title", "4711", "Other", kAnyZOrder, kSkipMinimised, kCaseSensitive),
            top);
  EXPECT_EQ(
      FindTopWindowByTitle("Unusual", "Title", "4711", "Title", kAnyZOrder, kSkipMinimised, kCaseSensitive),
      nullptr);
  ::DestroyWindow(top);
  ::DestroyWindow(parent);
}

}  // namespace
