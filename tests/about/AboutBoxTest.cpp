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
