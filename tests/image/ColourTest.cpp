// Colour counts, fingerprints, colour edges, masks and frames.
#include <gtest/gtest.h>

#include "Crc32.h"
#include "ImageColour.h"
#include "ScreenCapture.h"
#include "MatchTolerance.h"
#include "TestPictures.h"

using namespace testpics;

namespace {

// Returns the running value without a final inversion. An empty list would give 0xFFFFFFFF, the
// same value the fingerprint functions leave when they read no pixels.
uint32_t CrcOfBytes(std::initializer_list<uint8_t> bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : bytes) CCrc32Static::UpdateByte(b, crc);
  return crc;
}

// GetObjectType returns 0 for a handle that names no GDI object, so a bitmap that is gone can
// still be asked about.
bool IsDeleted(HGDIOBJ handle) { return ::GetObjectType(handle) == 0; }

}  // namespace

// The colour looked for differs from the grey by +5 in red and -5 in green: tolerance 4 finds
// nothing, 5 finds all 7 x 5 = 35 pixels. The limit itself counts as a match, in both directions.
TEST(ColourCount, ToleranceEdges) {
  const gdi::Bitmap grey = ToBitmap(Filled(7, 5, RGB(100, 100, 100)));
  EXPECT_EQ(0, CountColourInBitmap(grey.Get(), RGB(105, 95, 100), 4));
  EXPECT_EQ(35, CountColourInBitmap(grey.Get(), RGB(105, 95, 100), 5));
  // A negative tolerance matches nothing, not even the exact colour.
  EXPECT_EQ(0, CountColourInBitmap(grey.Get(), RGB(100, 100, 100), -1));
  EXPECT_EQ(0, CountColourInBitmap(nullptr, RGB(0, 0, 0), 255));
  // Widths that are not a multiple of the step of the counting loop.
  for (int width : {1, 4, 5, 6, 11}) {
    PixelImage mixed = Filled(width, 3, RGB(10, 20, 30));
    // The odd pixel ends the middle row, where a loop that works in steps handles its remainder.
    // At width 5 the count must be 14; a skipped or doubled tail would change it.
    mixed.SetPixel(width - 1, 1, RGB(200, 20, 30));
    const gdi::Bitmap b = ToBitmap(mixed);
    EXPECT_EQ(3 * width - 1, CountColourInBitmap(b.Get(), RGB(10, 20, 30), 0)) << width;
  }
}

// Windows pads the rows of a 24-bit bitmap to a multiple of four bytes: two pixels fill 6 of 8 and
// three fill 9 of 12. Those filler bytes must not enter the value, or equal pictures could differ.
TEST(Fingerprint, BytesInBlueGreenRedOrderWithoutRowPadding) {
  struct Case {
    const char* name;
    PixelImage picture;
    uint32_t expected;
  };
  PixelImage twoByTwo(2, 2);
  twoByTwo.SetPixel(0, 0, RGB(1, 2, 3));
  twoByTwo.SetPixel(1, 0, RGB(4, 5, 6));
  twoByTwo.SetPixel(0, 1, RGB(7, 8, 9));
  twoByTwo.SetPixel(1, 1, RGB(10, 11, 12));
  PixelImage threeWide(3, 1);
  threeWide.SetPixel(0, 0, RGB(1, 2, 3));
  threeWide.SetPixel(1, 0, RGB(4, 5, 6));
  threeWide.SetPixel(2, 0, RGB(7, 8, 9));
  const Case cases[] = {
      {"nine bytes in a row", threeWide, CrcOfBytes({3, 2, 1, 6, 5, 4, 9, 8, 7})},
      {"one pixel feeds blue, green, red", Filled(1, 1, RGB(1, 2, 3)), CrcOfBytes({3, 2, 1})},
      {"a, b, c", Filled(1, 1, RGB(0x63, 0x62, 0x61)), 0xA6FFBCB0u},
      {"top row first, no filler bytes", twoByTwo,
       CrcOfBytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const gdi::Bitmap b = ToBitmap(c.picture);
    uint32_t fingerprint = 0;
    ASSERT_TRUE(BitmapCrc32(b.Get(), &fingerprint));
    EXPECT_EQ(c.expected, fingerprint);
  }
}

// The return value and the fingerprint have to be read together: a null bitmap gives false, a
// palette bitmap gives true, and both leave the start value.
TEST(Fingerprint, NothingToReadKeepsTheStartValue) {
  uint32_t fingerprint = 0;
  EXPECT_FALSE(BitmapCrc32(nullptr, &fingerprint));
  EXPECT_EQ(0xFFFFFFFFu, fingerprint);
  // A palette picture (1 bit per pixel) is not fingerprinted.
  gdi::Bitmap mono(::CreateBitmap(8, 8, 1, 1, nullptr));
  fingerprint = 0;
  EXPECT_TRUE(BitmapCrc32(mono.Get(), &fingerprint));
  EXPECT_EQ(0xFFFFFFFFu, fingerprint);
  CaptureScope scope(Random(30, 20, 1));
  // The left edge 10 lies right of the right edge 5, so the region holds no pixels.
  EXPECT_EQ(0xFFFFFFFFu, RegionCrc32(GameWindow(), 10, 10, 5, 12, false));  // inverted
  HBITMAP crop = nullptr;
  ASSERT_TRUE(CaptureRect(GameWindow(), 3, 4, 20, 9, &crop));
  gdi::Bitmap owned(crop);
  ASSERT_TRUE(BitmapCrc32(owned.Get(), &fingerprint));
  // Reading a region straight from the window must agree with capturing the same rectangle first,
  // so the two ways can replace each other.
  EXPECT_EQ(fingerprint, RegionCrc32(GameWindow(), 3, 4, 20, 9, false));
}

namespace {

// A 20 x 14 white picture with ink in rows 3-9: a bar in columns 6-9 and
// single pixels at (4, 7) and (15, 5).
PixelImage Glyph() {
  PixelImage image = Filled(20, 14, RGB(255, 255, 255));
  for (int y = 3; y <= 9; ++y)
    for (int x = 6; x <= 9; ++x) image.SetPixel(x, y, RGB(0, 0, 0));
  // With these two pixels each side of the ink has its own answer: columns 4 and 15 are the
  // outermost, while rows 3 and 9 belong to the bar.
  image.SetPixel(4, 7, RGB(0, 0, 0));
  image.SetPixel(15, 5, RGB(0, 0, 0));
  return image;
}

}  // namespace

// Axis 0 looks for a column and axis 1 for a row; end 0 takes the first with ink and end 1 the
// last. Without the flag a box to (15, 9) covers columns 0-14 and rows 0-8, so the pixel at (15,
// 5) is left out and the bar's column 9 wins with its top at (9, 3).
TEST(ColourEdge, AxesEndsBoxesAndClamps) {
  MatchTolerance = 0;
  const gdi::Bitmap glyph = ToBitmap(Glyph());
  struct Case {
    const char* name;
    int left, top, right, bottom, axis, end;
    bool inclusive, found;
    POINT hit;
  };
  const Case cases[] = {
      {"leftmost column, its topmost row", 0, 0, 20, 14, 0, 0, false, true, {4, 7}},
      {"rightmost column", 0, 0, 20, 14, 0, 1, false, true, {15, 5}},
      {"topmost row, its leftmost pixel", 0, 0, 20, 14, 1, 0, false, true, {6, 3}},
      {"bottommost row, its leftmost pixel", 0, 0, 20, 14, 1, 1, false, true, {6, 9}},
      {"right and bottom exclusive", 0, 0, 15, 9, 0, 1, false, true, {9, 3}},
      {"inclusive flag takes them in", 0, 0, 15, 9, 0, 1, true, true, {15, 5}},
      {"empty box without the flag", 4, 0, 4, 14, 0, 0, false, false, {-1, -1}},
      {"one column with the flag", 4, 0, 4, 14, 0, 0, true, true, {4, 7}},
      {"bounds past the picture are clamped", 0, 0, 500, 500, 1, 1, false, true, {6, 9}},
      {"negative left and top are clamped", -50, -9, 20, 14, 0, 0, false, true, {4, 7}},
      {"box wholly left of the picture", -50, 0, -10, 14, 1, 0, false, false, {-1, -1}},
      {"other axis searches nothing", 0, 0, 20, 14, 2, 0, false, false, {-1, -1}},
      {"other end searches nothing", 0, 0, 20, 14, 0, 2, false, false, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from 99 shows whether the function wrote the point: the searches in this table that
    // find nothing must replace it with -1.
    POINT hit{99, 99};
    EXPECT_EQ(c.found, FindColourEdge(glyph.Get(), RGB(0, 0, 0), &hit, c.left, c.top, c.right,
                                      c.bottom, c.axis, c.end, c.inclusive));
    EXPECT_EQ(c.hit.x, hit.x);
    EXPECT_EQ(c.hit.y, hit.y);
  }
  // A box starting at the right or bottom edge leaves the hit alone.
  for (POINT start : {POINT{20, 0}, POINT{0, 14}, POINT{25, -3}}) {
    // Not found has a second form: a box that begins at or past x = 20 or y = 14 returns before
    // the point is written, so callers cannot rely on -1.
    POINT hit{99, 99};
    EXPECT_FALSE(FindColourEdge(glyph.Get(), RGB(0, 0, 0), &hit, start.x, start.y, 20, 14, 0, 0, false));
    EXPECT_EQ(99, hit.x);
  }
}

// The tolerance comes from a shared variable and not from an argument. Black is 10 away from the
// colour in each channel, so 9 fails and 10 finds it.
TEST(ColourEdge, UsesMatchTolerance) {
  const gdi::Bitmap glyph = ToBitmap(Glyph());
  POINT hit{};
  MatchTolerance = 9;
  EXPECT_FALSE(FindColourEdge(glyph.Get(), RGB(10, 10, 10), &hit, 0, 0, 20, 14, 1, 0, false));
  MatchTolerance = 10;
  EXPECT_TRUE(FindColourEdge(glyph.Get(), RGB(10, 10, 10), &hit, 0, 0, 20, 14, 1, 0, false));
  // No fixture restores this value, so it is put back by hand for the tests that follow.
  MatchTolerance = 0;
}

// With tolerance 4 the pixel (14, 24, 34) still counts as ink and is written as the exact ink
// colour. One more step in red, 15, puts its neighbour into the other colour.
TEST(Mask, TwoColoursAndTheInkCount) {
  PixelImage picture = Filled(6, 4, RGB(50, 60, 70));
  picture.SetPixel(2, 1, RGB(10, 20, 30));
  picture.SetPixel(3, 1, RGB(14, 24, 34));
  picture.SetPixel(4, 1, RGB(15, 24, 34));
  const gdi::Bitmap source = ToBitmap(picture);
  HBITMAP raw = nullptr;
  EXPECT_TRUE(MaskColour(source.Get(), RGB(10, 20, 30), RGB(255, 255, 255), &raw, 4));
  gdi::Bitmap masked(raw);
  const PixelImage out = PixelImage::FromBitmap(masked.Get());
  EXPECT_EQ(RGB(10, 20, 30), out.GetPixel(2, 1));
  EXPECT_EQ(RGB(10, 20, 30), out.GetPixel(3, 1));
  EXPECT_EQ(RGB(255, 255, 255), out.GetPixel(4, 1));
  EXPECT_EQ(RGB(255, 255, 255), out.GetPixel(0, 0));
  // The caller's source is untouched.
  EXPECT_EQ(RGB(14, 24, 34), PixelImage::FromBitmap(source.Get()).GetPixel(3, 1));

  // No ink: still a whole picture of the other colour.
  HBITMAP none = nullptr;
  // False means that no ink was found, not that nothing was made: the caller still receives a
  // bitmap and has to release it.
  EXPECT_FALSE(MaskColour(source.Get(), RGB(200, 0, 0), RGB(1, 1, 1), &none, 10));
  gdi::Bitmap noneOwned(none);
  ASSERT_TRUE(noneOwned);
  EXPECT_EQ(24, CountColourInBitmap(noneOwned.Get(), RGB(1, 1, 1), 0));

  // Starts as a non-null value, so the check below proves that the function cleared it.
  HBITMAP empty = reinterpret_cast<HBITMAP>(1);
  EXPECT_FALSE(MaskColour(nullptr, RGB(0, 0, 0), RGB(1, 1, 1), &empty, 0));
  EXPECT_EQ(nullptr, empty);
}

// Source and result share one variable here. The function must delete the old bitmap exactly once
// and store the new one, whether or not it found ink.
TEST(Mask, InPlaceReplacesTheCallersHandleOnce) {
  const long before = gdi::LiveObjects();
  HBITMAP picture = Filled(5, 5, RGB(9, 9, 9)).MakeBitmap();
  const HBITMAP original = picture;
  EXPECT_TRUE(MaskColour(picture, RGB(9, 9, 9), RGB(0, 0, 0), &picture, 0));
  EXPECT_TRUE(IsDeleted(original));
  ASSERT_NE(nullptr, picture);
  EXPECT_FALSE(IsDeleted(picture));
  EXPECT_EQ(25, CountColourInBitmap(picture, RGB(9, 9, 9), 0));
  // Masking the result in place again keeps one live bitmap with the caller.
  const HBITMAP second = picture;
  // No ink this time, yet the handle is replaced all the same and the 25 pixels take the other
  // colour.
  EXPECT_FALSE(MaskColour(picture, RGB(200, 0, 0), RGB(3, 3, 3), &picture, 0));
  EXPECT_TRUE(IsDeleted(second));
  EXPECT_EQ(25, CountColourInBitmap(picture, RGB(3, 3, 3), 0));
  gdi::Bitmap owned(picture);
  // Released before the count is compared, because the destructor would run too late for it.
  owned.Reset();
  EXPECT_EQ(before, gdi::LiveObjects());
}

TEST(Frame, OutlinesInsideTheBitmap) {
  const gdi::Bitmap bitmap = ToBitmap(Filled(10, 10, RGB(1, 2, 3)));
  DrawFrameOnBitmap(bitmap.Get(), 4, 4, 6, 6);
  const PixelImage out = PixelImage::FromBitmap(bitmap.Get());
  // Both corners belong to the frame: (4, 4) to (6, 6) is a 3 x 3 square, so 8 pixels turn green
  // and the centre keeps its colour.
  EXPECT_EQ(8, CountColourInBitmap(bitmap.Get(), RGB(0, 255, 0), 0));
  EXPECT_EQ(RGB(1, 2, 3), out.GetPixel(5, 5));
  for (POINT p : {POINT{4, 4}, POINT{6, 4}, POINT{4, 6}, POINT{6, 6}, POINT{5, 4}})
    EXPECT_EQ(RGB(0, 255, 0), out.GetPixel(p.x, p.y));
}
