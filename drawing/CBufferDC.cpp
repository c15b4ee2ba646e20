#include "CBufferDC.h"

const CRuntimeClass CBufferDC::classCBufferDC = {"CBufferDC", &CPaintDC::classCPaintDC};

CBufferDC::CBufferDC(CWnd* window) : CPaintDC(window) { Begin(window, m_ownBuffer); }

CBufferDC::CBufferDC(CWnd* window, OffScreenSurface& keptBuffer) : CPaintDC(window) {
  Begin(window, keptBuffer);
  if (m_buffer == &keptBuffer) m_savedState = ::SaveDC(keptBuffer.Dc());
}

void CBufferDC::Begin(CWnd* window, OffScreenSurface& buffer) {
  if (!window || !m_hDC) return;
  RECT client{};
  window->GetClientRect(&client);
  // A window without area has nothing to buffer; drawing then goes straight
  // to the paint DC (a zero-size compatible bitmap would be a 1 x 1 monochrome one).
  if (!buffer.Fit(m_hDC, client.right - client.left, client.bottom - client.top)) return;

  m_windowDc = m_hDC;
  m_windowAttribDc = m_hAttribDC;
  m_bufferRect = client;
  m_buffer = &buffer;
  m_hDC = m_hAttribDC = buffer.Dc();
}

CBufferDC::~CBufferDC() {
  if (!m_buffer) return;
  Flush();
  if (m_savedState) {
    ::RestoreDC(m_buffer->Dc(), m_savedState);
    // The state saved may name a buffer that has grown since.
    m_buffer->Reselect();
  }
  m_hDC = m_windowDc;
  m_hAttribDC = m_windowAttribDc;
  m_ownBuffer.Clear();
}

void CBufferDC::Flush() {
  if (!m_buffer || !m_windowDc) return;
  ::BitBlt(m_windowDc, m_bufferRect.left, m_bufferRect.top, m_bufferRect.right - m_bufferRect.left,
           m_bufferRect.bottom - m_bufferRect.top, m_buffer->Dc(), 0, 0, SRCCOPY);
}

BOOL CBufferDC::RestoreDC(int savedDc) {
  const BOOL restored = CPaintDC::RestoreDC(savedDc);
  // Restoring a state saved before the buffer grew would select the old,
  // deleted buffer; the current one goes back in.
  if (m_grown && m_buffer) m_buffer->Reselect();
  return restored;
}

UINT CBufferDC::GrowBuffer(const RECT* rect, UINT flags) {
  if (rect && m_buffer) {
    RECT wanted = *rect;
    const int oldWidth = m_bufferRect.right - m_bufferRect.left;
    const int oldHeight = m_bufferRect.bottom - m_bufferRect.top;
    if (wanted.right - wanted.left < oldWidth || wanted.bottom - wanted.top < oldHeight) wanted = m_bufferRect;
    // Whatever the caller had selected instead of the buffer is theirs: it
    // is put aside, not deleted.
    if (m_buffer->Replace(m_windowDc, wanted.right - wanted.left, wanted.bottom - wanted.top,
                          POINT{m_bufferRect.left, m_bufferRect.top})) {
      m_grown = 1;
      m_bufferRect = wanted;
    }
  }
  return ::SetBoundsRect(m_hDC, rect, flags);
}
