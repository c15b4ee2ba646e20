// The "Send Bug Report" window: a modal top-level window of our own class,
// so the main program can recognise it by class and title and pause its
// screen reading while the user writes.
#include <windows.h>

#include <string>

#include "BugReportWriter.h"
#include "GameWindowShot.h"
#include "ModulePath.h"
#include "SupportLibrary.h"
#include "Wnd.h"

#ifndef SUPPORT_PROGRAM_VERSION
// Used when the build does not define the version; the text ends up in the report.
#define SUPPORT_PROGRAM_VERSION "unknown"
#endif

namespace {

const char kReportsFolderName[] = "Bug Reports";
const char kSavedCaption[] = "Bug Report Saved";
const char kNotSavedCaption[] = "Bug Report Not Saved";
const char kPrompt[] =
    "Describe what went wrong and what you were doing just before. The report is saved on this computer "
    "beside the program; nothing is sent.";

const int kDescriptionId = 1001;
const int kPromptId = 1002;
// Plenty for a description; the edit control refuses more.
const int kDescriptionLimit = 30000;

// Layout at 96 dpi, scaled to the screen's dpi.
const int kClientWidth = 420;
const int kClientHeight = 262;
const int kMargin = 10;
const int kPromptHeight = 34;
const int kButtonWidth = 88;
const int kButtonHeight = 26;
const int kBaseDpi = 96;

// State shared by BugReport and its window procedure. It lives on BugReport's stack and the window
// keeps only a pointer to it, so the window must be destroyed before BugReport returns. Setting
// finished ends the modal loop.
struct ReportSession {
  std::string context;
  support::GameWindowShot gameWindow;
  bool finished = false;
};

// MulDiv rounds to the nearest pixel: 10 at 120 dpi is 12.5 and becomes 13.
int Scaled(int pixels, int dpi) { return ::MulDiv(pixels, dpi, kBaseDpi); }

int ScreenDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : kBaseDpi;
  if (screen) ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBaseDpi;
}

// Runs while the window handles WM_CREATE, so the controls exist by the time CreateWindowExA
// returns and BugReport can set the focus to the edit box.
void CreateControls(HWND window) {
  const int dpi = ScreenDpi();
  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  const HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  const int width = Scaled(kClientWidth - 2 * kMargin, dpi);
  const int margin = Scaled(kMargin, dpi);
  const int promptBottom = margin + Scaled(kPromptHeight, dpi);
  // At 96 dpi the buttons start at y 226. The edit box starts at 49 and is 167 high, so it ends at
  // 216, one margin above them.
  const int buttonTop = Scaled(kClientHeight - kMargin - kButtonHeight, dpi);
  const int buttonWidth = Scaled(kButtonWidth, dpi);
  const int buttonHeight = Scaled(kButtonHeight, dpi);
  const int rightEdge = margin + width;

  // IDOK and IDCANCEL are the ids IsDialogMessageA uses for Enter and Esc, so those keys act like
  // the buttons. ES_WANTRETURN keeps Enter inside the edit box as a new line.
  struct Control {
    const char* className;
    const char* text;
    DWORD style;
    DWORD exStyle;
    int id, x, y, w, h;
  } const controls[] = {
      {"Static", kPrompt, SS_LEFT, 0, kPromptId, margin, margin, width, promptBottom - margin},
      {"Edit", "", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE,
       kDescriptionId, margin, promptBottom + margin / 2, width, buttonTop - margin - promptBottom - margin / 2},
      {"Button", "&Send", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, IDOK, rightEdge - 2 * buttonWidth - margin, buttonTop,
       buttonWidth, buttonHeight},
      {"Button", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, 0, IDCANCEL, rightEdge - buttonWidth, buttonTop, buttonWidth,
       buttonHeight},
  };
  for (const Control& c : controls) {
    // For a child window the menu argument carries the control id, which GetDlgItem and WM_COMMAND
    // rely on.
    HWND control = ::CreateWindowExA(c.exStyle, c.className, c.text, WS_CHILD | WS_VISIBLE | c.style, c.x, c.y, c.w,
                                     c.h, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance,
                                     nullptr);
    // The font is a stock object, so nobody has to delete it.
    if (control) ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  ::SendDlgItemMessageA(window, kDescriptionId, EM_SETLIMITTEXT, kDescriptionLimit, 0);
}

// Writes the report. On success tells the user where it is and returns true;
// on failure says why and returns false, so the description is not lost.
bool SaveReport(HWND window, const ReportSession& session) {
  support::BugReportContents contents;
  contents.description = WindowTextOf(::GetDlgItem(window, kDescriptionId)).str();
  contents.context = session.context;
  contents.programVersion = SUPPORT_PROGRAM_VERSION;
  contents.programPath = GetModulePath();
  contents.gameWindow = session.gameWindow;
  // One time stamp serves both the folder name and the text, so the two agree.
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  const support::BugReportResult result =
      support::WriteBugReport(PathBesideProgram(kReportsFolderName), contents, now);
  if (!result.written) {
    const std::string message = "The bug report could not be saved in\n" + result.folder + "\n\n" + result.error +
                                "\n\nYour description is still in the window.";
    ::MessageBoxA(window, message.c_str(), kNotSavedCaption, MB_OK | MB_ICONWARNING);
    return false;
  }
  const std::string message = "The bug report was saved in\n" + result.folder +
                              "\n\nPlease attach its files when you write to the maker's support.";
  ::MessageBoxA(window, message.c_str(), kSavedCaption, MB_OK | MB_ICONINFORMATION);
  return true;
}

LRESULT CALLBACK BugReportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_CREATE has stored the pointer, since Windows sends other messages before it;
  // hence the checks below.
  auto* session = reinterpret_cast<ReportSession*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_CREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      CreateControls(window);
      return 0;
    }
    case WM_COMMAND:
      // The edit box sends WM_COMMAND too, with its own notification codes; only clicks pass. The
      // dialog keys also arrive as BN_CLICKED, which is 0.
      if (!session || HIWORD(wParam) != BN_CLICKED) break;
      if (LOWORD(wParam) == IDOK) {
        // After a failed save finished stays false, so the window remains open with its text and
        // the user can try again.
        if (SaveReport(window, *session)) session->finished = true;
        return 0;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        session->finished = true;
        return 0;
      }
      break;
    // Returning 0 keeps DefWindowProcA from destroying the window here; BugReport does that itself
    // after enabling the owner.
    case WM_CLOSE:
      if (session) session->finished = true;
      return 0;
    default:
      break;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterWindowClass() {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &BugReportProc;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kBugReportWindowClass;
  // The class stays registered after the first report, so "already exists" is the normal answer
  // for later ones.
  return ::RegisterClassExA(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The window that would be our owner: the caller's active top-level window.
HWND OwnerWindow() {
  // GetActiveWindow sees only windows of the calling thread, so the result is null when none of
  // them is active; the report window then has no owner.
  HWND active = ::GetActiveWindow();
  return active ? ::GetAncestor(active, GA_ROOT) : nullptr;
}

}  // namespace

// Blocks until the report is saved or cancelled, but keeps dispatching the thread's messages, so
// timers and other windows of the caller can run code meanwhile. If a report window is already
// open, the call only brings it to the front. If the class or window can't be created, it returns
// without a message.
void BugReport(const char* text, HWND gameWindow) {
  if (HWND open = ::FindWindowA(kBugReportWindowClass, kBugReportWindowTitle)) {
    ::SetForegroundWindow(open);
    return;
  }
  if (!RegisterWindowClass()) return;

  // The picture shows the game as it was when the user chose to report,
  // before our own window covers any of it.
  ReportSession session;
  session.context = text ? text : "";
  session.gameWindow = support::TakeGameWindowShot(gameWindow);

  const int dpi = ScreenDpi();
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  // The layout constants describe the client area; AdjustWindowRectEx grows the rectangle by
  // caption and frame, and its left and top may become negative, so the size is taken from
  // differences.
  RECT frame{0, 0, Scaled(kClientWidth, dpi), Scaled(kClientHeight, dpi)};
  ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // The full screen size is the fallback if the work area can't be read.
  RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.left + (work.right - work.left - width) / 2;
  const int y = work.top + (work.bottom - work.top - height) / 2;

  HWND owner = OwnerWindow();
  HWND window = ::CreateWindowExA(WS_EX_DLGMODALFRAME, kBugReportWindowClass, kBugReportWindowTitle, style, x, y,
                                  width, height, owner, nullptr, ::GetModuleHandleA(nullptr), &session);
  if (!window) return;
  // Remembered so that an owner that was already disabled is not enabled at the end. Disabling
  // waits until the window exists, so a failed creation leaves the owner usable.
  const bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
  if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::SetForegroundWindow(window);
  ::SetFocus(::GetDlgItem(window, kDescriptionId));

  // Our own modal loop; a quit message ends it and is passed on to the
  // caller's loop.
  bool quit = false;
  int quitCode = 0;
  MSG msg;
  // The IsWindow test ends the loop if the window is destroyed from elsewhere, for example
  // together with its owner, when nothing would set finished.
  while (!session.finished && ::IsWindow(window)) {
    const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      quit = true;
      quitCode = static_cast<int>(msg.wParam);
      break;
    }
    if (got < 0) break;
    // Handles Tab, Enter and Esc as in a dialog; messages it has processed must not be dispatched
    // again.
    if (::IsDialogMessageA(window, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  // Enable the owner before our window goes, so activation returns to it.
  if (ownerWasEnabled) ::EnableWindow(owner, TRUE);
  if (::IsWindow(window)) ::DestroyWindow(window);
  // The owner may have been destroyed while the loop was dispatching messages.
  if (owner && ::IsWindow(owner)) ::SetActiveWindow(owner);
  // GetMessageA has already removed the quit message, so without posting it again the caller's
  // loop would keep running.
  if (quit) ::PostQuitMessage(quitCode);
}
