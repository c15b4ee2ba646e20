#include "CBufferDC.h"

const CRuntimeClass CBufferDC::classCBufferDC = {"CBufferDC", &CPaintDC::classCPaintDC};

CBufferDC::CBufferDC(CWnd* window) : CPaintDC(window) {
  if (!window || !m_hDC) return;
  RECT client{};
  window->GetClientRect(&client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  // A window without area has nothing to buffer; drawing then goes straight
  // to the paint DC (a zero-size compatible bitmap would be a 1 x 1 monochrome one).
  if (width <= 0 || height <= 0) return;
  gdi::MemoryDc memoryDc(::CreateCompatibleDC(m_hDC));
  gdi::Bitmap buffer(::CreateCompatibleBitmap(m_hDC, width, height));
  if (!memoryDc || !buffer) return;

  m_windowDc = m_hDC;
  m_windowAttribDc = m_hAttribDC;
  m_bufferRect = client;
  m_memoryDc = std::move(memoryDc);
  m_buffer = std::move(buffer);
  m_previousBitmap = ::SelectObject(m_memoryDc.Get(), m_buffer.Get());
  m_hDC = m_hAttribDC = m_memoryDc.Get();
}

CBufferDC::~CBufferDC() {
  if (!m_memoryDc) return;
  Flush();
  ::SelectObject(m_memoryDc.Get(), m_previousBitmap);
  m_buffer.Reset();
  m_hDC = m_windowDc;
  m_hAttribDC = m_windowAttribDc;
  m_memoryDc.Reset();
}

void CBufferDC::Flush() {
  if (!m_memoryDc || !m_windowDc) return;
  ::BitBlt(m_windowDc, m_bufferRect.left, m_bufferRect.top, m_bufferRect.right - m_bufferRect.left,
           m_bufferRect.bottom - m_bufferRect.top, m_memoryDc.Get(), 0, 0, SRCCOPY);
}

BOOL CBufferDC::RestoreDC(int savedDc) {
  const BOOL restored = CPaintDC::RestoreDC(savedDc);
  // Restoring a state saved before the buffer grew would select the old,
  // deleted buffer; the current one goes back in.
  if (m_grown && m_buffer) ::SelectObject(m_memoryDc.Get(), m_buffer.Get());
  return restored;
}

UINT CBufferDC::GrowBuffer(const RECT* rect, UINT flags) {
  if (rect && m_memoryDc) {
    RECT wanted = *rect;
    const int oldWidth = m_bufferRect.right - m_bufferRect.left;
    const int oldHeight = m_bufferRect.bottom - m_bufferRect.top;
    if (wanted.right - wanted.left < oldWidth || wanted.bottom - wanted.top < oldHeight) wanted = m_bufferRect;
    const int width = wanted.right - wanted.left;
    const int height = wanted.bottom - wanted.top;
    gdi::Bitmap grown(::CreateCompatibleBitmap(m_windowDc, width, height));
    gdi::MemoryDc copyDc(::CreateCompatibleDC(m_windowDc));
    if (grown && copyDc) {
      {
        gdi::SelectGuard select(copyDc.Get(), grown.Get());
        ::BitBlt(copyDc.Get(), m_bufferRect.left, m_bufferRect.top, oldWidth, oldHeight, m_memoryDc.Get(), 0, 0,
                 SRCCOPY);
      }
      // Whatever the caller had selected instead of the buffer is theirs: it
      // is put aside, not deleted.
      ::SelectObject(m_memoryDc.Get(), grown.Get());
      m_buffer = std::move(grown);
      m_grown = 1;
      m_bufferRect = wanted;
    }
  }
  return ::SetBoundsRect(m_hDC, rect, flags);
}
