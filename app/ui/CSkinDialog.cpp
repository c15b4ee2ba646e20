/*
 * Paints a dialog from one skin bitmap with a fixed set of text slots on top. OnSize works out the
 * slot rectangles, SetSkinText stores a text and invalidates its rectangle, and OnPaint copies the
 * skin and draws the texts over it. The expanded state chooses which part of the skin is copied.
 * ShowAutoPlayState and ShowCollapseState swap button pictures to match a state the caller passes
 * in.
 */
#include "CSkinDialog.h"

#include "GdiOwners.h"
#include "InterfaceResources.h"

// Most edges are measured from the right and bottom, so the slots follow those edges when the size
// changes. For a client area of 800 by 600 the status slot is {9, 579, 725, 596} and the clock
// slot {741, 579, 800, 594}. An unknown slot gets an empty rectangle.
RECT TextSlotRect(int slot, int w, int h) {
  switch (slot) {
    case kStatusSlot: return RECT{9, h - 21, w - 75, h - 4};
    case kClockSlot: return RECT{w - 59, h - 21, w, h - 6};
    case kGamesSlot: return RECT{w - 218, h - 138, w - 116, h - 125};
    case kScreenInfoSlot: return RECT{w - 115, h - 138, w - 5, h - 125};
    case kTokensSlot: return RECT{w - 115, h - 125, w - 5, h - 110};
    case kWonSlot: return RECT{w - 218, h - 125, w - 116, h - 110};
    default: return RECT{0, 0, 0, 0};
  }
}

// Relies on the order of the slot numbers: those up to kClockSlot are white, later ones black.
COLORREF TextSlotColour(int slot) { return slot <= static_cast<int>(kClockSlot) ? RGB(255, 255, 255) : RGB(0, 0, 0); }

CSkinDialog::CSkinDialog(UINT templateId, UINT skinId, CWnd* parent) : CDialog(templateId, parent) {
  m_skin.LoadBitmap(skinId);
}

CSkinDialog::~CSkinDialog() = default;

void CSkinDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kAutoPlayButtonId, m_autoPlayButton);
  DDX_Control(dx, kPlayHintButtonId, m_playHintButton);
  DDX_Control(dx, kShowHintButtonId, m_showHintButton);
  DDX_Control(dx, kCollapseButtonId, m_collapseButton);
}

BOOL CSkinDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_expanded = 1;
  GetClientRect(&m_clientRect);
  m_autoPlayButton.LoadBitmaps(IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_DOWN, IDB_AUTOPLAY_DISABLED);
  m_playHintButton.LoadBitmaps(IDB_PLAYHINT_NORMAL, IDB_PLAYHINT_HOVER, IDB_PLAYHINT_DOWN, IDB_PLAYHINT_DISABLED);
  m_showHintButton.LoadBitmaps(IDB_SHOWHINT_NORMAL, IDB_SHOWHINT_HOVER, IDB_SHOWHINT_DOWN, IDB_SHOWHINT_DISABLED);
  m_collapseButton.LoadBitmaps(IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_DOWN, IDB_COLLAPSE_DISABLED);
  return TRUE;
}

void CSkinDialog::OnPaint() {
  CPaintDC dc(this);
  CDC skinDc;
  skinDc.CreateCompatibleDC(&dc);
  // Without a loaded skin nothing is selected, and the null value also skips the restore at the
  // end.
  HGDIOBJ previous = m_skin.GetSafeHandle() ? skinDc.SelectObject(&m_skin) : nullptr;

  GetClientRect(&m_clientRect);
  const int width = m_clientRect.right - m_clientRect.left;
  const int height = m_clientRect.bottom - m_clientRect.top;
  // When collapsed, the copy starts m_collapseOffset rows down in the skin, so one bitmap serves
  // both states.
  dc.BitBlt(0, 0, width, height, &skinDc, 0, m_expanded ? 0 : m_collapseOffset, SRCCOPY);

  // The default font is made at the first paint only if CreateTextFont has not supplied one
  // before.
  if (!m_textFont) CreateTextFont("Arial", 10, kRegularWeight, kUpright);
  gdi::SelectGuard font(dc.GetSafeHdc(), m_textFont->GetSafeHandle());
  dc.SetBkMode(TRANSPARENT);
  for (int slot = 0; slot < kTextSlotCount; ++slot) {
    dc.SetTextColor(TextSlotColour(slot));
    dc.DrawText(m_texts[slot], &m_textRects[slot], DT_SINGLELINE);
  }
  // The skin must leave this DC before the DC goes, so that the next paint can select it again.
  if (previous) skinDc.SelectObject(previous);
}

BOOL CSkinDialog::OnEraseBkgnd(CDC*) { return FALSE; }  // the skin covers everything

void CSkinDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (cy <= 0) return;  // minimised: keep the places of the texts
  GetClientRect(&m_clientRect);
  const int width = m_clientRect.right - m_clientRect.left;
  const int height = m_clientRect.bottom - m_clientRect.top;
  for (int slot = 0; slot < kTextSlotCount; ++slot) m_textRects[slot] = TextSlotRect(slot, width, height);
}

BOOL CSkinDialog::SetSkinText(UINT index, const char* text, BOOL redraw) {
  // The index is unsigned, so a negative number passed in becomes a huge one and is refused here
  // too.
  if (index >= static_cast<UINT>(kTextSlotCount)) return FALSE;
  // The text is stored even when no repaint is asked for; it then appears with the next paint of
  // its area.
  m_texts[index] = text;
  // Without a window there is nothing to repaint (a null window would mean
  // every window of the desktop).
  if (redraw && m_hWnd) InvalidateRect(&m_textRects[index], TRUE);
  return TRUE;
}

void CSkinDialog::ShowAutoPlayState(BOOL on) {
  if (on) {
    m_autoPlayButton.LoadBitmaps(IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_DOWN, IDB_STOP_DISABLED);
    m_showHintButton.EnableWindow(FALSE);
    m_playHintButton.EnableWindow(FALSE);
  } else {
    m_autoPlayButton.LoadBitmaps(IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_DOWN, IDB_AUTOPLAY_DISABLED);
    // The show-hint button comes back only while the dialog is expanded, whereas the play-hint
    // button always comes back.
    m_showHintButton.EnableWindow(m_expanded != 0);
    m_playHintButton.EnableWindow(TRUE);
  }
  UpdateWindow();
  Invalidate(TRUE);
}

// Changes only the button's pictures: m_expanded, which OnPaint reads, is left as it is.
void CSkinDialog::ShowCollapseState(BOOL expanded) {
  if (expanded)
    m_collapseButton.LoadBitmaps(IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_DOWN, IDB_COLLAPSE_DISABLED);
  else
    m_collapseButton.LoadBitmaps(IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_DOWN, IDB_EXPAND_DISABLED);
  UpdateWindow();
  Invalidate(TRUE);
}

void CSkinDialog::CreateTextFont(const CString& faceName, int points, BOOL bold, BOOL italic) {
  // A negative height asks for the character height without internal leading: 10 * 96 / 72 is
  // 13.3, rounded to 13, so -13 is passed.
  const int height = -::MulDiv(points, 96, 72);  // fixed 96 dpi: 10 points are 13 pixels everywhere
  auto font = std::make_unique<CFont>();
  font->CreateFont(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, static_cast<BYTE>(italic ? TRUE : FALSE), FALSE,
                   FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                   faceName.c_str());
  // The previous font is freed here, after the new one has been made; no repaint is requested.
  m_textFont = std::move(font);
}
