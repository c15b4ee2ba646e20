/*
 * Imitates a browser window with a game page inside and turns its messages into gestures for
 * GameSession. The page's mouse handling pairs a press with its release and calls OnClick,
 * OnDoubleClick or OnDrag; when the session reports a change, AfterGesture may load the next
 * scenario scene and Redraw renders the scene into pagePicture_, which WM_PAINT later copies to
 * the screen. ApplyScene replaces options_ and session_ while the windows stay, for scenarios and
 * WM_COPYDATA commands alike. pressed_ holds from a press to its end and is cleared before the end
 * is reported, so a gesture is reported once.
 */
#include "BrowserWindow.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "GdiOwners.h"
#include "PixelCanvas.h"
#include "PixelFont.h"
#include "SceneRenderer.h"
#include "SimGeometry.h"

namespace sim {
namespace {

const char kFrameClass[] = "Chrome_WidgetWin_1";
const char kPageClass[] = "Chrome_RenderWidgetHostHWND";
constexpr UINT_PTR kRevealTimer = 1;
// Compared with > on each axis in unzoomed page pixels: 4 off is still a click, 5 is a drag.
constexpr int kDragThreshold = 4;  // pixels the pointer may wander in a click

void Blit(HDC dc, const PixelImage& picture, int x, int y, int w, int h) {
  if (picture.IsEmpty()) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.Width();
  // A negative height tells GDI that the rows run from top to bottom; a positive one would turn
  // the picture upside down.
  info.bmiHeader.biHeight = -picture.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  if (w == picture.Width() && h == picture.Height()) {
    SetDIBitsToDevice(dc, x, y, w, h, 0, 0, 0, picture.Height(), picture.Bits(), &info, DIB_RGB_COLORS);
  } else {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, x, y, w, h, 0, 0, picture.Width(), picture.Height(), picture.Bits(), &info,
                  DIB_RGB_COLORS, SRCCOPY);
  }
}

}  // namespace

// session_ is declared before log_ and so initialised first: it has to take the parameter log, not
// the member.
BrowserWindow::BrowserWindow(const SimOptions& options, SimLog& log)
    : options_(options), session_(new GameSession(options, log)), log_(log), zoomPercent_(options.zoomPercent) {
  if (!options.scenarioPath.empty()) {
    scenario_ = ReadScenario(options.scenarioPath);
    log_.Write("scenario", "\"scenes\":" + std::to_string(scenario_.size()));
    // The index has moved on by the time ApplyScene compares it with the scene count: the first of
    // two scenes sees 1 < 2, so another follows; a single one sees 1 < 1.
    if (!scenario_.empty()) ApplyScene(scenario_[scenarioNext_++]);
  }
}

bool BrowserWindow::OnSceneCommand(const COPYDATASTRUCT* data) {
  if (!data || data->dwData != SceneCommandTag || !data->lpData || data->cbData > 4096) return false;
  const std::string text(static_cast<const char*>(data->lpData), data->cbData);
  std::vector<std::string> args;
  size_t p = 0;
  while (p < text.size()) {
    // A blank or a zero byte ends a word, so a sender may include its string's terminator; the
    // length 2 keeps the zero byte from ending the set itself.
    const size_t end = text.find_first_of(std::string(" \0", 2), p);
    const std::string word = text.substr(p, end == std::string::npos ? std::string::npos : end - p);
    if (!word.empty()) args.push_back(word);
    if (end == std::string::npos) break;
    p = end + 1;
  }
  log_.Write("scene_command", "\"args\":" + JsonString(text));
  // Emptied first, so ApplyScene finds no scene to follow and the new session moves between
  // screens by itself.
  scenario_.clear();
  return ApplyScene(args);
}

bool BrowserWindow::ApplyScene(const std::vector<std::string>& sceneArgs) {
  std::vector<std::string> args{"game_simulator"};
  args.insert(args.end(), sceneArgs.begin(), sceneArgs.end());
  // Parsed into fresh options: nothing carries over from the last scene but what is copied below,
  // and a parse error returns with the old session untouched.
  SimOptions next;
  std::string error;
  if (!ParseSimOptions(args, next, error)) {
    log_.Write("scene_error", "\"error\":" + JsonString(error));
    return false;
  }
  // The window keeps its place, size and log.
  next.windowX = options_.windowX;
  next.windowY = options_.windowY;
  next.width = options_.width;
  next.height = options_.height;
  next.logPath = options_.logPath;
  options_ = next;
  session_.reset(new GameSession(options_, log_));
  // With the flag set, leaving a screen makes the session ask for the next scene instead of
  // showing a queued screen or dealing.
  session_->SetScriptedNext(scenarioNext_ < scenario_.size());
  zoomPercent_ = options_.zoomPercent;
  pressed_ = false;
  if (page_) {
    KillTimer(page_, 1);
    Redraw();
    // Paints at once rather than from the queue, so the sender of a scene command finds the new
    // screen showing when its message returns.
    UpdateWindow(page_);
  }
  return true;
}

// A scenario shows its next scene once the player has left the last one.
void BrowserWindow::AfterGesture() {
  if (!session_->NextSceneWanted() || scenarioNext_ >= scenario_.size()) return;
  // The index moves on even when ApplyScene refuses the scene, so a bad one is passed over, not
  // tried again.
  const std::vector<std::string> scene = scenario_[scenarioNext_++];
  ApplyScene(scene);
}

BrowserWindow::~BrowserWindow() {
  // DestroyWindow sends messages to the handlers at once, so it has to run while session_ and log_
  // still live; after a close by the user frame_ is null already.
  if (frame_) DestroyWindow(frame_);
}

bool BrowserWindow::Create(HINSTANCE instance) {
  WNDCLASSA frameClass{};
  frameClass.lpfnWndProc = FrameProc;
  frameClass.hInstance = instance;
  frameClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  frameClass.lpszClassName = kFrameClass;
  WNDCLASSA pageClass{};
  // Without this style Windows sends no WM_LBUTTONDBLCLK, and the second press would count as
  // another click.
  pageClass.style = CS_DBLCLKS;
  pageClass.lpfnWndProc = PageProc;
  pageClass.hInstance = instance;
  pageClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  pageClass.lpszClassName = kPageClass;
  if (!RegisterClassA(&frameClass) || !RegisterClassA(&pageClass)) return false;

  frame_ = CreateWindowExA(0, kFrameClass, options_.title.c_str(), WS_POPUP | WS_CLIPCHILDREN,
                           options_.windowX, options_.windowY, options_.width, options_.height, nullptr,
                           nullptr, instance, this);
  if (!frame_) return false;
  page_ = CreateWindowExA(0, kPageClass, "", WS_CHILD | WS_VISIBLE, PageOffset.x, PageOffset.y,
                          options_.width - FrameWidthExtra, options_.height - FrameHeightExtra, frame_,
                          nullptr, instance, this);
  if (!page_) return false;
  // The messages sent while the page was being created came before page_ was set, so Redraw
  // returned early for them; this makes the first picture.
  Redraw();
  ShowWindow(frame_, SW_SHOW);
  SetForegroundWindow(frame_);
  SetFocus(page_);
  return true;
}

LRESULT CALLBACK BrowserWindow::FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* self = reinterpret_cast<BrowserWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  return self ? self->OnFrameMessage(hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT CALLBACK BrowserWindow::PageProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* self = reinterpret_cast<BrowserWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  return self ? self->OnPageMessage(hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT BrowserWindow::OnFrameMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE: {
      // A minimised window has no page for a release to land on.
      if (wp == SIZE_MINIMIZED) LoseMouse();
      const int w = LOWORD(lp), h = HIWORD(lp);
      if (page_) {
        // The page follows the window, so a resize made for the page converges.
        MoveWindow(page_, PageOffset.x, PageOffset.y, w - FrameWidthExtra, h - FrameHeightExtra, TRUE);
        log_.Write("resize", "\"width\":" + std::to_string(w) + ",\"height\":" + std::to_string(h) +
                                 ",\"page_width\":" + std::to_string(w - FrameWidthExtra) +
                                 ",\"page_height\":" + std::to_string(h - FrameHeightExtra));
      }
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case WM_ERASEBKGND:
      // Claims the background as erased: PaintFrame covers the whole area around the page itself,
      // which avoids flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintFrame(dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ACTIVATE:
      // Another window taking the activation takes the mouse with it: its
      // release will not come here.
      if (LOWORD(wp) == WA_INACTIVE)
        LoseMouse();
      else if (page_)
        SetFocus(page_);
      return 0;
    case WM_SETFOCUS:
      if (page_) SetFocus(page_);
      return 0;
    case WM_CANCELMODE:
      // Sent to the active window when something else takes over the mouse.
      LoseMouse();
      return 0;
    // Handled without DefWindowProcA, so a combination such as Alt+F4 is logged and does not close
    // the window.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      OnKey(wp);
      return 0;
    case WM_COPYDATA:
      return OnSceneCommand(reinterpret_cast<const COPYDATASTRUCT*>(lp)) ? TRUE : FALSE;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      frame_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wp, lp);
  }
}

POINT BrowserWindow::ToPage(LPARAM lp) const {
  // While the page holds the mouse the point can lie left of or above it: -1 arrives as 65535 and
  // needs the signed cast. At 150 percent client x 301 becomes 301 * 100 / 150 = 200.
  POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
  if (zoomPercent_ != 100) {
    p.x = p.x * 100 / zoomPercent_;
    p.y = p.y * 100 / zoomPercent_;
  }
  return p;
}

LRESULT BrowserWindow::OnPageMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      Redraw();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintPage(dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A press whose release never came (it went to another window that
      // had the mouse) ends here, as a browser ends it.
      CancelGesture();
      // Set after CancelGesture, so the log entry of a cancelled press still carries that press's
      // own time.
      session_->SetPressTime(static_cast<unsigned long>(GetMessageTime()));
      // Taken before the press counts: taking the mouse again while the
      // page still holds it reports a capture change to the page itself.
      SetCapture(hwnd);
      pressed_ = true;
      secondPress_ = msg == WM_LBUTTONDBLCLK;
      moved_ = false;
      pressPoint_ = ToPage(lp);
      SetFocus(hwnd);
      return 0;
    case WM_MOUSEMOVE:
      if (pressed_) {
        const POINT p = ToPage(lp);
        // Once set it stays: a pointer that went away and came back ends a drag, not a click.
        if (std::abs(p.x - pressPoint_.x) > kDragThreshold || std::abs(p.y - pressPoint_.y) > kDragThreshold)
          moved_ = true;
      }
      return 0;
    case WM_LBUTTONUP: {
      if (!pressed_) return 0;
      // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; CancelGesture would
      // otherwise report a finished gesture as cancelled.
      pressed_ = false;
      ReleaseCapture();
      const POINT p = ToPage(lp);
      // The page holds the mouse from the press on, so a release over the
      // browser's frame or past it comes here too: off the table, as a drop
      // nowhere, and nothing it picked up moves.
      RECT page{};
      GetClientRect(hwnd, &page);
      // Tested in client pixels like the page rectangle, not in the unzoomed coordinates of p.
      const POINT client{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
      if (!PtInRect(&page, client)) {
        session_->OnReleasedOffPage(pressPoint_.x, pressPoint_.y, p.x, p.y);
        Redraw();
        return 0;
      }
      // Windows merges move messages, so the last stretch before the release may not have been
      // seen yet.
      if (std::abs(p.x - pressPoint_.x) > kDragThreshold || std::abs(p.y - pressPoint_.y) > kDragThreshold)
        moved_ = true;
      bool changed;
      if (moved_)
        changed = session_->OnDrag(pressPoint_.x, pressPoint_.y, p.x, p.y);
      else if (secondPress_)
        changed = session_->OnDoubleClick(pressPoint_.x, pressPoint_.y);
      else
        changed = session_->OnClick(pressPoint_.x, pressPoint_.y);
      if (changed) {
        AfterGesture();
        Redraw();
        if (session_->RevealPending()) SetTimer(hwnd, kRevealTimer, 800, nullptr);
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Another window took the mouse: the gesture under way ends there and
      // the page answers the next press.
      CancelGesture();
      return 0;
    case WM_CANCELMODE:
      LoseMouse();
      return 0;
    case WM_TIMER:
      if (wp == kRevealTimer) {
        KillTimer(hwnd, kRevealTimer);
        if (session_->FinishReveal()) {
          AfterGesture();
          Redraw();
        }
      }
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      OnKey(wp);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wp, lp);
  }
}

void BrowserWindow::LoseMouse() {
  if (page_ && GetCapture() == page_) ReleaseCapture();  // WM_CAPTURECHANGED follows
  // Does nothing when the released capture has already cancelled the gesture; it counts when the
  // page did not hold the mouse.
  CancelGesture();
}

void BrowserWindow::CancelGesture() {
  if (!pressed_) return;
  pressed_ = false;
  session_->OnGestureCancelled(pressPoint_.x, pressPoint_.y, moved_);
  // Nothing moved: the picture shows the card on its own place again.
  Redraw();
}

// Logs a key with its modifiers in a fixed order, such as Ctrl+Shift+A, and keys other than digits
// and letters by number: F5 is VK116. The 0 of the number pad gives Ctrl+VK96 and so does not
// reset the zoom.
void BrowserWindow::OnKey(WPARAM key) {
  if (key == VK_CONTROL || key == VK_SHIFT || key == VK_MENU) return;
  std::string chord;
  if (GetKeyState(VK_CONTROL) < 0) chord += "Ctrl+";
  if (GetKeyState(VK_SHIFT) < 0) chord += "Shift+";
  if (GetKeyState(VK_MENU) < 0) chord += "Alt+";
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
    chord += static_cast<char>(key);
  else
    chord += "VK" + std::to_string(static_cast<int>(key));
  log_.Write("key", "\"chord\":" + JsonString(chord));
  if (chord == "Ctrl+0" && zoomPercent_ != 100) {
    zoomPercent_ = 100;
    log_.Write("zoom", "\"percent\":100");
    Redraw();
  }
}

void BrowserWindow::Redraw() {
  if (!page_) return;
  RECT rc;
  GetClientRect(page_, &rc);
  const int w = rc.right > 0 ? rc.right : 1, h = rc.bottom > 0 ? rc.bottom : 1;
  // The game is drawn at its own size; a larger page shows background beside it.
  const int pw = w > PageWidth ? w : PageWidth, ph = h > PageHeight ? h : PageHeight;
  if (pagePicture_.Width() != pw || pagePicture_.Height() != ph) pagePicture_ = PixelImage(pw, ph);
  RenderScene(session_->CurrentScene(), pagePicture_);
  InvalidateRect(page_, nullptr, FALSE);
}

void BrowserWindow::PaintPage(HDC dc) {
  // The inverse of ToPage: at 125 percent 800 picture pixels cover 1000 client pixels, and client
  // x 1000 leads back to 800.
  const int w = pagePicture_.Width() * zoomPercent_ / 100;
  const int h = pagePicture_.Height() * zoomPercent_ / 100;
  Blit(dc, pagePicture_, 0, 0, w, h);
}

void BrowserWindow::PaintFrame(HDC dc) {
  RECT rc;
  GetClientRect(frame_, &rc);
  PixelImage chrome(rc.right > 0 ? rc.right : 1, PageOffset.y);
  PixelCanvas c(chrome);
  const int w = chrome.Width();
  c.Fill(Box{0, 0, w - 1, PageOffset.y - 1}, Rgb{222, 225, 230});
  // Box edges are inclusive, hence the - 1. The strip is only paint: OnFrameMessage answers no
  // mouse press, so the close box closes nothing.
  c.Fill(Box{0, 0, w - 1, 39}, Rgb{200, 204, 212});
  // One tab, a close box, the address bar and the navigation buttons.
  c.Fill(Box{10, 8, 230, 39}, Rgb{222, 225, 230});
  DrawLabel(c, 22, 20, "SOLITAIRE TABLE", Rgb{40, 40, 48});
  c.Fill(Box{w - 36, 12, w - 14, 30}, Rgb{210, 80, 70});
  DrawLabel(c, w - 28, 18, "X", Rgb{255, 255, 255});
  for (int i = 0; i < 3; ++i) c.Fill(BoxAt(12 + 30 * i, 54, 20, 20), Rgb{190, 194, 202});
  c.Fill(Box{110, 50, w - 60, 78}, Rgb{255, 255, 255});
  c.Frame(Box{110, 50, w - 60, 78}, Rgb{170, 174, 184});
  DrawLabel(c, 122, 61, "GAMES.EXAMPLE/SOLITAIRE", Rgb{70, 70, 80});
  Blit(dc, chrome, 0, 0, chrome.Width(), chrome.Height());
  // The margins beside and below the page.
  gdi::Brush brush(CreateSolidBrush(RGB(222, 225, 230)));
  RECT left{0, PageOffset.y, PageOffset.x, rc.bottom};
  // The left margin takes PageOffset.x of FrameWidthExtra and this one the rest; RECT edges are
  // exclusive, so rc.right itself is used.
  RECT right{rc.right - (FrameWidthExtra - PageOffset.x), PageOffset.y, rc.right, rc.bottom};
  RECT bottom{0, rc.bottom - (FrameHeightExtra - PageOffset.y), rc.right, rc.bottom};
  FillRect(dc, &left, brush.Get());
  FillRect(dc, &right, brush.Get());
  FillRect(dc, &bottom, brush.Get());
}

}  // namespace sim
