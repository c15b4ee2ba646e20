// CAboutDlg: the modal About box. Besides the program's title it shows the
// maker's web site and support address as blue links (a click opens the site
// or the contact-support page) and two notices in a small font.
#pragma once

#include "ClassLib.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  ~CAboutDlg() override = default;

  BOOL OnInitDialog() override;

  // The two notices shown in the small font.
  static const char* const kFirstNotice;
  static const char* const kSecondNotice;

 protected:
  void DoDataExchange(CDataExchange*) override {}
  void OnPaint() override;
  void OnMouseMove(UINT flags, POINT point) override;
  void OnLButtonDown(UINT flags, POINT point) override;
  BOOL OnSetCursor(HWND window, UINT hitTest, UINT message) override;

 private:
  // The link area of a hidden static: its window rectangle on the screen.
  RECT LinkArea(int id) const;
  // Which link the cursor is over: its id, or 0.
  int LinkUnderCursor() const;
  void DrawLink(CDC& dc, int id, const char* text);
  void ShowHandCursor();

  // The notices' small font, deleted with the box.
  CFont m_noticeFont;
};
