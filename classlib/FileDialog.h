// CFileDialog: the platform's file-open (or save) dialog.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include "CString.h"

class CWnd;

class CFileDialog {
 public:
  CFileDialog(BOOL openDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
              CWnd* parent = nullptr);

  // IDOK when the user chose a file, IDCANCEL otherwise.
  INT_PTR DoModal();
  CString GetPathName() const { return CString(path_); }

 private:
  BOOL open_;
  CString defaultExtension_;
  CString filter_;
  DWORD flags_;
  HWND parent_;
  char path_[1024] = {};
};
