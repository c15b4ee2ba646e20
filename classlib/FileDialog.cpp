/*
 * Runs the platform's open or save dialog on one path buffer: the constructor seeds it with a
 * suggested name, DoModal lets the platform overwrite it, and GetPathName reads it afterwards.
 */
#include "FileDialog.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "Wnd.h"

CFileDialog::CFileDialog(BOOL openDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : open_(openDialog),
      defaultExtension_(defaultExtension),
      filter_(filter),
      flags_(flags | OFN_EXPLORER),
      parent_(parent ? parent->m_hWnd : nullptr) {
  if (fileName) {
    // A name longer than the buffer is cut, never written past it.
    std::strncpy(path_, fileName, sizeof(path_) - 1);
    path_[sizeof(path_) - 1] = '\0';
  }
}

INT_PTR CFileDialog::DoModal() {
  // The filter text uses '|' between parts; the platform wants NULs.
  std::string filter = filter_.str();
  for (char& c : filter)
    if (c == '|') c = '\0';
  // The platform reads parts until an empty one, so the list must end in two NULs: "Text|*.txt"
  // becomes Text, NUL, *.txt, NUL, and c_str() supplies the last.
  filter += '\0';

  OPENFILENAMEA request{};
  request.lStructSize = sizeof(request);
  request.hwndOwner = parent_;
  request.lpstrFilter = filter_.IsEmpty() ? nullptr : filter.c_str();
  request.lpstrFile = path_;
  request.nMaxFile = sizeof(path_);
  request.lpstrDefExt = defaultExtension_.IsEmpty() ? nullptr : defaultExtension_.c_str();
  request.Flags = flags_;
  const BOOL chosen = open_ ? ::GetOpenFileNameA(&request) : ::GetSaveFileNameA(&request);
  // A cancel and a failure of the dialog both come back as IDCANCEL.
  return chosen ? IDOK : IDCANCEL;
}
