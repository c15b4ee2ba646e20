// A window for tests: painted in horizontal bands of known colours, at an
// exact screen position (a popup has no frame, so its window rectangle is
// exactly what was asked for), or with a normal frame.
//
// Top-level windows are left on the screen when the object goes: under Wine
// without a window manager, hiding, moving off-screen or destroying one waits
// two seconds for the X server, and the process's end takes them away at no
// cost. So each test places its windows apart from every other test's.
#pragma once

#include <windows.h>

#include <vector>

class TestWindow {
 public:
  TestWindow(int x, int y, int width, int height, std::vector<COLORREF> bands,
             DWORD style = WS_POPUP, HWND parent = nullptr);
  ~TestWindow();  // destroys child windows only
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND Handle() const { return window_; }

  // The band colour at a client point.
  COLORREF ColourAt(int clientY) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc) const;

  HWND window_ = nullptr;
  std::vector<COLORREF> bands_;
  int clientHeight_ = 0;
};

// Pumps messages until the screen shows colour at the screen point, for at
// most about two seconds (the X server shows painted windows a little later).
bool WaitForScreenColour(int x, int y, COLORREF colour);
