// face_screenshots <folder>: shows the options dialog, the About box and the
// notification-area menu as a user sees them and writes options.bmp,
// about.bmp and tray-menu.bmp into the folder. The settings file goes to a
// temporary folder, never beside the program.
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

#include "AboutDlg.h"
#include "BrenlowApp.h"
#include "BrenlowDlg.h"
#include "GdiOwners.h"
#include "MainDialogIds.h"
#include "PixelImage.h"
#include "ProgramOptions.h"
#include "SettingsFilePath.h"

namespace {

constexpr DWORD kPaintWaitMs = 400;
// Space around the menu in its picture, so the icon area beside it shows.
constexpr int kMenuMargin = 12;

struct Search {
  const char* className;
  const char* title;
  HWND found;
};

// EnumWindows goes on while this returns TRUE, so the first match ends the search. The process
// check matters because standard dialogs of other programs share the class #32770. A null
// className or title matches anything.
BOOL CALLBACK FindOwn(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (process != ::GetCurrentProcessId() || !::IsWindowVisible(window)) return TRUE;
  char className[64] = {}, title[128] = {};
  ::GetClassNameA(window, className, sizeof(className));
  ::GetWindowTextA(window, title, sizeof(title));
  if (search->className && std::string(className) != search->className) return TRUE;
  if (search->title && std::string(title) != search->title) return TRUE;
  search->found = window;
  return FALSE;
}

// Looks again every 20 ms, up to 250 times, so a window that does not appear gives null after
// about 5 seconds.
HWND WaitForOwn(const char* className, const char* title) {
  for (int i = 0; i < 250; ++i) {
    Search search{className, title, nullptr};
    ::EnumWindows(&FindOwn, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    ::Sleep(20);
  }
  return nullptr;
}

// Copies from the screen itself, so a window lying on top of the wanted one ends up in the picture
// too.
bool CaptureScreenRect(RECT r, const std::string& path) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return false;
  HDC screen = ::GetDC(nullptr);
  gdi::MemoryDc memory(::CreateCompatibleDC(screen));
  gdi::Bitmap shot(::CreateCompatibleBitmap(screen, width, height));
  // The old bitmap must go back in before the return: shot is destroyed before memory, and GDI
  // does not delete a bitmap that is still selected.
  HGDIOBJ old = ::SelectObject(memory.Get(), shot.Get());
  ::BitBlt(memory.Get(), 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  ::SelectObject(memory.Get(), old);
  ::ReleaseDC(nullptr, screen);
  const bool saved = PixelImage::FromBitmap(shot.Get()).SaveBmp(path.c_str());
  std::printf("%s %s\n", saved ? "wrote" : "could not write", path.c_str());
  return saved;
}

bool CaptureWindow(HWND window, const std::string& path) {
  // Zeroed, so after a failed GetWindowRect the width is 0 and CaptureScreenRect returns false.
  RECT r{};
  ::GetWindowRect(window, &r);
  return CaptureScreenRect(r, path);
}

// Runs the modal dialog while a second thread photographs and closes it.
template <typename Dialog>
bool Photograph(Dialog& dialog, const char* title, const std::string& path) {
  bool saved = false;
  // DoModal holds this thread until the dialog closes, so the driver has to be running first. Its
  // posted IDCANCEL is handled by the dialog's own message loop.
  std::thread driver([&] {
    HWND window = WaitForOwn("#32770", title);
    if (!window) return;
    ::Sleep(kPaintWaitMs);
    saved = CaptureWindow(window, path);
    ::PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  });
  dialog.DoModal();
  // After the join the driver no longer touches the locals it captured by reference, so saved can
  // be read without a lock.
  driver.join();
  return saved;
}

// Drives the main dialog by posted messages: the tray timer first, then a right click as the
// notification icon would report it. In between, the driver waits up to about 2 seconds (100 times
// 20 ms) for the window to hide.
bool PhotographTrayMenu(const std::string& path) {
  CBrenlowDlg main;
  theApp.m_pMainWnd = &main;
  bool saved = false;
  std::thread driver([&] {
    HWND window = WaitForOwn("#32770", "Vantrel Zorvik 6.6 - Pemmer version");
    if (!window) return;
    ::PostMessageA(window, WM_TIMER, kTrayTimer, 0);
    for (int i = 0; i < 100 && ::IsWindowVisible(window); ++i) ::Sleep(20);
    // The menu opens at the pointer, beside the notification area.
    ::SetCursorPos(420, 300);
    ::PostMessageA(window, WM_TRAY_NOTIFY, 1, WM_RBUTTONDOWN);
    HWND menu = WaitForOwn("#32768", nullptr);
    if (menu) {
      ::Sleep(kPaintWaitMs);
      RECT r{};
      ::GetWindowRect(menu, &r);
      ::InflateRect(&r, kMenuMargin, kMenuMargin);
      // The rectangle has grown by 12 pixels on each side: a 150 by 90 menu gives a 174 by 114
      // picture.
      saved = CaptureScreenRect(r, path);
      ::PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
      ::keybd_event(VK_ESCAPE, 0, 0, 0);
      ::keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    }
    ::Sleep(200);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
  });
  main.DoModal();
  driver.join();
  // The dialog is a local, so the application must not keep its address after the return.
  theApp.m_pMainWnd = nullptr;
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: face_screenshots <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  char temp[MAX_PATH + 1] = {};
  ::GetTempPathA(sizeof(temp), temp);
  // GetTempPathA ends its result with a backslash, so the file name follows directly.
  OverrideSettingsFilePath((std::string(temp) + "face-screenshots-Quillon.ini").c_str());

  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  OptionsBrowseIcon = static_cast<HICON>(::LoadImageA(instance, MAKEINTRESOURCEA(134), IMAGE_ICON, 16, 16, 0));
  OptionsPlayIcon = static_cast<HICON>(::LoadImageA(instance, MAKEINTRESOURCEA(133), IMAGE_ICON, 16, 16, 0));

  CProgramOptions options;
  CAboutDlg about;
  // The first picture that fails stops the chain and the later ones are not taken; the temporary
  // settings file is deleted either way.
  const bool ok = Photograph(options, "Program options", folder + "\\options.bmp") &&
                  Photograph(about, "About Vantrel Zorvik", folder + "\\about.bmp") &&
                  PhotographTrayMenu(folder + "\\tray-menu.bmp");
  ::DeleteFileA((std::string(temp) + "face-screenshots-Quillon.ini").c_str());
  return ok ? 0 : 1;
}
