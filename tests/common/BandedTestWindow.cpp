/*
 * Creates a window whose client area is filled with horizontal colour bands, and tells which
 * colour a client row should have, so that captured pixels can be compared with it. The
 * constructor creates the window, stores the object in its user data and then installs Procedure,
 * which finds the object there and paints through it. Paint and ColourAt divide the height by one
 * rule. WaitForScreenColour polls the screen until the painting shows.
 */
#include "BandedTestWindow.h"

#include <utility>

#include "GdiOwners.h"
#include "MessageWait.h"

namespace {
const char kClassName[] = "CommonTestWindow";

void RegisterOnce() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;  // replaced per window below
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kClassName;
  windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  ::RegisterClassA(&windowClass);
  registered = true;
}
}  // namespace

TestWindow::TestWindow(int x, int y, int width, int height, std::vector<COLORREF> bands, DWORD style,
                       HWND parent)
    : bands_(std::move(bands)) {
  RegisterOnce();
  window_ = ::CreateWindowExA(parent ? 0 : WS_EX_TOPMOST, kClassName, "test window",
                              style | WS_VISIBLE, x, y, width, height, parent, nullptr,
                              ::GetModuleHandleA(nullptr), nullptr);
  ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TestWindow::Procedure));
  RECT client{};
  ::GetClientRect(window_, &client);
  // ColourAt divides by this stored height, so its answers hold for the size the window had when
  // it was created.
  clientHeight_ = client.bottom;
  ::InvalidateRect(window_, nullptr, FALSE);
  ::UpdateWindow(window_);
  PumpMessages();
}

TestWindow::~TestWindow() {
  if (!window_) return;
  // The window may outlive this object: it must not paint through it.
  ::SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  if (::GetWindowLongA(window_, GWL_STYLE) & WS_CHILD) ::DestroyWindow(window_);
  PumpMessages();
}

COLORREF TestWindow::ColourAt(int clientY) const {
  if (bands_.empty() || clientHeight_ <= 0) return RGB(0, 0, 0);
  const int band = clientY * static_cast<int>(bands_.size()) / clientHeight_;
  // Rows outside the client area take the nearest band: with 5 bands, row 90 of a 90-row window
  // gives 5 and becomes 4.
  return bands_[band < 0 ? 0 : band >= static_cast<int>(bands_.size()) ? bands_.size() - 1 : band];
}

void TestWindow::Paint(HDC dc) const {
  RECT client{};
  ::GetClientRect(window_, &client);
  const int count = static_cast<int>(bands_.size());
  // Band i holds the rows y with y * count / height == i, as ColourAt says.
  for (int i = 0; i < count && client.bottom > 0; ++i) {
    // Both bounds round up to match ColourAt's division: with 3 bands over 40 rows, band 1 starts
    // at (40 + 2) / 3 = 14, and 13 * 3 / 40 is still 0.
    const int first = (i * client.bottom + count - 1) / count;
    const int end = ((i + 1) * client.bottom + count - 1) / count;
    gdi::Brush brush(::CreateSolidBrush(bands_[i]));
    RECT band{0, first, client.right, end};
    ::FillRect(dc, &band, brush.Get());
  }
}

LRESULT CALLBACK TestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TestWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  // Once the destructor has cleared the user data, paint messages go to DefWindowProcA.
  if (self && message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    self->Paint(dc);
    ::EndPaint(window, &paint);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return ::DefWindowProcA(window, message, wParam, lParam);
}

bool WaitForScreenColour(int x, int y, COLORREF colour) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    gdi::WindowDc screen(nullptr);
    if (::GetPixel(screen.Get(), x, y) == colour) return true;
    WaitWithMessages(20);
  }
  return false;
}
