// GDI object wrappers: each owns its handle (deleted with the wrapper) through
// the counting owners of gdi/GdiOwners.h, so leak tests see every handle.
#pragma once

#include <windows.h>

#include <cstdint>

#include "GdiOwners.h"

class CDC;

class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject() = default;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ GetSafeHandle() const { return handle_.Get(); }
  // Takes ownership of a handle; a handle held before is deleted first.
  BOOL Attach(HGDIOBJ object);
  // Gives the handle up without deleting it.
  HGDIOBJ Detach();
  BOOL DeleteObject();
  // A number that names the handle the object holds now: new at every
  // Attach, Detach and DeleteObject, and never the same for two holdings in
  // the run, so a cache keyed by it cannot take a handle value that GDI
  // handed out again for the one it knew. 0 for an object that never held
  // anything. Pixels drawn into the held bitmap leave it unchanged: whoever
  // draws into a shared picture in place must count that change himself.
  uint64_t HandleStamp() const { return stamp_; }

 protected:
  gdi::Owner<HGDIOBJ, gdi::detail::DeleteGdiObject> handle_;

 private:
  void Stamp();
  uint64_t stamp_ = 0;
};

class CBitmap : public CGdiObject {
 public:
  operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }  // NOLINT
  // Loads a bitmap resource of the program; FALSE (and empty) when it fails.
  BOOL LoadBitmap(UINT resourceId);
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  // Fills the BITMAP record; 0 when there is no bitmap.
  int GetBitmap(BITMAP* info) const;
};

class CFont : public CGdiObject {
 public:
  operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }  // NOLINT
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, const char* faceName);
};
