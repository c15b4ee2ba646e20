/*
 * Stands in for a live game, so that the reader can run on made-up pictures. A test first resets
 * the reader's process-wide state, which also plugs in a clock and a button probe the test
 * controls, and installs the glyph table. It then draws on a canvas, and the picture reaches the
 * reader either directly as the window capture or through a real window that paints it. The glyph
 * table and the drawn cards use the same shape generator, so they agree. Window pictures sit in
 * one map keyed by handle, shared by the window objects and the window procedure.
 */
#include "ScreenTestSupport.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "GameScreenStatics.h"
#include "GlyphTable.h"
#include "ScreenCapture.h"
#include "ScreenClock.h"
#include "ScreenObjects.h"
#include "MatchTolerance.h"
#include "PlayControl.h"
#include "ScreenFlags.h"
#include "TableFacts.h"

namespace screentest {

DWORD FakeTick = 0;
DWORD FakeTickSource() { return FakeTick; }
bool FakeButtonDown = false;
bool FakeButtonProbe() { return FakeButtonDown; }

// The statics are reset first, so the values assigned after them are the ones that stand. Time
// then moves only when a test changes FakeTick. Glyphs are not touched here; UseTestGlyphs
// installs them.
void ResetReaderState() {
  ResetGameScreenStatics();
  SetScreenTickSource(FakeTickSource);
  SetPrimaryButtonProbe(FakeButtonProbe);
  FakeTick = 100000;
  FakeButtonDown = false;
  BlankScreenState = CString('.', kScreenElementCount);
  MainDialogWindow = nullptr;
  ScreenMode = 0;
  HomeIconSeen = false;
  ZoomResetPending = false;
  GameOffScreen = false;
  GameCovered = false;
  MatchTolerance = 0;
  StripTolerance = 30;
  AutoPlayActive = false;
  WonCount = 0;
  Element20Count = 0;
  StuckFlag = false;
  RepeatMoveCount = 0;
  StockPoint = ScreenPoint{0, 0};
  Element20Point = ScreenPoint{0, 0};
  MarkerPoints.clear();
  BoardSnapshot.Clear();
}

// --- Boards --------------------------------------------------------------------------

namespace {

std::string Differences(const char* name, const std::vector<card>& got, const std::vector<card>& want) {
  std::string out;
  // Unequal counts give one note and stop here, so the loop below can index both lists by k.
  if (got.size() != want.size())
    return std::string(name) + ": " + std::to_string(got.size()) + " cards, expected " +
           std::to_string(want.size()) + "; ";
  for (size_t k = 0; k < got.size(); ++k) {
    const card &g = got[k], &w = want[k];
    if (g.rankLetter != w.rankLetter || g.suitLetter != w.suitLetter || g.colour != w.colour ||
        g.x != w.x || g.y != w.y) {
      char line[160];
      std::snprintf(line, sizeof line, "%s[%zu]: %c%c c%d (%d,%d), expected %c%c c%d (%d,%d); ", name, k,
                    g.rankLetter, g.suitLetter, g.colour, g.x, g.y, w.rankLetter, w.suitLetter,
                    w.colour, w.x, w.y);
      out += line;
    }
  }
  return out;
}

}  // namespace

std::string BoardDifferences(const mainType& got, const mainType& want) {
  std::string out = Differences("waste", got.waste, want.waste);
  for (int j = 0; j < 4; ++j)
    out += Differences(("foundation " + std::to_string(j)).c_str(), got.foundation[j], want.foundation[j]);
  for (int i = 0; i < 7; ++i)
    out += Differences(("column " + std::to_string(i)).c_str(), got.column[i], want.column[i]);
  return out;
}


// --- Glyphs ----------------------------------------------------------------------

namespace {

struct Shape {
  bool ink[7][5] = {};
};

// A made-up 5 x 7 shape per character: every column and the first and last
// rows hold ink, so the recogniser cuts it whole.
Shape ShapeOf(char ch) {
  Shape s;
  // Seeded by the character alone, with unsigned wrap-around, so a character has the same shape in
  // the table and on the canvas in every run. Needs plain ASCII, since ch also serves as an index
  // below.
  uint32_t state = static_cast<unsigned char>(ch) * 2654435761u + 12345u;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 5; ++c) {
      state = state * 1103515245u + 12345u;
      s.ink[r][c] = ((state >> 16) & 1u) != 0;
    }
  // Forces one ink pixel into every column. For 'A' (65) columns 0 to 4 get rows 2, 5, 1, 4 and 0;
  // the next two lines then set row 0, column 0 and row 6, column 3.
  for (int c = 0; c < 5; ++c) s.ink[(c * 3 + ch) % 7][c] = true;
  s.ink[0][ch % 5] = true;
  s.ink[6][(ch / 5) % 5] = true;
  return s;
}

// Writes each row as run lengths that alternate background and ink, starting and ending with
// background, then a 0. Ink 1 0 1 1 0 is padded to 0 1 0 1 1 0 0 and stored as 1 1 1 2 2 0. The
// character's code follows the seventh row.
void AppendTemplate(std::vector<int>& table, char ch) {
  const Shape s = ShapeOf(ch);
  for (int r = 0; r < 7; ++r) {
    // Seven columns: an empty one on each side of the shape.
    bool row[7] = {};
    for (int c = 0; c < 5; ++c) row[c + 1] = s.ink[r][c];
    int run = 0;
    bool inInk = false;
    for (bool px : row) {
      if (px != inInk) {
        table.push_back(run);
        run = 0;
        inInk = px;
      }
      ++run;
    }
    // The empty edge columns keep every run at 1 or more, so a 0 can only mean the end of a row; a
    // row without ink would be 7 0.
    table.push_back(run);  // the closing background run
    table.push_back(0);
  }
  table.push_back(GlyphCharToCode(ch));
}

void AppendSet(std::vector<int>& table, int id, const char* chars) {
  table.push_back(id);
  table.push_back(75);
  table.push_back(0);
  for (const char* p = chars; *p; ++p) AppendTemplate(table, *p);
  table.push_back(GlyphSectionEnd);
}

}  // namespace

void UseTestGlyphs() {
  // Static, and not changed once filled, so the pointer handed over below stays valid after this
  // call returns.
  static std::vector<int> table;
  if (table.empty()) {
    AppendSet(table, GlyphSetDigits, "0123456789");
    AppendSet(table, GlyphSetRanks, "A23456789TJQK");
    AppendSet(table, GlyphSetSuits, "CDHS");
  }
  UseGlyphTable(table.data(), static_cast<int>(table.size()));
}

// --- Canvas ------------------------------------------------------------------------

Canvas::Canvas(int width, int height, COLORREF ground) : image_(width, height) {
  Fill(0, 0, width - 1, height - 1, ground);
}

void Canvas::Fill(int left, int top, int right, int bottom, COLORREF colour) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) image_.SetPixel(x, y, colour);
}

void Canvas::Paint(const PixelImage& picture, int x0, int y0) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) image_.SetPixel(x0 + x, y0 + y, picture.GetPixel(x, y));
}

void Canvas::PaintTemplate(int id, int cx, int cy) {
  HBITMAP bitmap = LoadResourceBitmap(id);
  const PixelImage picture = PixelImage::FromBitmap(bitmap);
  // The handle is released before painting, so the picture has to hold its own pixels by now.
  if (bitmap) ::DeleteObject(bitmap);
  // Halves round down: a picture 7 wide starts at cx - 3, one 8 wide at cx - 4.
  Paint(picture, cx - picture.Width() / 2, cy - picture.Height() / 2);
}

void Canvas::DrawGlyph(char ch, int x, int y, COLORREF ink) {
  const Shape s = ShapeOf(ch);
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 5; ++c)
      if (s.ink[r][c]) image_.SetPixel(x + c, y + r, ink);
}

// A '.' for rank or suit leaves that glyph out. Glyphs fill rows 6 to 12, clear of the grey line
// that starts at row 16.
void Canvas::DrawCard(int left, int top, char rank, char suit, COLORREF ink) {
  Fill(left, top, left + 85, top + 119, White);
  Fill(left + 2, top + 16, left + 83, top + 18, RGB(200, 200, 200));
  Fill(left + 2, top + 22, left + 83, top + 117, RGB(70, 90, 160));
  if (rank != '.') DrawGlyph(rank, left + 8, top + 6, ink);
  if (suit != '.') DrawGlyph(suit, left + 22, top + 6, ink);
}

void Canvas::MakeCapture() const {
  ReplaceWindowCapture(image_.MakeBitmap());
}

// --- Drawn game -----------------------------------------------------------------------

DrawnGame::DrawnGame(int width, int height, int ax, int ay) {
  window = ::CreateWindowExA(0, "STATIC", "drawn game", WS_POPUP, 0, 0, width, height, nullptr,
                             nullptr, ::GetModuleHandleA(nullptr), nullptr);
  screen.gameWindow = window;
  screen.anchorX = ax;
  screen.anchorY = ay;
  screen.SetDefaultElementRects();
}

DrawnGame::~DrawnGame() {
  // The screen member outlives this body, so it must let go of the handle before the window is
  // destroyed.
  screen.gameWindow = nullptr;
  if (window) ::DestroyWindow(window);
}

// --- Shown window ----------------------------------------------------------------------

namespace {

struct WindowData {
  PixelImage copy;
  POINT offset = {};
  std::vector<std::pair<UINT, WPARAM>> keys;
};
// Callers use find where an entry may be absent, because indexing with [] would create one.
std::map<HWND, WindowData>& Data() {
  static std::map<HWND, WindowData> data;
  return data;
}

void PaintPicture(HDC dc, const PixelImage& picture, POINT offset) {
  if (picture.IsEmpty()) return;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.Width();
  // A negative height marks the rows as running from the top down; a positive one would show the
  // picture upside down.
  info.bmiHeader.biHeight = -picture.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  ::SetDIBitsToDevice(dc, -offset.x, -offset.y, picture.Width(), picture.Height(), 0, 0, 0,
                      picture.Height(), picture.Bits(), &info, DIB_RGB_COLORS);
}

LRESULT CALLBACK ShownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages also arrive while a window is being created or destroyed, when it has no entry, so
  // each use of the result checks for that.
  auto it = Data().find(window);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint is called even with no picture to draw: it validates the window, and without it
      // WM_PAINT would keep coming and Pump would never empty the queue.
      HDC dc = ::BeginPaint(window, &ps);
      if (it != Data().end()) PaintPicture(dc, it->second.copy, it->second.offset);
      ::EndPaint(window, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Claims the background is erased, so no blank frame shows between two pictures.
      return 1;
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (it != Data().end()) it->second.keys.emplace_back(message, wParam);
      return 0;
    default:
      return ::DefWindowProcA(window, message, wParam, lParam);
  }
}

void Register(const char* className) {
  WNDCLASSA wc = {};
  // A class can be registered only once per process, while tests make many windows of the same
  // class.
  if (::GetClassInfoA(::GetModuleHandleA(nullptr), className, &wc)) return;
  wc.lpfnWndProc = ShownProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.lpszClassName = className;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  ::RegisterClassA(&wc);
}

}  // namespace

ShownWindow::ShownWindow(const char* className, const char* title, int x, int y,
                         const PixelImage& picture, RECT pageArea) {
  Register(className);
  window_ = ::CreateWindowExA(0, className, title, WS_POPUP, x, y, picture.Width(),
                              picture.Height(), nullptr, nullptr, ::GetModuleHandleA(nullptr),
                              nullptr);
  // Stored before the window is shown, so the first paint already has its picture.
  Data()[window_].copy = picture;
  // The default all-zero rectangle has no width and so makes no page child.
  if (pageArea.right > pageArea.left) {
    Register("Chrome_RenderWidgetHostHWND");
    page_ = ::CreateWindowExA(0, "Chrome_RenderWidgetHostHWND", "", WS_CHILD | WS_VISIBLE,
                              pageArea.left, pageArea.top, pageArea.right - pageArea.left,
                              pageArea.bottom - pageArea.top, window_, nullptr,
                              ::GetModuleHandleA(nullptr), nullptr);
    Data()[page_].copy = picture;
    // The child draws the whole picture shifted back by its own position: placed at (10, 80), its
    // top-left pixel is picture pixel (10, 80), in line with the parent.
    Data()[page_].offset = {pageArea.left, pageArea.top};
  }
  ::ShowWindow(window_, SW_SHOW);
  ::SetForegroundWindow(window_);
  ::UpdateWindow(window_);
  Pump();
}

ShownWindow::~ShownWindow() {
  // Entries go first, so messages sent during destruction find none. Destroying the parent
  // destroys the page child too.
  Data().erase(window_);
  if (page_) Data().erase(page_);
  ::DestroyWindow(window_);
  Pump();
}

// The window keeps the size of its first picture; a larger one is cut off at the edges.
void ShownWindow::Show(const PixelImage& picture) {
  Data()[window_].copy = picture;
  if (page_) Data()[page_].copy = picture;
  ::InvalidateRect(window_, nullptr, FALSE);
  if (page_) ::InvalidateRect(page_, nullptr, FALSE);
  ::UpdateWindow(window_);
  Pump();
}

// The live list of the top-level window, valid until this object is destroyed; the page child's
// keys are kept under its own handle.
std::vector<std::pair<UINT, WPARAM>>& ShownWindow::Keys() { return Data()[window_].keys; }

void Pump() {
  // Several rounds with a short real sleep catch messages that arrive just after the queue ran
  // empty. FakeTick does not move meanwhile.
  for (int round = 0; round < 3; ++round) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    ::Sleep(20);
  }
}

}  // namespace screentest
