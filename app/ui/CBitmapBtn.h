// CBitmapBtn: an owner-drawn push button that shows one of four pictures:
// normal, hover (the pointer is over it), down (pressed) and disabled. It
// knows the pointer is over it by holding the mouse capture while it is.
#pragma once

#include <windows.h>

#include "ClassLib.h"

class CBitmapBtn : public CButton {
 public:
  CBitmapBtn() = default;
  ~CBitmapBtn() override;

  // Replaces the four pictures by the bitmap resources given; an id that does
  // not load leaves that picture empty. Ends the hover state.
  void LoadBitmaps(UINT normalId, UINT hoverId, UINT downId, UINT disabledId);

  // Shows the down picture while the pointer is not over the button.
  void SetChecked(int state);
  // Tooltip over the whole button (tool 1); nothing happens for nullptr.
  void SetTooltipText(const CString* text, BOOL activate = TRUE);
  void ActivateTooltip(BOOL activate);

  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void DrawItem(DRAWITEMSTRUCT* item) override;

  int IsHovering() const { return m_hover; }
  HCURSOR HandCursor() const { return m_handCursor; }

 protected:
  void OnMouseMove(UINT flags, POINT point) override;
  void OnCaptureChanged(HWND window) override;
  void OnKillFocus(HWND newFocus) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  BOOL OnSetCursor(HWND window, UINT hitTest, UINT message) override;

  void InitTooltip();
  void LoadHandCursor();

  CToolTipCtrl m_tooltip;
  int m_checked = 0;
  int m_hover = 0;
  CBitmap m_normalPicture;
  CBitmap m_hoverPicture;
  CBitmap m_downPicture;
  CBitmap m_disabledPicture;
  HCURSOR m_handCursor = nullptr;
};
