// The About box: the two links drawn in blue in the rectangles of the hidden
// statics, the hand cursor over them, the pages a click opens, the notices'
// small font, and nothing left behind when the box closes.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "AboutDlg.h"
#include "AboutIds.h"
#include "GdiOwners.h"
#include "ModalDriver.h"
#include "SiteAddresses.h"
#include "SupportLibrary.h"

namespace {

const char* const kTitle = "About Vantrel Zorvik";

std::vector<std::string> openedPages;
void RecordPage(const char* address) { openedPages.push_back(address); }

RECT ScreenRectOf(HWND dialog, int id) {
  RECT r{};
  ::GetWindowRect(::GetDlgItem(dialog, id), &r);
  return r;
}

POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

constexpr DWORD kEffectWaitMs = 5000;

template <typename Test>
bool WaitFor(Test test, DWORD timeoutMs = kEffectWaitMs) {
  const DWORD start = ::GetTickCount();
  while (!test()) {
    if (::GetTickCount() - start > timeoutMs) return false;
    ::Sleep(10);
  }
  return true;
}

HCURSOR CursorShown() {
  CURSORINFO info{};
  info.cbSize = sizeof(info);
  ::GetCursorInfo(&info);
  return info.hCursor;
}

// Puts the pointer there and waits until the display reports it there: the
// move reaches the display server after the call returns, and the box asks
// the display where the pointer is.
void PlacePointer(POINT at) {
  ::SetCursorPos(at.x, at.y);
  EXPECT_TRUE(WaitFor([&] {
    POINT now{};
    return ::GetCursorPos(&now) && now.x == at.x && now.y == at.y;
  })) << "the pointer did not move to " << at.x << "," << at.y;
}

// Moves the pointer as a user does and waits until the box has set the
// cursor it should (the box sets it on the move it receives); the cursor
// shown then.
HCURSOR MovePointer(POINT at, bool handExpected) {
  static const HCURSOR hand = ::LoadCursorA(nullptr, IDC_HAND);
  PlacePointer(at);
  WaitFor([&] { return (CursorShown() == hand) == handExpected; });
  return CursorShown();
}

// Counts the pure blue pixels in a screen rectangle.
int BluePixels(const RECT& r) {
  HDC screen = ::GetDC(nullptr);
  int blue = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (::GetPixel(screen, x, y) == RGB(0, 0, 255)) ++blue;
    }
  }
  ::ReleaseDC(nullptr, screen);
  return blue;
}

// Which pixels of a screen rectangle are the links' pure blue, row by row.
std::vector<bool> BlueMaskOnScreen(const RECT& r) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP picture = ::CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = ::SelectObject(memory, picture);
  ::BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  std::vector<bool> mask(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) mask[static_cast<size_t>(y) * width + x] = ::GetPixel(memory, x, y) == RGB(0, 0, 255);
  ::SelectObject(memory, previous);
  ::DeleteObject(picture);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return mask;
}

// The blue pixels a text makes when it is drawn as a link, in the box's font
// and centred in an area of the given size on the given background.
std::vector<bool> BlueMaskOfText(HWND box, SIZE area, COLORREF background, const char* text) {
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP picture = ::CreateCompatibleBitmap(screen, area.cx, area.cy);
  HGDIOBJ previousPicture = ::SelectObject(memory, picture);
  RECT whole{0, 0, area.cx, area.cy};
  HBRUSH fill = ::CreateSolidBrush(background);
  ::FillRect(memory, &whole, fill);
  ::DeleteObject(fill);
  HGDIOBJ previousFont = ::SelectObject(memory, reinterpret_cast<HGDIOBJ>(::SendMessageA(box, WM_GETFONT, 0, 0)));
  ::SetBkMode(memory, TRANSPARENT);
  ::SetTextColor(memory, RGB(0, 0, 255));
  ::DrawTextA(memory, text, -1, &whole, DT_CENTER | DT_NOPREFIX);
  std::vector<bool> mask(static_cast<size_t>(area.cx) * area.cy);
  for (int y = 0; y < area.cy; ++y)
    for (int x = 0; x < area.cx; ++x)
      mask[static_cast<size_t>(y) * area.cx + x] = ::GetPixel(memory, x, y) == RGB(0, 0, 255);
  ::SelectObject(memory, previousFont);
  ::SelectObject(memory, previousPicture);
  ::DeleteObject(picture);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return mask;
}

int Differences(const std::vector<bool>& a, const std::vector<bool>& b) {
  int count = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) ++count;
  return count;
}

class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    openedPages.clear();
    previousOpener = SetPageOpener(&RecordPage);
  }
  void TearDown() override { SetPageOpener(previousOpener); }

  INT_PTR RunBox(const std::function<void(HWND)>& script) {
    CAboutDlg box;
    bool found = true;
    const INT_PTR result = RunModalWithScript(box, kTitle, script, found);
    EXPECT_TRUE(found) << "the About box did not show";
    return result;
  }

  PageOpener previousOpener = nullptr;
};

TEST_F(AboutBoxTest, LinksAreDrawnInBlueInsideTheHiddenStatics) {
  int websiteBlue = 0, supportBlue = 0, elsewhereBlue = 0;
  bool linksHidden = false;
  RunBox([&](HWND box) {
    // Painted once the first link shows blue.
    WaitFor([&] { return BluePixels(ScreenRectOf(box, IDC_WEBSITE_LINK)) > 20; });
    linksHidden = !::IsWindowVisible(::GetDlgItem(box, IDC_WEBSITE_LINK)) &&
                  !::IsWindowVisible(::GetDlgItem(box, IDC_SUPPORT_LINK));
    websiteBlue = BluePixels(ScreenRectOf(box, IDC_WEBSITE_LINK));
    supportBlue = BluePixels(ScreenRectOf(box, IDC_SUPPORT_LINK));
    elsewhereBlue = BluePixels(ScreenRectOf(box, IDC_FIRST_NOTICE));
    PostCommand(box, IDOK);
  });
  EXPECT_TRUE(linksHidden);
  EXPECT_GT(websiteBlue, 20);
  EXPECT_GT(supportBlue, 20);
  EXPECT_EQ(elsewhereBlue, 0);
}

// The web-site area shows the site's address and the support area the
// support address: each area's blue pixels are those of its own text drawn
// there, not those of the other link's text.
TEST_F(AboutBoxTest, EachLinkAreaShowsItsOwnText) {
  struct Link {
    const char* name;
    int id;
    const char* text;
    const char* otherText;
  };
  const Link links[] = {
      {"web site", IDC_WEBSITE_LINK, site::kMakerSiteShown, site::kSupportEmailShown},
      {"support", IDC_SUPPORT_LINK, site::kSupportEmailShown, site::kMakerSiteShown},
  };
  RunBox([&](HWND box) {
    WaitFor([&] {
      return BluePixels(ScreenRectOf(box, IDC_WEBSITE_LINK)) > 20 && BluePixels(ScreenRectOf(box, IDC_SUPPORT_LINK)) > 20;
    });
    for (const Link& link : links) {
      const RECT area = ScreenRectOf(box, link.id);
      const SIZE size{area.right - area.left, area.bottom - area.top};
      // The text is centred at the top: the bottom-left corner shows the box's background.
      HDC screen = ::GetDC(nullptr);
      const COLORREF background = ::GetPixel(screen, area.left, area.bottom - 1);
      ::ReleaseDC(nullptr, screen);
      const std::vector<bool> shown = BlueMaskOnScreen(area);
      const std::vector<bool> own = BlueMaskOfText(box, size, background, link.text);
      const std::vector<bool> other = BlueMaskOfText(box, size, background, link.otherText);
      EXPECT_GT(Differences(own, other), 20) << link.name << ": the two texts look alike in this area";
      EXPECT_EQ(Differences(shown, own), 0) << link.name << ": the area does not show its own text";
    }
    PostCommand(box, IDOK);
  });
}

TEST_F(AboutBoxTest, HandCursorOverEitherLinkOnly) {
  const HCURSOR hand = ::LoadCursorA(nullptr, IDC_HAND);
  HCURSOR overWebsite = nullptr, overSupport = nullptr, overNotice = nullptr;
  RunBox([&](HWND box) {
    // Each move changes the cursor the box should show, so each wait ends on
    // a change the box made.
    MovePointer(CentreOf(ScreenRectOf(box, IDC_SECOND_NOTICE)), false);
    overWebsite = MovePointer(CentreOf(ScreenRectOf(box, IDC_WEBSITE_LINK)), true);
    overNotice = MovePointer(CentreOf(ScreenRectOf(box, IDC_FIRST_NOTICE)), false);
    overSupport = MovePointer(CentreOf(ScreenRectOf(box, IDC_SUPPORT_LINK)), true);
    PostCommand(box, IDOK);
  });
  EXPECT_EQ(overWebsite, hand);
  EXPECT_EQ(overSupport, hand);
  EXPECT_NE(overNotice, hand);
}

TEST_F(AboutBoxTest, ClicksOpenTheSiteAndTheContactPage) {
  RunBox([&](HWND box) {
    const POINT clicks[] = {CentreOf(ScreenRectOf(box, IDC_WEBSITE_LINK)),
                            CentreOf(ScreenRectOf(box, IDC_SUPPORT_LINK)),
                            CentreOf(ScreenRectOf(box, IDC_SECOND_NOTICE))};
    for (const POINT& at : clicks) {
      // The box looks where the cursor is when the button goes down.
      PlacePointer(at);
      POINT client = at;
      ::ScreenToClient(box, &client);
      ::SendMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
      ::SendMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    }
    PostCommand(box, IDOK);
  });
  // The contact link shows the e-mail address but opens the contact page.
  EXPECT_EQ(openedPages, (std::vector<std::string>{site::kMakerSite, site::kContactSupportPage}));
}

TEST_F(AboutBoxTest, NoticesKeepTheirSmallFontAcrossRepaints) {
  LOGFONTA first{}, second{};
  std::string firstText, secondText;
  RunBox([&](HWND box) {
    for (int i = 0; i < 3; ++i) ::RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    auto fontOf = [&](int id, LOGFONTA& font) {
      HFONT handle = reinterpret_cast<HFONT>(::SendMessageA(::GetDlgItem(box, id), WM_GETFONT, 0, 0));
      ::GetObjectA(handle, sizeof(font), &font);
    };
    fontOf(IDC_FIRST_NOTICE, first);
    fontOf(IDC_SECOND_NOTICE, second);
    firstText = ItemText(box, IDC_FIRST_NOTICE);
    secondText = ItemText(box, IDC_SECOND_NOTICE);
    PostCommand(box, IDOK);
  });
  for (const LOGFONTA* font : {&first, &second}) {
    EXPECT_EQ(font->lfHeight, 11);
    EXPECT_EQ(font->lfWidth, 5);
    EXPECT_EQ(font->lfWeight, 200);
  }
  EXPECT_EQ(firstText, CAboutDlg::kFirstNotice);
  EXPECT_EQ(secondText, CAboutDlg::kSecondNotice);
}

TEST_F(AboutBoxTest, OpeningAndClosingLeavesNoGdiObjectBehind) {
  const long before = gdi::LiveObjects();
  for (int round = 0; round < 10; ++round) {
    long whileOpen = 0;
    const INT_PTR result = RunBox([&](HWND box) {
      MovePointer(CentreOf(ScreenRectOf(box, round % 2 ? IDC_WEBSITE_LINK : IDC_SUPPORT_LINK)), true);
      for (int i = 0; i < 5; ++i) ::RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      whileOpen = gdi::LiveObjects();
      PostCommand(box, round % 2 ? IDOK : IDCANCEL);
    });
    EXPECT_EQ(result, round % 2 ? IDOK : IDCANCEL);
    EXPECT_EQ(whileOpen, before + 1) << "one notice font, made once";
  }
  EXPECT_EQ(gdi::LiveObjects(), before);
}

}  // namespace
