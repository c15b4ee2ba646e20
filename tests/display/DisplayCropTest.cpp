// The display's crop by row copies: the same pixels as a crop through GDI
// (black off the capture), written into one kept section while the size
// stays, and a change counted only when a pixel or the rectangle changed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GameScreen.h"
#include "GdiOwners.h"
#include "RowCrop.h"
#include "ScreenCapture.h"
#include "ScreenCopy.h"
#include "ScreenHelpers.h"
#include "ScreenObjects.h"
#include "SimulatorPictures.h"
#include "WindowGeometry.h"

namespace {

// A picture whose every pixel differs from its neighbours, as a kept
// 32-bit section.
gdi::Bitmap Pattern(int width, int height) {
  PixelImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.SetPixel(x, y, RGB(x * 7 + y, y * 11 + 3, (x ^ y) & 0xFF));
  return SectionOf(image, RECT{0, 0, width - 1, height - 1});
}

PixelImage GdiCrop(HBITMAP source, RECT r) {
  HBITMAP raw = nullptr;
  CropBitmap(source, r.left, r.top, r.right, r.bottom, &raw);
  gdi::Bitmap crop(raw);
  return PixelImage::FromBitmap(crop.Get());
}

TEST(RowCrop, MatchesTheGdiCropOnAndOffTheSource) {
  gdi::Bitmap source = Pattern(40, 30);
  const DibRows from = TopDownDibRows(source.Get());
  struct Case {
    const char* name;
    RECT rect;
  } cases[] = {
      {"inside", {5, 4, 24, 19}},         {"whole", {0, 0, 39, 29}},
      {"off the left", {-6, 3, 10, 12}},  {"off the top", {8, -9, 20, 5}},
      {"off the right", {30, 2, 49, 9}},  {"off the bottom", {1, 25, 12, 40}},
      {"around it", {-3, -2, 44, 33}},    {"wholly off", {100, 100, 109, 104}},
      {"far off, left", {-5000, 0, -4990, 3}}, {"one pixel", {39, 29, 39, 29}},
  };
  for (const Case& c : cases) {
    const int width = c.rect.right - c.rect.left + 1, height = c.rect.bottom - c.rect.top + 1;
    gdi::Bitmap target(MakeTopDownDib(width, height, 32));
    const DibRows to = TopDownDibRows(target.Get());
    // Start from something other than black, so the black parts are written.
    std::memset(to.bits, 0x5A, static_cast<size_t>(to.stride) * height);
    EXPECT_TRUE(CropRows(from, c.rect.left, c.rect.top, to)) << c.name;
    EXPECT_EQ(Compare(GdiCrop(source.Get(), c.rect), PixelImage::FromBitmap(target.Get())).pixels, 0) << c.name;
    // The same crop again changes nothing.
    EXPECT_FALSE(CropRows(from, c.rect.left, c.rect.top, to)) << c.name;
  }
}

TEST(RowCrop, CountsOnlyChangesInsideTheRectangle) {
  gdi::Bitmap source = Pattern(40, 30);
  const DibRows from = TopDownDibRows(source.Get());
  gdi::Bitmap target(MakeTopDownDib(10, 8, 32));
  const DibRows to = TopDownDibRows(target.Get());
  CropRows(from, 10, 10, to);
  from.bits[5 * from.stride + 5 * 4] ^= 0xFF;  // outside the rectangle
  EXPECT_FALSE(CropRows(from, 10, 10, to));
  from.bits[17 * from.stride + 19 * 4 + 1] ^= 0xFF;  // its bottom-right pixel
  EXPECT_TRUE(CropRows(from, 10, 10, to));
  EXPECT_EQ(to.bits[7 * to.stride + 9 * 4 + 1], from.bits[17 * from.stride + 19 * 4 + 1]);
  EXPECT_TRUE(CropRows(from, 11, 10, to));  // moved by one pixel

  // Buffers of other pixel sizes or none are left alone.
  gdi::Bitmap rows24(MakeTopDownDib(10, 8, 24));
  const DibRows to24 = TopDownDibRows(rows24.Get());
  std::memset(to24.bits, 0x33, static_cast<size_t>(to24.stride) * 8);
  EXPECT_FALSE(CropRows(from, 0, 0, to24));
  EXPECT_EQ(to24.bits[0], 0x33);
  EXPECT_FALSE(CropRows(DibRows(), 0, 0, to));
  EXPECT_FALSE(CropRows(from, 0, 0, DibRows()));
}

// A top-level popup at (0, 0) that shows a picture, standing in for the
// game's window.
class PictureWindow {
 public:
  explicit PictureWindow(const PixelImage& picture) : picture_(picture) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "DisplayCropTestPicture";
    ::RegisterClassA(&wc);
    window_ = ::CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "picture", WS_POPUP | WS_VISIBLE, 0, 0,
                                picture.Width(), picture.Height(), nullptr, nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&picture_));
    Show(picture);
  }
  ~PictureWindow() { ::DestroyWindow(window_); }
  void Show(const PixelImage& picture) {
    picture_ = picture;
    ::InvalidateRect(window_, nullptr, FALSE);
    ::UpdateWindow(window_);
    PumpAll();
  }
  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(window, &ps);
      const auto* shown = reinterpret_cast<const PixelImage*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
      if (shown && !shown->IsEmpty()) {
        gdi::Bitmap bitmap(shown->MakeBitmap());
        gdi::MemoryDc memory(::CreateCompatibleDC(dc));
        gdi::SelectGuard select(memory.Get(), bitmap.Get());
        ::BitBlt(dc, 0, 0, shown->Width(), shown->Height(), memory.Get(), 0, 0, SRCCOPY);
      }
      ::EndPaint(window, &ps);
      return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return ::DefWindowProcA(window, message, wParam, lParam);
  }
  PixelImage picture_;
  HWND window_ = nullptr;
};

TEST(DisplayCrop, RowsIntoOneKeptSectionAsTheGdiCropGivesThem) {
  const std::vector<SimulatorScreen> screens = SimulatorScreens();
  PictureWindow game(RenderPage(screens[0].scene));
  GameScreen screen;
  screen.gameWindow = game.Handle();
  ASSERT_TRUE(RenewWindowCapture(game.Handle()));
  const RECT area = screens[0].area;

  screen.CaptureDisplay(area);
  ASSERT_NE(DisplayCapture, nullptr);
  EXPECT_EQ(Compare(GdiCrop(WindowCapture, area), PixelImage::FromBitmap(DisplayCapture)).pixels, 0);
  EXPECT_TRUE(EqualRect(&DisplayCaptureRect, &area));

  // The same pixels again: the same section, nothing new to scale, nothing
  // made.
  const HBITMAP kept = DisplayCapture;
  unsigned serial = DisplayCaptureSerial;
  const long owners = gdi::LiveObjects();
  ASSERT_TRUE(RenewWindowCapture(game.Handle()));
  screen.CaptureDisplay(area);
  EXPECT_EQ(DisplayCapture, kept);
  EXPECT_EQ(DisplayCaptureSerial, serial);
  EXPECT_EQ(gdi::LiveObjects(), owners);

  // Another deal in the window: the same section, new pixels, counted.
  game.Show(RenderPage(screens[1].scene));
  ASSERT_TRUE(RenewWindowCapture(game.Handle()));
  screen.CaptureDisplay(area);
  EXPECT_EQ(DisplayCapture, kept);
  EXPECT_NE(DisplayCaptureSerial, serial);
  EXPECT_EQ(Compare(GdiCrop(WindowCapture, area), PixelImage::FromBitmap(DisplayCapture)).pixels, 0);

  // The same size elsewhere: counted although the pixels might agree.
  serial = DisplayCaptureSerial;
  const RECT moved{area.left + 1, area.top, area.right + 1, area.bottom};
  screen.CaptureDisplay(moved);
  EXPECT_EQ(DisplayCapture, kept);
  EXPECT_NE(DisplayCaptureSerial, serial);

  // Another size, partly off the capture: a new section, black off it.
  const RECT off{-30, 400, 200, 700};
  screen.CaptureDisplay(off);
  EXPECT_EQ(Compare(GdiCrop(WindowCapture, off), PixelImage::FromBitmap(DisplayCapture)).pixels, 0);
  EXPECT_EQ(gdi::LiveObjects(), owners);

  // A capture that is not the kept section: cropped through GDI instead.
  gdi::Bitmap plain(RenderPage(screens[2].scene).MakeBitmap());
  const HBITMAP keptCapture = ExchangeWindowCapture(plain.Get());
  serial = DisplayCaptureSerial;
  screen.CaptureDisplay(area);
  EXPECT_EQ(Compare(GdiCrop(plain.Get(), area), PixelImage::FromBitmap(DisplayCapture)).pixels, 0);
  EXPECT_NE(DisplayCaptureSerial, serial);
  ExchangeWindowCapture(keptCapture);

  // An inverted rectangle leaves no picture.
  screen.CaptureDisplay(RECT{10, 10, 5, 5});
  EXPECT_EQ(DisplayCapture, nullptr);
}

// Inside one colour a moved rectangle crops the very same pixels; the move
// alone must still count, or the display goes on showing the old place.
TEST(DisplayCrop, MovingTheRectangleCountsAChangeEvenOverOneColour) {
  constexpr int kSide = 200;
  PixelImage plain(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) plain.SetPixel(x, y, RGB(40, 120, 60));
  PictureWindow game(plain);
  GameScreen screen;
  screen.gameWindow = game.Handle();
  ASSERT_TRUE(RenewWindowCapture(game.Handle()));
  const RECT area{20, 30, 99, 89};
  screen.CaptureDisplay(area);
  const PixelImage before = PixelImage::FromBitmap(DisplayCapture);
  const unsigned serial = DisplayCaptureSerial;

  const RECT moved{area.left + 5, area.top + 7, area.right + 5, area.bottom + 7};
  screen.CaptureDisplay(moved);
  ASSERT_EQ(Compare(before, PixelImage::FromBitmap(DisplayCapture)).pixels, 0) << "the pixels should agree";
  EXPECT_NE(DisplayCaptureSerial, serial);
  EXPECT_TRUE(EqualRect(&DisplayCaptureRect, &moved));

  // Back where it was: a change again; then the same place: none.
  const unsigned movedSerial = DisplayCaptureSerial;
  screen.CaptureDisplay(area);
  EXPECT_NE(DisplayCaptureSerial, movedSerial);
  const unsigned backSerial = DisplayCaptureSerial;
  screen.CaptureDisplay(area);
  EXPECT_EQ(DisplayCaptureSerial, backSerial);
  ReplaceDisplayCapture(nullptr, RECT{});
}

}  // namespace
