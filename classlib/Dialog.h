// CDialog: a modal dialog made from a dialog template of the program's
// resources, with data exchange between its controls and its members.
#pragma once

#include <windows.h>

#include "CString.h"
#include "Wnd.h"

class CDialog;

// The direction of one data exchange: to the members (save) or to the controls.
class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Binds a control of the dialog to a wrapper (subclasses it once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Check box state 0/1/2.
void DDX_Check(CDataExchange* dx, int id, int& value);
// Window text of a control.
void DDX_Text(CDataExchange* dx, int id, CString& value);
// Slider position.
void DDX_Slider(CDataExchange* dx, int id, int& value);
// Selected index of a combo box (-1: none).
void DDX_CBIndex(CDataExchange* dx, int id, int& value);

// The call that sets the hook through which a modal dialog's window reaches
// its object from the first message on; replaceable so a test can make it
// fail. nullptr installs the platform's SetWindowsHookExA again; the previous
// one is returned.
using DialogHookSetter = HHOOK(WINAPI*)(int kind, HOOKPROC proc, HINSTANCE module, DWORD thread);
DialogHookSetter ReplaceDialogHookSetter(DialogHookSetter setter);

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_templateId(templateId), m_pParentWnd(parent) {}

  // Makes the dialog from its template, runs it until EndDialog and destroys
  // it; returns the value given to EndDialog, or -1 when it could not be made
  // (a window that could not be routed to this object is reported and
  // destroyed at once).
  virtual INT_PTR DoModal();
  // Ends the modal run once the current message has been handled; may be
  // called from any handler, also from inside a message pump of a handler.
  void EndDialog(int result);

  // Runs the data exchange; save = TRUE reads the controls into the members.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

 protected:
  virtual void DoDataExchange(CDataExchange*) {}
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  UINT m_templateId;
  CWnd* m_pParentWnd;

 private:
  // The window that owns the dialog while it runs: its parent, or else the
  // application's main window; nullptr for none.
  HWND ModalOwner() const;
  void RunModalLoop();
  bool PreTranslateTree(MSG* msg);

  bool m_ended = false;
  INT_PTR m_modalResult = -1;
};
