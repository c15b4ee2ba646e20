/*
 * Opens a topmost popup window and logs the button and wheel messages it is sent. The constructor
 * registers the shared window class on first use, then puts Procedure in charge of the window.
 * Procedure appends to received_, which PumpUntil watches through CountOf while it dispatches this
 * thread's queue.
 */
#include "TestWindow.h"

namespace {

const char* const kClassName = "InputTestWindow";

void RegisterOnce() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kClassName;
  RegisterClassA(&windowClass);
  registered = true;
}

bool IsMouseMessage(UINT message) {
  return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEMOVE;
}

}  // namespace

TestWindow::TestWindow(int left, int top, int width, int height) : left_(left), top_(top) {
  RegisterOnce();
  window_ = CreateWindowExA(WS_EX_TOPMOST, kClassName, "input test", WS_POPUP | WS_VISIBLE, left,
                            top, width, height, nullptr, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
  // The object pointer is stored before the procedure is swapped, so Procedure finds it from its
  // first message. Messages sent during creation go to DefWindowProcA and are not logged.
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  SetForegroundWindow(window_);
  UpdateWindow(window_);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

TestWindow::~TestWindow() { Destroy(); }

void TestWindow::Destroy() {
  if (window_ != nullptr) {
    ShowWindow(window_, SW_HIDE);
    DestroyWindow(window_);
  }
  window_ = nullptr;
}

LRESULT CALLBACK TestWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self != nullptr && IsMouseMessage(message)) {
    // The casts to short keep the sign: 0xFFFF becomes -1, not 65535.
    const POINT client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    self->received_.push_back({message, client});
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void TestWindow::PumpUntil(UINT kind, size_t count) {
  const DWORD start = GetTickCount();
  // Messages already logged count too. The unsigned subtraction survives a wrap of the tick count:
  // from 0xFFFFFFF0 to 0x10 gives 32 ms.
  while (CountOf(kind) < count && GetTickCount() - start < 2000) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(5);
  }
}

size_t TestWindow::CountOf(UINT kind) const {
  size_t n = 0;
  for (const auto& m : received_) n += m.message == kind ? 1 : 0;
  return n;
}
