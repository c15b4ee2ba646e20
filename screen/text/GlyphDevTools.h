// Developer tools that gather pictures of the game and name them. Nothing in
// the running program calls them. The window is the game window; rectangles
// and cell sizes are window-relative pixels. Files go into the same folder as
// the glyph dump (GlyphDumpFolder()).
#pragma once

#include <windows.h>

#include "CString.h"

// Labels of every cell read by the last ScanGrid, in reading order.
extern CString GridLabelText;

// Reads a grid of columns x rows cells whose centres are spread over the grid
// rectangle, names each cell by looking its inner picture up in the mini grid
// resource, and collects unknown cells into the mini and map grids, saved as
// BMP files prefixed with name. newGrids starts from empty (black) grids.
// A grid of one column or one row has a single cell position on that axis.
struct GridScan {
  bool newGrids = false;   // start from empty grids instead of the resources
  bool drawFrame = false;  // outline each captured cell on the window
  int columns = 1, rows = 1;
  RECT grid{};             // the cells' centres spread over it, inclusive
  SIZE inner{};            // the picture looked up in the mini grid
  SIZE outer{};            // the wider picture kept in the map grid
  int slotsAcross = 8, slotsDown = 18;  // slots of both grids
  int mapGridId = 0, miniGridId = 0;    // the grids' bitmap resources
  const char* name = "";                // prefix of the saved files
};
void ScanGrid(HWND window, const GridScan& scan);

// Centre of the first all-black slot, row by row; false when none is free.
bool FindFreeGridCell(HBITMAP cells, int slotWidth, int slotHeight, int slotsDown, int slotsAcross,
                      POINT* centre);

// Label of the mini grid slot (8 across, 18 down) holding the picture; '.'
// when it is not there.
char LookupGridCell(HBITMAP cell, int slotWidth, int slotHeight, int miniGridId);

// Label alphabet of the mini grid slots, index row * 8 + column; '.' outside.
char GridCellLabel(int index);

// '1' per pixel of the game window's rectangle within the tolerance of the
// colour, '0' elsewhere, rows from the top; empty when no pixel is '1'.
CString PixelSignature(HWND window, int left, int top, int right, int bottom, COLORREF colour,
                       int tolerance);

// Same length and identical, or the share of A's '1's that B shares (single
// precision, percent) is at least percent.
bool SignaturesMatch(const CString& a, const CString& b, int percent);
