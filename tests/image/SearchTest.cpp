// Template search: order, centre, tolerance, fuzzy allowance, window offsets,
// misses, and the decoded capture and templates staying in step with their
// sources.
#include <gtest/gtest.h>

#include <functional>

#include "CaptureCache.h"
#include "ImageColour.h"
#include "ImageExtras.h"
#include "ImageSearch.h"
#include "PixelKernels.h"
#include "SearchMemo.h"
#include "MatchTolerance.h"
#include "TestPictures.h"

using namespace testpics;

namespace {

constexpr int kPatternId = 4101;  // 6 x 4, see res/TestTemplates.rc

// Sets the global tolerance that the bitmap and window searches read, and puts the earlier value
// back on destruction, also when a failed ASSERT leaves the test early. Scopes may be nested, as
// they end in reverse order.
struct ToleranceScope {
  explicit ToleranceScope(int tolerance) : previous(MatchTolerance) { MatchTolerance = tolerance; }
  ~ToleranceScope() { MatchTolerance = previous; }
  int previous;
};

// A picture of two flat colours in a checker of 3-pixel squares, in which a
// noisy template can only be found where it was pasted.
PixelImage Background(int width, int height) {
  PixelImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.SetPixel(x, y, ((x / 3 + y / 3) % 2) ? RGB(10, 10, 10) : RGB(240, 240, 240));
  return image;
}

}  // namespace

// Candidates are tried row by row from the top, and from left to right within a row. The hit is
// the top-left corner plus half the size in whole numbers: a 4 x 4 and a 5 x 5 template at (10,
// 20) both give (12, 22), since 4 / 2 and 5 / 2 are both 2.
TEST(TemplateSearch, OrderAndCentre) {
  struct Case {
    const char* name;
    int templWidth, templHeight;
    std::vector<POINT> pasted;  // top-left corners
    POINT hit;
  };
  const Case cases[] = {
      {"4x4 centre is right of and below the middle", 4, 4, {{10, 20}}, {12, 22}},
      {"5x5 centre is the middle pixel", 5, 5, {{10, 20}}, {12, 22}},
      {"1x1 is its own centre", 1, 1, {{10, 20}}, {10, 20}},
      {"same row: the left one wins", 4, 4, {{30, 12}, {8, 12}}, {10, 14}},
      {"higher row wins over further left", 4, 4, {{2, 25}, {40, 5}}, {42, 7}},
      {"one row apart, the right one higher", 3, 3, {{5, 9}, {20, 8}}, {21, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToleranceScope tolerance(0);
    PixelImage picture = Background(60, 40);
    const PixelImage templ = Random(c.templWidth, c.templHeight, 7);
    for (const POINT& at : c.pasted) Paste(picture, templ, at.x, at.y);
    const gdi::Bitmap pictureBitmap = ToBitmap(picture), templBitmap = ToBitmap(templ);
    POINT hit{-7, -7};
    ASSERT_TRUE(FindBitmapInBitmap(pictureBitmap.Get(), templBitmap.Get(), &hit));
    EXPECT_EQ(c.hit.x, hit.x);
    EXPECT_EQ(c.hit.y, hit.y);
    POINT fuzzyHit{-7, -7};
    // With a share of 0 percent no pixel may fail, so the fuzzy search must agree with the exact
    // one.
    ASSERT_TRUE(FindBitmapInBitmapFuzzy(pictureBitmap.Get(), templBitmap.Get(), &fuzzyHit, 0));
    EXPECT_EQ(hit.x, fuzzyHit.x);
    EXPECT_EQ(hit.y, fuzzyHit.y);
  }
}

// A 9 x 7 template in a 9 x 7 picture fits at (0, 0) alone, and the centre is (9 / 2, 7 / 2) = (4,
// 3).
TEST(TemplateSearch, TemplateOfTheWholeAreaHasOneCandidate) {
  ToleranceScope tolerance(0);
  const PixelImage picture = Random(9, 7, 3);
  const gdi::Bitmap p = ToBitmap(picture), t = ToBitmap(picture);
  POINT hit{};
  ASSERT_TRUE(FindBitmapInBitmap(p.Get(), t.Get(), &hit));
  EXPECT_EQ(4, hit.x);
  EXPECT_EQ(3, hit.y);
  PixelImage changed = picture;
  // The changed pixel is the last one of the only candidate, so a comparison that stopped short of
  // it would still report a hit. The XOR flips the top bit of each channel and so moves each by
  // 128.
  changed.SetPixel(8, 6, changed.GetPixel(8, 6) ^ 0x808080);
  const gdi::Bitmap c = ToBitmap(changed);
  EXPECT_FALSE(FindBitmapInBitmap(c.Get(), t.Get(), &hit));
}

TEST(TemplateSearch, ToleranceIsInclusivePerChannel) {
  struct Case {
    COLORREF templ;
    int tolerance;
    bool found;
  };
  // The channels are judged one by one and their differences are not added up. Against 100, the
  // colour (105, 95, 100) differs by 5, 5 and 0, so 4 misses and 5 passes. For (0, 255, 0) the
  // largest difference decides: 255 - 100 = 155.
  const Case cases[] = {
      {RGB(105, 95, 100), 4, false}, {RGB(105, 95, 100), 5, true},
      {RGB(100, 100, 94), 5, false}, {RGB(100, 100, 94), 6, true},
      {RGB(0, 255, 0), 154, false},  {RGB(0, 255, 0), 155, true},
  };
  const gdi::Bitmap picture = ToBitmap(Filled(12, 10, RGB(100, 100, 100)));
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tolerance " << c.tolerance);
    ToleranceScope tolerance(c.tolerance);
    const gdi::Bitmap templ = ToBitmap(Filled(3, 3, c.templ));
    POINT hit{-1, -1};
    EXPECT_EQ(c.found, FindBitmapInBitmap(picture.Get(), templ.Get(), &hit));
    if (c.found) {
      // Every candidate passes: the hit is the centre of the top-left one.
      EXPECT_EQ(1, hit.x);
      EXPECT_EQ(1, hit.y);
    }
  }
}

TEST(TemplateSearch, FuzzyAllowanceInSinglePrecision) {
  // The share is cut down to a whole number of pixels: 15 percent of 19 x 19 = 361 is 54.15, so 54
  // may fail.
  EXPECT_EQ(54, FuzzyAllowance(15, 19, 19));
  // 21 percent of 300 lands just below 63 in single precision, and cutting off the fraction leaves
  // 62. Changing the arithmetic to double would shift which pictures match.
  EXPECT_EQ(62, FuzzyAllowance(21, 20, 15));  // 63 in double precision
  EXPECT_EQ(0, FuzzyAllowance(0, 30, 30));
  EXPECT_EQ(30, FuzzyAllowance(10, 20, 15));
}

TEST(TemplateSearch, FuzzyHitsAtTheAllowanceAndMissesOneAbove) {
  struct Case {
    int width, height, percent, failing;
    bool found;
  };
  // The failing counts stand in pairs around the allowance. For 20 x 15 at 21 percent, 62 wrong
  // pixels pass and 63 miss, which ties the search to the single-precision result.
  const Case cases[] = {
      {20, 15, 21, 62, true},  {20, 15, 21, 63, false}, {19, 19, 15, 54, true},
      {19, 19, 15, 55, false}, {20, 15, 10, 30, true},  {20, 15, 10, 31, false},
      {20, 15, 20, 60, true},  {20, 15, 20, 61, false}, {8, 8, 0, 0, true},
      {8, 8, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.percent << "% "
                                      << c.failing << " failing");
    ToleranceScope tolerance(10);
    // The template is pure black and white, so the grey 128 is 128 or 127 away from each of its
    // pixels, far beyond the tolerance of 10. Each damaged pixel therefore counts as failing.
    const PixelImage templ = Random(c.width, c.height, 11, {RGB(0, 0, 0), RGB(255, 255, 255)});
    PixelImage damaged = templ;
    for (int i = 0; i < c.failing; ++i) {
      // The position is 7 * i counted along the rows and wrapped at the end. As 7 shares no factor
      // with 300, 361 or 64, no pixel is hit twice, so exactly c.failing pixels are damaged. For
      // width 20, i = 3 gives 21, which is (1, 1).
      const int x = (i * 7) % c.width, y = (i * 7) / c.width % c.height;
      damaged.SetPixel(x, y, RGB(128, 128, 128));
    }
    // The ground has the same failing grey, so a shifted placement cannot gain matching pixels
    // from outside the pasted copy.
    PixelImage picture = Filled(c.width + 10, c.height + 8, RGB(128, 128, 128));
    Paste(picture, damaged, 6, 5);
    const gdi::Bitmap p = ToBitmap(picture), t = ToBitmap(templ);
    POINT hit{-3, -3};
    EXPECT_EQ(c.found, FindBitmapInBitmapFuzzy(p.Get(), t.Get(), &hit, c.percent));
    if (c.found) {
      EXPECT_EQ(6 + c.width / 2, hit.x);
      EXPECT_EQ(5 + c.height / 2, hit.y);
    } else {
      // A miss must leave the starting value in the hit.
      EXPECT_EQ(-3, hit.x);
    }
  }
}

// Callers may keep an earlier position in the hit variable, so neither kind of search may write to
// it on a miss, whatever the cause.
TEST(TemplateSearch, MissesLeaveTheHitAlone) {
  ToleranceScope tolerance(0);
  const gdi::Bitmap picture = ToBitmap(Random(20, 20, 5));
  // At 21 columns the template is one wider than the picture, so there is no candidate position at
  // all.
  const gdi::Bitmap bigger = ToBitmap(Random(21, 4, 5));
  const gdi::Bitmap absent = ToBitmap(Filled(3, 3, RGB(1, 2, 3)));
  struct Case {
    const char* name;
    HBITMAP picture, templ;
  };
  const Case cases[] = {
      {"no template", picture.Get(), nullptr},
      {"no picture", nullptr, absent.Get()},
      {"template wider than the picture", picture.Get(), bigger.Get()},
      {"template not in the picture", picture.Get(), absent.Get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    POINT hit{77, 88};
    EXPECT_FALSE(FindBitmapInBitmap(c.picture, c.templ, &hit));
    EXPECT_FALSE(FindBitmapInBitmapFuzzy(c.picture, c.templ, &hit, 10));
    EXPECT_EQ(77, hit.x);
    EXPECT_EQ(88, hit.y);
  }
  // An empty template is a miss even where every pixel would pass.
  ToleranceScope any(255);
  // No channel difference can exceed 255, so from here on a pixel comparison cannot be what causes
  // a miss.
  POINT hit{77, 88};
  EXPECT_FALSE(FindBitmapInBitmap(picture.Get(), nullptr, &hit));
  EXPECT_FALSE(FindTemplate(GameWindow(), 999, &hit, 0, 0, 10, 10, false, false));
  EXPECT_FALSE(FindTemplateFuzzy(GameWindow(), 999, &hit, 0, 0, 10, 10, false, false, 50));
  EXPECT_FALSE(FindTemplateInBitmap(picture.Get(), 999, &hit));
  EXPECT_EQ(77, hit.x);
}

// The search runs over an area of the capture, but the hit is given in window coordinates. The
// copy's corner (110, 206) is (10, 6) within the area that starts at (100, 200), and the area's
// origin has to be added back.
TEST(WindowSearch, HitIsWindowRelative) {
  ToleranceScope tolerance(0);
  PixelImage capture = Background(300, 300);
  const PixelImage templ = Random(5, 3, 9);
  Paste(capture, templ, 110, 206);  // centre (112, 207)
  CaptureScope scope(capture);
  const gdi::Bitmap t = ToBitmap(templ);
  POINT hit{};
  ASSERT_TRUE(FindBitmapInWindow(GameWindow(), t.Get(), &hit, 100, 200, 160, 240, false, false));
  EXPECT_EQ(112, hit.x);
  EXPECT_EQ(207, hit.y);
  POINT fuzzy{};
  ASSERT_TRUE(FindBitmapInWindowFuzzy(GameWindow(), t.Get(), &fuzzy, 100, 200, 160, 240, false,
                                      false, 20));
  EXPECT_EQ(112, fuzzy.x);
  POINT same{};
  ASSERT_TRUE(FindBitmapTemplate(GameWindow(), t.Get(), &same, 100, 200, 160, 240, false, false));
  EXPECT_EQ(207, same.y);
  // The area must hold the whole template.
  POINT untouched{5, 5};
  // The area now starts at column 111, one past the copy's first column, so the copy no longer
  // fits in it.
  EXPECT_FALSE(FindBitmapInWindow(GameWindow(), t.Get(), &untouched, 111, 200, 160, 240, false, false));
  EXPECT_EQ(5, untouched.x);
}

TEST(WindowSearch, AreaOffTheCaptureReadsBlack) {
  ToleranceScope tolerance(0);
  // The corners of an area are inclusive: -5 to 44 is 50 columns and -5 to 34 is 40 rows.
  CaptureScope scope(Filled(40, 30, RGB(255, 255, 255)));
  // 50 x 40 area over a 40 x 30 capture: 2000 - 1200 pixels lie off it.
  EXPECT_EQ(800, CountColourPixels(GameWindow(), RGB(0, 0, 0), -5, -5, 44, 34, 0));
  EXPECT_EQ(1200, CountColourPixels(GameWindow(), RGB(255, 255, 255), -5, -5, 44, 34, 0));
  const gdi::Bitmap black = ToBitmap(Filled(4, 4, RGB(0, 0, 0)));
  POINT hit{};
  // The area reaches from column 30 to 50, while the capture ends at column 39. In the top row,
  // boxes that start left of column 40 still hold white pixels.
  ASSERT_TRUE(FindBitmapInWindow(GameWindow(), black.Get(), &hit, 30, 20, 50, 40, false, false));
  EXPECT_EQ(42, hit.x);  // first all-black 4 x 4 box: top-left (40, 20)
  EXPECT_EQ(22, hit.y);
  // The crop the capture functions hand out holds the same black.
  HBITMAP crop = nullptr;
  ASSERT_TRUE(CaptureRect(GameWindow(), -5, -5, 44, 34, &crop));
  // The crop's handle is passed to an owner here, so it is released even if a later check fails.
  gdi::Bitmap owned(crop);
  EXPECT_EQ(800, CountColourInBitmap(owned.Get(), RGB(0, 0, 0), 0));
}

// The readers keep a decoded copy of the capture, which must be renewed both when the bitmap is
// drawn into and when another one takes its place.
TEST(WindowSearch, DecodedCaptureFollowsEveryNewCapture) {
  ToleranceScope tolerance(0);
  const gdi::Bitmap templ = ToBitmap(Filled(2, 2, RGB(200, 0, 0)));
  POINT hit{};
  {
    CaptureScope scope(Filled(20, 20, RGB(0, 0, 200)));
    // This miss also makes the readers decode the capture before the frame is drawn, so a stale
    // copy would show in the count below.
    EXPECT_FALSE(FindBitmapInWindow(GameWindow(), templ.Get(), &hit, 0, 0, 19, 19, false, false));
    // Drawn into the capture in place: the next read sees the frame.
    DrawFrameOnBitmap(WindowCapture, 2, 2, 5, 5);
    // The frame is the outline of the box from (2, 2) to (5, 5), corners included: 4 x 4 pixels
    // less the inner 2 x 2 makes 12.
    EXPECT_EQ(12, CountColourPixels(GameWindow(), RGB(0, 255, 0), 0, 0, 19, 19, 0));
  }
  PixelImage next = Filled(20, 20, RGB(0, 0, 200));
  Paste(next, Filled(2, 2, RGB(200, 0, 0)), 9, 4);
  CaptureScope scope(next);
  ASSERT_TRUE(FindBitmapInWindow(GameWindow(), templ.Get(), &hit, 0, 0, 19, 19, false, false));
  // The 2 x 2 copy sits at (9, 4), and half its size adds 1 each way.
  EXPECT_EQ(10, hit.x);
  EXPECT_EQ(5, hit.y);
}

TEST(WindowSearch, CaptureRenewedInPlaceIsReadAnew) {
  // The capture's own bitmap handed in again after its pixels changed
  // outside the library, as a screen copy into a kept bitmap does: the
  // readers must not go on with what they decoded before.
  CaptureScope scope(Filled(20, 20, RGB(0, 0, 200)));
  const COLORREF red = RGB(200, 0, 0);
  // The count of 0 matters less than its effect: the blue pixels are now decoded and would be
  // reused if nothing told the readers of the change.
  EXPECT_EQ(0, CountColourPixels(GameWindow(), red, 0, 0, 19, 19, 0));
  {
    // The block ends the selection before the bitmap is read again, since GDI does not let a
    // bitmap be selected into two device contexts at once.
    gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    gdi::SelectGuard select(dc.Get(), WindowCapture);
    gdi::Brush brush(::CreateSolidBrush(red));
    // FillRect leaves out the right and bottom edges, so 20 here covers columns and rows 0 to 19,
    // all 400 pixels.
    const RECT all = {0, 0, 20, 20};
    ::FillRect(dc.Get(), &all, brush.Get());
    ::GdiFlush();
  }
  const unsigned serial = WindowCaptureSerial;
  // Handing in the handle that is already held must not delete the bitmap. It must still count as
  // a change, because an equal handle says nothing about the pixels.
  ReplaceWindowCapture(WindowCapture);
  EXPECT_NE(serial, WindowCaptureSerial);
  EXPECT_EQ(400, CountColourPixels(GameWindow(), red, 0, 0, 19, 19, 0));
}

// The changes run in order, each on the capture the one before left behind, so their order
// matters. Deleting the capture comes late, as the entries before it need a bitmap, and the failed
// capture then starts from none and must raise the serial all the same.
TEST(WindowSearch, EveryChangeOfTheCaptureBumpsTheSerial) {
  CaptureScope scope(Filled(4, 4, RGB(1, 2, 3)));
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"another bitmap", [] { ReplaceWindowCapture(Filled(5, 5, RGB(4, 5, 6)).MakeBitmap()); }},
      {"the same bitmap", [] { ReplaceWindowCapture(WindowCapture); }},
      {"exchanged", [] { ::DeleteObject(ExchangeWindowCapture(Filled(6, 6, RGB(4, 5, 6)).MakeBitmap())); }},
      {"exchanged and back", [] {
         // The exchange hands the old bitmap over to the caller, who has to delete it or, as here,
         // give it back.
         HBITMAP mine = ExchangeWindowCapture(nullptr);
         ReplaceWindowCapture(mine);
       }},
      {"drawn into", [] { DrawFrameOnBitmap(WindowCapture, 0, 0, 2, 2); }},
      {"deleted by an image function", [] {
         ::DeleteObject(CropBitmapAndDelete(0, 0, 1, 1, WindowCapture));
         EXPECT_EQ(WindowCapture, nullptr) << "the capture names a deleted bitmap";
       }},
      {"a failed capture", [] { RenewWindowCapture(reinterpret_cast<HWND>(0x7ff0)); }},
  };
  for (const auto& c : changes) {
    // Comparing for inequality is enough: readers need to know that something changed, not how
    // often.
    const unsigned serial = WindowCaptureSerial;
    c.change();
    EXPECT_NE(serial, WindowCaptureSerial) << c.name;
  }
  EXPECT_EQ(WindowCapture, nullptr) << "a failed capture leaves no bitmap";
}

// Templates are named by resource id here and decoded once for reuse. The pattern is 6 x 4, so a
// copy at (31, 17) has its centre at (31 + 3, 17 + 2) = (34, 19).
TEST(ResourceSearch, TemplatesFromTheProgramsBitmaps) {
  ToleranceScope tolerance(0);
  gdi::Bitmap pattern(LoadResourceBitmap(kPatternId));
  ASSERT_TRUE(pattern);
  const PixelImage templ = PixelImage::FromBitmap(pattern.Get());
  // The positions below rest on the pattern's size, so a changed resource stops the test here.
  ASSERT_EQ(6, templ.Width());
  PixelImage capture = Background(80, 60);
  Paste(capture, templ, 31, 17);
  CaptureScope scope(capture);
  for (int round = 0; round < 2; ++round) {  // the second read uses the decoded template
    POINT hit{};
    ASSERT_TRUE(FindTemplate(GameWindow(), kPatternId, &hit, 20, 10, 79, 59, false, false));
    EXPECT_EQ(34, hit.x);
    EXPECT_EQ(19, hit.y);
    // The id carries an extra bit above the low 16 and must still lead to the same template.
    ASSERT_TRUE(FindTemplateFuzzy(GameWindow(), kPatternId | 0x10000, &hit, 0, 0, 79, 59, false,
                                  false, 10));
    EXPECT_EQ(34, hit.x);
  }
  const gdi::Bitmap picture = ToBitmap(capture);
  POINT hit{};
  ASSERT_TRUE(FindTemplateInBitmap(picture.Get(), kPatternId, &hit));
  EXPECT_EQ(19, hit.y);
  // The hit stays relative to the whole picture, not to the searched rectangle: 34, not 4.
  ASSERT_TRUE(FindTemplateInBitmapRect(picture.Get(), kPatternId, &hit, 30, 15, 50, 30));
  EXPECT_EQ(34, hit.x);
  // The copy begins at column 31, so a rectangle from column 32 cuts off its first column.
  EXPECT_FALSE(FindTemplateInBitmapRect(picture.Get(), kPatternId, &hit, 32, 15, 50, 30));
}

// The window supplies the size of the client area that is split into quarters, while the pixels
// come from the capture set below. Quarters 1 and 2 are the upper left and right, 3 and 4 the
// lower left and right.
TEST(ResourceSearch, QuartersOfTheClientArea) {
  // A popup window has no frame: its client area is its window rectangle.
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ::DefWindowProcA;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "VzQuarterSearch";
  ::RegisterClassA(&windowClass);
  HWND window = ::CreateWindowExA(0, "VzQuarterSearch", "", WS_POPUP, 10, 10, 80, 60, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(nullptr, window);
  ToleranceScope tolerance(0);
  gdi::Bitmap pattern(LoadResourceBitmap(kPatternId));
  const PixelImage templ = PixelImage::FromBitmap(pattern.Get());
  // The capture is one pixel larger each way than the 80 x 60 client area, so coordinates up to
  // and including 80 and 60 lie on it.
  PixelImage capture = Background(81, 61);
  Paste(capture, templ, 5, 5);    // quarter 1
  Paste(capture, templ, 50, 8);   // quarter 2
  Paste(capture, templ, 60, 45);  // quarter 4
  CaptureScope scope(capture);
  struct Case {
    int quarter;
    POINT hit;
  };
  // No copy lies in the lower left, so quarter 3 is a miss and the hit keeps (-1, -1), which also
  // marks a miss in this table. Quarter 0 gives the same copy as quarter 1.
  for (const Case& c : {Case{1, {8, 7}}, Case{2, {53, 10}}, Case{3, {-1, -1}}, Case{4, {63, 47}},
                        Case{0, {8, 7}}}) {
    POINT hit{-1, -1};
    EXPECT_EQ(c.hit.x != -1, FindTemplateInQuarter(window, kPatternId, &hit, c.quarter, false, false))
        << c.quarter;
    EXPECT_EQ(c.hit.x, hit.x) << c.quarter;
    EXPECT_EQ(c.hit.y, hit.y) << c.quarter;
  }
  ::DestroyWindow(window);
}

TEST(TemplateSearch, ToleranceScopePutsZeroBackOnEveryWayOut) {
  // Each way a reader can leave the scope that set the tolerance.
  const struct {
    const char* name;
    void (*leave)();
  } ways[] = {
      {"to the end", [] { MatchToleranceScope scope(40); }},
      {"early return", [] {
         MatchToleranceScope scope(40);
         // The constructor has set 40, so the function leaves here with the scope still open, and
         // its destructor does the putting back.
         if (MatchTolerance == 40) return;
         MatchTolerance = 0;
       }},
      {"after another tolerance", [] {
         MatchToleranceScope scope(45);
         // Set changes the running tolerance, but not the value to go back to: that stays the one
         // from before the scope, not 45.
         scope.Set(25);
         if (MatchTolerance == 25) return;
       }},
      {"by an exception", [] {
         try {
           MatchToleranceScope scope(65);
           // Unwinding destroys the scope before the handler runs. The exception is caught inside
           // the function, so the loop can go on to check the tolerance.
           throw 1;
         } catch (int) {
         }
       }},
  };
  for (const auto& way : ways) {
    way.leave();
    // The scope restores what it found, so the expected 0 also relies on the tolerance being 0
    // when the test starts.
    EXPECT_EQ(MatchTolerance, 0) << way.name;
  }
}

TEST(TemplateSearch, InnerToleranceScopeGivesTheOuterOneItsToleranceBack) {
  // A reader's scope around a search that opens a scope of its own: the
  // reader's later searches keep the reader's tolerance.
  const struct {
    const char* name;
    void (*inner)();
  } inners[] = {
      {"to the end", [] { MatchToleranceScope scope(10); }},
      {"after another tolerance", [] {
         MatchToleranceScope scope(10);
         scope.Set(55);
       }},
      {"twice deep", [] {
         // Three scopes are open at the deepest point, at 40, 20 and 5, and each must give back
         // the value of the one around it, not zero.
         MatchToleranceScope middle(20);
         { MatchToleranceScope inner(5); }
         EXPECT_EQ(MatchTolerance, 20);
       }},
      {"by an exception", [] {
         try {
           MatchToleranceScope scope(65);
           throw 1;
         } catch (int) {
         }
       }},
  };
  for (const auto& inner : inners) {
    SCOPED_TRACE(inner.name);
    {
      MatchToleranceScope outer(40);
      inner.inner();
      // Checked while the outer scope is still open: an inner scope that reset the tolerance to
      // zero would make the reader's next searches exact.
      EXPECT_EQ(MatchTolerance, 40);
    }
    EXPECT_EQ(MatchTolerance, 0);
  }
}

namespace {

// The picture's pixels as 4-byte rows with no slack after the last one, as
// the kept capture holds them; the fourth byte holds noise.
struct FourByteRows {
  // Lays the picture out as blue, green, red and a noise byte per pixel, and points the view at
  // those bytes. The view borrows from the vector, so the object must outlive each search that
  // uses the view, and a copy's view would still point at the original's bytes.
  explicit FourByteRows(const PixelImage& picture) : bytes(4 * picture.Width() * picture.Height()) {
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        uint8_t* p = &bytes[4 * (y * picture.Width() + x)];
        const COLORREF c = picture.GetPixel(x, y);
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
        // The value varies from pixel to pixel and wraps at 256. A search that compared the fourth
        // byte as well would miss copies that are equal in colour.
        p[3] = static_cast<uint8_t>(31 * x + y);
      }
    view.bits = bytes.data();
    view.width = picture.Width();
    view.height = picture.Height();
    // The rows follow one another without padding, so a read past the last pixel of the last row
    // would leave the buffer.
    view.stride = 4 * picture.Width();
    view.pixelBytes = 4;
  }
  std::vector<uint8_t> bytes;
  PixelView view;
};

}  // namespace

TEST(TemplateSearch, ExactSearchOfFourByteRowsTakesCandidatesInOrder) {
  // An exact search on 4-byte rows tests neighbouring candidates together;
  // the hit must still be the first candidate that passes whole.
  const PixelImage templ = Random(5, 3, 11);
  struct Case {
    const char* name;
    int pictureWidth;
    std::vector<POINT> pasted;   // whole copies, top-left corners
    std::vector<POINT> damaged;  // copies with one pixel wrong
    POINT corner;                // top-left corner of the expected hit
  };
  // The template is 5 x 3, so a picture of 38 x 20 has corner columns 0 to 33 and corner rows 0 to
  // 17. That makes (33, 17) the very last candidate, where testing several neighbours at once
  // could skip it or read beyond the picture.
  const Case cases[] = {
      {"the last of a group", 40, {{11, 6}}, {}, {11, 6}},
      {"a damaged copy earlier in the group is passed over", 40, {{11, 6}}, {{8, 6}}, {11, 6}},
      {"a damaged copy on an earlier row is passed over", 40, {{2, 9}}, {{20, 3}}, {2, 9}},
      {"the last column, after the last whole group", 38, {{33, 6}}, {}, {33, 6}},
      {"the bottom right corner", 38, {{33, 17}}, {}, {33, 17}},
  };
  for (const Case& c : cases) {
    // Each pixel of the template in turn is the wrong one of the damaged
    // copies, so that whichever pixel is tested first, one copy differs
    // elsewhere.
    for (int wrong = 0; wrong < templ.Width() * templ.Height(); ++wrong) {
      SCOPED_TRACE(::testing::Message() << c.name << ", wrong pixel " << wrong);
      PixelImage picture = Background(c.pictureWidth, 20);
      PixelImage damagedCopy = templ;
      const COLORREF right = templ.GetPixel(wrong % templ.Width(), wrong / templ.Width());
      // Flipping the top bit moves each channel by 128, which fails under both tolerances tried
      // below, so the damaged copy is never a valid hit.
      damagedCopy.SetPixel(wrong % templ.Width(), wrong / templ.Width(), right ^ 0x808080);
      // Damaged copies go in first because they may overlap a whole one: copies at columns 8 and
      // 11 share columns 11 and 12. The whole copy must have the last word there.
      for (const POINT& at : c.damaged) Paste(picture, damagedCopy, at.x, at.y);
      for (const POINT& at : c.pasted) Paste(picture, templ, at.x, at.y);
      const FourByteRows rows(picture);
      for (int tolerance : {0, 20}) {
        POINT hit{-7, -7};
        ASSERT_TRUE(SearchTemplate(rows.view, templ.View(), tolerance, 0, &hit)) << "tolerance " << tolerance;
        // Half of 5 x 3 is (2, 1), so a corner at (11, 6) gives the hit (13, 7).
        EXPECT_EQ(c.corner.x + templ.Width() / 2, hit.x) << "tolerance " << tolerance;
        EXPECT_EQ(c.corner.y + templ.Height() / 2, hit.y) << "tolerance " << tolerance;
      }
    }
  }
}

TEST(TemplateSearch, ExactSearchOfFourByteRowsKeepsTheToleranceBand) {
  // The pixels tested first take the same band as the rest: a copy off by
  // the tolerance in every channel passes, one more misses.
  const PixelImage templ = Filled(6, 2, RGB(100, 150, 200));
  // Both signs are tried because the band has two edges. For the red channel, 100 with a tolerance
  // of 20 accepts 80 to 120, and 79 and 121 miss.
  const struct {
    int offset;
    bool found;
  } cases[] = {{20, true}, {-20, true}, {21, false}, {-21, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.offset);
    // The background's 10 and 240 are more than 20 away from each of the template's channels, so
    // it cannot pass in place of the pasted copy.
    PixelImage picture = Background(30, 12);
    Paste(picture, Filled(6, 2, RGB(100 + c.offset, 150 + c.offset, 200 + c.offset)), 13, 5);
    const FourByteRows rows(picture);
    POINT hit{-7, -7};
    EXPECT_EQ(c.found, SearchTemplate(rows.view, templ.View(), 20, 0, &hit));
    if (c.found) {
      EXPECT_EQ(16, hit.x);
      EXPECT_EQ(6, hit.y);
    }
  }
}

TEST(TemplateSearch, ExactSearchOfFourByteRowsFindsTheFirstOfARun) {
  // A flat template in a longer flat strip passes at every column of the
  // strip, several of them tested together: the leftmost is the hit.
  const COLORREF flat = RGB(90, 30, 160);
  const PixelImage templ = Filled(5, 3, flat);
  // A 5-wide template fits a 12-wide strip at eight corners, start to start + 7. Five neighbouring
  // starts shift the first of them against the groups tested together, so it is not always the
  // first of its group.
  for (int start : {8, 9, 10, 11, 12}) {
    SCOPED_TRACE(::testing::Message() << "strip from column " << start);
    PixelImage picture = Background(40, 14);
    Paste(picture, Filled(12, 3, flat), start, 4);
    const FourByteRows rows(picture);
    POINT hit{-7, -7};
    ASSERT_TRUE(SearchTemplate(rows.view, templ.View(), 0, 0, &hit));
    EXPECT_EQ(start + 2, hit.x);
    EXPECT_EQ(5, hit.y);
  }
}

namespace {

// The pattern template's pixels with some of them changed.
PixelImage PatternWith(std::initializer_list<POINT> changed, int shift = 0x80) {
  gdi::Bitmap pattern(LoadResourceBitmap(kPatternId));
  PixelImage templ = PixelImage::FromBitmap(pattern.Get());
  for (const POINT& p : changed) templ.SetPixel(p.x, p.y, templ.GetPixel(p.x, p.y) ^ RGB(shift, shift, shift));
  return templ;
}

// The background with the pixels pasted at (x, y).
PixelImage CaptureWith(const PixelImage& pasted, int x, int y) {
  PixelImage capture = Background(60, 40);
  Paste(capture, pasted, x, y);
  return capture;
}

}  // namespace

TEST(ResourceSearch, RepeatedSearchesFollowThePixelsAndTheSearch) {
  // A resource search repeated over a capture: the second one must give
  // what searching afresh gives, whatever changed in between.
  struct Search {
    // The corners are inclusive, unlike the usual RECT: 20 to 40 is 21 columns.
    RECT area;
    int tolerance;
    int percent;
  };
  const RECT area = {20, 10, 40, 30};
  const Search plain = {area, 0, 0};
  const PixelImage whole = PatternWith({});
  struct Case {
    const char* name;
    PixelImage first, second;  // the captures of the two searches
    Search firstSearch, secondSearch;
    POINT hit;  // of the second search; (-1, -1): a miss
  };
  // Changes sit on the very edge of what counts. A pattern at column 35 has its last column on 40,
  // the area's last, and one at row 27 ends on row 30. The looser tolerance forgives pixels off by
  // 8. The larger share allows 10 percent of 24 pixels, which is 2, just the number changed. In
  // the area cases one of the two areas cuts one column or row off the pattern.
  const Case cases[] = {
      {"nothing changed: the same hit", CaptureWith(whole, 25, 15), CaptureWith(whole, 25, 15), plain, plain, {28, 17}},
      {"the pattern moved", CaptureWith(whole, 25, 15), CaptureWith(whole, 30, 20), plain, plain, {33, 22}},
      {"the pattern went away", CaptureWith(whole, 25, 15), Background(60, 40), plain, plain, {-1, -1}},
      {"only the area's last column changed", CaptureWith(PatternWith({{5, 1}}), 35, 20),
       CaptureWith(whole, 35, 20), plain, plain, {38, 22}},
      {"only the area's last row changed", CaptureWith(PatternWith({{2, 3}}), 30, 27), CaptureWith(whole, 30, 27),
       plain, plain, {33, 29}},
      {"a change off the area does not count", CaptureWith(whole, 25, 15),
       [&] {
         PixelImage c = CaptureWith(whole, 25, 15);
         // This second copy starts at (45, 32), beyond the area's last column 40 and last row 30,
         // so the hit must stay on the first copy.
         Paste(c, whole, 45, 32);
         return c;
       }(),
       plain, plain, {28, 17}},
      {"a looser tolerance", CaptureWith(PatternWith({{0, 0}, {3, 2}}, 8), 25, 15),
       CaptureWith(PatternWith({{0, 0}, {3, 2}}, 8), 25, 15), plain, {area, 8, 0}, {28, 17}},
      {"a larger fuzzy share", CaptureWith(PatternWith({{0, 0}, {3, 2}}), 25, 15),
       CaptureWith(PatternWith({{0, 0}, {3, 2}}), 25, 15), plain, {area, 0, 10}, {28, 17}},
      {"a wider area", CaptureWith(whole, 33, 15), CaptureWith(whole, 33, 15), {{20, 10, 37, 30}, 0, 0}, plain,
       {36, 17}},
      {"a taller area", CaptureWith(whole, 25, 25), CaptureWith(whole, 25, 25), {{20, 10, 40, 27}, 0, 0}, plain,
       {28, 27}},
      {"an area moved", CaptureWith(whole, 25, 15), CaptureWith(whole, 25, 15), plain,
       {{26, 10, 46, 30}, 0, 0}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what earlier cases left, so that the second search can build on the first search of
    // its own case alone.
    ForgetRememberedSearches();
    auto find = [](const Search& s, POINT* hit) {
      // The tolerance is global rather than an argument, so a remembered result has to be tied to
      // the value in force when it was found.
      ToleranceScope tolerance(s.tolerance);
      return FindTemplateFuzzy(GameWindow(), kPatternId, hit, s.area.left, s.area.top, s.area.right, s.area.bottom,
                               false, false, s.percent);
    };
    POINT hit{-1, -1};
    {
      CaptureScope scope(c.first);
      // The result is ignored on purpose, since some first searches hit and others miss. The call
      // is there to give the second search something to remember.
      find(c.firstSearch, &hit);
    }
    CaptureScope scope(c.second);
    // The hit of the first search is wiped, or a miss of the second could not be told from a
    // position left over.
    hit = POINT{-1, -1};
    EXPECT_EQ(c.hit.x != -1, find(c.secondSearch, &hit));
    EXPECT_EQ(c.hit.x, hit.x);
    EXPECT_EQ(c.hit.y, hit.y);
  }
}
