// Wrappers of the standard and common controls the dialogs use. Each is bound
// to a control of a dialog template (DDX_Control / SubclassDlgItem), except
// the tooltip, which the wrapper creates and destroys itself.
#pragma once

#include <windows.h>

#include "CString.h"
#include "Wnd.h"

class CButton : public CWnd {
 public:
  HICON SetIcon(HICON icon);  // the image shown on a push button
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
  void SetCheck(int state) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(state)); }
  UINT GetButtonStyle() const { return static_cast<UINT>(GetStyle() & 0xFF); }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { SendMessage(BM_SETSTYLE, style, redraw); }
  // Draws an owner-drawn button; the dialog hands WM_DRAWITEM here.
  virtual void DrawItem(DRAWITEMSTRUCT*) {}

 protected:
  bool ReflectDrawItem(DRAWITEMSTRUCT* item) override {
    DrawItem(item);
    return true;
  }
};

class CStatic : public CWnd {};

class CSliderCtrl : public CWnd {
 public:
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  int GetPos() const;
  void SetPos(int position);
  void SetTicFreq(int frequency);
};

class CComboBox : public CWnd {
 public:
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetCount() const;
  int AddString(const char* text);
  CString GetLBText(int index) const;
};

class CToolTipCtrl : public CWnd {
 public:
  // Creates the tooltip window for a parent; destroyed with the wrapper.
  BOOL Create(CWnd* parent, DWORD style = 0);
  void Activate(BOOL activate);
  BOOL AddTool(CWnd* window, const char* text, const RECT* rect, UINT toolId);
  void UpdateTipText(const char* text, CWnd* window, UINT toolId);
  int GetToolCount() const;
  void RelayEvent(MSG* msg);
};
