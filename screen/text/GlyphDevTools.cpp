/*
 * Builds and reads picture grids in which a slot's position stands for a character. ScanGrid
 * captures each cell around its centre and asks LookupGridCell for the label of the matching slot;
 * a cell without one is pasted into the first free slot of two working grids, a small picture for
 * lookup and a wider one for viewing. Both grids are filled in the same order, so a slot number
 * means the same cell in each. PixelSignature and SignaturesMatch work apart from the grids,
 * comparing screen areas as strings of '0' and '1'.
 */
#include "GlyphDevTools.h"

#include <string>

#include "CaptureCache.h"
#include "GdiOwners.h"
#include "ImageColour.h"
#include "ImageExtras.h"
#include "ImageSearch.h"
#include "PixelKernels.h"
#include "PointMath.h"
#include "TextRecog.h"

CString GridLabelText;

namespace {

constexpr int kLabelColumns = 8;
constexpr int kLabelRows = 18;

// The order is the slot numbering, so moving a character renames existing slots. The 91 typed
// characters and 53 codes (0xA1 to 0xD8 less three) make 144, one for each of the 8 x 18 slots;
// GridCellLabel checks its index against that product, not against the string. '.' is not among
// them, so it can stand for an unknown cell.
const char* LabelRows() {
  static const std::string labels = [] {
    std::string text =
        "01234567" "89abcdef" "ghijklmn" "opqrstuv" "wxyzABCD" "EFGHIJKL" "MNOPQRST"
        "UVWXYZ~!" "@#$%^&*(" ")-_=+g/," "<>?{}[]`" ":; ";
    for (int code = 0xA1; code <= 0xD8; ++code)
      if (code != 0xAD && code != 0xB7 && code != 0xD7) text += static_cast<char>(code);
    return text;
  }();
  return labels.c_str();
}

HBITMAP BlackBitmap(int width, int height) {
  PixelImage black;
  black.Reset(width, height);
  return black.MakeBitmap();
}

// Pastes the picture into the first free slot of the grid; false when none is free.
bool AddToGrid(HBITMAP grid, HBITMAP picture, int slotWidth, int slotHeight, int slotsDown,
               int slotsAcross) {
  POINT centre{};
  if (!FindFreeGridCell(grid, slotWidth, slotHeight, slotsDown, slotsAcross, &centre)) return false;
  // Undoes the centre's offset with the same truncating half, so odd sizes land on the slot edge
  // too: width 5 in column 1 has its centre at 7 and left at 5.
  const int left = centre.x - slotWidth / 2, top = centre.y - slotHeight / 2;
  PasteBitmap(left, top, left + slotWidth - 1, top + slotHeight - 1, &picture, &grid);
  return true;
}

HBITMAP HalfSizeCopy(HBITMAP source, int width, int height) {
  // The bitmap is made compatible with the screen because a new memory DC holds a monochrome
  // bitmap, and one compatible with that would lose the colours.
  gdi::WindowDc screen(nullptr);
  gdi::MemoryDc from(::CreateCompatibleDC(screen.Get()));
  gdi::MemoryDc to(::CreateCompatibleDC(screen.Get()));
  gdi::Bitmap half(::CreateCompatibleBitmap(screen.Get(), width / 2, height / 2));
  if (!from || !to || !half) return nullptr;
  gdi::SelectGuard selectFrom(from.Get(), source);
  gdi::SelectGuard selectTo(to.Get(), half.Get());
  ::SetStretchBltMode(to.Get(), HALFTONE);
  ::SetBrushOrgEx(to.Get(), 0, 0, nullptr);
  ::StretchBlt(to.Get(), 0, 0, width / 2, height / 2, from.Get(), 0, 0, width, height, SRCCOPY);
  // Ownership passes to the caller, which has to delete the bitmap.
  return half.Release();
}

// Draws straight onto the given grid, so any copy without numbers has to be taken first. The
// numbers count along the rows: with 8 slots across, row 2, column 3 shows 19, the index
// GridCellLabel takes for the same slot.
void NumberSlots(HBITMAP grid, int slotWidth, int slotHeight, int slotsAcross, int slotsDown) {
  gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
  if (!dc) return;
  gdi::SelectGuard select(dc.Get(), grid);
  ::SetTextColor(dc.Get(), RGB(255, 255, 255));
  ::SetBkMode(dc.Get(), TRANSPARENT);
  for (int r = 0; r < slotsDown; ++r)
    for (int c = 0; c < slotsAcross; ++c) {
      const std::string number = std::to_string(r * slotsAcross + c);
      ::TextOutA(dc.Get(), c * slotWidth + slotWidth / 2, r * slotHeight + slotHeight / 2,
                 number.c_str(), static_cast<int>(number.size()));
    }
}

int GridStep(int from, int to, int count) {
  // Four centres from 0 to 99 lie 100 / 3 = 33 apart, at 0, 33, 66 and 99. A single cell gets step
  // 0, which avoids dividing by zero and leaves its centre at from.
  return count > 1 ? (to - from + 1) / (count - 1) : 0;
}

}  // namespace

char GridCellLabel(int index) {
  if (index < 0 || index >= kLabelColumns * kLabelRows) return '.';
  return LabelRows()[index];
}

void ScanGrid(HWND window, const GridScan& scan) {
  const bool newGrids = scan.newGrids, drawFrame = scan.drawFrame;
  const int columns = scan.columns, rows = scan.rows;
  const int gridLeft = scan.grid.left, gridTop = scan.grid.top;
  const int gridRight = scan.grid.right, gridBottom = scan.grid.bottom;
  const int innerWidth = scan.inner.cx, innerHeight = scan.inner.cy;
  const int outerWidth = scan.outer.cx, outerHeight = scan.outer.cy;
  const int slotsAcross = scan.slotsAcross, slotsDown = scan.slotsDown;
  const int mapGridId = scan.mapGridId, miniGridId = scan.miniGridId;
  const char* name = scan.name;
  const std::string folder = GlyphDumpFolder();
  const std::string prefix = folder + (name ? name : "");
  GridLabelText.Empty();
  gdi::Bitmap mini(newGrids ? BlackBitmap(slotsAcross * innerWidth, slotsDown * innerHeight)
                            : LoadResourceBitmap(miniGridId));
  gdi::Bitmap map(newGrids ? BlackBitmap(slotsAcross * outerWidth, slotsDown * outerHeight)
                           : LoadResourceBitmap(mapGridId));
  const int xStep = GridStep(gridLeft, gridRight, columns);
  const int yStep = GridStep(gridTop, gridBottom, rows);
  bool changed = false, full = false;
  for (int i = 0; i < rows && !full; ++i)
    for (int j = 0; j < columns && !full; ++j) {
      const int cx = gridLeft + j * xStep, cy = gridTop + i * yStep;
      const int left = cx - innerWidth / 2, top = cy - innerHeight / 2;
      gdi::Bitmap inner;
      // A cell that can't be captured adds no label, so GridLabelText can be shorter than rows *
      // columns and its positions then no longer give the cell.
      if (!CaptureRect(window, left, top, left + innerWidth - 1, top + innerHeight - 1,
                       gdi::Out(inner), drawFrame))
        continue;
      const char label = LookupGridCell(inner.Get(), innerWidth, innerHeight, miniGridId);
      GridLabelText += label;
      inner.Reset();
      // With newGrids the scan still gathers labels, but nothing is pasted and the grids are saved
      // black.
      if (label != '.' || newGrids) continue;

      gdi::Bitmap outerPicture, innerPicture;
      CaptureRect(window, cx - outerWidth / 2, cy - outerHeight / 2, cx + outerWidth / 2 - 1,
                  cy + outerHeight / 2 - 1, gdi::Out(outerPicture));
      CaptureRect(window, left, top, left + innerWidth - 1, top + innerHeight - 1, gdi::Out(innerPicture));
      POINT seen{};
      // The lookup above searches the resource, which doesn't hold cells added during this scan.
      // Searching the working grid keeps a picture that appears twice on the window from taking
      // two slots.
      if (FindBitmapInBitmap(mini.Get(), innerPicture.Get(), &seen)) continue;
      changed = true;
      const bool miniAdded =
          AddToGrid(mini.Get(), innerPicture.Get(), innerWidth, innerHeight, slotsDown, slotsAcross);
      if (!miniAdded) {
        ::MessageBoxA(nullptr, "mini grid full", "error", MB_OK);
        full = true;
      }
      // Runs even when the mini grid was full, so each grid reports its own lack of room before
      // the loops stop.
      const bool mapAdded =
          AddToGrid(map.Get(), outerPicture.Get(), outerWidth, outerHeight, slotsDown, slotsAcross);
      if (!mapAdded) {
        ::MessageBoxA(nullptr, "map grid full", "error", MB_OK);
        full = true;
      }
    }
  // When every captured cell was known, the files are left untouched.
  if (!changed && !newGrids) return;
  SaveBitmapAsBmp(mini.Get(), (prefix + "_grid.bmp").c_str());
  SaveBitmapAsBmp(map.Get(), (prefix + "_map.bmp").c_str());
  const std::pair<int, int> mapSize = GetBitmapSize(map.Get());
  // Taken before NumberSlots draws on the map, so the half-size picture stays free of numbers. The
  // plain map is saved earlier for the same reason.
  gdi::Bitmap half(HalfSizeCopy(map.Get(), mapSize.first, mapSize.second));
  NumberSlots(map.Get(), outerWidth, outerHeight, slotsAcross, slotsDown);
  // The name leaves out the scan's prefix, so scans with different names write to the same
  // numbered map.
  SaveBitmapAsBmp(map.Get(), (folder + "numbered_map.bmp").c_str());
  SaveBitmapAsBmp(half.Get(), (prefix + "_disp.bmp").c_str());
}

bool FindFreeGridCell(HBITMAP cells, int slotWidth, int slotHeight, int slotsDown, int slotsAcross,
                      POINT* centre) {
  // A zero size would make the black count needed below 0, which an empty slot would meet.
  if (slotWidth <= 0 || slotHeight <= 0) return false;
  PixelImage scratch;
  const PixelView grid = DecodeForReading(cells, scratch);
  for (int r = 0; r < slotsDown; ++r)
    for (int c = 0; c < slotsAcross; ++c) {
      PixelImage slot;
      slot.CropFrom(grid, c * slotWidth, r * slotHeight, (c + 1) * slotWidth - 1,
                    (r + 1) * slotHeight - 1);
      // Free means every pixel is exactly black: a 10 x 6 slot needs a count of 60. In column 2,
      // row 1 its centre is (25, 9).
      if (CountColour(slot.View(), RGB(0, 0, 0), 0) != slotWidth * slotHeight) continue;
      if (centre) *centre = POINT{c * slotWidth + slotWidth / 2, r * slotHeight + slotHeight / 2};
      return true;
    }
  return false;
}

char LookupGridCell(HBITMAP cell, int slotWidth, int slotHeight, int miniGridId) {
  POINT hit{};
  if (!FindBitmapInResource(miniGridId, cell, &hit)) return '.';
  // The layout is fixed at 8 across, whatever slotsAcross a scan uses, so labels fit only grids
  // built that way. With 20 x 20 slots a hit at (45, 30) is column 2, row 1, index 10, label 'a'.
  for (int r = 0; r < kLabelRows; ++r)
    for (int c = 0; c < kLabelColumns; ++c)
      if (PointInRect(c * slotWidth, r * slotHeight, (c + 1) * slotWidth - 1,
                      (r + 1) * slotHeight - 1, hit.x, hit.y))
        return GridCellLabel(r * kLabelColumns + c);
  return '.';
}

CString PixelSignature(HWND window, int left, int top, int right, int bottom, COLORREF colour,
                       int tolerance) {
  PixelImage scratch;
  const PixelView area = CaptureArea(window, left, top, right, bottom, scratch);
  std::string signature;
  signature.reserve(static_cast<size_t>(area.width) * area.height);
  bool any = false;
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x) {
      const bool one = PixelIsColour(area.At(x, y), colour, tolerance);
      any = any || one;
      signature += one ? '1' : '0';
    }
  return any ? CString(signature) : CString();
}

// The measure is one-sided, as extra '1's in b cost nothing: "1100" against "1110" gives 100
// percent, the reverse 66.7. Only lengths are compared, so areas of 2 x 3 and 3 x 2 pixels count
// as the same size.
bool SignaturesMatch(const CString& a, const CString& b, int percent) {
  if (a.GetLength() != b.GetLength()) return false;
  if (a == b) return true;
  int ones = 0, both = 0;
  for (int i = 0; i < a.GetLength(); ++i) {
    if (a[i] != '1') continue;
    ++ones;
    if (b[i] == '1') ++both;
  }
  // Reached when a has no '1' but b differs; without it the share would be 0 / 0.
  if (ones == 0) return false;
  const float share = static_cast<float>(both) / static_cast<float>(ones) * 100.0f;
  return share >= static_cast<float>(percent);
}
