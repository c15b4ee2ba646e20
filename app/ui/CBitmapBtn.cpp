/*
 * Draws a picture button and tracks hovering through the mouse capture. The first move over the
 * button sets m_hover and takes the capture, so later moves arrive here even when the pointer has
 * left; a move over another window then ends the hover. DrawItem picks the picture from m_checked,
 * m_hover and the item state, so changes of state only need to invalidate the button. The tooltip
 * is made on first need.
 */
#include "CBitmapBtn.h"

#include <cstdio>

#include "GdiOwners.h"

namespace {
// The hand cursor is borrowed from the Windows folder's help viewer.
const char kHandCursorFile[] = "\\winhlp32.exe";
const UINT kHandCursorId = 106;
}  // namespace

CBitmapBtn::~CBitmapBtn() {
  // The cursor is a CopyIcon copy, which DestroyIcon frees.
  if (m_handCursor) ::DestroyIcon(reinterpret_cast<HICON>(m_handCursor));
}

void CBitmapBtn::PreSubclassWindow() {
  // Owner drawing is what makes the button's painting arrive in DrawItem.
  SetButtonStyle(GetButtonStyle() | BS_OWNERDRAW, TRUE);
  CButton::PreSubclassWindow();
  ModifyStyle(WS_TABSTOP, 0);  // the Tab key skips the picture buttons
  LoadHandCursor();
}

void CBitmapBtn::LoadHandCursor() {
  if (m_handCursor) return;
  char folder[MAX_PATH] = {};
  const UINT length = ::GetWindowsDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  char path[MAX_PATH + sizeof(kHandCursorFile)];
  std::snprintf(path, sizeof(path), "%s%s", folder, kHandCursorFile);
  // Loaded only for its resources: no code of it runs.
  HMODULE module = ::LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return;
  HCURSOR cursor = ::LoadCursorA(module, MAKEINTRESOURCEA(kHandCursorId));
  // The loaded cursor belongs to the module, so a copy is kept that outlives FreeLibrary and that
  // the destructor can destroy.
  if (cursor) m_handCursor = reinterpret_cast<HCURSOR>(::CopyIcon(reinterpret_cast<HICON>(cursor)));
  ::FreeLibrary(module);
}

void CBitmapBtn::LoadBitmaps(UINT normalId, UINT hoverId, UINT downId, UINT disabledId) {
  // The old bitmaps are deleted first, so the same button can be given a new set at run time.
  m_normalPicture.DeleteObject();
  m_hoverPicture.DeleteObject();
  m_downPicture.DeleteObject();
  m_disabledPicture.DeleteObject();
  m_normalPicture.LoadBitmap(normalId);
  m_hoverPicture.LoadBitmap(hoverId);
  m_downPicture.LoadBitmap(downId);
  m_disabledPicture.LoadBitmap(disabledId);
  // Cleared before the capture is released: the release calls OnCaptureChanged, which then finds
  // no hover and does nothing.
  m_hover = 0;
  ::ReleaseCapture();
}

void CBitmapBtn::SetChecked(int state) {
  if (state == m_checked) return;
  m_checked = state;
  if (m_hWnd) Invalidate();
}

void CBitmapBtn::DrawItem(DRAWITEMSTRUCT* item) {
  const CBitmap* picture = &m_normalPicture;
  // The order matters: a checked button looks pressed until the pointer is over it, a press beats
  // the hover picture, and the disabled picture comes last, so a checked disabled button shows the
  // down picture.
  if (m_checked && !m_hover)
    picture = &m_downPicture;
  else if (item->itemState & ODS_SELECTED)
    picture = &m_downPicture;
  else if (m_hover)
    picture = &m_hoverPicture;
  else if (item->itemState & ODS_DISABLED)
    picture = &m_disabledPicture;

  RECT client{};
  GetClientRect(&client);
  gdi::MemoryDc pictureDc(::CreateCompatibleDC(item->hDC));
  if (!pictureDc) return;
  HGDIOBJ previous = picture->GetSafeHandle() ? ::SelectObject(pictureDc.Get(), picture->GetSafeHandle()) : nullptr;
  ::BitBlt(item->hDC, 0, 0, client.right, client.bottom, pictureDc.Get(), 0, 0, SRCCOPY);
  // The picture is taken out of the memory DC again, because a bitmap can be selected into only
  // one DC at a time.
  if (previous) ::SelectObject(pictureDc.Get(), previous);
}

void CBitmapBtn::OnMouseMove(UINT flags, POINT point) {
  CButton::OnMouseMove(flags, point);
  if ((flags & MK_LBUTTON) && !m_hover) return;  // a drag from elsewhere does not hover

  // Once the capture is ours this branch is skipped, and the code below watches for the pointer
  // leaving.
  if (::GetCapture() != m_hWnd && ::GetActiveWindow() && (GetOwner() || GetParent())) {
    m_hover = 1;
    SetCapture();
    Invalidate();
    return;
  }
  POINT screen = point;
  ClientToScreen(&screen);
  // With the capture held, the message's own target says nothing about where the pointer is, so
  // the window under it is looked up in screen coordinates.
  HWND under = ::WindowFromPoint(screen);
  if (!under || under == m_hWnd) return;
  if (m_hover) {
    m_hover = 0;
    Invalidate();
  }
  // While the left button is held the capture stays, so that the button still receives the release
  // of the mouse button.
  if (!(flags & MK_LBUTTON)) ::ReleaseCapture();
}

void CBitmapBtn::OnCaptureChanged(HWND window) {
  if (m_hover) {
    // Only our own capture is given up: the window that has just taken the
    // capture (a menu, another control) keeps it.
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    Invalidate();
  }
  CButton::OnCaptureChanged(window);
}

void CBitmapBtn::OnKillFocus(HWND newFocus) {
  CButton::OnKillFocus(newFocus);
  m_hover = 0;
  Invalidate();
}

BOOL CBitmapBtn::OnEraseBkgnd(CDC*) { return FALSE; }

BOOL CBitmapBtn::OnSetCursor(HWND, UINT, UINT) {
  if (!m_handCursor) return FALSE;
  ::SetCursor(m_handCursor);
  return TRUE;
}

BOOL CBitmapBtn::PreTranslateMessage(MSG* msg) {
  InitTooltip();
  m_tooltip.RelayEvent(msg);
  return CButton::PreTranslateMessage(msg);
}

void CBitmapBtn::InitTooltip() {
  if (m_tooltip.m_hWnd) return;
  m_tooltip.Create(this, 0);
  m_tooltip.Activate(FALSE);
}

void CBitmapBtn::SetTooltipText(const CString* text, BOOL activate) {
  if (!text) return;
  InitTooltip();
  // The tool is added once, with the client rectangle of that moment; later calls only change its
  // text and activation.
  if (m_tooltip.GetToolCount() == 0) {
    RECT client{};
    GetClientRect(&client);
    m_tooltip.AddTool(this, text->c_str(), &client, 1);
  }
  m_tooltip.UpdateTipText(text->c_str(), this, 1);
  m_tooltip.Activate(activate);
}

void CBitmapBtn::ActivateTooltip(BOOL activate) {
  if (!m_tooltip.m_hWnd || m_tooltip.GetToolCount() == 0) return;
  m_tooltip.Activate(activate);
}
