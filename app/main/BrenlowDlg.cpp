#include "BrenlowDlg.h"
#include "ReadingWitness.h"

#include <cstdlib>
#include <ctime>
#include <iterator>

#include "BrenlowApp.h"
#include "DialogSizing.h"
#include "InterfaceResources.h"
#include "MainDialogIds.h"
#include "PlayControl.h"
#include "ScreenObjects.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "StartSound.h"
#include "WindowTimers.h"

namespace {
constexpr int kSmallIconSize = 16;
// The hidden static sits this far from the client area's bottom-right corner.
constexpr int kCornerStaticRight = 75;
constexpr int kCornerStaticBottom = 17;
constexpr SIZE kCornerStaticSize = {71, 14};
// The picture buttons' fixed places in the client area.
constexpr SIZE kButtonSize = {100, 30};
constexpr POINT kShowHintPlace = {10, 236};
constexpr POINT kPlayHintPlace = {10, 267};
constexpr POINT kAutoPlayPlace = {115, 236};
constexpr POINT kCollapsePlace = {115, 267};
constexpr char kTrayTip[] = "Vantrel Zorvik";
constexpr char kTimerNotSetText[] = "Could not set a timer";
// How often a refused timer is tried again: the monitoring period, so a
// refused monitoring timer costs about one reading.
constexpr DWORD kRearmRetryMs = kMonitorPeriodMs;

HICON LoadSmallIcon(UINT id) {
  return static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON,
                                         kSmallIconSize, kSmallIconSize, LR_DEFAULTCOLOR));
}

SIZE SkinSize() {
  CBitmap skin;
  BITMAP info{};
  if (!skin.LoadBitmap(IDB_SKIN) || !skin.GetBitmap(&info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}
}  // namespace

CBrenlowDlg::CBrenlowDlg(CWnd* parent) : CSkinDialog(IDD_MAIN_DIALOG, IDB_SKIN, parent) {
  autoPlayStart.m_dt = 0.0;
  autoPlayStart.m_status = COleDateTime::valid;
  icon = ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_MAIN_ICON));
  MapCommand(kShowHintButtonId, [this] { OnShowHint(); });
  MapCommand(kCollapseButtonId, [this] { OnCollapse(); });
  MapCommand(kPlayHintButtonId, [this] { OnPlayHint(); });
  MapCommand(kAutoPlayButtonId, [this] { OnAutoPlay(); });
  MapMenuCommands();
  MapMessage(WM_REARM_TIMERS, [this](WPARAM, LPARAM) {
    OnRearmTimers();
    return LRESULT{0};
  });
}

LRESULT CBrenlowDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // No post may reach the window's handle once it is gone: the system hands
  // the value out again. Here rather than in the message map, where a
  // derived dialog's own entry for the message would take its place.
  if (msg == WM_DESTROY) {
    rearmPulse.Stop();
    WithdrawReadingWitness(m_hWnd);
  }
  return CSkinDialog::WindowProc(msg, wParam, lParam);
}

CBrenlowDlg::~CBrenlowDlg() {
  if (MainDialogWindow == m_hWnd) MainDialogWindow = nullptr;
}

void CBrenlowDlg::DoDataExchange(CDataExchange* dx) { CSkinDialog::DoDataExchange(dx); }

BOOL CBrenlowDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  SetIcon(icon, TRUE);
  SetIcon(icon, FALSE);
  display.SubclassDlgItem(IDC_HINT_DISPLAY, this);
  SetOptionsIcons(LoadSmallIcon(IDI_BROWSE_SOUND), LoadSmallIcon(IDI_PLAY_SOUND));
  InitBlankScreenState();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  LoadSettings();
  if (AlwaysOnTop) SetForegroundWindow();
  ApplyAlwaysOnTop();
  PlayStartSound(PlaySoundOnStart2, SoundFile);
  clockEnabled = 0;
  readyForStep = 1;
  SetSkinText(kGamesSlot, "Games: 0");
  SetSkinText(kWonSlot, "Won: 0");
  MainDialogWindow = m_hWnd;

  TrayIconData = NOTIFYICONDATAA{};
  TrayIconData.cbSize = sizeof(NOTIFYICONDATAA);
  TrayIconData.hWnd = m_hWnd;
  TrayIconData.uID = kTrayIconId;
  TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  TrayIconData.uCallbackMessage = WM_TRAY_NOTIFY;
  TrayIconData.hIcon = icon;
  lstrcpynA(TrayIconData.szTip, kTrayTip, sizeof(TrayIconData.szTip));

  SizeToSkin();
  PlaceControls();
  ArmTimer(kMonitorTimer, kMonitorPeriodMs);
  ArmTimer(kClockEnableTimer, kClockEnableMs);
  return TRUE;
}

void CBrenlowDlg::InitBlankScreenState() {
  BlankScreenState.Empty();
  for (int i = 0; i < kScreenElementCount; ++i) BlankScreenState += '.';
}

void CBrenlowDlg::LoadSettings() { ReadSettingsFile(); }

void CBrenlowDlg::ApplyAlwaysOnTop() {
  if (!m_hWnd) return;
  SetWindowPos(AlwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// The template's size depends on the dialog font's base units, which differ
// between systems (6 x 12 under Wine, 6 x 13 on Windows); the skin does not.
void CBrenlowDlg::SizeToSkin() {
  const SIZE skin = SkinSize();
  if (skin.cx <= 0 || skin.cy <= 0) return;
  HDC screenDc = ::GetDC(nullptr);
  const int dpiSum = ::GetDeviceCaps(screenDc, LOGPIXELSX) + ::GetDeviceCaps(screenDc, LOGPIXELSY);
  ::ReleaseDC(nullptr, screenDc);
  const DialogSizing sizing = SizeForDpi(dpiSum, skin);
  RECT window{};
  GetWindowRect(&window);
  if (sizing.highDpi) {
    ::MoveWindow(GetDlgItem(IDC_HINT_DISPLAY), kHighDpiDisplayOrigin.x, kHighDpiDisplayOrigin.y,
                 kHighDpiDisplaySize.cx, kHighDpiDisplaySize.cy, TRUE);
    SetWindowPos(nullptr, 0, 0, sizing.size.cx, sizing.size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  ::MoveWindow(GetDlgItem(IDC_HINT_DISPLAY), kDisplayOrigin.x, kDisplayOrigin.y, kDisplaySize.cx, kDisplaySize.cy,
               TRUE);
  // Grow or shrink the window by what the client area lacks; twice, since a
  // narrower window may wrap the menu bar onto a second line.
  for (int pass = 0; pass < 2; ++pass) {
    RECT client{};
    GetClientRect(&client);
    GetWindowRect(&window);
    const int dx = sizing.size.cx - (client.right - client.left);
    const int dy = sizing.size.cy - (client.bottom - client.top);
    if (dx == 0 && dy == 0) break;
    SetWindowPos(nullptr, 0, 0, window.right - window.left + dx, window.bottom - window.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CBrenlowDlg::PlaceControls() {
  RECT client{};
  GetClientRect(&client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  ::MoveWindow(GetDlgItem(IDC_CORNER_STATIC), width - kCornerStaticRight, height - kCornerStaticBottom,
               kCornerStaticSize.cx, kCornerStaticSize.cy, FALSE);
  ::MoveWindow(GetDlgItem(kShowHintButtonId), kShowHintPlace.x, kShowHintPlace.y, kButtonSize.cx, kButtonSize.cy,
               TRUE);
  ::MoveWindow(GetDlgItem(kPlayHintButtonId), kPlayHintPlace.x, kPlayHintPlace.y, kButtonSize.cx, kButtonSize.cy,
               TRUE);
  ::MoveWindow(GetDlgItem(kAutoPlayButtonId), kAutoPlayPlace.x, kAutoPlayPlace.y, kButtonSize.cx, kButtonSize.cy,
               TRUE);
  ::MoveWindow(GetDlgItem(kCollapseButtonId), kCollapsePlace.x, kCollapsePlace.y, kButtonSize.cx, kButtonSize.cy,
               TRUE);
}

void CBrenlowDlg::OnPaint() {
  if (!IsIconic()) {
    CSkinDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  RECT client{};
  GetClientRect(&client);
  const int x = (client.right - client.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - client.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
  dc.DrawIcon(x, y, icon);
}

HCURSOR CBrenlowDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(icon); }

void CBrenlowDlg::OnCollapse() {
  RECT window{};
  GetWindowRect(&window);
  const UINT buttons[] = {kAutoPlayButtonId, kShowHintButtonId, kPlayHintButtonId, kCollapseButtonId};
  RECT places[4] = {};
  for (int i = 0; i < 4; ++i) {
    ::GetWindowRect(GetDlgItem(buttons[i]), &places[i]);
    ScreenToClient(&places[i]);
  }
  m_collapseOffset = kCollapseDistance;
  const bool collapsing = m_expanded != 0;
  const int shift = collapsing ? -kCollapseDistance : kCollapseDistance;
  ::ShowWindow(GetDlgItem(IDC_HINT_DISPLAY), collapsing ? SW_HIDE : SW_SHOW);
  for (int i = 0; i < 4; ++i) {
    ::MoveWindow(GetDlgItem(buttons[i]), places[i].left, places[i].top + shift, places[i].right - places[i].left,
                 places[i].bottom - places[i].top, TRUE);
  }
  SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top + shift,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::EnableWindow(GetDlgItem(kShowHintButtonId), collapsing ? FALSE : !AutoPlayActive);
  ::SetWindowTextA(GetDlgItem(kCollapseButtonId), collapsing ? "Expand" : "Collapse");
  m_expanded = collapsing ? 0 : 1;
  ShowCollapseState(m_expanded);
}

// The loop re-arms each timer as it expires, so a timer the platform refuses
// would stop its part of the loop for good: it is tried again at every later
// arming and timer message, and by a pulse that needs no window timer, until
// it is set; the status line says so meanwhile.
void CBrenlowDlg::ArmTimer(UINT_PTR id, UINT periodMs) {
  // A timer without a window would be a thread timer with a new id each time.
  if (!m_hWnd) return;
  if (SetWindowTimer(m_hWnd, id, periodMs) || SetWindowTimer(m_hWnd, id, periodMs)) {
    missingTimers.erase(id);
    RearmMissingTimers();
    return;
  }
  missingTimers[id] = periodMs;
  rearmPulse.Start(m_hWnd, WM_REARM_TIMERS, kRearmRetryMs);
  SetStatus(kTimerNotSetText);
}

void CBrenlowDlg::RearmMissingTimers() {
  if (!m_hWnd) return;
  for (auto it = missingTimers.begin(); it != missingTimers.end();)
    it = SetWindowTimer(m_hWnd, it->first, it->second) ? missingTimers.erase(it) : std::next(it);
}

void CBrenlowDlg::OnRearmTimers() {
  RearmMissingTimers();
  if (missingTimers.empty()) rearmPulse.Stop();
}

void CBrenlowDlg::StopTimer(UINT_PTR id) {
  missingTimers.erase(id);
  if (m_hWnd) KillTimer(id);
}

void CBrenlowDlg::SetStatus(const char* text) {
  // Every monitoring tick sets the status: the same text set again would
  // only repaint the strip for nothing.
  if (m_texts[kStatusSlot] != text) SetSkinText(kStatusSlot, text);
}
