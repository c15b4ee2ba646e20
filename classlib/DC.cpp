/*
 * Keeps a device context's handles in step with who must free it: CreateCompatibleDC fills owned_,
 * while Attach only stores the handle. CPaintDC uses the borrowing path to bracket one painting.
 */
#include "DC.h"

#include "Wnd.h"

const CRuntimeClass CDC::classCDC = {"CDC", nullptr};
const CRuntimeClass CPaintDC::classCPaintDC = {"CPaintDC", &CDC::classCDC};

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return true;
  return false;
}

BOOL CDC::Attach(HDC dc) {
  owned_.Reset();
  m_hDC = m_hAttribDC = dc;
  return dc != nullptr;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  // An owned DC is released, not deleted, so deleting it passes to the caller.
  if (owned_.Get() == dc) owned_.Release();
  m_hDC = m_hAttribDC = nullptr;
  return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  owned_.Reset(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
  m_hDC = m_hAttribDC = owned_.Get();
  return m_hDC != nullptr;
}

BOOL CDC::DeleteDC() {
  if (!owned_) return FALSE;
  owned_.Reset();
  m_hDC = m_hAttribDC = nullptr;
  return TRUE;
}

void CDC::FillSolidRect(const RECT* rect, COLORREF colour) {
  // Opaque text output with no characters fills the rectangle with the background colour, so no
  // brush is needed; the old colour is then put back.
  const COLORREF previous = ::SetBkColor(m_hDC, colour);
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, previous);
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {
  if (m_hWnd) Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
  if (m_hWnd) ::EndPaint(m_hWnd, &m_ps);
  // EndPaint has already given the DC back, so only the stored handles are cleared.
  Detach();
}
