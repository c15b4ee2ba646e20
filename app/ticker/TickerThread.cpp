// The ticker's thread: fetch, parse, make the window, run its loop.
#include <windows.h>
#include <urlmon.h>
#include <wininet.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>

#include "StatusBarTicker.h"
#include "TickerShared.h"
#include "TickerText.h"

namespace {

const char kWindowClass[] = "MyStatusBarClass";
const UINT_PTR kScrollTimer = 1;
const UINT kScrollPeriod = 150;  // ms per character
const UINT_PTR kSecondTimer = 2;
const UINT kSecondPeriod = 1000;
// A ticker file is a few short lines; anything this big is not one.
const long kLargestTickerFile = 1 << 20;

const DWORD kExitDone = 0;
const DWORD kExitFailed = 1;

std::atomic<TickerTimerFunction> TimerFunction{nullptr};

bool SetTickerTimer(HWND window, UINT_PTR id, UINT period) {
  const TickerTimerFunction function = TimerFunction.load();
  return (function ? function : &::SetTimer)(window, id, period, nullptr) != 0;
}

// A unique file in the user's temporary folder, deleted when this goes.
class TemporaryFile {
 public:
  TemporaryFile() {
    char folder[MAX_PATH + 1] = {};
    char file[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathA(sizeof folder, folder);
    if (length > 0 && length < sizeof folder && ::GetTempFileNameA(folder, "tkr", 0, file)) path_ = file;
  }
  ~TemporaryFile() {
    if (!path_.empty()) ::DeleteFileA(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The whole file up to its first NUL byte; false when it cannot be read.
bool ReadTickerFile(const std::string& path, std::string& text) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(file) : -1;
  ok = ok && size >= 0 && size <= kLargestTickerFile && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    text.assign(static_cast<size_t>(size), '\0');
    ok = size == 0 || std::fread(&text[0], static_cast<size_t>(size), 1, file) == 1;
  }
  std::fclose(file);
  if (ok) text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  return ok;
}

// The class is registered once per process; a second registration finds it
// there and goes on. Each window paints its own background colour, so
// tickers of different colours share the class.
void RegisterTickerClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = &TickerWndProc;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = kWindowClass;
  ::RegisterClassA(&windowClass);
}

void Paint(HWND window, const std::string& text, COLORREF colour, size_t& offset) {
  const std::string shown = text;
  RECT client{};
  ::GetClientRect(window, &client);
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(window, &paint);
  if (!dc) return;
  ::SetBkMode(dc, TRANSPARENT);
  int fit = 0;
  SIZE extent{};
  ::GetTextExtentExPointA(dc, shown.c_str(), static_cast<int>(shown.size()), client.right, &fit, nullptr, &extent);
  const std::string line = NextTickerLine(shown, fit, offset);
  ::SetTextColor(dc, colour);
  ::DrawTextA(dc, line.c_str(), static_cast<int>(line.size()), &client, DT_SINGLELINE | DT_VCENTER);
  ::EndPaint(window, &paint);
}

DWORD Fail(TickerShared& shared, const char* text) {
  shared.SetError(text);
  return kExitFailed;
}

DWORD RunTicker(TickerShared& shared) {
  const TickerSettings& settings = shared.settings;
  std::string fileText;
  {
    // Never "ticker.txt" in the current folder: a unique temporary file,
    // removed when done (also on failure).
    TemporaryFile download;
    ::DeleteUrlCacheEntryA(settings.url.c_str());
    if (download.Path().empty() ||
        FAILED(::URLDownloadToFileA(nullptr, settings.url.c_str(), download.Path().c_str(), 0, nullptr)))
      return Fail(shared, "Failed to download ticker file");
    if (!ReadTickerFile(download.Path(), fileText)) return Fail(shared, "Failed to open ticker file");
  }
  std::vector<TickerItem> items;
  ParseTickerFile(fileText, items);
  if (items.empty()) return Fail(shared, "Ticker file is empty");

  HWND placeholder = settings.ownerDialog ? ::GetDlgItem(settings.ownerDialog, settings.placeholderId) : nullptr;
  if (!placeholder) return Fail(shared, "Wrong resource ID or window handle");
  RECT area{};
  if (!::GetWindowRect(placeholder, &area)) return Fail(shared, "Failed to get size of the status bar");
  POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
  ::ScreenToClient(settings.ownerDialog, &corners[0]);
  ::ScreenToClient(settings.ownerDialog, &corners[1]);

  RegisterTickerClass();
  HBRUSH background = ::CreateSolidBrush(settings.backgroundColour);
  HWND window = ::CreateWindowExA(0, kWindowClass, "", WS_CHILD, corners[0].x, corners[0].y,
                                  corners[1].x - corners[0].x, corners[1].y - corners[0].y, settings.ownerDialog,
                                  nullptr, ::GetModuleHandleA(nullptr), background);
  if (!window) {
    ::DeleteObject(background);
    return Fail(shared, "Failed to create ticker window");
  }
  {
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.window = window;
    if (shared.stopRequested) ::PostMessageA(window, WM_CLOSE, 0, 0);
  }

  int secondsShown = 0;
  std::string text;
  ComposeTickerText(items, settings.acceptedNames, secondsShown, std::time(nullptr), text);
  if (!text.empty()) {
    ::ShowWindow(window, SW_SHOW);
    ::UpdateWindow(window);
    ::InvalidateRect(window, nullptr, TRUE);
  }
  // Without its timers the ticker can neither scroll nor end: the thread ends
  // at once with code 1. The failure has no text of its own. The window goes
  // with the thread, as a thread's windows do, but first, before its brush.
  const bool timersSet = SetTickerTimer(window, kScrollTimer, kScrollPeriod) &&
                         SetTickerTimer(window, kSecondTimer, kSecondPeriod);
  const DWORD result = timersSet ? kExitDone : kExitFailed;

  size_t offset = 0;
  MSG msg;
  while (timersSet && ::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.hwnd == window && msg.message == WM_TIMER) {
      if (msg.wParam == kScrollTimer) {
        ::InvalidateRect(window, nullptr, TRUE);
      } else if (msg.wParam == kSecondTimer) {
        text.clear();
        ComposeTickerText(items, settings.acceptedNames, secondsShown, std::time(nullptr), text);
        if (text.empty()) ::DestroyWindow(window);
        ++secondsShown;
      }
    } else if (msg.hwnd == window && msg.message == WM_PAINT) {
      Paint(window, text, settings.textColour, offset);
    } else {
      ::DispatchMessageA(&msg);
    }
  }
  {
    std::lock_guard<std::mutex> guard(shared.lock);
    shared.window = nullptr;
  }
  if (::IsWindow(window)) {
    ::KillTimer(window, kScrollTimer);
    ::KillTimer(window, kSecondTimer);
    ::DestroyWindow(window);
  }
  ::DeleteObject(background);
  DestroyTickerItems(items);
  return result;
}

}  // namespace

DWORD WINAPI TickerThreadProc(LPVOID parameter) {
  // The thread's own reference: the ticker object may be gone meanwhile.
  std::unique_ptr<std::shared_ptr<TickerShared>> owned(static_cast<std::shared_ptr<TickerShared>*>(parameter));
  std::shared_ptr<TickerShared> shared = *owned;
  {
    std::lock_guard<std::mutex> guard(shared->lock);
    if (shared->stopRequested) return kExitFailed;
  }
  return RunTicker(*shared);
}

void SetTickerTimerFunction(TickerTimerFunction function) { TimerFunction.store(function); }

LRESULT CALLBACK TickerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      return 0;
    }
    case WM_ERASEBKGND: {
      RECT client{};
      ::GetClientRect(window, &client);
      if (auto brush = reinterpret_cast<HBRUSH>(::GetWindowLongPtrA(window, GWLP_USERDATA)))
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
      return 1;
    }
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcA(window, message, wParam, lParam);
  }
}
