// The bug report window as a black box: the test thread calls BugReport,
// which runs its modal loop, and a driver thread plays the user.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "Driver.h"
#include "PixelImage.h"
#include "SupportLibrary.h"

namespace fs = std::filesystem;

namespace {

const char kClass[] = "libBRDlg";
const char kTitle[] = "Send Bug Report";
const char kSavedCaption[] = "Bug Report Saved";
const char kNotSavedCaption[] = "Bug Report Not Saved";
const char kDescription[] = "The hint pointed at the wrong card.\r\nSecond line.";
// One flat colour lets any pixel of the saved picture be checked against a single value.
const COLORREF kGameColour = RGB(200, 30, 40);

fs::path ExeFolder() {
  char path[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path();
}

fs::path ReportsFolder() { return ExeFolder() / "Bug Reports"; }

// Lists what lies directly in the reports folder. A missing folder, or a plain file of that name,
// gives an empty set, so the tests can compare the result without checking first.
std::set<fs::path> Reports() {
  std::set<fs::path> found;
  std::error_code error;
  if (fs::is_directory(ReportsFolder(), error))
    for (const auto& entry : fs::directory_iterator(ReportsFolder())) found.insert(entry.path());
  return found;
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the CR LF pairs, which the search for the two-line description depends on.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(window, message, wParam, lParam);
}

// A top-level popup filled with one colour: a stand-in for the game's
// browser window. Placed where the centred report window would cover it, so
// a picture taken after the report window appeared would show the wrong
// pixels.
HWND MakeGameWindow(const char* title) {
  static const char kGameClass[] = "SupportTestGame";
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = &PlainProc;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.hbrBackground = ::CreateSolidBrush(kGameColour);
  windowClass.lpszClassName = kGameClass;
  ::RegisterClassA(&windowClass);
  // A popup without a frame is all client area, so the whole 200 x 120 picture has the fill
  // colour. The rectangle runs from 540,430 to 540 + 200, 430 + 120 = 740,550, the numbers
  // expected in the report text; change them together.
  HWND window = ::CreateWindowExA(0, kGameClass, title, WS_POPUP | WS_VISIBLE, 540, 430, 200, 120, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
  ::UpdateWindow(window);
  // The window must have painted before BugReport takes its picture, and this thread has to handle
  // its messages for that.
  PumpMessages();
  return window;
}

HWND MakeOwnerWindow() {
  HWND window = ::CreateWindowExA(0, "Static", "Support test owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 200,
                                  100, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  // The report takes the active window as its owner. Windows of earlier tests
  // or other programs on the display may still be in front, so bring this one
  // forward and wait until it is really active.
  for (int attempt = 0; attempt < 50 && ::GetActiveWindow() != window; ++attempt) {
    ::SetForegroundWindow(window);
    ::SetActiveWindow(window);
    // Each call takes at least 200 ms, so 50 attempts can last about ten seconds before giving up.
    PumpMessages();
    ::Sleep(10);
  }
  // The window is returned even if it never became active; a caller that depends on this must
  // check GetActiveWindow itself.
  return window;
}

class BugReportTest : public ::testing::Test {
 protected:
  // Tests count the reports they find, so each starts without the folder. remove_all also takes
  // away a plain file of that name, which the failed-write test puts there.
  void SetUp() override { fs::remove_all(ReportsFolder()); }
  void TearDown() override { fs::remove_all(ReportsFolder()); }
};

// What the driver saw while the window was open.
struct Seen {
  // The driver thread writes these fields and the test thread reads them only after the driver has
  // been joined, so they need no lock.
  bool window = false;
  bool ownerDisabled = false;
  std::string savedMessage;
};

// Types the description and presses Send; closes the confirmation.
void DescribeAndSend(Seen& seen, HWND owner) {
  HWND dialog = WaitForTopWindow(kClass, kTitle);
  seen.window = dialog != nullptr;
  // Without a window there is nothing to close, and the fields keep their initial values, which
  // makes the test's checks fail.
  if (!dialog) return;
  // Must be read while the window is open, because the owner is enabled again by the time
  // BugReport returns. With a null owner it stays false.
  seen.ownerDisabled = owner && !::IsWindowEnabled(owner);
  ::SetWindowTextA(ChildOfClass(dialog, "Edit"), kDescription);
  PostButtonClick(dialog, IDOK);
  // The confirmation is modal too: until its OK is pressed, the report window cannot finish and
  // BugReport does not return.
  if (HWND box = WaitForMessageBox(kSavedCaption)) {
    seen.savedMessage = StaticTexts(box);
    PostButtonClick(box, IDOK);
  }
  // If sending did not close the window, Cancel does, as the test thread would otherwise stay in
  // the modal loop and the test would hang.
  if (!WaitUntilGone(dialog)) CancelAndWait(dialog);
}

TEST_F(BugReportTest, SendWritesTheReportFolderWithThePictureOfTheGameWindow) {
  HWND game = MakeGameWindow("Klondike - Pemmer Games");
  HWND owner = MakeOwnerWindow();  // the active window when the command comes
  ASSERT_EQ(::GetActiveWindow(), owner) << "the test's own window could not be made active";
  Seen seen;
  {
    // The driver must be running before BugReport blocks this thread. The closing brace of the
    // block joins it, so seen is complete when the checks below read it.
    DriverThread driver([&] { DescribeAndSend(seen, owner); });
    BugReport("hlpmenu", game);
  }
  EXPECT_TRUE(seen.window);
  EXPECT_TRUE(seen.ownerDisabled) << "the report window is modal to the caller's window";
  EXPECT_TRUE(::IsWindowEnabled(owner));
  EXPECT_EQ(::FindWindowA(kClass, kTitle), nullptr) << "the window is gone when BugReport returns";

  const auto reports = Reports();
  // An assertion that ends the test, because begin() of an empty set may not be dereferenced.
  ASSERT_EQ(reports.size(), 1u);
  const fs::path folder = *reports.begin();
  // The folder's name is made during the call, so the message is compared with the folder actually
  // found on disk.
  EXPECT_NE(seen.savedMessage.find(folder.string()), std::string::npos)
      << "the user is told where the report is: " << seen.savedMessage;

  const std::string report = ReadFile(folder / "report.txt");
  for (const char* expected : {"Program version: 6.6", "Context: hlpmenu", "Game window title: Klondike - Pemmer Games",
                               "Game window rectangle: 540,430 - 740,550 (200 x 120)",
                               "Game window picture: game-window.bmp", kDescription}) {
    EXPECT_NE(report.find(expected), std::string::npos) << "missing \"" << expected << "\" in\n" << report;
  }

  HBITMAP loaded = static_cast<HBITMAP>(::LoadImageA(nullptr, (folder / "game-window.bmp").string().c_str(),
                                                     IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  ASSERT_NE(loaded, nullptr);
  const PixelImage picture = PixelImage::FromBitmap(loaded);
  ::DeleteObject(loaded);
  // The size has to hold before pixels are read, since the last point, 199,119, is the final pixel
  // of a 200 x 120 picture.
  ASSERT_EQ(picture.Width(), 200);
  ASSERT_EQ(picture.Height(), 120);
  // Two opposite corners and the middle, so a picture that is shifted or partly covered shows up.
  for (const POINT p : {POINT{0, 0}, POINT{100, 60}, POINT{199, 119}})
    EXPECT_EQ(picture.GetPixel(p.x, p.y), kGameColour) << "at " << p.x << "," << p.y;
  ::DestroyWindow(game);
  ::DestroyWindow(owner);
}

TEST_F(BugReportTest, WithoutAGameWindowTheReportSaysSoAndHasNoPicture) {
  // Destroyed at once, which leaves a handle that is not null but names no window: the second case
  // of the loop.
  HWND gone = MakeGameWindow("closed game");
  ::DestroyWindow(gone);
  // The cast gives both list entries the type HWND; with a bare nullptr the list would have no
  // common type.
  for (HWND game : {static_cast<HWND>(nullptr), gone}) {
    SCOPED_TRACE(game ? "window that is gone" : "null handle");
    // SetUp runs once for the test, not for each round, so the first round's report must go before
    // the second expects exactly one.
    fs::remove_all(ReportsFolder());
    Seen seen;
    {
      DriverThread driver([&] { DescribeAndSend(seen, nullptr); });
      BugReport("hlpmenu", game);
    }
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = ReadFile(*reports.begin() / "report.txt");
    EXPECT_NE(report.find("Game window: none found"), std::string::npos) << report;
    EXPECT_FALSE(fs::exists(*reports.begin() / "game-window.bmp"));
  }
}

TEST_F(BugReportTest, CancelCloseAndEscapeWriteNothing) {
  struct Case {
    const char* name;
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    void (*leave)(HWND dialog);
  } const cases[] = {
      {"Cancel", [](HWND dialog) { PostButtonClick(dialog, IDCANCEL); }},
      {"close box", [](HWND dialog) { ::PostMessageA(dialog, WM_CLOSE, 0, 0); }},
      {"Escape", [](HWND dialog) {
         // The key goes to the edit control, where it arrives when a user is typing, so the case
         // also covers Escape being passed on from a child control to the window.
         HWND edit = ChildOfClass(dialog, "Edit");
         ::PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool seen = false;
    bool closed = false;
    {
      DriverThread driver([&] {
        HWND dialog = WaitForTopWindow(kClass, kTitle);
        seen = dialog != nullptr;
        if (!dialog) return;
        ::SetWindowTextA(ChildOfClass(dialog, "Edit"), kDescription);
        c.leave(dialog);
        // Only the way out under test can set this to true. The Cancel that follows a failure
        // merely lets BugReport return; closed stays false and the test fails.
        closed = WaitUntilGone(dialog);
        if (!closed) CancelAndWait(dialog);
      });
      BugReport("hlpmenu", nullptr);
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(closed);
    // The description had been typed before leaving, so this shows that text alone does not cause
    // a write.
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(::FindWindowA(kClass, kTitle), nullptr);
  }
}

TEST_F(BugReportTest, AFailedWriteSaysSoAndKeepsTheWindowOpen) {
  // A file where the reports folder should be: the folder cannot be made.
  { std::ofstream(ReportsFolder()) << "in the way"; }
  std::string warning;
  bool stillOpen = false;
  bool closed = false;
  {
    DriverThread driver([&] {
      HWND dialog = WaitForTopWindow(kClass, kTitle);
      // When no window comes, the results keep their initial values and the checks after the block
      // fail.
      if (!dialog) return;
      ::SetWindowTextA(ChildOfClass(dialog, "Edit"), kDescription);
      PostButtonClick(dialog, IDOK);
      if (HWND box = WaitForMessageBox(kNotSavedCaption)) {
        warning = StaticTexts(box);
        PostButtonClick(box, IDOK);
        // The text is read only once the box has gone, when the user would be back at the report
        // window.
        WaitUntilGone(box);
      }
      // The description has 49 characters with its CR LF, so 256 bytes hold it whole and the
      // comparison below is exact.
      char text[256] = {};
      ::GetWindowTextA(ChildOfClass(dialog, "Edit"), text, sizeof text);
      stillOpen = ::IsWindow(dialog) && std::string(text) == kDescription;
      // True only if the first Cancel closed the window, so a window that stays stuck after the
      // failed write fails the test.
      closed = CancelAndWait(dialog);
    });
    BugReport("hlpmenu", nullptr);
  }
  EXPECT_NE(warning.find("could not be saved"), std::string::npos) << warning;
  EXPECT_TRUE(stillOpen) << "the description must not be lost";
  EXPECT_TRUE(closed) << "Cancel closes it";
  // The file in the way is still a file: the failed write neither removed it nor put a folder in
  // its place.
  EXPECT_TRUE(fs::is_regular_file(ReportsFolder()));
  fs::remove(ReportsFolder());
}

TEST_F(BugReportTest, ASecondCallWhileOpenShowsNoSecondWindow) {
  int windows = 0;
  bool closed = false;
  {
    DriverThread driver([&] {
      HWND dialog = WaitForTopWindow(kClass, kTitle);
      if (!dialog) return;
      // This runs on the driver thread. A second modal loop here would hold the driver up before
      // it could count the windows or cancel the first one.
      BugReport("again", nullptr);  // returns at once: the window is open
      EnumWindows(
          [](HWND window, LPARAM count) {
            // The callback cannot capture, so the address of the counter travels through the
            // LPARAM. A class name too long for the buffer is cut at 31 characters and so cannot
            // equal the 8 characters of kClass.
            char name[32] = {};
            ::GetClassNameA(window, name, sizeof name);
            // Counts by class alone, so a second window would be found even if hidden or under
            // another title.
            if (std::string(name) == kClass) ++*reinterpret_cast<int*>(count);
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&windows));
      closed = CancelAndWait(dialog);
    });
    BugReport("hlpmenu", nullptr);
  }
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(closed);
  // Neither the refused call nor the cancelled window left a report behind.
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
