// The image functions the program does not call, and the glyph developer
// tools.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "GlyphDevTools.h"
#include "ImageColour.h"
#include "ScreenCapture.h"
#include "ImageExtras.h"
#include "MatchTolerance.h"
#include "TestPictures.h"
#include "TextRecog.h"

using namespace testpics;

namespace {

constexpr COLORREF kInk = RGB(200, 30, 30);

bool SameBox(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// CreateDirectoryA fails on a folder that exists and this is ignored, so files of an earlier run
// stay in it. The returned path ends with a backslash, so callers append a bare file name.
std::string TempFolder(const char* name) {
  char base[MAX_PATH + 1] = {};
  ::GetTempPathA(MAX_PATH, base);
  std::string folder = std::string(base) + name + "\\";
  ::CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

bool FileExists(const std::string& path) {
  return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

TEST(ColourBlobs, OnlyInnerBlobsWithinTheLimits) {
  PixelImage picture = Filled(30, 20, RGB(255, 255, 255));
  for (int y = 5; y <= 7; ++y)
    for (int x = 5; x <= 8; ++x) picture.SetPixel(x, y, kInk);  // 3 x 2 extents
  for (int y = 0; y <= 3; ++y) picture.SetPixel(20, y, kInk);   // touches the top edge
  picture.SetPixel(12, 12, kInk);                                 // single pixel
  picture.SetPixel(16, 14, kInk);                                 // diagonal pair
  picture.SetPixel(17, 15, kInk);
  gdi::Bitmap bitmap = ToBitmap(picture);
  HBITMAP handle = bitmap.Get();
  std::list<RECT> boxes;
  // The limits apply to right minus left and bottom minus top: the block measures 3 by 2 and
  // passes 1 to 10, while the lone pixel measures 0 by 0 and fails.
  EXPECT_TRUE(FindColourBlobs(&handle, kInk, 1, 1, 10, 10, boxes, 0, false));
  ASSERT_EQ(1u, boxes.size());
  EXPECT_TRUE(SameBox(RECT{5, 5, 8, 7}, boxes.front()));
  boxes.clear();
  // With the last argument true, diagonal neighbours join: (16, 14) and (17, 15) become one blob
  // measuring 1 by 1, where apart each is too small.
  EXPECT_TRUE(FindColourBlobs(&handle, kInk, 1, 1, 10, 10, boxes, 0, true));
  ASSERT_EQ(2u, boxes.size());
  EXPECT_TRUE(SameBox(RECT{16, 14, 17, 15}, boxes.back()));
  boxes.clear();
  EXPECT_TRUE(FindColourBlobs(&handle, kInk, 1, 1, 2, 10, boxes, 0, false));  // too wide
  EXPECT_TRUE(boxes.empty());
  // The picture is left as it was.
  EXPECT_EQ(picture.GetPixel(6, 6), PixelImage::FromBitmap(bitmap.Get()).GetPixel(6, 6));
}

TEST(ReplaceColourTest, SpreadPaintsTheManhattanDiamond) {
  PixelImage picture = Filled(9, 9, RGB(0, 0, 0));
  picture.SetPixel(4, 4, RGB(50, 50, 50));
  const gdi::Bitmap source = ToBitmap(picture);
  for (int spread : {0, 1, 2}) {
    HBITMAP raw = nullptr;
    EXPECT_TRUE(ReplaceColour(source.Get(), RGB(50, 50, 50), RGB(9, 99, 9), &raw, 0, spread));
    gdi::Bitmap out(raw);
    // A Manhattan diamond of radius s holds 1 + 2s(s + 1) pixels, here 1, 5 and 13. The centre (4,
    // 4) is far enough inside the 9 by 9 picture that none are cut off.
    EXPECT_EQ(1 + 2 * spread * (spread + 1), CountColourInBitmap(out.Get(), RGB(9, 99, 9), 0));
  }
  HBITMAP raw = nullptr;
  EXPECT_FALSE(ReplaceColour(source.Get(), RGB(1, 200, 1), RGB(9, 99, 9), &raw, 0, 0));
  gdi::Bitmap none(raw);
}

TEST(ColourAnalyses, BoxesClustersAndLikeCounts) {
  PixelImage picture = Filled(40, 20, RGB(255, 255, 255));
  picture.SetPixel(5, 5, kInk);
  picture.SetPixel(8, 7, kInk);
  picture.SetPixel(30, 2, kInk);
  const gdi::Bitmap bitmap = ToBitmap(picture);
  RECT box{-1, -1, -1, -1};
  ASSERT_TRUE(ColourBoundingBox(bitmap.Get(), kInk, 0, &box, 0));
  EXPECT_TRUE(SameBox(RECT{5, 2, 30, 7}, box));
  // Only pixels near the first one found, (30, 2), count.
  ASSERT_TRUE(ColourBoundingBox(bitmap.Get(), kInk, 0, &box, 3));
  EXPECT_TRUE(SameBox(RECT{30, 2, 30, 2}, box));
  RECT untouched{1, 2, 3, 4};
  EXPECT_FALSE(ColourBoundingBox(bitmap.Get(), RGB(0, 0, 1), 0, &untouched, 0));
  EXPECT_TRUE(SameBox(RECT{1, 2, 3, 4}, untouched));

  std::list<RECT> clusters;
  // The larger of the two axis distances counts: (8, 7) is 3 across and 2 down from (5, 5), so a
  // gap of 3 joins them and a gap of 2 does not.
  ASSERT_TRUE(ColourClusters(bitmap.Get(), kInk, 0, clusters, 3, 1));  // (8, 7) is 3 from (5, 5)
  ASSERT_EQ(2u, clusters.size());
  EXPECT_TRUE(SameBox(RECT{30, 2, 30, 2}, clusters.front()));
  EXPECT_TRUE(SameBox(RECT{5, 5, 8, 7}, clusters.back()));
  ASSERT_TRUE(ColourClusters(bitmap.Get(), kInk, 0, clusters, 2, 1));
  // The list still held two entries before this call, so a total of 3 shows that success replaces
  // the old contents.
  EXPECT_EQ(3u, clusters.size());
  std::list<RECT> kept{RECT{0, 0, 1, 1}};
  // A call that finds no cluster returns false and leaves the caller's list as it was.
  EXPECT_FALSE(ColourClusters(bitmap.Get(), kInk, 0, kept, 3, 5));
  EXPECT_EQ(1u, kept.size());

  const gdi::Bitmap flat = ToBitmap(Filled(7, 3, RGB(4, 5, 6)));
  EXPECT_EQ(21, CountPixelsLike(flat.Get(), 2, 1, 0));
  // Column 7 is one past the last column of a picture 7 wide, so there is no pixel to compare
  // with.
  EXPECT_EQ(0, CountPixelsLike(flat.Get(), 7, 1, 0));
}

TEST(Transforms, TurnsFlipsAndMixes) {
  PixelImage picture = Filled(3, 2, RGB(0, 0, 0));
  picture.SetPixel(0, 0, RGB(255, 0, 0));
  // The transforms take the handle's address and may store another bitmap in it, so it goes to an
  // owner only after the last one.
  HBITMAP bitmap = picture.MakeBitmap();
  EXPECT_FALSE(RotateBitmapQuarter(&bitmap, 45));
  EXPECT_EQ(3, GetBitmapSize(bitmap).first);
  ASSERT_TRUE(RotateBitmapQuarter(&bitmap, 90));  // the red corner goes to the top right
  EXPECT_EQ(2, GetBitmapSize(bitmap).first);
  EXPECT_EQ(RGB(255, 0, 0), PixelImage::FromBitmap(bitmap).GetPixel(1, 0));
  // Mode 3 mirrors both axes: in the 2 by 3 picture (1, 0) goes to (0, 2), and the half turn that
  // follows brings it back.
  ASSERT_TRUE(FlipBitmap(&bitmap, 3));  // now bottom left
  EXPECT_EQ(RGB(255, 0, 0), PixelImage::FromBitmap(bitmap).GetPixel(0, 2));
  ASSERT_TRUE(RotateBitmap(&bitmap, 180.0f));
  EXPECT_EQ(RGB(255, 0, 0), PixelImage::FromBitmap(bitmap).GetPixel(1, 0));
  gdi::Bitmap owned(bitmap);

  const gdi::Bitmap a = ToBitmap(Filled(4, 4, RGB(100, 100, 100)));
  const gdi::Bitmap b = ToBitmap(Filled(2, 2, RGB(110, 100, 103)));
  HBITMAP raw = nullptr;
  ASSERT_TRUE(MixBitmaps(a.Get(), b.Get(), &raw, 5, 1, 1));
  gdi::Bitmap mixed(raw);
  const PixelImage out = PixelImage::FromBitmap(mixed.Get());
  // Red differs by 10, more than the tolerance of 5, and becomes 100 ^ 110 = 10. Green and blue
  // differ by 0 and 3 and become 0. The small picture starts at (1, 1), so (0, 0) keeps its
  // colour.
  EXPECT_EQ(RGB(100 ^ 110, 0, 0), out.GetPixel(1, 1));  // green equal, blue within 5
  EXPECT_EQ(RGB(100, 100, 100), out.GetPixel(0, 0));
}

TEST(FingerprintSearch, FindsTheWindowWithTheFingerprint) {
  const PixelImage picture = Random(30, 20, 21);
  const gdi::Bitmap whole = ToBitmap(picture);
  const gdi::Bitmap part = ToBitmap(Cut(picture, 11, 6, 5, 4));
  uint32_t fingerprint = 0;
  ASSERT_TRUE(BitmapCrc32(part.Get(), &fingerprint));
  POINT hit{};
  ASSERT_TRUE(FindCrcInBitmapByValue(whole.Get(), fingerprint, 5, 4, &hit));
  // The hit is the centre of the matching window, not its corner: 11 + 5 / 2 = 13 and 6 + 4 / 2 =
  // 8.
  EXPECT_EQ(13, hit.x);
  EXPECT_EQ(8, hit.y);
  CaptureScope scope(picture);
  ASSERT_TRUE(RegionMatchesCrc(GameWindow(), fingerprint, &hit, 11, 6, 15, 9, false, false));
  EXPECT_EQ(13, hit.x);
  EXPECT_FALSE(FindCrcInBitmap(whole.Get(), &fingerprint, 31, 4, &hit));
}

TEST(GlyphTools, SignaturesAndLabels) {
  struct Case {
    const char *a, *b;
    int percent;
    bool match;
  };
  // "0110" and "0100" share one of at most two set positions, so they match at 50 percent but not
  // at 60, in either order. Different lengths fail even at 0 percent. Two signatures without a 1
  // match at 100, but one without and one with a 1 fail even at 0.
  const Case cases[] = {
      {"0110", "0100", 50, true}, {"0100", "0110", 50, true}, {"0110", "0100", 60, false},
      {"0110", "011", 0, false},  {"0000", "0000", 100, true}, {"0000", "0001", 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.match, SignaturesMatch(c.a, c.b, c.percent)) << c.a << " " << c.b << " " << c.percent;

  // Labels run along rows of eight, so the index is row * 8 + column. Index 143 is the last with a
  // label of its own; 144 falls back to ".".
  EXPECT_EQ('0', GridCellLabel(0));
  EXPECT_EQ('a', GridCellLabel(10));  // row 1, column 2
  EXPECT_EQ('!', GridCellLabel(63));
  EXPECT_EQ(' ', GridCellLabel(90));
  EXPECT_EQ(static_cast<char>(0xD8), GridCellLabel(143));
  EXPECT_EQ('.', GridCellLabel(144));

  PixelImage picture = Filled(6, 2, RGB(0, 0, 0));
  picture.SetPixel(1, 0, RGB(250, 250, 250));
  picture.SetPixel(4, 1, RGB(245, 250, 250));
  CaptureScope scope(picture);
  // The signature runs row by row, six characters to a row, so (1, 0) sets index 1 and (4, 1) sets
  // index 6 + 4 = 10. Red 245 still counts because it is within 5 of 250.
  EXPECT_EQ(CString("010000000010"), PixelSignature(GameWindow(), 0, 0, 5, 1, RGB(250, 250, 250), 5));
  // When no pixel has the colour the result is an empty string, not twelve zeros.
  EXPECT_EQ(CString(""), PixelSignature(GameWindow(), 0, 0, 5, 1, RGB(0, 0, 255), 5));
}

TEST(GlyphTools, FreeSlotsAndGridScans) {
  PixelImage grid = Filled(12, 8, RGB(0, 0, 0));
  grid.SetPixel(1, 1, RGB(1, 0, 0));  // slot (0, 0) taken
  const gdi::Bitmap cells = ToBitmap(grid);
  POINT centre{};
  // A single pixel that is not black makes a slot taken. The next slot in row 0 covers columns 4
  // to 7 and rows 0 to 3, which puts its centre at (6, 2).
  ASSERT_TRUE(FindFreeGridCell(cells.Get(), 4, 4, 2, 3, &centre));
  EXPECT_EQ(6, centre.x);
  EXPECT_EQ(2, centre.y);
  const gdi::Bitmap full = ToBitmap(Filled(8, 4, RGB(0, 0, 9)));
  EXPECT_FALSE(FindFreeGridCell(full.Get(), 4, 4, 1, 2, &centre));

  // One row and one column: a single cell, no division by zero.
  const std::string folder = TempFolder("vz_grid_scan");
  SetGlyphDumpFolder(folder);
  CaptureScope scope(Random(50, 50, 4));
  GridScan fresh;
  fresh.newGrids = true;
  fresh.grid = {20, 20, 40, 40};
  fresh.inner = {6, 6};
  fresh.outer = {10, 10};
  fresh.slotsAcross = fresh.slotsDown = 2;
  fresh.mapGridId = 999;  // no such resources: the fresh grids are used
  fresh.miniGridId = 998;
  fresh.name = "t";
  ScanGrid(GameWindow(), fresh);
  EXPECT_EQ(CString("."), GridLabelText);
  EXPECT_TRUE(FileExists(folder + "t_grid.bmp"));
  EXPECT_TRUE(FileExists(folder + "t_disp.bmp"));
  EXPECT_TRUE(FileExists(folder + "numbered_map.bmp"));
  fresh.columns = 3;
  fresh.rows = 2;
  fresh.grid = {10, 10, 40, 40};
  ScanGrid(GameWindow(), fresh);
  // Each of the 3 by 2 cells adds one character, with no separators between rows.
  EXPECT_EQ(6, GridLabelText.GetLength());
  SetGlyphDumpFolder("");
}

namespace {

// The cell pictures of the mini grid resource (res/minigrid.bmp): 4 x 4
// slots, 8 across; slot (0, 0) and slot (1, 2) hold these, the rest is black.
PixelImage MiniGridCell(int row, int column) {
  // The channels rise with i and j, so a shifted or turned cell does not equal the original. These
  // formulas must stay in step with the pixels of the resource, or the lookups below stop
  // matching.
  PixelImage cell(4, 4);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      cell.SetPixel(i, j, row == 0 && column == 0 ? RGB(200, 10 * i, 10 * j) : RGB(10 * i, 200, 10 * j));
  return cell;
}

constexpr int kMiniGridId = 4103, kMapGridId = 4104;

}  // namespace

TEST(GlyphTools, CellsAreNamedByTheirMiniGridSlot) {
  MatchTolerance = 0;
  const gdi::Bitmap a = ToBitmap(MiniGridCell(1, 2));
  const gdi::Bitmap zero = ToBitmap(MiniGridCell(0, 0));
  const gdi::Bitmap unknown = ToBitmap(Filled(4, 4, RGB(1, 2, 3)));
  // Slot row 1, column 2 has index 1 * 8 + 2 = 10, which is labelled 'a'.
  EXPECT_EQ('a', LookupGridCell(a.Get(), 4, 4, kMiniGridId));
  EXPECT_EQ('0', LookupGridCell(zero.Get(), 4, 4, kMiniGridId));
  EXPECT_EQ('.', LookupGridCell(unknown.Get(), 4, 4, kMiniGridId));
  EXPECT_EQ('.', LookupGridCell(a.Get(), 4, 4, 999));
}

TEST(GlyphTools, ScanAddsUnknownCellsToTheGrids) {
  MatchTolerance = 0;
  const std::string folder = TempFolder("vz_grid_add");
  // The folder outlives a run, and a leftover s_grid.bmp would break the check that a scan of
  // known cells writes nothing.
  for (const char* file : {"s_grid.bmp", "s_map.bmp", "s_disp.bmp", "numbered_map.bmp"})
    ::DeleteFileA((folder + file).c_str());
  SetGlyphDumpFolder(folder);
  // Three cells centred at (10, 10), (20, 10), (30, 10): known, unknown, known.
  PixelImage picture = Filled(50, 30, RGB(90, 90, 90));
  const PixelImage unknown = Random(4, 4, 77, {RGB(250, 0, 250), RGB(0, 250, 250)});
  Paste(picture, MiniGridCell(1, 2), 8, 8);
  Paste(picture, unknown, 18, 8);
  Paste(picture, MiniGridCell(0, 0), 28, 8);
  {
    CaptureScope scope(picture);
    // A scan that meets only known cells writes nothing.
    GridScan scan;
    scan.grid = {10, 10, 10, 10};
    scan.inner = {4, 4};
    scan.outer = {8, 8};
    scan.mapGridId = kMapGridId;
    scan.miniGridId = kMiniGridId;
    scan.name = "s";
    ScanGrid(GameWindow(), scan);
    EXPECT_EQ(CString("a"), GridLabelText);
    EXPECT_FALSE(FileExists(folder + "s_grid.bmp"));
    scan.columns = 3;
    scan.grid = {10, 10, 29, 10};
    ScanGrid(GameWindow(), scan);
  }
  EXPECT_EQ(CString("a.0"), GridLabelText);
  ASSERT_TRUE(FileExists(folder + "s_grid.bmp"));
  EXPECT_TRUE(FileExists(folder + "s_map.bmp"));
  EXPECT_TRUE(FileExists(folder + "s_disp.bmp"));
  EXPECT_TRUE(FileExists(folder + "numbered_map.bmp"));
  // The unknown cell went into the first free slot of the mini grid, row 0
  // column 1, and its surroundings into the first slot of the map grid.
  const gdi::Bitmap grid(static_cast<HBITMAP>(::LoadImageA(
      nullptr, (folder + "s_grid.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
  const PixelImage saved = PixelImage::FromBitmap(grid.Get());
  ASSERT_EQ(32, saved.Width());
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(unknown.GetPixel(i, j), saved.GetPixel(4 + i, j));
  const gdi::Bitmap map(static_cast<HBITMAP>(::LoadImageA(
      nullptr, (folder + "s_map.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
  // The 8 by 8 surroundings of the cell centred at (20, 10) start four pixels before it, at (16,
  // 6), which becomes the map's first pixel.
  EXPECT_EQ(picture.GetPixel(16, 6), PixelImage::FromBitmap(map.Get()).GetPixel(0, 0));
  // The dump folder is global, so it is set back for the tests that follow.
  SetGlyphDumpFolder("");
}
