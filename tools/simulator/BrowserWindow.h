// The browser imitation: an unowned popup window of the browser's class with
// a painted tab strip and toolbar, and one child window of the browser's page
// class that shows the game and takes the mouse.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "GameSession.h"
#include "PixelImage.h"
#include "SimLog.h"
#include "SimOptions.h"

namespace sim {

class BrowserWindow {
 public:
  BrowserWindow(const SimOptions& options, SimLog& log);
  ~BrowserWindow();
  BrowserWindow(const BrowserWindow&) = delete;
  BrowserWindow& operator=(const BrowserWindow&) = delete;

  bool Create(HINSTANCE instance);
  HWND Frame() const { return frame_; }
  HWND Page() const { return page_; }

  // A WM_COPYDATA message with this tag carries simulator options, separated
  // by spaces, that replace the game and screen showing (the window itself,
  // its size and the log stay): tests and tools switch screens this way
  // without starting the simulator again.
  static constexpr ULONG_PTR SceneCommandTag = 0x53434E45;

 private:
  static LRESULT CALLBACK FrameProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK PageProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnFrameMessage(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnPageMessage(HWND, UINT, WPARAM, LPARAM);

  void PaintFrame(HDC dc);
  void PaintPage(HDC dc);
  void Redraw();
  void OnKey(WPARAM key);
  bool OnSceneCommand(const COPYDATASTRUCT* data);
  bool ApplyScene(const std::vector<std::string>& args);
  void AfterGesture();
  // The page lost the mouse: the gesture under way ends without effect.
  void LoseMouse();
  void CancelGesture();
  POINT ToPage(LPARAM lp) const;  // client pixels -> unzoomed page pixels

  SimOptions options_;
  std::unique_ptr<GameSession> session_;
  SimLog& log_;
  HWND frame_ = nullptr;
  HWND page_ = nullptr;
  PixelImage pagePicture_;
  int zoomPercent_ = 100;
  bool pressed_ = false;
  bool secondPress_ = false;  // the press of a double click
  POINT pressPoint_{0, 0};
  bool moved_ = false;
  std::vector<std::vector<std::string>> scenario_;
  size_t scenarioNext_ = 0;
};

}  // namespace sim
