/*
 * Holds the one shared capture of the game window and makes bitmaps from it or live from a window.
 * Renewing, exchanging or replacing the capture goes through the holder and then bumps a serial,
 * which readers compare to tell whether pixels they decoded are still current. CropBitmap cuts
 * from any bitmap, including the capture; CaptureRect chooses between that and a live copy. New
 * bitmaps sit in owning wrappers until they are released to the caller, so an early return frees
 * them.
 */
#include "ScreenCapture.h"

#include <algorithm>
#include <cstdint>

#include "CaptureHolder.h"
#include "GdiOwners.h"
#include "WindowAreaCapture.h"
#include "WindowGeometry.h"

namespace {
// The capture's bitmap: the section it keeps while the window keeps its
// size, or a bitmap handed in.
CaptureHolder holder;
unsigned captureSerial = 0;

// Every change of the capture ends here, so the serial cannot be missed.
void Changed() { ++captureSerial; }
}  // namespace

// Refers to the holder's own handle, so it follows each change without being assigned. The holder
// stands above it in this file because it has to be constructed first.
const HBITMAP& WindowCapture = holder.Held();
const unsigned& WindowCaptureSerial = captureSerial;
namespace {
// Made before the program starts and deleted after it ends.
const gdi::Pen greenPen(::CreatePen(PS_SOLID, 1, RGB(0, 255, 0)));
const gdi::Pen redPen(::CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
}  // namespace

// Copies the raw handles, so these lines must stay below the pens, which are initialised in file
// order.
HPEN DebugPenGreen = greenPen.Get();
HPEN DebugPenRed = redPen.Get();

bool RenewWindowCapture(HWND window) {
  const bool copied = CaptureWindowArea(window, holder);
  // Bumped even when the copy failed, since the pixels may no longer be the old ones.
  Changed();
  return copied;
}

DibRows KeepWindowCaptureSection(int width, int height) {
  const DibRows rows = holder.KeepSection(width, height);
  Changed();
  return rows;
}

DibRows KeptWindowCaptureRows() { return holder.SectionRows(); }

unsigned WindowCaptureSectionsMade() { return holder.SectionsMade(); }

HBITMAP ExchangeWindowCapture(HBITMAP next) {
  // Released first, so that adopting next does not delete the bitmap being handed back.
  const HBITMAP previous = holder.Release();
  holder.Adopt(next);
  Changed();
  return previous;
}

void ReplaceWindowCapture(HBITMAP next) {
  // The capture's own bitmap handed in again: renewed in place, still kept.
  if (!next || next != WindowCapture) holder.Adopt(next);
  Changed();
}

void BitmapDrawnInto(HBITMAP bitmap) {
  if (bitmap && bitmap == WindowCapture) Changed();
}

void DeleteHandedBitmap(HBITMAP bitmap) {
  if (!bitmap) return;
  if (bitmap == WindowCapture) {
    // The holder deletes its own bitmap here, hence the return before DeleteObject, which would
    // delete it twice.
    holder.Adopt(nullptr);
    Changed();
    return;
  }
  ::DeleteObject(bitmap);
}

bool CaptureRect(HWND window, int left, int top, int right, int bottom, HBITMAP* out,
                 bool drawFrame) {
  if (window == ::GetDesktopWindow())
    return CaptureScreenRect(window, left, top, right, bottom, out, drawFrame);
  return CropBitmap(WindowCapture, left, top, right, bottom, out);
}

bool CaptureScreenRect(HWND window, int left, int top, int right, int bottom, HBITMAP* out,
                       bool drawFrame) {
  if (!out) return false;
  *out = nullptr;
  int width = 0, height = 0;
  if (!CaptureSize(left, top, right, bottom, &width, &height)) return false;

  gdi::WindowDc source(window, true);
  if (!source) return false;
  gdi::MemoryDc memory(::CreateCompatibleDC(source.Get()));
  gdi::Bitmap bitmap(::CreateCompatibleBitmap(source.Get(), width, height));
  if (!memory || !bitmap) return false;

  bool copied = false;
  {
    // The block ends the selection before the bitmap is released to the caller, who could not
    // select it into another DC otherwise.
    gdi::SelectGuard select(memory.Get(), bitmap.Get());
    // Whatever lies off the screen stays black.
    ::PatBlt(memory.Get(), 0, 0, width, height, BLACKNESS);
    copied = ::BitBlt(memory.Get(), 0, 0, width, height, source.Get(), left, top, SRCCOPY) != FALSE;
  }
  if (drawFrame) DrawFrame(source.Get(), left, top, right, bottom, DebugPenGreen);
  *out = bitmap.Release();
  return copied;
}

bool CropBitmap(HBITMAP source, int left, int top, int right, int bottom, HBITMAP* out) {
  if (!out) return false;
  *out = nullptr;
  int width = 0, height = 0;
  if (!source || !CaptureSize(left, top, right, bottom, &width, &height)) return false;
  const std::pair<int, int> sourceSize = GetBitmapSize(source);
  if (sourceSize.first <= 0 || sourceSize.second <= 0) return false;

  gdi::MemoryDc sourceDc(::CreateCompatibleDC(nullptr));
  if (!sourceDc) return false;
  // Fails when the source is held by another DC.
  const HGDIOBJ previousSource = ::SelectObject(sourceDc.Get(), source);
  if (!previousSource || previousSource == HGDI_ERROR) return false;

  gdi::MemoryDc targetDc(::CreateCompatibleDC(sourceDc.Get()));
  // Compatible with the DC holding the source, so of the source's format.
  gdi::Bitmap bitmap(::CreateCompatibleBitmap(sourceDc.Get(), width, height));
  if (targetDc && bitmap) {
    gdi::SelectGuard select(targetDc.Get(), bitmap.Get());
    ::PatBlt(targetDc.Get(), 0, 0, width, height, BLACKNESS);
    // Only the part that lies on the source is copied; the rest stays black.
    const int64_t fromX = std::max<int64_t>(left, 0);
    const int64_t fromY = std::max<int64_t>(top, 0);
    const int64_t toX = std::min<int64_t>(right, sourceSize.first - 1);
    const int64_t toY = std::min<int64_t>(bottom, sourceSize.second - 1);
    // Both ends are inclusive. A source 100 wide with left = 95 and right = 104 gives columns 95
    // to 99, copied to target column 0; left = -5 and right = 4 gives 0 to 4, copied to column 5.
    if (fromX <= toX && fromY <= toY)
      ::BitBlt(targetDc.Get(), static_cast<int>(fromX - left), static_cast<int>(fromY - top),
               static_cast<int>(toX - fromX + 1), static_cast<int>(toY - fromY + 1),
               sourceDc.Get(), static_cast<int>(fromX), static_cast<int>(fromY), SRCCOPY);
  }
  ::SelectObject(sourceDc.Get(), previousSource);
  // Tested only now, so that the source is selected out of its DC on failure too.
  if (!targetDc || !bitmap) return false;
  *out = bitmap.Release();
  return true;
}

std::pair<int, int> GetBitmapSize(HBITMAP bitmap) {
  BITMAP description{};
  if (!bitmap || ::GetObject(bitmap, sizeof(description), &description) != sizeof(description))
    return {0, 0};
  return {description.bmWidth, description.bmHeight};
}

HBITMAP LoadResourceBitmap(int id) {
  return ::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id & 0xFFFF));
}

void DrawFrame(HDC dc, int left, int top, int right, int bottom, HPEN pen) {
  gdi::SelectGuard select(dc, pen);
  // Polyline does not draw its last point, so the outline returns to the first corner, which is
  // already drawn.
  const POINT outline[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  ::Polyline(dc, outline, 5);
}
