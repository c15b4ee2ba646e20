#include "AboutDlg.h"

#include "AboutIds.h"
#include "SiteAddresses.h"
#include "SupportLibrary.h"

namespace {
// The links' colour.
const COLORREF kLinkColour = RGB(0, 0, 255);
// The notices' font: small and light, the system's default face.
constexpr int kNoticeFontHeight = 11;
constexpr int kNoticeFontWidth = 5;
constexpr int kNoticeFontWeight = 200;
}  // namespace

const char* const CAboutDlg::kFirstNotice =
    "Warning: this program is protected by copyright law. Copying or passing it on without the maker's "
    "permission is not allowed.";
const char* const CAboutDlg::kSecondNotice =
    "Pemmer and the names of its games are trademarks of their owners. Vantrel Zorvik is an independent "
    "helper; it is not made, endorsed or supported by the game's publisher.";

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Made once: the font lives as long as the box.
  m_noticeFont.CreateFont(kNoticeFontHeight, kNoticeFontWidth, 0, 0, kNoticeFontWeight, FALSE, FALSE, FALSE,
                          DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH, nullptr);
  ::SendMessageA(GetDlgItem(IDC_FIRST_NOTICE), WM_SETFONT, reinterpret_cast<WPARAM>(m_noticeFont.GetSafeHandle()), TRUE);
  ::SendMessageA(GetDlgItem(IDC_SECOND_NOTICE), WM_SETFONT, reinterpret_cast<WPARAM>(m_noticeFont.GetSafeHandle()), TRUE);
  SetDlgItemText(IDC_FIRST_NOTICE, kFirstNotice);
  SetDlgItemText(IDC_SECOND_NOTICE, kSecondNotice);
  return TRUE;
}

RECT CAboutDlg::LinkArea(int id) const {
  RECT area{};
  ::GetWindowRect(GetDlgItem(id), &area);
  return area;
}

int CAboutDlg::LinkUnderCursor() const {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  const int links[] = {IDC_WEBSITE_LINK, IDC_SUPPORT_LINK};
  for (int id : links) {
    const RECT area = LinkArea(id);
    if (::PtInRect(&area, cursor)) return id;
  }
  return 0;
}

void CAboutDlg::DrawLink(CDC& dc, int id, const char* text) {
  RECT area = LinkArea(id);
  ScreenToClient(&area);
  ::DrawTextA(dc.GetSafeHdc(), text, -1, &area, DT_CENTER | DT_NOPREFIX);
}

void CAboutDlg::OnPaint() {
  CPaintDC dc(this);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kLinkColour);
  // The links use the box's own font.
  HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
  DrawLink(dc, IDC_WEBSITE_LINK, site::kMakerSiteShown);
  DrawLink(dc, IDC_SUPPORT_LINK, site::kSupportEmailShown);
  ::SelectObject(dc.GetSafeHdc(), previous);
}

// The system's hand cursor is a shared one: nothing to copy or free.
void CAboutDlg::ShowHandCursor() { ::SetCursor(::LoadCursorA(nullptr, IDC_HAND)); }

void CAboutDlg::OnMouseMove(UINT flags, POINT point) {
  if (LinkUnderCursor()) ShowHandCursor();
  CDialog::OnMouseMove(flags, point);
}

// The cursor is set again before every move; over a link it stays the hand
// instead of flickering back to the arrow.
BOOL CAboutDlg::OnSetCursor(HWND window, UINT hitTest, UINT message) {
  if (hitTest == HTCLIENT && LinkUnderCursor()) {
    ShowHandCursor();
    return TRUE;
  }
  return CDialog::OnSetCursor(window, hitTest, message);
}

void CAboutDlg::OnLButtonDown(UINT flags, POINT point) {
  switch (LinkUnderCursor()) {
    case IDC_WEBSITE_LINK:
      OpenPage(site::kMakerSite);
      break;
    case IDC_SUPPORT_LINK:
      // The support address is shown, but the contact page is opened.
      OpenPage(site::kContactSupportPage);
      break;
    default:
      break;
  }
  CDialog::OnLButtonDown(flags, point);
}
