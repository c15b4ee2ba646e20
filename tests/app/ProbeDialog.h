// The main dialog made from the program's own template, with two probes for
// the tests: one at the end of its start, one after the messages the first
// one posted have been handled.
#pragma once

#include <windows.h>

#include <functional>

#include "BrenlowDlg.h"

constexpr UINT kSecondPhase = WM_APP + 1;

class ProbeDialog : public CBrenlowDlg {
 public:
  ProbeDialog() {
    MapMessage(kSecondPhase, [this](WPARAM, LPARAM) {
      if (afterMessages) afterMessages(*this);
      EndDialog(IDOK);
      return 0;
    });
  }
  BOOL OnInitDialog() override {
    const BOOL result = CBrenlowDlg::OnInitDialog();
    if (atStart) atStart(*this);
    PostMessage(kSecondPhase);
    return result;
  }
  const CString& Text(int slot) const { return m_texts[slot]; }
  void SetReadyForStep(bool ready) { readyForStep = ready ? 1 : 0; }
  RECT ChildRect(int id) const {
    RECT r{};
    ::GetWindowRect(GetDlgItem(id), &r);
    ScreenToClient(&r);
    return r;
  }
  // The control's own visibility (the dialog is not shown yet at its start).
  bool Shown(int id) const { return (::GetWindowLongPtrA(GetDlgItem(id), GWL_STYLE) & WS_VISIBLE) != 0; }
  SIZE WindowSize() const {
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
  }

  std::function<void(ProbeDialog&)> atStart;
  std::function<void(ProbeDialog&)> afterMessages;
};
