// Helpers for the screen tests: a drawn picture that stands in for the tick's
// window capture, stand-in templates painted from the test's resources, a
// small glyph table of made-up shapes, and a real top-level window that shows
// a picture (for the tests that go through window choice and screen capture).
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "GameScreen.h"
#include "PixelImage.h"

namespace screentest {

const COLORREF Ground = RGB(128, 128, 128);
const COLORREF White = RGB(255, 255, 255);
const COLORREF BlackInk = RGB(17, 19, 31);
const COLORREF RedInk = RGB(186, 4, 4);
const COLORREF CardBackBlue = RGB(25, 36, 51);

// Puts all process-wide reader state back to its start.
void ResetReaderState();

// A picture drawn by a test.
class Canvas {
 public:
  Canvas(int width, int height, COLORREF ground = Ground);
  PixelImage& Image() { return image_; }
  void Fill(int left, int top, int right, int bottom, COLORREF colour);  // inclusive
  // Paints template resource id with its centre (as the search reports a hit)
  // at (cx, cy).
  void PaintTemplate(int id, int cx, int cy);
  // Paints a picture with its top-left corner at (x, y).
  void Paint(const PixelImage& picture, int x, int y);
  // Draws the test glyph of ch (see UseTestGlyphs) with its top-left ink box
  // corner at (x, y).
  void DrawGlyph(char ch, int x, int y, COLORREF ink);
  // A face-up card of the tests, 86 x 120: white, its corner glyphs at
  // (left + 8, top + 6) and (left + 22, top + 6), a light grey line under
  // them (rows 16-18) and a coloured body from row 22 down, so the corner
  // reads as a card and nothing below the last card does.
  void DrawCard(int left, int top, char rank, char suit, COLORREF ink);
  // Makes this picture the tick's window capture.
  void MakeCapture() const;

 private:
  PixelImage image_;
};

// Installs the glyph table of made-up 5 x 7 shapes for digits, ranks and
// suits (idempotent).
void UseTestGlyphs();

// The reader pointed at a drawn capture: a hidden window of the capture's size
// stands for the game window, and the anchor is set by hand.
struct DrawnGame {
  DrawnGame(int width, int height, int anchorX, int anchorY);
  ~DrawnGame();
  HWND window = nullptr;
  GameScreen screen;
};

// A top-level popup window that shows a picture, with an optional page-area
// child of class "Chrome_RenderWidgetHostHWND" that shows the part of the
// picture under it. Records the keys it receives.
class ShownWindow {
 public:
  ShownWindow(const char* className, const char* title, int x, int y, const PixelImage& picture,
              RECT pageArea = RECT{0, 0, 0, 0});
  ~ShownWindow();
  HWND Handle() const { return window_; }
  HWND Page() const { return page_; }
  void Show(const PixelImage& picture);
  std::vector<std::pair<UINT, WPARAM>>& Keys();

 private:
  HWND window_ = nullptr;
  HWND page_ = nullptr;
};

// Empty when the boards agree in every card's letters, colour and point;
// otherwise one note per difference.
std::string BoardDifferences(const mainType& got, const mainType& want);

// Lets pending paint and input messages through.
void Pump();

// Clock and button probe the tests drive.
extern DWORD FakeTick;
DWORD FakeTickSource();
extern bool FakeButtonDown;
bool FakeButtonProbe();

}  // namespace screentest
