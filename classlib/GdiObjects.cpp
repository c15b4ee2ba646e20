/*
 * Makes bitmaps and fonts and passes each new handle to Attach, which stores it in the owner and
 * renews the stamp. A failed creation passes null the same way, so the object ends up empty
 * instead of keeping its old handle.
 */
#include "GdiObjects.h"

#include <atomic>

#include "DC.h"

void CGdiObject::Stamp() {
  // One counter for all objects, atomic so that two threads never draw the same number; the first
  // stamp is 1, which leaves 0 for an object never stamped.
  static std::atomic<uint64_t> last{0};
  stamp_ = ++last;
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  handle_.Reset(object);
  Stamp();
  return object != nullptr;
}

HGDIOBJ CGdiObject::Detach() {
  Stamp();
  return handle_.Release();
}

BOOL CGdiObject::DeleteObject() {
  // An empty object keeps its stamp, since what it holds did not change.
  if (!handle_) return FALSE;
  handle_.Reset();
  Stamp();
  return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT resourceId) {
  return Attach(::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  if (!dc || width <= 0 || height <= 0) {
    DeleteObject();
    return FALSE;
  }
  return Attach(::CreateCompatibleBitmap(dc->GetSafeHdc(), width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

int CBitmap::GetBitmap(BITMAP* info) const {
  if (!GetSafeHandle() || !info) return 0;
  return ::GetObjectA(GetSafeHandle(), sizeof(BITMAP), info);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* faceName) {
  return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                              charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}
