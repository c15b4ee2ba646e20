/*
 * Loads, shows and destroys menus, with owned_ deciding whether a handle is destroyed or just
 * forgotten.
 */
#include "Menu.h"

#include "Wnd.h"

BOOL CMenu::LoadMenu(UINT resourceId) {
  DestroyMenu();
  m_hMenu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId));
  owned_ = m_hMenu != nullptr;
  return owned_;
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  const BOOL destroyed = owned_ ? ::DestroyMenu(m_hMenu) : TRUE;
  m_hMenu = nullptr;
  owned_ = false;
  return destroyed;
}

CMenu CMenu::GetSubMenu(int position) const {
  // owned_ stays false here, so the wrapper's destructor leaves the handle to the parent menu,
  // which must outlive it.
  CMenu popup;
  if (m_hMenu) popup.m_hMenu = ::GetSubMenu(m_hMenu, position);
  return popup;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
  if (!m_hMenu || !owner) return FALSE;
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner->m_hWnd, nullptr);
}
