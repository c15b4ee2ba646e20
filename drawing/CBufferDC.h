// CBufferDC: a paint DC that draws into an off-screen bitmap of the window's
// client size and puts it on the screen all at once when it is destroyed,
// so a repaint never shows half-drawn states.
#pragma once

#include <windows.h>

#include "ClassLib.h"
#include "GdiOwners.h"

class CBufferDC : public CPaintDC {
 public:
  explicit CBufferDC(CWnd* window);
  ~CBufferDC() override;

  static const CRuntimeClass classCBufferDC;
  const CRuntimeClass* GetRuntimeClass() const override { return &classCBufferDC; }

  // Copies the buffer to the window now.
  void Flush();
  // Drawing goes to the off-screen buffer (false when none could be made and
  // it goes straight to the window).
  bool IsBuffered() const { return static_cast<bool>(m_memoryDc); }
  BOOL RestoreDC(int savedDc) override;
  // Enlarges the buffer (never shrinks it), keeping what was drawn, then sets
  // the DC's bounds rectangle.
  UINT GrowBuffer(const RECT* rect, UINT flags);

 private:
  HDC m_windowDc = nullptr;
  HDC m_windowAttribDc = nullptr;
  gdi::MemoryDc m_memoryDc;
  gdi::Bitmap m_buffer;
  HGDIOBJ m_previousBitmap = nullptr;
  RECT m_bufferRect{};
  int m_grown = 0;
};
