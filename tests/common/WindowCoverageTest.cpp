// Whether other windows lie over a window: real windows in the window
// system's Z order above (and below) a game window, and the compositor's
// cloaking through a stand-in (this system has no compositor to cloak).

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "WindowCoverage.h"

namespace {

LRESULT CALLBACK PlainProcedure(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

const char* PlainClass() {
  static const char* const name = [] {
    WNDCLASSA c{};
    c.lpfnWndProc = PlainProcedure;
    c.hInstance = GetModuleHandleA(nullptr);
    c.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    c.lpszClassName = "WindowCoverageTestWindow";
    RegisterClassA(&c);
    return c.lpszClassName;
  }();
  return name;
}

// A popup at an exact rectangle, shown without taking the focus; destroyed
// with the object, so that no case leaves a window over another's.
class Plain {
 public:
  Plain(RECT r, DWORD extendedStyle = 0, HWND owner = nullptr)
      : window_(CreateWindowExA(extendedStyle | WS_EX_NOACTIVATE, PlainClass(), "cover", WS_POPUP, r.left,
                                r.top, r.right - r.left, r.bottom - r.top, owner, nullptr,
                                GetModuleHandleA(nullptr), nullptr)) {}
  ~Plain() {
    if (window_) DestroyWindow(window_);
  }
  Plain(const Plain&) = delete;
  Plain& operator=(const Plain&) = delete;
  HWND Handle() const { return window_; }
  void Show() const { ShowWindow(window_, SW_SHOWNOACTIVATE); }

 private:
  HWND window_;
};

// The game and the part of it that is read (its "page"), in screen
// coordinates; beside every window the other tests of this program use.
const RECT kGame{700, 500, 1100, 800};
const RECT kPage{710, 540, 1090, 790};
const POINT kOnCover{720, 550};
const POINT kBesideCover{1000, 700};
// A cover over the page's top-left corner, holding kOnCover.
const RECT kCorner{650, 450, 800, 600};

HWND cloakedWindow = nullptr;
bool CloakedStandIn(HWND window) { return window != nullptr && window == cloakedWindow; }

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

bool IsAbove(HWND window, HWND other) {
  for (HWND w = GetWindow(other, GW_HWNDPREV); w != nullptr; w = GetWindow(w, GW_HWNDPREV))
    if (w == window) return true;
  return false;
}

// Wine restacks a thread's new windows by itself while its message pump
// takes in the window system's events, some time after they were shown and
// without a message to them: a cover shown over the game may end up under
// it. Every case needs its windows on one side of the game, so they are put
// there again until a pump leaves them there.
constexpr int kMostRestacks = 100;
bool SettleOnSide(HWND game, const std::vector<std::unique_ptr<Plain>>& made, bool above) {
  for (int attempt = 0; attempt < kMostRestacks; ++attempt) {
    Pump();
    bool settled = true;
    for (const auto& window : made) {
      if (IsAbove(window->Handle(), game) == above) continue;
      settled = false;
      SetWindowPos(window->Handle(), above ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (settled) return true;
  }
  return false;
}

TEST(WindowCoverage, OnlyWindowsAboveTheGameThatShowCoverIt) {
  struct Case {
    const char* name;
    // Makes the windows of the case around the game (shown), returns them.
    std::function<void(HWND game, std::vector<std::unique_ptr<Plain>>& made)> make;
    bool areaCovered;
    bool pointCovered;  // at kOnCover
    bool madeAboveGame = true;
  };
  auto one = [](RECT r, DWORD style, bool ownedByGame) {
    return [r, style, ownedByGame](HWND game, std::vector<std::unique_ptr<Plain>>& made) {
      made.push_back(std::make_unique<Plain>(r, style, ownedByGame ? game : nullptr));
      made.back()->Show();
    };
  };
  // A topmost layered window over the page's corner, drawn at alpha.
  auto layered = [](DWORD style, BYTE alpha) {
    return [style, alpha](HWND, std::vector<std::unique_ptr<Plain>>& made) {
      made.push_back(std::make_unique<Plain>(kCorner, WS_EX_TOPMOST | WS_EX_LAYERED | style));
      SetLayeredWindowAttributes(made.back()->Handle(), 0, alpha, LWA_ALPHA);
      made.back()->Show();
    };
  };
  const Case cases[] = {
      {"nothing above the game", [](HWND, std::vector<std::unique_ptr<Plain>>&) {}, false, false},
      {"a topmost window over part of the page", one(kCorner, WS_EX_TOPMOST, false), true, true},
      {"a window raised over part of the page", one(kCorner, 0, false), true, true},
      {"the game's own popup over part of the page", one(kCorner, 0, true), true, true},
      {"a window over the frame only, not the page", one(RECT{700, 500, 1100, 540}, WS_EX_TOPMOST, false),
       false, false},
      {"a window touching the page's right edge from outside", one(RECT{1090, 540, 1200, 700}, WS_EX_TOPMOST, false),
       false, false},
      {"a window of no size on the page", one(RECT{720, 550, 720, 550}, WS_EX_TOPMOST, false), false, false},
      {"a hidden window over the page",
       [](HWND, std::vector<std::unique_ptr<Plain>>& made) {
         made.push_back(std::make_unique<Plain>(kCorner, WS_EX_TOPMOST));
       },
       false, false},
      {"a layered window drawn wholly transparent", layered(0, 0), false, false},
      {"a layered window drawn half transparent", layered(0, 128), true, true},
      // Draws over the page, but a press goes through it to the game.
      {"a click-through window over part of the page", layered(WS_EX_TRANSPARENT, 255),
       true, false},
      {"a cloaked window over the page",
       [](HWND, std::vector<std::unique_ptr<Plain>>& made) {
         made.push_back(std::make_unique<Plain>(kCorner, WS_EX_TOPMOST));
         made.back()->Show();
         cloakedWindow = made.back()->Handle();
       },
       false, false},
      {"a window below the game, over its whole rectangle",
       [](HWND game, std::vector<std::unique_ptr<Plain>>& made) {
         made.push_back(std::make_unique<Plain>(RECT{600, 400, 1200, 900}));
         made.back()->Show();
         SetWindowPos(game, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
       },
       false, false, false},
      {"a cloaked window and a window of no size above a plain cover",
       [](HWND, std::vector<std::unique_ptr<Plain>>& made) {
         made.push_back(std::make_unique<Plain>(kCorner, WS_EX_TOPMOST));
         made.back()->Show();
         made.push_back(std::make_unique<Plain>(RECT{700, 500, 1100, 800}, WS_EX_TOPMOST));
         made.back()->Show();
         cloakedWindow = made.back()->Handle();
         made.push_back(std::make_unique<Plain>(RECT{720, 550, 720, 550}, WS_EX_TOPMOST));
         made.back()->Show();
       },
       true, true},
  };
  const CloakTest previous = SetCloakTest(CloakedStandIn);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cloakedWindow = nullptr;
    Plain game(kGame);
    ShowWindow(game.Handle(), SW_SHOWNOACTIVATE);
    SetWindowPos(game.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The page is a child of the game: part of it, never a cover.
    HWND page = CreateWindowExA(0, PlainClass(), "page", WS_CHILD | WS_VISIBLE, kPage.left - kGame.left,
                                kPage.top - kGame.top, kPage.right - kPage.left, kPage.bottom - kPage.top,
                                game.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(page, nullptr);
    std::vector<std::unique_ptr<Plain>> made;
    c.make(game.Handle(), made);
    ASSERT_TRUE(SettleOnSide(game.Handle(), made, c.madeAboveGame)) << "the window system keeps restacking";
    EXPECT_EQ(AreaUnderAnotherWindow(page, kPage), c.areaCovered);
    EXPECT_EQ(AreaUnderAnotherWindow(game.Handle(), kPage), c.areaCovered);
    EXPECT_EQ(PointUnderAnotherWindow(page, kOnCover), c.pointCovered);
    EXPECT_FALSE(PointUnderAnotherWindow(page, kBesideCover));
    made.clear();
    Pump();
  }
  SetCloakTest(previous);
}

// The compositor's answer itself, where there is none to ask: nothing is
// cloaked, so every window that shows counts.
TEST(WindowCoverage, WithoutACompositorAWindowThatShowsCovers) {
  Plain game(kGame);
  ShowWindow(game.Handle(), SW_SHOWNOACTIVATE);
  Plain cover(kCorner, WS_EX_TOPMOST);
  cover.Show();
  Pump();
  EXPECT_TRUE(AreaUnderAnotherWindow(game.Handle(), kPage));
  EXPECT_TRUE(PointUnderAnotherWindow(game.Handle(), kOnCover));
}

}  // namespace
