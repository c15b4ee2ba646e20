#pragma once
// A top-level popup window at a known screen rectangle (no frame, so window
// and client coordinates agree) that records the mouse messages it receives.

#include <windows.h>

#include <vector>

struct ReceivedMouseMessage {
  UINT message;
  POINT client;
};

class TestWindow {
 public:
  TestWindow(int left, int top, int width, int height);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND Handle() const { return window_; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  void Destroy();

  // Pumps this thread's messages until `count` messages of `kind` arrived or
  // about two seconds passed.
  void PumpUntil(UINT kind, size_t count = 1);
  const std::vector<ReceivedMouseMessage>& Received() const { return received_; }
  size_t CountOf(UINT kind) const;
  void ClearReceived() { received_.clear(); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  int left_;
  int top_;
  std::vector<ReceivedMouseMessage> received_;
};
