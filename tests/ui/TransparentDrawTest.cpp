// Transparent drawing with white as the clear colour, and the buffered paint
// DC that shows a repaint only all at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CBufferDC.h"
#include "CTransBmp.h"
#include "GdiOwners.h"
#include "InterfaceResources.h"
#include "OffScreenSurface.h"
#include "PixelImage.h"
#include "ScreenHelpers.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// A destination whose every pixel differs from its neighbours and from white.
PixelImage Background(int width, int height) {
  // Red and green rise with x and y and stay within a byte up to 19 columns and 13 rows: x = 18
  // gives 254, y = 12 gives 244. Blue stays at 90, so no pixel can be white.
  PixelImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, RGB(20 + x * 13, 40 + y * 17, 90));
  return image;
}

// The first row is the top one and sets the width, so there must be at least one row and the
// others must be no shorter.
PixelImage Picture(const std::vector<std::vector<COLORREF>>& rows) {
  PixelImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) image.SetPixel(x, y, rows[y][x]);
  return image;
}

// Draws the picture onto a copy of the background and returns the result.
PixelImage DrawOnto(const PixelImage& background, const PixelImage& picture, int x, int y, int width = 0,
                    int height = 0) {
  // Draws into a new bitmap, so the caller can still compare the result with the untouched
  // background.
  gdi::Bitmap target(background.MakeBitmap());
  gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
  CTransBmp trans;
  // An empty picture leaves trans without a bitmap, which is how the empty case is drawn.
  // Otherwise trans gets a new bitmap that nothing else here keeps.
  if (!picture.IsEmpty()) trans.Attach(picture.MakeBitmap());
  {
    gdi::SelectGuard select(dc.Get(), target.Get());
    // The default width of 0 asks for drawing at the picture's own size.
    if (width > 0)
      trans.StretchDrawTrans(dc.Get(), x, y, width, height);
    else
      trans.DrawTrans(dc.Get(), x, y);
  }
  // Read after the guard's scope has ended, when the target is no longer selected in the DC.
  return PixelImage::FromBitmap(target.Get());
}

}  // namespace

TEST(TransparentBitmap, WhiteLeavesTheDestinationAndEverythingElseCovers) {
  // nearWhite differs from white by one step of red, so it shows that only exact white is clear.
  const COLORREF red = RGB(200, 0, 0), nearWhite = RGB(254, 255, 255), grey = RGB(128, 128, 128);
  struct Case {
    const char* name;
    std::vector<std::vector<COLORREF>> picture;
  };
  const std::vector<Case> cases = {
      {"all white", {{kWhite, kWhite, kWhite}, {kWhite, kWhite, kWhite}}},
      {"no white", {{red, red, red}, {red, grey, red}}},
      {"almost white is opaque", {{nearWhite, kWhite, nearWhite}, {kWhite, nearWhite, kWhite}}},
      {"mixed", {{kWhite, red, kWhite}, {grey, kWhite, nearWhite}}},
  };
  // A 3 x 2 picture at (2, 3) covers columns 2 to 4 and rows 3 to 4, which leaves background on
  // all sides to reveal drawing outside it.
  const PixelImage background = Background(8, 6);
  const int left = 2, top = 3;
  for (const Case& c : cases) {
    const PixelImage picture = Picture(c.picture);
    const long before = gdi::LiveObjects();
    const PixelImage result = DrawOnto(background, picture, left, top);
    EXPECT_EQ(gdi::LiveObjects(), before) << c.name;
    for (int y = 0; y < background.Height(); ++y)
      for (int x = 0; x < background.Width(); ++x) {
        // Screen point (3, 4) reads picture point (1, 1); points outside the picture expect the
        // background.
        const bool under = picture.Contains(x - left, y - top);
        const COLORREF p = under ? picture.GetPixel(x - left, y - top) : kWhite;
        const COLORREF expected = (under && p != kWhite) ? p : background.GetPixel(x, y);
        EXPECT_EQ(result.GetPixel(x, y), expected) << c.name << " at " << x << "," << y;
      }
  }
}

TEST(TransparentBitmap, EmptyBitmapHasNoSizeAndDrawsNothing) {
  CTransBmp empty;
  EXPECT_EQ(empty.GetSize().cx, 0);
  EXPECT_EQ(empty.GetSize().cy, 0);
  EXPECT_EQ(empty.CreateMask(nullptr), nullptr);
  EXPECT_EQ(empty.DrawOnColour(RGB(1, 2, 3)), nullptr);
  const PixelImage background = Background(5, 5);
  const PixelImage result = DrawOnto(background, PixelImage(), 0, 0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(result.GetPixel(x, y), background.GetPixel(x, y));
}

TEST(TransparentBitmap, StretchedDrawingKeepsWhiteClear) {
  const COLORREF blue = RGB(10, 40, 220);
  const PixelImage background = Background(12, 10);
  const PixelImage white = Picture({{kWhite, kWhite}, {kWhite, kWhite}});
  const PixelImage solid = Picture({{blue, blue}, {blue, blue}});
  // Stretches 2 x 2 pixels to 8 x 6 at (1, 1), covering columns 1 to 8 and rows 1 to 6. The white
  // picture must change nothing, the blue one exactly that area.
  const PixelImage keep = DrawOnto(background, white, 1, 1, 8, 6);
  const PixelImage cover = DrawOnto(background, solid, 1, 1, 8, 6);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      EXPECT_EQ(keep.GetPixel(x, y), background.GetPixel(x, y)) << x << "," << y;
      const bool inside = x >= 1 && x < 9 && y >= 1 && y < 7;
      EXPECT_EQ(cover.GetPixel(x, y), inside ? blue : background.GetPixel(x, y)) << x << "," << y;
    }
}

TEST(TransparentBitmap, MarkerOnColourShowsTheColourWhereItIsWhite) {
  CTransBmp marker;
  ASSERT_TRUE(marker.LoadBitmap(IDB_HINT_MARKER));
  EXPECT_EQ(marker.GetSize().cx, 23);
  EXPECT_EQ(marker.GetSize().cy, 23);
  const PixelImage original = PixelImage::FromBitmap(marker);
  // The returned bitmap is handed to an owner here; the marker keeps its own, which is compared
  // below.
  gdi::Bitmap onColour(marker.DrawOnColour(RGB(0, 128, 0)));
  const PixelImage result = PixelImage::FromBitmap(onColour.Get());
  ASSERT_EQ(result.Width(), 23);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 23; ++x) {
      const COLORREF p = original.GetPixel(x, y);
      EXPECT_EQ(result.GetPixel(x, y), p == kWhite ? RGB(0, 128, 0) : p) << x << "," << y;
    }
  // The corners are clear and the centre is not.
  EXPECT_EQ(original.GetPixel(0, 0), kWhite);
  // (11, 11) is the middle of the 23 x 23 marker.
  EXPECT_NE(original.GetPixel(11, 11), kWhite);
}

namespace {

const char kPaintClass[] = "UiTestBufferedWindow";

// A pop-up that paints itself through a CBufferDC: a colour over the whole
// client area and a transparent marker.
class BufferedWindow : public CWnd {
 public:
  BufferedWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kPaintClass;
    // An erased background would show as black, unlike the colours the tests paint.
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    ::RegisterClassA(&wc);
    // A pop-up without a border, so the client area is the full 60 x 40. Later windows find the
    // class already registered; the repeated registration fails and its result is not needed.
    HWND window = ::CreateWindowExA(0, kPaintClass, "", WS_POPUP | WS_VISIBLE, 300, 300, 60, 40, nullptr, nullptr,
                                    wc.hInstance, nullptr);
    // Routes messages to this object only from here on; those of the creation went to
    // DefWindowProcA.
    SubclassWindow(window);
    marker.LoadBitmap(IDB_HINT_MARKER);
  }
  // Destroys the window while the members that a paint uses still exist.
  ~BufferedWindow() override { DestroyWindow(); }

  COLORREF colour = RGB(0, 0, 0);
  COLORREF onWindowWhilePainting = CLR_INVALID;
  bool derivesFromPaintDc = false;
  CTransBmp marker;
  // When set, the paints draw into this kept buffer.
  OffScreenSurface* keptBuffer = nullptr;
  // The buffer's background colour as each paint found it (each paint
  // changes it).
  COLORREF backgroundFound = CLR_INVALID;
  // When set, a paint grows its buffer between a SaveDC and its RestoreDC,
  // then draws a green dot at (1, 1).
  bool growWhilePainting = false;

 protected:
  // Chooses the buffer at run time, hence the pointer. The picture reaches the window when the
  // buffered DC is destroyed, after the last line of this method, so what is read from the window
  // before that is still the old picture.
  void OnPaint() override {
    std::unique_ptr<CBufferDC> buffered =
        keptBuffer ? std::make_unique<CBufferDC>(this, *keptBuffer) : std::make_unique<CBufferDC>(this);
    CBufferDC& dc = *buffered;
    // Read before SetBkColor changes it, so a colour left by an earlier paint would be noticed.
    backgroundFound = ::GetBkColor(dc.GetSafeHdc());
    ::SetBkColor(dc.GetSafeHdc(), colour);
    derivesFromPaintDc = dc.GetRuntimeClass()->IsDerivedFrom(&CPaintDC::classCPaintDC) &&
                         std::string(dc.GetRuntimeClass()->m_lpszClassName) == "CBufferDC";
    RECT client{};
    GetClientRect(&client);
    dc.FillSolidRect(&client, colour);
    // The marker covers columns 30 to 52 and rows 5 to 27, the stretched one columns and rows 0 to
    // 9. The test points (55, 35), (0, 39) and (59, 39) lie outside both and show the plain
    // colour.
    marker.DrawTrans(&dc, 30, 5);
    marker.StretchDrawTrans(&dc, 0, 0, 10, 10);
    if (growWhilePainting) {
      const int saved = dc.SaveDC();
      // 80 x 60 for the 60 x 40 client, so the present buffer is too small.
      const RECT larger{0, 0, client.right + 20, client.bottom + 20};
      dc.GrowBuffer(&larger, DCB_RESET);
      dc.RestoreDC(saved);
      // One pixel, drawn after RestoreDC to show that the DC still draws into the grown buffer.
      const RECT dot{1, 1, 2, 2};
      dc.FillSolidRect(&dot, RGB(0, 200, 0));
    }
    // Reads from the window past the buffer, while the buffered DC is still alive.
    gdi::WindowDc window(m_hWnd);
    onWindowWhilePainting = ::GetPixel(window.Get(), 55, 35);
  }
};

COLORREF WindowPixel(HWND window, int x, int y) {
  gdi::WindowDc dc(window);
  return ::GetPixel(dc.Get(), x, y);
}

}  // namespace

TEST(BufferedPaint, ShowsNothingUntilDestroyedThenTheWholePicture) {
  BufferedWindow window;
  ASSERT_NE(window.m_hWnd, nullptr);
  window.colour = RGB(10, 20, 30);
  window.Invalidate(FALSE);
  window.UpdateWindow();
  // The old picture must be on the window first, or the second paint has nothing to be told apart
  // from.
  ASSERT_EQ(WindowPixel(window, 55, 35), RGB(10, 20, 30));

  window.colour = RGB(200, 100, 50);
  window.Invalidate(FALSE);
  window.UpdateWindow();
  EXPECT_EQ(window.onWindowWhilePainting, RGB(10, 20, 30)) << "the window kept the old picture while painting";
  EXPECT_EQ(WindowPixel(window, 55, 35), RGB(200, 100, 50));
  EXPECT_EQ(WindowPixel(window, 0, 39), RGB(200, 100, 50));
  EXPECT_TRUE(window.derivesFromPaintDc);
}

TEST(BufferedPaint, NoGdiObjectLeaksOverAThousandPaints) {
  BufferedWindow window;
  // Finishes the first paint before the count is taken.
  window.UpdateWindow();
  const long before = gdi::LiveObjects();
  for (int paint = 0; paint < 1000; ++paint) {
    window.colour = RGB(paint % 256, 0, 0);
    window.Invalidate(FALSE);
    window.UpdateWindow();
  }
  EXPECT_EQ(gdi::LiveObjects(), before);
  // The last paint is number 999, and 999 % 256 = 231.
  EXPECT_EQ(WindowPixel(window, 59, 39), RGB(999 % 256, 0, 0));
}

TEST(BufferedPaint, AKeptBufferIsMadeOncePerSizeAndEachPaintFindsAFreshDc) {
  BufferedWindow window;
  OffScreenSurface kept;
  window.keptBuffer = &kept;
  for (int paint = 0; paint < 50; ++paint) {
    window.colour = RGB(paint, 0, 0);
    window.Invalidate(FALSE);
    window.UpdateWindow();
    // A fresh DC's background colour, not the one the last paint left.
    EXPECT_EQ(window.backgroundFound, RGB(255, 255, 255)) << "paint " << paint;
  }
  // Fifty paints of the same size share one bitmap.
  EXPECT_EQ(kept.BitmapsMade(), 1u);
  EXPECT_EQ(WindowPixel(window, 59, 39), RGB(49, 0, 0));

  // Another size: one new buffer of the new size.
  ::SetWindowPos(window, nullptr, 0, 0, 80, 50, SWP_NOMOVE | SWP_NOZORDER);
  window.colour = RGB(0, 90, 0);
  window.Invalidate(FALSE);
  window.UpdateWindow();
  window.Invalidate(FALSE);
  window.UpdateWindow();
  // Two paints at 80 x 50 add just one bitmap to the first.
  EXPECT_EQ(kept.BitmapsMade(), 2u);
  EXPECT_EQ(kept.Width(), 80);
  EXPECT_EQ(WindowPixel(window, 79, 49), RGB(0, 90, 0));
}

TEST(BufferedPaint, ABufferGrownWhilePaintingKeepsWhatWasDrawnAndTakesWhatFollows) {
  // Runs once with the DC's own buffer and once with a buffer that outlives the paint.
  for (const bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "kept buffer" : "own buffer");
    BufferedWindow window;
    OffScreenSurface keptBuffer;
    if (kept) window.keptBuffer = &keptBuffer;
    window.colour = RGB(120, 10, 10);
    window.growWhilePainting = true;
    const long before = gdi::LiveObjects();
    window.Invalidate(FALSE);
    window.UpdateWindow();
    EXPECT_EQ(WindowPixel(window, 59, 39), RGB(120, 10, 10)) << "drawn before the buffer grew";
    EXPECT_EQ(WindowPixel(window, 1, 1), RGB(0, 200, 0)) << "drawn after RestoreDC";
    // A kept buffer still holds its objects after the paint, so the count must match only for the
    // DC's own buffer.
    if (!kept) EXPECT_EQ(gdi::LiveObjects(), before);
  }
}
