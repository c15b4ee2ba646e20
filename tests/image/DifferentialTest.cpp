// The library against the plain reference reading on the same pictures:
// random pictures, a drawn card table, and a real capture of that table shown
// on the screen. Hits, counts, fingerprints, edges, masks and texts must be
// identical.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GlyphTable.h"
#include "ImageColour.h"
#include "ImageSearch.h"
#include "ReferenceImage.h"
#include "ScreenCapture.h"
#include "ScreenCopy.h"
#include "MatchTolerance.h"
#include "TestPictures.h"
#include "TextRecog.h"

using namespace testpics;

namespace {

// Per channel, the two dark colours differ by at most 30, the two light ones by at most 60, and
// dark from light by at least 160. Tolerances of 0 to 60 can therefore blur neighbours without
// joining dark to light.
const std::vector<COLORREF> kPalette = {RGB(10, 10, 10), RGB(40, 30, 20), RGB(200, 200, 190),
                                        RGB(250, 250, 250)};

// One seed replays one sequence of draws. Each call takes from the same engine, so adding or
// moving a draw changes everything drawn after it.
struct Rng {
  std::mt19937 engine;
  explicit Rng(uint32_t seed) : engine(seed) {}
  int operator()(int low, int high) {  // inclusive
    return std::uniform_int_distribution<int>(low, high)(engine);
  }
};

// Searches, counts, fingerprints and edges over the current capture.
void CompareCaptureReads(const PixelImage& picture, uint32_t seed, int rounds) {
  Rng rng(seed);
  // The bitmap functions get this separate bitmap, while the window functions read the current
  // capture. The caller must have put the same picture in place as the capture before calling.
  const gdi::Bitmap pictureBitmap = ToBitmap(picture);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " round " << round);
    const int tolerance = std::vector<int>{0, 0, 5, 20, 60}[rng(0, 4)];
    const int percent = std::vector<int>{0, 10, 15, 20, 35}[rng(0, 4)];
    // The library's searches and edge finder take no tolerance argument, while the reference gets
    // it as a parameter. The two agree on the value only because it is stored here before the
    // first call.
    MatchTolerance = tolerance;
    // A template cut from the picture, sometimes damaged.
    const int w = rng(1, 9), h = rng(1, 7);
    // The corner can lie so near the edge that the template reaches past the picture: at a width
    // of 20, column 19 with w = 9 asks for columns 19 to 27.
    PixelImage templ = Cut(picture, rng(0, picture.Width() - 1), rng(0, picture.Height() - 1), w, h);
    for (int i = rng(0, 3); i > 0; --i)
      templ.SetPixel(rng(0, w - 1), rng(0, h - 1), kPalette[rng(0, 3)]);
    const gdi::Bitmap templBitmap = ToBitmap(templ);

    // Both points start outside the picture. If both searches leave them alone on a miss they
    // compare equal, and if only one writes, the difference shows. They are reset before each
    // search so that an old hit cannot hide this.
    POINT fast{-5, -5}, slow{-5, -5};
    EXPECT_EQ(reference::FindBitmapInBitmapFuzzy(pictureBitmap.Get(), templBitmap.Get(), &slow, percent, tolerance),
              FindBitmapInBitmapFuzzy(pictureBitmap.Get(), templBitmap.Get(), &fast, percent));
    EXPECT_EQ(slow.x, fast.x);
    EXPECT_EQ(slow.y, fast.y);
    fast = slow = POINT{-5, -5};
    EXPECT_EQ(reference::FindBitmapInBitmap(pictureBitmap.Get(), templBitmap.Get(), &slow, tolerance),
              FindBitmapInBitmap(pictureBitmap.Get(), templBitmap.Get(), &fast));
    EXPECT_EQ(slow.x, fast.x);
    EXPECT_EQ(slow.y, fast.y);

    // A window area, sometimes partly off the capture.
    const int left = rng(-10, picture.Width() - 5), top = rng(-10, picture.Height() - 5);
    const int right = left + rng(0, picture.Width() / 2), bottom = top + rng(0, picture.Height() / 2);
    fast = slow = POINT{-5, -5};
    EXPECT_EQ(reference::FindBitmapInWindowFuzzy(GameWindow(), templBitmap.Get(), &slow, left, top,
                                                 right, bottom, percent, tolerance),
              FindBitmapInWindowFuzzy(GameWindow(), templBitmap.Get(), &fast, left, top, right,
                                      bottom, false, false, percent));
    EXPECT_EQ(slow.x, fast.x);
    EXPECT_EQ(slow.y, fast.y);

    const COLORREF colour = rng(0, 1) ? kPalette[rng(0, 3)] : picture.GetPixel(rng(0, 9), rng(0, 9));
    const int countTolerance = rng(0, 40);
    EXPECT_EQ(reference::CountColourPixels(GameWindow(), colour, left, top, right, bottom, countTolerance),
              CountColourPixels(GameWindow(), colour, left, top, right, bottom, countTolerance));
    EXPECT_EQ(reference::RegionCrc32(GameWindow(), left, top, right, bottom),
              RegionCrc32(GameWindow(), left, top, right, bottom, false));

    const int axis = rng(0, 1), end = rng(0, 1);
    const bool inclusive = rng(0, 1) != 0;
    const int boxLeft = rng(-5, picture.Width()), boxTop = rng(-5, picture.Height());
    // Right and bottom may fall up to two before left and top, as in columns 10 to 8, so inverted
    // boxes are compared too.
    const int boxRight = boxLeft + rng(-2, 30), boxBottom = boxTop + rng(-2, 20);
    fast = slow = POINT{-5, -5};
    EXPECT_EQ(reference::FindColourEdge(pictureBitmap.Get(), colour, &slow, boxLeft, boxTop, boxRight,
                                        boxBottom, axis, end, inclusive, tolerance),
              FindColourEdge(pictureBitmap.Get(), colour, &fast, boxLeft, boxTop, boxRight,
                             boxBottom, axis, end, inclusive));
    EXPECT_EQ(slow.x, fast.x);
    EXPECT_EQ(slow.y, fast.y);
  }
  MatchTolerance = 0;
}

// Every glyph area read by the library and by the reference, with several
// settings.
void CompareGlyphReads(HWND window, const std::vector<GlyphArea>& areas,
                       const std::vector<int>& table, std::vector<std::string>* texts) {
  // Callers may pass a temporary vector, so the table set here is taken out again before
  // returning.
  UseGlyphTable(table.data(), static_cast<int>(table.size()));
  TextRecog fast;
  reference::TextReader slow(table.data(), static_cast<int>(table.size()));
  for (size_t i = 0; i < areas.size(); ++i) {
    const RECT& a = areas[i].area;
    // Even areas are read with the rank set and odd ones with the suit set, so a caller that
    // expects readable text must list its areas as rank, suit, rank, suit.
    const int setId = i % 2 == 0 ? GlyphSetRanks : GlyphSetSuits;
    fast.Setup(window, 0, 0, setId);
    slow.Setup(window, setId);
    for (int variant = 0; variant < 4; ++variant) {
      // Variant 0 has border and trim on. Variant 1 turns the border off, 2 turns the trim off and
      // sets the gap to 0, and 3 passes the two colours in exchanged places with the swap flag
      // set.
      const bool border = variant != 1, trim = variant != 2, swap = variant == 3;
      const int gap = variant == 2 ? 0 : 1;
      const COLORREF colourA = swap ? RGB(255, 255, 255) : areas[i].ink;
      const COLORREF colourB = swap ? areas[i].ink : RGB(255, 255, 255);
      const CString got = fast.ReadText(a.left, a.top, a.right, a.bottom, colourA, colourB, false,
                                        75, gap, trim, swap, border);
      const CString want = slow.ReadText(a.left, a.top, a.right, a.bottom, colourA, colourB, 75,
                                         gap, trim, swap, border, MatchTolerance);
      EXPECT_EQ(want, got) << "area " << i << " variant " << variant;
      if (variant == 0 && texts) texts->push_back(got.str());
    }
  }
  UseGlyphTable(nullptr, 0);
}

LRESULT CALLBACK ShowPicture(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    // BeginPaint validates the update region. Without it WM_PAINT would keep coming and the
    // PeekMessage loop that shows the picture would not end.
    HDC dc = ::BeginPaint(window, &paint);
    // The window only borrows the bitmap, which the test keeps alive. The value is 0 until the
    // test stores the handle, so the window is invalidated after that.
    HBITMAP picture = reinterpret_cast<HBITMAP>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    HDC memory = ::CreateCompatibleDC(dc);
    HGDIOBJ previous = ::SelectObject(memory, picture);
    ::BitBlt(dc, 0, 0, 865, 701, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
    ::EndPaint(window, &paint);
    return 0;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

// The picture as the tick's capture in the form the screen copy makes: a
// kept 32-bit DIB section, read in place with 4-byte pixels and no slack
// after its last row.
class KeptCaptureScope {
 public:
  explicit KeptCaptureScope(const PixelImage& picture) {
    // The capture in place is set aside so that the destructor can put it back; nested scopes must
    // end in reverse order.
    previous_ = ExchangeWindowCapture(nullptr);
    const DibRows rows = KeepWindowCaptureSection(picture.Width(), picture.Height());
    EXPECT_EQ(rows.pixelBytes, 4);
    // Both sizes bound the loops, so a section smaller than the picture is not written past its
    // end.
    for (int y = 0; y < rows.height && y < picture.Height(); ++y)
      for (int x = 0; x < rows.width && x < picture.Width(); ++x) {
        // Rows are stride bytes apart: at a width of 5 the unpadded stride is 20, and pixel (2, 1)
        // starts at byte 20 + 8 = 28.
        uint8_t* p = rows.bits + static_cast<size_t>(y) * rows.stride + 4 * x;
        const COLORREF c = picture.GetPixel(x, y);
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
        // The value changes from pixel to pixel, 7 at (1, 0) and 14 at (2, 0), so code comparing
        // whole four-byte words would find equal colours unequal.
        p[3] = static_cast<uint8_t>(x * 7 + y);  // the unused byte is never read
      }
    BitmapDrawnInto(WindowCapture);
  }
  ~KeptCaptureScope() { ReplaceWindowCapture(previous_); }
  KeptCaptureScope(const KeptCaptureScope&) = delete;
  KeptCaptureScope& operator=(const KeptCaptureScope&) = delete;

 private:
  HBITMAP previous_;
};

}  // namespace

TEST(Differential, RandomPicturesInKeptCaptureRows) {
  // Narrow pictures too: templates of 1 to 9 pixels against the right and
  // bottom edges of rows that end with the section's memory.
  for (uint32_t seed = 21; seed <= 36; ++seed) {
    // Seeds 21 to 36 give widths of 6 to 40 and heights of 3 to 31. Seed 29 gives 22 by 3, so a
    // template of up to 7 rows can be taller than its picture.
    const PixelImage picture =
        Random(4 + static_cast<int>(seed * 7 % 37), 3 + static_cast<int>(seed * 5 % 29), seed, kPalette);
    KeptCaptureScope scope(picture);
    CompareCaptureReads(picture, seed, 25);
  }
  // Big enough for the search to order its steps from samples.
  for (uint32_t seed = 40; seed <= 42; ++seed) {
    const PixelImage picture = Random(160, 120, seed, kPalette);
    KeptCaptureScope scope(picture);
    CompareCaptureReads(picture, seed, 20);
  }
}

TEST(Differential, RandomPictures) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    const PixelImage picture =
        Random(20 + static_cast<int>(seed * 7 % 41), 15 + static_cast<int>(seed * 5 % 31), seed, kPalette);
    CaptureScope scope(picture);
    CompareCaptureReads(picture, seed, 25);
  }
}

TEST(Differential, RandomMasks) {
  Rng rng(99);
  for (int round = 0; round < 20; ++round) {
    const PixelImage picture = Random(rng(1, 30), rng(1, 20), static_cast<uint32_t>(round));
    const gdi::Bitmap source = ToBitmap(picture);
    const COLORREF ink = picture.GetPixel(0, 0);
    const int tolerance = rng(0, 120);
    HBITMAP fastRaw = nullptr, slowRaw = nullptr;
    EXPECT_EQ(reference::MaskColour(source.Get(), ink, RGB(1, 2, 3), &slowRaw, tolerance),
              MaskColour(source.Get(), ink, RGB(1, 2, 3), &fastRaw, tolerance));
    gdi::Bitmap fastMask(fastRaw), slowMask(slowRaw);
    // The start values differ so that two failed calls that write nothing cannot pass as equal.
    uint32_t fastCrc = 0, slowCrc = 1;
    BitmapCrc32(fastMask.Get(), &fastCrc);
    reference::BitmapCrc32(slowMask.Get(), &slowCrc);
    EXPECT_EQ(slowCrc, fastCrc) << round;
  }
}

TEST(Differential, RandomGlyphAreas) {
  // Two-colour noise, thin enough to leave empty columns, read with the card
  // table's glyphs: most glyphs are unknown, some score.
  const std::vector<int> table = CardTableGlyphs();
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    Rng rng(seed);
    PixelImage picture = Filled(200, 40, RGB(255, 255, 255));
    for (int i = 0; i < 40; ++i) {
      const char c = "A23456789KHS"[rng(0, 11)];
      DrawShape(picture, ShapeOf(c), rng(0, 195), rng(0, 34), rng(0, 3) ? RGB(17, 19, 31) : RGB(90, 60, 60));
    }
    for (int i = 0; i < 150; ++i) picture.SetPixel(rng(0, 199), rng(0, 39), RGB(17, 19, 31));
    CaptureScope scope(picture);
    std::vector<GlyphArea> areas;
    for (int i = 0; i < 16; ++i) {
      const int left = rng(-3, 180), top = rng(-3, 25);
      areas.push_back({RECT{left, top, left + rng(0, 40), top + rng(0, 16)}, RGB(17, 19, 31)});
    }
    // Areas of one pixel, one column and one row: the border ring of those.
    for (const RECT& tiny : {RECT{5, 5, 5, 5}, RECT{7, 2, 7, 30}, RECT{0, 9, 60, 9}, RECT{3, 3, 4, 4}})
      areas.push_back({tiny, RGB(17, 19, 31)});
    MatchTolerance = static_cast<int>(seed % 3) * 100;  // the row trim reads it
    CompareGlyphReads(GameWindow(), areas, table, nullptr);
    MatchTolerance = 0;
  }
}

TEST(Differential, CardTable) {
  std::vector<GlyphArea> areas;
  const PixelImage table = CardTable(5, &areas);
  std::vector<std::string> texts;
  {
    CaptureScope scope(table);
    CompareCaptureReads(table, 5, 30);
    CompareGlyphReads(GameWindow(), areas, CardTableGlyphs(), &texts);
  }
  {
    KeptCaptureScope scope(table);
    CompareCaptureReads(table, 6, 30);
    CompareGlyphReads(GameWindow(), areas, CardTableGlyphs(), nullptr);
  }
  // Every rank and suit of the table is read.
  for (const std::string& text : texts) EXPECT_EQ(1u, text.size()) << text;
  // An unknown glyph is read as ".", which is also one character, so the length check alone would
  // let it pass.
  for (const std::string& text : texts) EXPECT_NE(".", text);
}

TEST(Differential, RealCaptureOfTheCardTable) {
  std::vector<GlyphArea> areas;
  const PixelImage table = CardTable(8, &areas);
  const gdi::Bitmap picture = ToBitmap(table);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ShowPicture;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "VzDifferentialPicture";
  ::RegisterClassA(&windowClass);
  // A popup without a border has no frame, so picture pixel (x, y) appears at screen position (40
  // + x, 30 + y).
  HWND window = ::CreateWindowExA(WS_EX_TOPMOST, "VzDifferentialPicture", "", WS_POPUP | WS_VISIBLE,
                                  40, 30, 865, 701, nullptr, nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(nullptr, window);
  ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picture.Get()));
  ::InvalidateRect(window, nullptr, FALSE);
  // Twenty rounds of 20 ms give the window about 400 ms to handle messages, paint and appear
  // before the capture.
  for (int i = 0; i < 20; ++i) {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
    ::UpdateWindow(window);
    ::Sleep(20);
  }
  HBITMAP live = nullptr;
  // Right and bottom are inclusive: columns 40 to 904 make 865 pixels and rows 30 to 730 make 701.
  ASSERT_TRUE(CaptureScreenRect(::GetDesktopWindow(), 40, 30, 40 + 864, 30 + 700, &live));
  const PixelImage captured = PixelImage::FromBitmap(live);
  {
    CaptureScope scope(live);  // a screen-format bitmap, as the program's captures are
    CompareCaptureReads(captured, 8, 20);
    std::vector<std::string> texts;
    CompareGlyphReads(GameWindow(), areas, CardTableGlyphs(), &texts);
    // Glyphs are expected to be known only when the screen shows exactly the drawn picture;
    // otherwise agreement with the reference is all that is checked.
    uint32_t shown = 0, drawn = 1;
    BitmapCrc32(WindowCapture, &shown);
    BitmapCrc32(picture.Get(), &drawn);
    if (shown == drawn) {
      for (const std::string& text : texts) EXPECT_NE(".", text);
    }
  }
  // Live reads through the desktop window give the same texts.
  std::vector<GlyphArea> onScreen = areas;
  for (GlyphArea& a : onScreen) ::OffsetRect(&a.area, 40, 30);
  // The slice needs at least eight areas in the list.
  CompareGlyphReads(::GetDesktopWindow(), std::vector<GlyphArea>(onScreen.begin(), onScreen.begin() + 8),
                    CardTableGlyphs(), nullptr);
  ::DestroyWindow(window);
}
