// The hint display's picture of the simulator's screens, drawn from a kept
// scaled copy, against the drawing made before (a mask of the whole capture
// and three half-tone stretches on every paint): the same pixels, on its
// own and as the display paints it with its markers, also after the
// capture changes under the same bitmap.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "EngineHandover.h"
#include "GdiOwners.h"
#include "HintMarkers.h"
#include "InterfaceResources.h"
#include "ReferenceDrawing.h"
#include "ScaledTransPicture.h"
#include "ScreenHelpers.h"
#include "ScreenCopy.h"
#include "ScreenObjects.h"
#include "Settings.h"
#include "SimulatorPictures.h"
#include "ZorvikDisplay.h"

namespace {

// The display's size and the skin pixel under its top-left corner in the
// main window.
constexpr int kDisplayWidth = 212, kDisplayHeight = 177;
constexpr POINT kSkinUnderDisplay = {8, 11};

// What the display's paint starts from: the skin under it, in the screen's
// format.
gdi::Bitmap SkinUnderDisplay() {
  gdi::WindowDc screen(nullptr);
  gdi::Bitmap skin(::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_SKIN)));
  gdi::Bitmap target(::CreateCompatibleBitmap(screen.Get(), kDisplayWidth, kDisplayHeight));
  gdi::MemoryDc skinDc(::CreateCompatibleDC(screen.Get()));
  gdi::MemoryDc targetDc(::CreateCompatibleDC(screen.Get()));
  gdi::SelectGuard selectSkin(skinDc.Get(), skin.Get());
  gdi::SelectGuard selectTarget(targetDc.Get(), target.Get());
  ::BitBlt(targetDc.Get(), 0, 0, kDisplayWidth, kDisplayHeight, skinDc.Get(), kSkinUnderDisplay.x,
           kSkinUnderDisplay.y, SRCCOPY);
  return target;
}

// Draws onto the skin with the given drawing and returns the pixels.
template <typename Draw>
PixelImage OnSkin(Draw draw) {
  gdi::Bitmap target = SkinUnderDisplay();
  gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
  {
    gdi::SelectGuard select(dc.Get(), target.Get());
    draw(dc.Get());
  }
  return PixelImage::FromBitmap(target.Get());
}

// The display's table picture the way it was drawn before, with markers
// drawn the same way where they show.
PixelImage DrawnBefore(HBITMAP capture, const TableScale& scale, const POINT* markers) {
  gdi::Bitmap marker(::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_HINT_MARKER)));
  return OnSkin([&](HDC dc) {
    ReferenceStretchDrawTrans(capture, dc, kTableOrigin.x, kTableOrigin.y, scale.width, scale.height);
    for (int i = 0; markers && i < kMarkerCount; ++i)
      if (MarkerSet(markers[i]))
        ReferenceStretchDrawTrans(marker.Get(), dc, markers[i].x - kMarkerHalf, markers[i].y - kMarkerHalf, 23, 23);
  });
}

void SavePair(const std::string& stem, const PixelImage& before, const PixelImage& after) {
  before.SaveBmp((stem + "-before.bmp").c_str());
  after.SaveBmp((stem + "-after.bmp").c_str());
}

TEST(DisplayPicture, ScaledOnceMatchesTheDrawingBefore) {
  for (const SimulatorScreen& screen : SimulatorScreens()) {
    const PixelImage page = RenderPage(screen.scene);
    gdi::Bitmap capture = SectionOf(page, screen.area);
    ASSERT_TRUE(capture) << screen.name;
    const TableScale scale = ScaleForCapture(screen.area);
    ASSERT_TRUE(scale.valid);
    const PixelImage before = DrawnBefore(capture.Get(), scale, nullptr);
    const long owners = gdi::LiveObjects();
    ScaledTransPicture scaled;
    const PixelImage after = OnSkin([&](HDC dc) {
      ASSERT_TRUE(scaled.Prepare(capture.Get(), scale.width, scale.height, dc));
      scaled.Draw(dc, kTableOrigin.x, kTableOrigin.y);
      // Drawn again from the kept copy: the same once more.
      scaled.Draw(dc, kTableOrigin.x, kTableOrigin.y);
    });
    scaled.Clear();
    EXPECT_EQ(gdi::LiveObjects(), owners) << screen.name;
    const PictureDifference d = Compare(before, after);
    EXPECT_EQ(d.pixels, 0) << screen.name << ": largest channel difference " << d.largest;
    if (screen.name == "busy table") SavePair("display-busy-table", before, after);
  }
}

TEST(DisplayPicture, UnscaledAndOddSizesMatchTheDrawingBefore) {
  const PixelImage page = RenderPage(SimulatorScreens()[0].scene);
  // A capture smaller than the frame is drawn 1:1; the others shrink by
  // uneven factors in one or both directions.
  const RECT areas[] = {{100, 60, 249, 159}, {100, 60, 310, 400}, {0, 0, 847, 120}, {300, 200, 301, 599}};
  for (const RECT& area : areas) {
    gdi::Bitmap capture = SectionOf(page, area);
    const TableScale scale = ScaleForCapture(area);
    const PixelImage before = DrawnBefore(capture.Get(), scale, nullptr);
    const PixelImage after = OnSkin([&](HDC dc) {
      ScaledTransPicture scaled;
      scaled.Prepare(capture.Get(), scale.width, scale.height, dc);
      scaled.Draw(dc, kTableOrigin.x, kTableOrigin.y);
    });
    EXPECT_EQ(Compare(before, after).pixels, 0) << area.left << "," << area.top << "," << area.right << ","
                                                << area.bottom;
  }
}

TEST(DisplayPicture, NothingToPrepareDrawsNothing) {
  ScaledTransPicture scaled;
  gdi::WindowDc screen(nullptr);
  EXPECT_FALSE(scaled.Prepare(nullptr, 10, 10, screen.Get()));
  gdi::Bitmap picture(MakeTopDownDib(4, 4, 32));
  EXPECT_FALSE(scaled.Prepare(picture.Get(), 0, 10, screen.Get()));
  EXPECT_FALSE(scaled.Prepare(picture.Get(), 10, 10, nullptr));
  EXPECT_TRUE(scaled.Empty());
  const PixelImage skin = OnSkin([](HDC) {});
  EXPECT_EQ(Compare(skin, OnSkin([&](HDC dc) { scaled.Draw(dc, 0, 0); })).pixels, 0);
}

namespace {

// A 60 x 40 picture of flat blocks, in the given bits per pixel: a 32-bit
// section holding fourth bytes, a 24-bit section, or a bitmap compatible
// with the screen. Besides pure white it holds whites one step off in each
// channel, which must show.
struct MaskCase {
  const char* name;
  int bitsPerPixel;  // 0: compatible with the screen
  uint8_t fourthByte;
};

COLORREF BlockColour(int x, int y, int variant) {
  const COLORREF colours[] = {RGB(255, 255, 255), RGB(254, 255, 255), RGB(255, 254, 255), RGB(255, 255, 254),
                              RGB(20, 120, 40),   RGB(0, 0, 0),       RGB(255, 255, 255), RGB(200, 30, 30)};
  return colours[(x / 5 + 3 * (y / 4) + variant) % 8];
}

gdi::Bitmap BlockPicture(const MaskCase& c, int variant, int width = 60, int height = 40) {
  PixelImage picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, BlockColour(x, y, variant));
  if (c.bitsPerPixel == 0) {
    gdi::WindowDc screen(nullptr);
    gdi::Bitmap bitmap(::CreateCompatibleBitmap(screen.Get(), width, height));
    gdi::Bitmap source(picture.MakeBitmap());
    gdi::MemoryDc from(::CreateCompatibleDC(screen.Get())), to(::CreateCompatibleDC(screen.Get()));
    gdi::SelectGuard selectFrom(from.Get(), source.Get()), selectTo(to.Get(), bitmap.Get());
    ::BitBlt(to.Get(), 0, 0, width, height, from.Get(), 0, 0, SRCCOPY);
    return bitmap;
  }
  gdi::Bitmap section(MakeTopDownDib(width, height, c.bitsPerPixel));
  const DibRows rows = TopDownDibRows(section.Get());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = rows.bits + y * rows.stride + x * rows.pixelBytes;
      const COLORREF colour = picture.GetPixel(x, y);
      p[0] = GetBValue(colour);
      p[1] = GetGValue(colour);
      p[2] = GetRValue(colour);
      if (rows.pixelBytes == 4) p[3] = c.fourthByte;
    }
  ::GdiFlush();
  return section;
}

const MaskCase kMaskCases[] = {
    {"32-bit section", 32, 0},
    {"32-bit section with a fourth byte", 32, 0x5A},
    {"24-bit section", 24, 0},
    {"compatible bitmap", 0, 0},
};

// The prepared picture drawn at the origin of the skin, and the drawing
// before of the same picture.
PixelImage DrawnPrepared(ScaledTransPicture& scaled, HBITMAP picture, SIZE size) {
  return OnSkin([&](HDC dc) {
    ASSERT_TRUE(scaled.Prepare(picture, size.cx, size.cy, dc));
    scaled.Draw(dc, 3, 5);
  });
}

PixelImage DrawnBeforeAt(HBITMAP picture, SIZE size) {
  return OnSkin([&](HDC dc) { ReferenceStretchDrawTrans(picture, dc, 3, 5, size.cx, size.cy); });
}

}  // namespace

TEST(DisplayPicture, MaskOfEachPictureFormatMatchesTheDrawingBefore) {
  // Only pure white is transparent, whatever the picture's format and its
  // unused fourth bytes; scaled, and drawn 1:1.
  for (const MaskCase& c : kMaskCases) {
    for (const SIZE size : {SIZE{23, 17}, SIZE{60, 40}}) {
      SCOPED_TRACE(::testing::Message() << c.name << " at " << size.cx << "x" << size.cy);
      const gdi::Bitmap picture = BlockPicture(c, 0);
      ScaledTransPicture scaled;
      const PictureDifference d = Compare(DrawnBeforeAt(picture.Get(), size), DrawnPrepared(scaled, picture.Get(), size));
      EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
    }
  }
}

TEST(DisplayPicture, PictureRenewedInPlaceGetsTheMaskOfItsNewPixels) {
  // One kept preparation renewed from the same bitmap: its white blocks
  // moved, stayed, came back, and the size asked for changed.
  const MaskCase c = kMaskCases[0];
  gdi::Bitmap picture = BlockPicture(c, 0);
  ScaledTransPicture scaled;
  const struct {
    const char* name;
    int variant;  // 4 and 12 leave every white pixel where it was
    SIZE size;
    unsigned bitmapSets;  // made so far: only a new size makes new bitmaps
  } steps[] = {{"first", 0, {23, 17}, 1},         {"white moved", 1, {23, 17}, 1},
               {"white stayed", 9, {23, 17}, 1},  {"back to the first", 0, {23, 17}, 1},
               {"another size", 0, {31, 20}, 2},  {"white moved again", 3, {31, 20}, 2}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const gdi::Bitmap next = BlockPicture(c, step.variant);
    {
      gdi::MemoryDc from(::CreateCompatibleDC(nullptr)), to(::CreateCompatibleDC(nullptr));
      gdi::SelectGuard selectFrom(from.Get(), next.Get()), selectTo(to.Get(), picture.Get());
      ::BitBlt(to.Get(), 0, 0, 60, 40, from.Get(), 0, 0, SRCCOPY);
      ::GdiFlush();
    }
    const PictureDifference d =
        Compare(DrawnBeforeAt(picture.Get(), step.size), DrawnPrepared(scaled, picture.Get(), step.size));
    EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
    EXPECT_EQ(scaled.BitmapSetsMade(), step.bitmapSets);
  }
}

// A popup holding one static control that a ZorvikDisplay subclasses, placed
// where the main window's display lies.
class DisplayWindow {
 public:
  DisplayWindow() {
    parent_ = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 40, 40, 300, 250, nullptr,
                                nullptr, nullptr, nullptr);
    control_ = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, kSkinUnderDisplay.x, kSkinUnderDisplay.y,
                                 kDisplayWidth, kDisplayHeight, parent_, nullptr, nullptr, nullptr);
    display.SubclassWindow(control_);
    PumpAll();
  }
  ~DisplayWindow() {
    display.UnsubclassWindow();
    ::DestroyWindow(parent_);
  }
  // Paints the control and returns what it shows, read from the control's
  // own DC (the screen itself gets the window's pixels a little later).
  PixelImage Paint() {
    ::InvalidateRect(control_, nullptr, FALSE);
    ::UpdateWindow(control_);
    gdi::WindowDc shown(control_);
    gdi::MemoryDc memory(::CreateCompatibleDC(shown.Get()));
    gdi::Bitmap copy(::CreateCompatibleBitmap(shown.Get(), kDisplayWidth, kDisplayHeight));
    {
      gdi::SelectGuard select(memory.Get(), copy.Get());
      ::BitBlt(memory.Get(), 0, 0, kDisplayWidth, kDisplayHeight, shown.Get(), 0, 0, SRCCOPY);
    }
    return PixelImage::FromBitmap(copy.Get());
  }
  ZorvikDisplay display;

 private:
  HWND parent_ = nullptr;
  HWND control_ = nullptr;
};

class DisplayPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    ReplaceDisplayCapture(nullptr, RECT{});
    AlwaysHint = true;
  }
  void TearDown() override {
    ReplaceDisplayCapture(nullptr, RECT{});
    MovePoints.x = MovePoints.y = MovePoints.x2 = MovePoints.y2 = -1;
  }
  // Puts the screen's display area into DisplayCapture as the reader does
  // when the bitmap is new.
  void Capture(const SimulatorScreen& screen) {
    ReplaceDisplayCapture(SectionOf(RenderPage(screen.scene), screen.area).Release(), screen.area);
  }
};

TEST_F(DisplayPaint, PaintWithMarkersMatchesTheDrawingBefore) {
  const SimulatorScreen screen = SimulatorScreens()[0];
  Capture(screen);
  const TableScale scale = ScaleForCapture(screen.area);
  // A drag from a column card to a foundation.
  MovePoints.x = screen.area.left + 300;
  MovePoints.y = screen.area.top + 250;
  MovePoints.x2 = screen.area.left + 420;
  MovePoints.y2 = screen.area.top + 40;
  DisplayWindow window;
  window.display.SetState(CString(std::string(27, '.')));
  window.display.ShowHint({26});
  POINT markers[kMarkerCount];
  for (int i = 0; i < kMarkerCount; ++i) markers[i] = window.display.Markers()[i];
  ASSERT_EQ(window.display.CountMarkers(), 2);

  const PixelImage shown = window.Paint();
  const PixelImage shownBefore = DrawnBefore(DisplayCapture, scale, markers);
  EXPECT_EQ(Compare(shownBefore, shown).pixels, 0);
  SavePair("display-painted", shownBefore, shown);
  // The next paint hides the markers.
  const PixelImage hidden = window.Paint();
  EXPECT_EQ(Compare(DrawnBefore(DisplayCapture, scale, nullptr), hidden).pixels, 0);
}

TEST_F(DisplayPaint, ANewCaptureIsScaledAgain) {
  const std::vector<SimulatorScreen> screens = SimulatorScreens();
  DisplayWindow window;
  window.display.SetState(CString(std::string(27, '.')));
  Capture(screens[0]);
  const TableScale scale = ScaleForCapture(screens[0].area);
  window.Paint();

  // New pixels in the same bitmap, as the reader's kept crop gets them: the
  // serial tells the display.
  const PixelImage second = RenderPage(screens[1].scene);
  gdi::Bitmap secondSection = SectionOf(second, screens[1].area);
  const DibRows from = TopDownDibRows(secondSection.Get());
  const DibRows to = TopDownDibRows(DisplayCapture);
  ASSERT_FALSE(to.Empty());
  ::GdiFlush();
  for (int y = 0; y < to.height; ++y)
    std::memcpy(to.bits + y * to.stride, from.bits + y * from.stride, static_cast<size_t>(to.width) * 4);
  DisplayCaptureDrawnInto();
  EXPECT_EQ(Compare(DrawnBefore(DisplayCapture, scale, nullptr), window.Paint()).pixels, 0);

  // A new bitmap of another size (the choice screen's area).
  Capture(screens[3]);
  EXPECT_EQ(Compare(DrawnBefore(DisplayCapture, ScaleForCapture(screens[3].area), nullptr), window.Paint()).pixels,
            0);
}

TEST_F(DisplayPaint, ElementSnapshotsMatchTheDrawingBefore) {
  // Two element pictures cut from the simulator's screens: the end button
  // of the won table, then a piece of the choice screen in its place.
  const std::vector<SimulatorScreen> screens = SimulatorScreens();
  const RECT pieces[] = {{260, 330, 400, 380}, {100, 100, 240, 150}};  // one size: only the bitmap differs
  const PixelImage pages[] = {RenderPage(screens[2].scene), RenderPage(screens[3].scene)};
  const int element = 3;
  std::string state(27, '.');
  state[element] = 'X';
  DisplayWindow window;
  window.display.SetState(CString(state));
  const POINT at = window.display.ElementPosition(element);
  for (int i = 0; i < 2; ++i) {
    ElementSnapshots[element].DeleteObject();
    ElementSnapshots[element].Attach(SectionOf(pages[i], pieces[i]).Release());
    const SIZE size = ElementSnapshots[element].GetSize();
    const PixelImage before = OnSkin([&](HDC dc) {
      ReferenceStretchDrawTrans(ElementSnapshots[element], dc, at.x, at.y, size.cx, size.cy);
    });
    EXPECT_EQ(Compare(before, window.Paint()).pixels, 0) << "picture " << i;
    EXPECT_EQ(Compare(before, window.Paint()).pixels, 0) << "picture " << i << ", drawn again";
  }
  ElementSnapshots[element].DeleteObject();
}

// The element's bitmap let go of and taken again under the same handle
// value with other pixels, as GDI hands a deleted handle's value to the next
// bitmap: the display shows the new picture, not the one it kept.
TEST_F(DisplayPaint, AnElementHandleTakenAgainShowsTheNewPicture) {
  const std::vector<SimulatorScreen> screens = SimulatorScreens();
  const RECT piece = {260, 330, 400, 380};
  const PixelImage pages[] = {RenderPage(screens[2].scene), RenderPage(screens[3].scene)};
  const int element = 1;  // taken again on every reading while it shows
  std::string state(27, '.');
  state[element] = 'X';
  DisplayWindow window;
  window.display.SetState(CString(state));
  const POINT at = window.display.ElementPosition(element);
  ElementSnapshots[element].DeleteObject();
  ElementSnapshots[element].Attach(SectionOf(pages[0], piece).Release());
  window.Paint();

  const HGDIOBJ handle = ElementSnapshots[element].Detach();
  const DibRows rows = TopDownDibRows(static_cast<HBITMAP>(handle));
  gdi::Bitmap next = SectionOf(pages[1], piece);
  const DibRows from = TopDownDibRows(next.Get());
  ASSERT_FALSE(rows.Empty());
  ASSERT_FALSE(from.Empty());
  ::GdiFlush();
  for (int y = 0; y < rows.height; ++y)
    std::memcpy(rows.bits + y * rows.stride, from.bits + y * from.stride, static_cast<size_t>(rows.width) * 4);
  ElementSnapshots[element].Attach(handle);
  ASSERT_EQ(ElementSnapshots[element].GetSafeHandle(), handle);

  const SIZE size = ElementSnapshots[element].GetSize();
  const PixelImage expected = OnSkin([&](HDC dc) {
    ReferenceStretchDrawTrans(ElementSnapshots[element], dc, at.x, at.y, size.cx, size.cy);
  });
  EXPECT_EQ(Compare(expected, window.Paint()).pixels, 0);
  ElementSnapshots[element].DeleteObject();
}

// The skin and the picture are composed into a kept frame; a paint copies
// it and draws the markers over the copy. Each step changes one thing the
// display shows (or nothing) and says whether the frame must be composed
// again; every paint must still show the drawing before, and no paint
// makes a paint buffer of its own.
TEST_F(DisplayPaint, TheFrameIsComposedAgainOnlyWhenItsPictureChanges) {
  const std::vector<SimulatorScreen> screens = SimulatorScreens();
  const PixelImage wonPage = RenderPage(screens[2].scene);
  const RECT piece = {260, 330, 400, 380};
  const int element = 3;
  std::string elementState(27, '.');
  elementState[element] = 'X';
  const CString tableState(std::string(27, '.'));
  DisplayWindow window;
  ZorvikDisplay& display = window.display;
  const POINT elementAt = display.ElementPosition(element);

  // The markers the next paint draws: AlwaysHint is on, so they show at
  // every other paint.
  auto markersShown = [&]() -> const POINT* { return display.Blink().Hidden() ? nullptr : display.Markers(); };
  auto table = [&]() { return DrawnBefore(DisplayCapture, ScaleForCapture(DisplayCaptureRect), markersShown()); };
  auto snapshot = [&]() {
    const SIZE size = ElementSnapshots[element].GetSize();
    const POINT* markers = markersShown();
    gdi::Bitmap marker(::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_HINT_MARKER)));
    return OnSkin([&](HDC dc) {
      ReferenceStretchDrawTrans(ElementSnapshots[element], dc, elementAt.x, elementAt.y, size.cx, size.cy);
      for (int i = 0; markers && i < kMarkerCount; ++i)
        if (MarkerSet(markers[i]))
          ReferenceStretchDrawTrans(marker.Get(), dc, markers[i].x - kMarkerHalf, markers[i].y - kMarkerHalf, 23, 23);
    });
  };
  auto drawInto = [&](const SimulatorScreen& screen) {
    gdi::Bitmap next = SectionOf(RenderPage(screen.scene), screen.area);
    const DibRows from = TopDownDibRows(next.Get());
    const DibRows to = TopDownDibRows(DisplayCapture);
    ASSERT_FALSE(to.Empty());
    ASSERT_EQ(to.width, from.width);
    ::GdiFlush();
    for (int y = 0; y < to.height; ++y)
      std::memcpy(to.bits + y * to.stride, from.bits + y * from.stride, static_cast<size_t>(to.width) * 4);
    DisplayCaptureDrawnInto();
  };
  auto showSnapshot = [&](const RECT& area) {
    ElementSnapshots[element].DeleteObject();
    ElementSnapshots[element].Attach(SectionOf(wonPage, area).Release());
  };

  const struct Step {
    const char* name;
    std::function<void()> change;
    bool composed;  // whether the frame must be composed again for it
    std::function<PixelImage()> shown;
  } steps[] = {
      {"the first paint", [&] { display.SetState(tableState); }, true, table},
      {"a paint with nothing changed", [] {}, false, table},
      {"a hint: its markers show", [&] { display.ShowHint({26}); }, false, table},
      {"the next paint hides them", [] {}, false, table},
      {"the same state again", [&] { display.SetState(tableState); }, false, table},
      {"new pixels in the capture's bitmap", [&] { drawInto(screens[1]); }, true, table},
      {"painted again", [] {}, false, table},
      {"a capture of another size", [&] { Capture(screens[3]); }, true, table},
      {"an element shows", [&] {
         showSnapshot(piece);
         display.SetState(CString(elementState));
       }, true, snapshot},
      {"painted again", [] {}, false, snapshot},
      {"another picture of the element", [&] { showSnapshot(RECT{100, 100, 240, 150}); }, true, snapshot},
      {"the table again", [&] { display.SetState(tableState); }, true, table},
  };
  MovePoints.x = screens[0].area.left + 300;
  MovePoints.y = screens[0].area.top + 250;
  Capture(screens[0]);
  unsigned composed = display.FramesComposed();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // What the paint must show, taken before it clears expired markers.
    const PixelImage expected = step.shown();
    const PixelImage shown = window.Paint();
    EXPECT_EQ(Compare(expected, shown).pixels, 0);
    EXPECT_EQ(display.FramesComposed() - composed, step.composed ? 1u : 0u);
    composed = display.FramesComposed();
  }
  EXPECT_EQ(display.PaintBuffersMade(), 1u);
  ElementSnapshots[element].DeleteObject();
}

// A paint whose picture could not be prepared (the capture was held by
// another DC) shows the skin only; the next paint tries again, although
// the capture has not changed since.
TEST_F(DisplayPaint, APictureThatCouldNotBePreparedIsTriedAgainAtTheNextPaint) {
  const SimulatorScreen screen = SimulatorScreens()[0];
  Capture(screen);
  DisplayWindow window;
  window.display.SetState(CString(std::string(27, '.')));
  const PixelImage skin = OnSkin([](HDC) {});
  {
    gdi::MemoryDc holder(::CreateCompatibleDC(nullptr));
    gdi::SelectGuard held(holder.Get(), DisplayCapture);
    EXPECT_EQ(Compare(skin, window.Paint()).pixels, 0);
  }
  EXPECT_EQ(Compare(DrawnBefore(DisplayCapture, ScaleForCapture(screen.area), nullptr), window.Paint()).pixels, 0);
}

}  // namespace
