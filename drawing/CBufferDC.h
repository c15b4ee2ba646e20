// CBufferDC: a paint DC that draws into an off-screen bitmap of the window's
// client size and puts it on the screen all at once when it is destroyed,
// so a repaint never shows half-drawn states.
#pragma once

#include <windows.h>

#include "ClassLib.h"
#include "OffScreenSurface.h"

class CBufferDC : public CPaintDC {
 public:
  // Draws into a buffer of its own, made for this paint.
  explicit CBufferDC(CWnd* window);
  // Draws into the caller's kept buffer, made again only when the client's
  // size or the window's pixel format changed: a window painted many times
  // a second makes no bitmap per paint. The buffer's DC is left in the
  // state this paint found it in.
  CBufferDC(CWnd* window, OffScreenSurface& keptBuffer);
  ~CBufferDC() override;

  static const CRuntimeClass classCBufferDC;
  const CRuntimeClass* GetRuntimeClass() const override { return &classCBufferDC; }

  // Copies the buffer to the window now.
  void Flush();
  // Drawing goes to the off-screen buffer (false when none could be made and
  // it goes straight to the window).
  bool IsBuffered() const { return m_buffer != nullptr; }
  BOOL RestoreDC(int savedDc) override;
  // Enlarges the buffer (never shrinks it), keeping what was drawn, then sets
  // the DC's bounds rectangle.
  UINT GrowBuffer(const RECT* rect, UINT flags);

 private:
  void Begin(CWnd* window, OffScreenSurface& buffer);

  HDC m_windowDc = nullptr;
  HDC m_windowAttribDc = nullptr;
  OffScreenSurface m_ownBuffer;
  // The buffer drawn into: m_ownBuffer or the caller's; NULL when unbuffered.
  OffScreenSurface* m_buffer = nullptr;
  // The kept buffer's DC state saved when the paint began; 0 for an own buffer.
  int m_savedState = 0;
  RECT m_bufferRect{};
  int m_grown = 0;
};
