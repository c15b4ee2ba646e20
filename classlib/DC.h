// Device-context wrappers. A CDC either owns a memory DC it made
// (CreateCompatibleDC; deleted with the wrapper) or borrows a DC it was given
// (Attach). Output goes to m_hDC, queries to m_hAttribDC; they are the same
// DC except while a derived class redirects the output (an off-screen buffer).
#pragma once

#include <windows.h>

#include "CString.h"
#include "GdiObjects.h"
#include "GdiOwners.h"

class CWnd;

// The name and base of a class, for the classes that carry one.
struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;
  bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CDC {
 public:
  CDC() = default;
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  static const CRuntimeClass classCDC;
  virtual const CRuntimeClass* GetRuntimeClass() const { return &classCDC; }

  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }  // NOLINT

  // Borrows a DC (not deleted by the wrapper).
  BOOL Attach(HDC dc);
  HDC Detach();
  // Makes a memory DC compatible with dc (the screen for nullptr), owned.
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();

  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  HGDIOBJ SelectObject(CGdiObject* object) { return ::SelectObject(m_hDC, object ? object->GetSafeHandle() : nullptr); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
  COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
  int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
  int DrawText(const CString& text, RECT* rect, UINT format) {
    return ::DrawTextA(m_hDC, text.c_str(), text.GetLength(), rect, format);
  }
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
  }
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY,
                        sourceWidth, sourceHeight, rop);
  }
  BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
  void FillSolidRect(const RECT* rect, COLORREF colour);
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }
  virtual int SaveDC() { return ::SaveDC(m_hDC); }
  virtual BOOL RestoreDC(int savedDc) { return ::RestoreDC(m_hDC, savedDc); }
  UINT SetBoundsRect(const RECT* bounds, UINT flags) { return ::SetBoundsRect(m_hDC, bounds, flags); }

 private:
  gdi::MemoryDc owned_;
};

// A DC for one WM_PAINT: BeginPaint in the constructor, EndPaint in the
// destructor.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC() override;

  static const CRuntimeClass classCPaintDC;
  const CRuntimeClass* GetRuntimeClass() const override { return &classCPaintDC; }

  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd = nullptr;
};
