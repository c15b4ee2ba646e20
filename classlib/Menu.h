// CMenu: a menu handle, owned when it was loaded (destroyed with the wrapper),
// borrowed when it is a pop-up of another menu.
#pragma once

#include <windows.h>

class CWnd;

class CMenu {
 public:
  CMenu() = default;
  ~CMenu() { DestroyMenu(); }
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;
  CMenu(CMenu&& other) noexcept : m_hMenu(other.m_hMenu), owned_(other.owned_) { other.m_hMenu = nullptr; }

  HMENU m_hMenu = nullptr;
  BOOL LoadMenu(UINT resourceId);
  BOOL DestroyMenu();
  // A pop-up of this menu (borrowed; empty when there is none).
  CMenu GetSubMenu(int position) const;
  // Shows the pop-up; its commands go to the owner window.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

 private:
  bool owned_ = false;
};
