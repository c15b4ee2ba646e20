// Capture and crop: the capture path is checked against a window painted with
// known colours, the crop against bitmaps built in memory.
#include <gtest/gtest.h>

#include "BandedTestWindow.h"
#include "GdiOwners.h"
#include "PixelImage.h"
#include "ScreenCapture.h"
#include "ScreenCopy.h"
#include "WindowAreaCapture.h"

namespace {

// Over the 90 rows of the shared window each of the five bands is 18 rows high, so row 50 lies in
// band 50 * 5 / 90 = 2.
const std::vector<COLORREF> kBands = {RGB(200, 30, 40), RGB(20, 180, 60), RGB(10, 40, 220),
                                      RGB(250, 250, 250), RGB(90, 60, 0)};

// The capture tests share one window at a known place and wait until the X
// server shows it.
class WindowCaptureTest : public ::testing::Test {
 protected:
  static constexpr int kLeft = 100, kTop = 60, kWidth = 120, kHeight = 90;
  static void SetUpTestSuite() { window_ = new TestWindow(kLeft, kTop, kWidth, kHeight, kBands); }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(window_->Handle(), nullptr);
    // Paint fills the bands from top to bottom, so the window's bottom right pixel, screen point
    // (219, 149), is among the last to get its colour.
    ASSERT_TRUE(WaitForScreenColour(kLeft + kWidth - 1, kTop + kHeight - 1, kBands.back()));
  }
  // Empties the shared slot, so that no test starts with a bitmap kept from the one before.
  void TearDown() override { ReplaceWindowCapture(nullptr); }
  // Bound anew for each test: gtest builds the fixture object after SetUpTestSuite has run, so
  // window_ already points to the window.
  const TestWindow& window = *window_;

 private:
  static TestWindow* window_;
};
TestWindow* WindowCaptureTest::window_ = nullptr;

// A 24-bit bitmap whose pixel (x, y) is RGB(x, y, 77).
gdi::Bitmap CoordinatePattern(int width, int height) {
  // Each pixel carries its own coordinates, so a crop that is shifted by one shows up. Keep both
  // sides at 256 or less, because RGB holds one byte per channel.
  PixelImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, RGB(x, y, 77));
  return gdi::Bitmap(image.MakeBitmap());
}

int BitsPerPixel(HBITMAP bitmap) {
  // Zeroed first, so a handle that GetObject cannot describe gives 0 bits.
  BITMAP description{};
  ::GetObject(bitmap, sizeof(description), &description);
  return description.bmBitsPixel;
}

}  // namespace

TEST_F(WindowCaptureTest, WindowAreaIsOnePixelLargerAndHoldsThePaintedPixels) {
  // The same count is expected at the end, while WindowCapture still holds a bitmap. The temporary
  // wrappers must therefore be gone by then, and the kept bitmap must not add to the count.
  const long liveBefore = gdi::LiveObjects();
  const unsigned serialBefore = WindowCaptureSerial;
  ASSERT_TRUE(RenewWindowCapture(window.Handle()));
  EXPECT_EQ(WindowCaptureSerial, serialBefore + 1);
  // A 120 by 90 window gives a 121 by 91 bitmap. The extra column and row lie outside the window,
  // so the loops below stop at kWidth and kHeight.
  EXPECT_EQ(GetBitmapSize(WindowCapture), std::make_pair(kWidth + 1, kHeight + 1));

  const PixelImage pixels = PixelImage::FromBitmap(WindowCapture);
  ASSERT_EQ(pixels.Width(), kWidth + 1);
  // Mismatches are counted and checked once, so a bad capture gives one failure and not thousands.
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (pixels.GetPixel(x, y) != window.ColourAt(y)) ++wrong;
  EXPECT_EQ(wrong, 0);

  // While the window keeps its size the next capture keeps the bitmap and
  // renews all of its pixels.
  HBITMAP previous = WindowCapture;
  {
    gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    // Whitening the bitmap makes stale pixels visible: the lightest band is 250, not 255, so a
    // pixel that the next capture leaves alone counts as wrong. The block deselects the bitmap
    // before that capture, as GDI lets a bitmap be selected into one DC at a time.
    gdi::SelectGuard select(dc.Get(), WindowCapture);
    ::PatBlt(dc.Get(), 0, 0, kWidth + 1, kHeight + 1, WHITENESS);
  }
  ASSERT_TRUE(RenewWindowCapture(window.Handle()));
  EXPECT_EQ(WindowCaptureSerial, serialBefore + 2);
  EXPECT_EQ(WindowCapture, previous);
  const PixelImage again = PixelImage::FromBitmap(WindowCapture);
  wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (again.GetPixel(x, y) != window.ColourAt(y)) ++wrong;
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(gdi::LiveObjects(), liveBefore);
}

// A reading made further down the stack, as the auto-play step's reading
// lies deeper than the monitoring tick's; the local buffer moves the frame.
__attribute__((noinline)) bool RenewFromDeeper(HWND window, int depth) {
  // Being volatile, the buffer and the writes to it cannot be optimised away, so each level really
  // takes up stack.
  volatile char frame[512] = {};
  frame[depth % sizeof(frame)] = 1;
  // Depth 3 puts four of these frames on the stack before the reading is made at depth 0.
  const bool copied = depth > 0 ? RenewFromDeeper(window, depth - 1) : RenewWindowCapture(window);
  frame[0] = 0;  // the frame stays below the call: no tail call
  return copied;
}

TEST_F(WindowCaptureTest, ReadingsFromTwoCallDepthsShareOneBitmap) {
  // With the slot empty, the first reading has to make a section, which accounts for the single
  // one expected below.
  ReplaceWindowCapture(nullptr);
  const unsigned madeBefore = WindowCaptureSectionsMade();
  ASSERT_TRUE(RenewWindowCapture(window.Handle()));
  const HBITMAP kept = WindowCapture;
  // Four turns alternate a deep and a shallow reading. With the first one that makes nine
  // readings, and the count of sections may still rise by just one.
  for (int turn = 0; turn < 4; ++turn) {
    ASSERT_TRUE(RenewFromDeeper(window.Handle(), 3)) << turn;
    ASSERT_TRUE(RenewWindowCapture(window.Handle())) << turn;
  }
  EXPECT_EQ(WindowCaptureSectionsMade(), madeBefore + 1);
  EXPECT_EQ(WindowCapture, kept);
  EXPECT_FALSE(KeptWindowCaptureRows().Empty());
  EXPECT_EQ(PixelImage::FromBitmap(WindowCapture).GetPixel(5, 5), window.ColourAt(5));
}

// A bitmap handed in is the caller's picture, not the kept section: its rows
// are not read in place, and the next reading makes a section again.
TEST_F(WindowCaptureTest, ABitmapHandedInIsNotTakenForTheKeptSection) {
  ASSERT_TRUE(RenewWindowCapture(window.Handle()));
  ASSERT_FALSE(KeptWindowCaptureRows().Empty());
  HBITMAP handedOut = ExchangeWindowCapture(nullptr);
  // Owns the bitmap while it is out of the slot. Release below gives it up, so this wrapper does
  // not delete a bitmap that the slot holds again.
  gdi::Bitmap ownedHandedOut(handedOut);
  EXPECT_TRUE(KeptWindowCaptureRows().Empty());
  // The section handed out and then handed back is the caller's bitmap now.
  ExchangeWindowCapture(ownedHandedOut.Release());
  EXPECT_TRUE(KeptWindowCaptureRows().Empty());
  // The slot is filled at this point but its rows are reported empty, so the next reading must
  // make a new section even though the window's size has not changed.
  const unsigned madeBefore = WindowCaptureSectionsMade();
  ASSERT_TRUE(RenewWindowCapture(window.Handle()));
  EXPECT_EQ(WindowCaptureSectionsMade(), madeBefore + 1);
  EXPECT_FALSE(KeptWindowCaptureRows().Empty());
}

TEST_F(WindowCaptureTest, WindowOfAnotherSizeReplacesTheBitmapAndDeletesThePreviousOne) {
  // Placed at x 300 to 349, clear of the shared window, which ends at x 219.
  TestWindow other(300, 60, 50, 40, {RGB(1, 2, 3)});
  ASSERT_TRUE(WaitForScreenColour(300 + 49, 60 + 39, RGB(1, 2, 3)));
  ASSERT_TRUE(RenewWindowCapture(window.Handle()));
  HBITMAP previous = WindowCapture;
  ASSERT_TRUE(RenewWindowCapture(other.Handle()));
  EXPECT_NE(WindowCapture, nullptr);
  // GetObjectType returns 0 for a handle that is no longer a GDI object, which shows that the
  // replaced bitmap was deleted.
  EXPECT_EQ(::GetObjectType(previous), 0u);
  EXPECT_EQ(GetBitmapSize(WindowCapture), std::make_pair(51, 41));
  // (49, 39) is the last pixel inside the 50 by 40 window; column 50 and row 40 are the extra
  // ones.
  EXPECT_EQ(PixelImage::FromBitmap(WindowCapture).GetPixel(49, 39), RGB(1, 2, 3));
  // Another slot never shares the kept bitmap.
  HBITMAP own = nullptr;
  ASSERT_TRUE(CaptureWindowArea(other.Handle(), own));
  // A bitmap captured into a caller's own variable is the caller's to delete.
  gdi::Bitmap ownedOwn(own);
  EXPECT_NE(own, WindowCapture);
  EXPECT_EQ(PixelImage::FromBitmap(own).GetPixel(0, 0), RGB(1, 2, 3));
}

// Either side alone decides: a window that is only shorter, or only
// narrower, than the last one captured gets a kept bitmap of its own size,
// not the old one's rows.
TEST_F(WindowCaptureTest, AChangeOfOneSideAloneMakesTheKeptBitmapAgain) {
  // The x positions keep the windows apart, at 420 to 539 and 580 to 659, because the first is
  // still on the screen when the second is captured.
  const struct {
    const char* name;
    int x, width, height;
    COLORREF colour;
  } others[] = {
      {"the height alone changes", 420, kWidth, kHeight - 30, RGB(4, 5, 6)},
      {"the width alone changes", 580, kWidth - 40, kHeight, RGB(7, 8, 9)},
  };
  for (const auto& o : others) {
    SCOPED_TRACE(o.name);
    TestWindow other(o.x, kTop, o.width, o.height, {o.colour});
    ASSERT_TRUE(WaitForScreenColour(o.x + o.width - 1, kTop + o.height - 1, o.colour));
    // Brings the kept bitmap back to 121 by 91 in each round, so that the next reading differs in
    // one side alone: 121 by 61 in the first case, 81 by 91 in the second.
    ASSERT_TRUE(RenewWindowCapture(window.Handle()));
    // Read after the shared window's capture, so that the section made for that one is not
    // counted.
    const unsigned madeBefore = WindowCaptureSectionsMade();
    ASSERT_TRUE(RenewWindowCapture(other.Handle()));
    EXPECT_EQ(WindowCaptureSectionsMade(), madeBefore + 1);
    EXPECT_EQ(GetBitmapSize(WindowCapture), std::make_pair(o.width + 1, o.height + 1));
    // The directly readable rows must report the new size as well, not just the bitmap handle.
    const DibRows rows = KeptWindowCaptureRows();
    EXPECT_EQ(rows.width, o.width + 1);
    EXPECT_EQ(rows.height, o.height + 1);
    EXPECT_EQ(PixelImage::FromBitmap(WindowCapture).GetPixel(o.width - 1, o.height - 1), o.colour);
  }
}

TEST_F(WindowCaptureTest, PartOffTheScreenIsBlackEvenInAKeptBitmap) {
  // A window reaching past the screen's left edge, captured over a bitmap
  // that held other pixels at that place.
  TestWindow edge(-20, 300, 60, 30, {RGB(200, 100, 50)});
  // The window spans x -20 to 39 and y 300 to 329, so this is its bottom right pixel, which is on
  // the screen.
  ASSERT_TRUE(WaitForScreenColour(39, 329, RGB(200, 100, 50)));
  ASSERT_TRUE(RenewWindowCapture(edge.Handle()));
  {
    gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    // Fills the whole 61 by 31 bitmap with white, so that black found later must have been written
    // by the second capture.
    gdi::SelectGuard select(dc.Get(), WindowCapture);
    ::PatBlt(dc.Get(), 0, 0, 61, 31, WHITENESS);
  }
  HBITMAP kept = WindowCapture;
  ASSERT_TRUE(RenewWindowCapture(edge.Handle()));
  EXPECT_EQ(WindowCapture, kept);
  const PixelImage pixels = PixelImage::FromBitmap(WindowCapture);
  // Bitmap column x shows screen column x - 20: columns 0 to 19 lie left of the screen, and column
  // 20 is the first one on it.
  for (int x : {0, 10, 19}) EXPECT_EQ(pixels.GetPixel(x, 5), RGB(0, 0, 0)) << x;
  for (int x : {20, 40, 59}) EXPECT_EQ(pixels.GetPixel(x, 5), RGB(200, 100, 50)) << x;
}

TEST_F(WindowCaptureTest, FailedCaptureLeavesTheSlotEmpty) {
  ASSERT_TRUE(RenewWindowCapture(window.Handle()));
  HBITMAP previous = WindowCapture;
  // A made-up handle serves as the window that cannot be captured. The old picture must not
  // remain, or a caller could take it for a new reading.
  EXPECT_FALSE(RenewWindowCapture(reinterpret_cast<HWND>(0x7ff0)));
  EXPECT_EQ(WindowCapture, nullptr);
  EXPECT_EQ(::GetObjectType(previous), 0u);
}

TEST_F(WindowCaptureTest, CaptureRectReadsTheScreenOnlyForTheDesktop) {
  HBITMAP screenPixel = nullptr;
  // The bounds are inclusive, so equal corners ask for one pixel. Screen point (107, 110) is row
  // 50 of the shared window.
  ASSERT_TRUE(CaptureRect(::GetDesktopWindow(), kLeft + 7, kTop + 50, kLeft + 7, kTop + 50,
                          &screenPixel));
  gdi::Bitmap owned(screenPixel);
  EXPECT_EQ(GetBitmapSize(screenPixel), std::make_pair(1, 1));
  EXPECT_EQ(PixelImage::FromBitmap(screenPixel).GetPixel(0, 0), window.ColourAt(50));

  // Any other window crops the last window capture, frame flag or not.
  ASSERT_TRUE(RenewWindowCapture(window.Handle()));
  HBITMAP crop = nullptr;
  // Columns 3 to 12 and rows 80 to 85 are both inclusive, which gives 10 by 6 pixels. Pixel (0, 0)
  // of the crop is row 80 of the window.
  ASSERT_TRUE(CaptureRect(window.Handle(), 3, 80, 12, 85, &crop, true));
  gdi::Bitmap ownedCrop(crop);
  EXPECT_EQ(GetBitmapSize(crop), std::make_pair(10, 6));
  EXPECT_EQ(PixelImage::FromBitmap(crop).GetPixel(0, 0), window.ColourAt(80));
  HBITMAP viaOtherWindow = nullptr;
  // The handle is made up, yet the crop must succeed, because the pixels come from the last
  // capture and not from the window named. Pixel (5, 5) is row 80 + 5 = 85.
  ASSERT_TRUE(CaptureRect(reinterpret_cast<HWND>(0x1234), 3, 80, 12, 85, &viaOtherWindow));
  gdi::Bitmap ownedOther(viaOtherWindow);
  EXPECT_EQ(PixelImage::FromBitmap(viaOtherWindow).GetPixel(5, 5), window.ColourAt(85));
}

TEST(ScreenCapture, EmptyOrInvertedRectanglesGiveNoBitmap) {
  gdi::Bitmap source = CoordinatePattern(8, 8);
  struct Case {
    int left, top, right, bottom;
  };
  // With inclusive bounds, the first case has width 4 - 5 + 1 = 0 and the second has height 0. In
  // the third both sides are -2, whose product is positive, so a test of the area alone would let
  // it through. The last has width 0 beside a height of 1.
  const Case cases[] = {{5, 2, 4, 6}, {2, 5, 6, 4}, {5, 5, 2, 2}, {0, 0, -1, 0}};
  for (const Case& c : cases) {
    // Starts as a non-null dummy, so that the null found afterwards proves the failing call wrote
    // to it.
    HBITMAP out = reinterpret_cast<HBITMAP>(1);
    EXPECT_FALSE(CropBitmap(source.Get(), c.left, c.top, c.right, c.bottom, &out));
    EXPECT_EQ(out, nullptr);
    out = reinterpret_cast<HBITMAP>(1);
    EXPECT_FALSE(CaptureScreenRect(::GetDesktopWindow(), c.left, c.top, c.right, c.bottom, &out));
    EXPECT_EQ(out, nullptr);
  }
  HBITMAP out = reinterpret_cast<HBITMAP>(1);
  EXPECT_FALSE(CropBitmap(nullptr, 0, 0, 3, 3, &out));
  EXPECT_EQ(out, nullptr);
}

TEST(ScreenCapture, CropCopiesThePixelsAndKeepsTheFormat) {
  gdi::Bitmap source = CoordinatePattern(20, 10);
  HBITMAP full = nullptr;
  // The corner (19, 9) is the last pixel of the source, so this crop is a full copy.
  ASSERT_TRUE(CropBitmap(source.Get(), 0, 0, 19, 9, &full));
  gdi::Bitmap ownedFull(full);
  EXPECT_EQ(GetBitmapSize(full), std::make_pair(20, 10));
  EXPECT_EQ(BitsPerPixel(full), BitsPerPixel(source.Get()));
  const PixelImage whole = PixelImage::FromBitmap(full);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(whole.GetPixel(x, y), RGB(x, y, 77)) << x << "," << y;

  HBITMAP part = nullptr;
  // Columns 4 to 6 of row 3 alone: equal top and bottom still give one row.
  ASSERT_TRUE(CropBitmap(source.Get(), 4, 3, 6, 3, &part));
  gdi::Bitmap ownedPart(part);
  const PixelImage row = PixelImage::FromBitmap(part);
  ASSERT_EQ(row.Width(), 3);
  ASSERT_EQ(row.Height(), 1);
  EXPECT_EQ(row.GetPixel(0, 0), RGB(4, 3, 77));
  EXPECT_EQ(row.GetPixel(2, 0), RGB(6, 3, 77));
}

TEST(ScreenCapture, CropOutsideTheSourceIsBlack) {
  gdi::Bitmap source = CoordinatePattern(6, 5);
  HBITMAP out = nullptr;
  // Reaches past the 6 by 5 source on all four sides: columns -2 to 7 and rows -1 to 6 make 10 by
  // 8 pixels.
  ASSERT_TRUE(CropBitmap(source.Get(), -2, -1, 7, 6, &out));
  gdi::Bitmap owned(out);
  const PixelImage image = PixelImage::FromBitmap(out);
  ASSERT_EQ(image.Width(), 10);
  ASSERT_EQ(image.Height(), 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) {
      // Maps a crop pixel back to the source: (2, 1) is source pixel (0, 0), and column 8 is
      // source column 6, already outside. Source pixels have blue 77, so none of them can pass for
      // the black fill.
      const int sx = x - 2, sy = y - 1;
      const bool inside = sx >= 0 && sx < 6 && sy >= 0 && sy < 5;
      ASSERT_EQ(image.GetPixel(x, y), inside ? RGB(sx, sy, 77) : RGB(0, 0, 0)) << x << "," << y;
    }
  }
  // Wholly outside: a black picture of the asked size.
  HBITMAP away = nullptr;
  // Asks for 3 by 2 pixels, so the (2, 1) read below is the last one.
  ASSERT_TRUE(CropBitmap(source.Get(), 50, 50, 52, 51, &away));
  gdi::Bitmap ownedAway(away);
  EXPECT_EQ(PixelImage::FromBitmap(away).GetPixel(2, 1), RGB(0, 0, 0));
}

TEST(ScreenCapture, DrawFrameSetsTheOutlineOnly) {
  PixelImage white(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) white.SetPixel(x, y, RGB(255, 255, 255));
  gdi::Bitmap bitmap(white.MakeBitmap());
  {
    gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    // The block ends the selection before the pixels are read back below.
    gdi::SelectGuard select(dc.Get(), bitmap.Get());
    // Both corners belong to the frame, so it covers 3 by 3 pixels and leaves just the centre (5,
    // 5) untouched.
    DrawFrame(dc.Get(), 4, 4, 6, 6, DebugPenRed);
    // The previous pen is selected again.
    EXPECT_NE(::GetCurrentObject(dc.Get(), OBJ_PEN), DebugPenRed);
  }
  const PixelImage framed = PixelImage::FromBitmap(bitmap.Get());
  int red = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (framed.GetPixel(x, y) == RGB(255, 0, 0)) {
        ++red;
        EXPECT_TRUE(x >= 4 && x <= 6 && y >= 4 && y <= 6 && !(x == 5 && y == 5)) << x << "," << y;
      }
  // The outline has 9 - 1 = 8 pixels. As each red pixel was found to lie on it, a count of 8 means
  // that the outline is complete.
  EXPECT_EQ(red, 8);
}

TEST(ScreenCapture, SizesAndMissingResources) {
  gdi::Bitmap source = CoordinatePattern(7, 3);
  EXPECT_EQ(GetBitmapSize(source.Get()), std::make_pair(7, 3));
  EXPECT_EQ(GetBitmapSize(nullptr), std::make_pair(0, 0));
  EXPECT_EQ(LoadResourceBitmap(4321), nullptr);
  // This id does not fit in 16 bits and its low word is 4321 again; it must give null too.
  EXPECT_EQ(LoadResourceBitmap(0x10000 + 4321), nullptr);
}
