// Element rectangles and detectors on drawn captures with the stand-in
// templates.
#include <gtest/gtest.h>

#include <functional>

#include "ScreenCapture.h"
#include "ScreenObjects.h"
#include "ScreenTestSupport.h"
#include "MatchTolerance.h"
#include "ScreenFlags.h"
#include "TableFacts.h"
#include "TemplateCatalogue.h"

using namespace screentest;

namespace {

// The anchor from which the expected rectangles are counted. At this height the areas above it fit
// in the 1000 x 700 capture, for example Y - 506 = 94, while those far below it, such as element 1
// at Y + 464 = 1064, fall outside.
const int X = 300, Y = 600;
const int Width = 1000, Height = 700;

// Returns the template's pixels as an image that can be altered before painting. The loaded bitmap
// is deleted here, so the caller has no handle to free.
PixelImage TemplatePicture(int id) {
  HBITMAP bitmap = LoadResourceBitmap(id);
  PixelImage picture = PixelImage::FromBitmap(bitmap);
  if (bitmap) ::DeleteObject(bitmap);
  return picture;
}

// Shifts a channel towards the middle of its range, so the change is exactly the amount asked and
// never leaves 0 to 255 for shifts up to 128: 250 by 20 gives 230, and 10 gives 30.
int Nudged(int channel, int by) { return channel > 127 ? channel - by : channel + by; }

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Tests draw on the canvas, call Capture, and only then run a detector of game.screen. Drawing
// done after a capture needs another Capture before a detector is asked about it.
class ElementsTest : public ::testing::Test {
 protected:
  // Counters, points, flags and the held strip live outside the fixture, so they are reset on both
  // sides of each test to keep one test's hits out of the next.
  void SetUp() override { ResetReaderState(); }
  void TearDown() override { ResetReaderState(); }

  void Capture() { canvas.MakeCapture(); }
  // Gives a reference, so a test can replace the search area as well as check it.
  RECT& Rect(int i) { return game.screen.ElementRect[i]; }

  Canvas canvas{Width, Height};
  DrawnGame game{Width, Height, X, Y};
};

// Offsets are in RECT order: left, top, right, bottom. Element 0 therefore becomes {695, 639, 828,
// 671}, and {0, 10, 0, 10} is an empty rectangle at (0, 10) that does not follow the anchor.
TEST_F(ElementsTest, DefaultRectanglesFollowTheAnchor) {
  const struct {
    int index;
    RECT rect;
  } cases[] = {
      {0, {X + 395, Y + 39, X + 528, Y + 71}},   {1, {X - 339, Y + 464, X + 26, Y + 540}},
      {5, {X + 252, Y + 334, X + 364, Y + 374}}, {7, {X - 501, Y + 76, X - 106, Y + 186}},
      {11, {X + 194, Y - 346, X + 267, Y - 320}}, {14, {X - 82, Y - 66, X + 216, Y + 86}},
      {15, {X + 666, Y - 17, X + 757, Y + 16}},  {17, {X + 322, Y - 506, X + 678, Y - 475}},
      {18, {0, 10, 0, 10}},                      {19, {X + 62, Y - 312, X + 682, Y - 252}},
      {20, {X + 75, Y - 426, X + 129, Y - 387}}, {24, {0, 10, 0, 10}},
      {25, {X + 54, Y - 424, X + 202, Y - 394}}, {26, {0, 10, 0, 10}},
  };
  game.screen.SetDefaultElementRects();
  for (const auto& c : cases) EXPECT_TRUE(SameRect(Rect(c.index), c.rect)) << "element " << c.index;
  const ScreenPoint origin = TableauOrigin;
  EXPECT_EQ(origin.x, X + 104);
  EXPECT_EQ(origin.y, Y - 296);
  EXPECT_EQ(TableauReferenceY.load(), Y);

  // With the home icon seen, the reward button's band depends on the window
  // size only.
  HomeIconSeen = true;
  game.screen.SetDefaultElementRects();
  // Counted from the anchor, as in the table above, this rectangle would have been {-201, 676,
  // 194, 786}.
  EXPECT_TRUE(SameRect(Rect(7), RECT{350, 585, 600, 700}));
}

// The rows form one sequence and their order matters, because the counts carry over. Three shown
// readings in a row count once, the absent one keeps the count at 1 and re-arms it, and the next
// shown one makes it 2.
TEST_F(ElementsTest, CountingElementsGrowOncePerAppearance) {
  // (element 11 shown?, WonCount after the reading)
  const struct {
    bool shown;
    int won;
  } readings[] = {{true, 1}, {true, 1}, {true, 1}, {false, 1}, {true, 2}, {true, 2}};
  // Both points lie inside the default areas: (530, 267) in element 11's {494, 254, 567, 280} and
  // (400, 195) in element 20's {375, 174, 429, 213}.
  const POINT wonAt = {X + 230, Y - 333};
  const POINT redealAt = {X + 100, Y - 405};
  for (const auto& r : readings) {
    canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
    if (r.shown) {
      canvas.PaintTemplate(198, wonAt.x, wonAt.y);
      canvas.PaintTemplate(196, redealAt.x, redealAt.y);
    }
    Capture();
    EXPECT_EQ(game.screen.DetectElement11(), r.shown ? 'X' : '.');
    EXPECT_EQ(game.screen.DetectElement20(), r.shown ? 'X' : '.');
    EXPECT_EQ(WonCount, r.won);
    EXPECT_EQ(Element20Count.load(), r.won);
    EXPECT_EQ(MatchTolerance, 0);
  }
  const ScreenPoint p = Element20Point;
  EXPECT_EQ(p.x, redealAt.x);
  EXPECT_EQ(p.y, redealAt.y);
}

TEST_F(ElementsTest, EndOfGameButtonNeedsItsDarkLabelAndOrangeBorder) {
  const POINT edge = {X + 300, Y - 120};
  const RECT tableArea = {X + 207, Y - 238, X + 553, Y - 21};
  struct Case {
    const char* name;
    COLORREF label;  // 0 = none
    // Laid out in rows of 50 from the edge point: 60 pixels fill one row and 10 of the next, 49
    // stay within one row.
    int labelPixels;
    int orangeOffset;  // 0 = none, +1 below the edge, -1 above
    char expected;
  } cases[] = {
      {"grey label, border below", RGB(33, 33, 33), 60, 1, 'X'},
      {"black label, border above", RGB(0, 0, 0), 60, -1, 'X'},
      {"label too small", RGB(33, 33, 33), 49, 1, '.'},
      {"no border", RGB(33, 33, 33), 60, 0, '.'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
    canvas.PaintTemplate(998, edge.x, edge.y);
    // c.labelPixels pixels of label in (hx + 35 .. hx + 140, hy - 8 .. hy + 10).
    for (int n = 0; n < c.labelPixels; ++n)
      canvas.Fill(edge.x + 40 + n % 50, edge.y + n / 50, edge.x + 40 + n % 50, edge.y + n / 50,
                  c.label);
    // A patch of 5 x 3 orange pixels stands in for the border; one on either side of the label is
    // enough.
    if (c.orangeOffset > 0) canvas.Fill(edge.x + 22, edge.y + 14, edge.x + 26, edge.y + 16, RGB(255, 150, 0));
    if (c.orangeOffset < 0) canvas.Fill(edge.x + 22, edge.y - 20, edge.x + 26, edge.y - 18, RGB(255, 150, 0));
    Capture();
    // A hit replaces this rectangle with the button's own, so the search area is set again for
    // every row. For the edge at (600, 480) the hit leaves {630, 468, 752, 495}, while a miss
    // leaves the area as it was.
    Rect(14) = tableArea;
    EXPECT_EQ(game.screen.DetectElement14(), c.expected);
    EXPECT_EQ(MatchTolerance, 0);
    if (c.expected == 'X')
      EXPECT_TRUE(SameRect(Rect(14), RECT{edge.x + 30, edge.y - 12, edge.x + 152, edge.y + 15}));
    else
      EXPECT_TRUE(SameRect(Rect(14), tableArea));
  }
}

// The sense is reversed here: 'X' reports that nothing was found. Bare ground gives 'X', and a
// single matching pixel at (420, 190), inside the area {354, 176, 502, 206}, turns it to '.'.
TEST_F(ElementsTest, EmptyStockMeansNoCardBackPixelAtAll) {
  Capture();
  EXPECT_EQ(game.screen.DetectElement25(), 'X');
  canvas.Fill(X + 120, Y - 410, X + 120, Y - 410, RGB(28, 33, 55));  // within 5 of the back's blue
  Capture();
  EXPECT_EQ(game.screen.DetectElement25(), '.');
}

TEST_F(ElementsTest, StockPointComesFromTheHitOfEachForm) {
  // Gold mark: below the hit; strip: above it; gold bar: the hit itself.
  canvas.PaintTemplate(190, 300, 200);
  canvas.PaintTemplate(193, X + 200, Y - 450);
  Canvas strip(59, 3);
  // Alternating columns give the strip a pattern rather than one flat colour.
  for (int x = 0; x < 59; ++x) strip.Fill(x, 0, x, 2, x % 2 ? CardBackBlue : RGB(60, 80, 120));
  canvas.Paint(strip.Image(), X + 80, Y - 369);
  Capture();

  // The gold mark is painted at (300, 200), outside the default area {362, 288, 982, 348}, so the
  // area is moved over it. The reported point is 28 below the hit.
  Rect(19) = {250, 150, 400, 260};
  EXPECT_EQ(game.screen.DetectElement19(true), 'X');
  ScreenPoint p = StockPoint;
  EXPECT_EQ(p.x, 300);
  EXPECT_EQ(p.y, 228);

  EXPECT_EQ(game.screen.DetectElement22(), '.') << "no strip held yet";
  // The strip was already in the capture, so holding the reference is all that changes between the
  // miss and the hit, and no new capture is taken.
  ReferenceStrip.Reset(strip.Image().MakeBitmap());
  EXPECT_EQ(game.screen.DetectElement22(), 'X');
  p = StockPoint;
  // The strip is 59 x 3 with its corner at (380, 231), so its centre is (409, 232); the stock
  // point lies 25 above that, at (409, 207).
  EXPECT_EQ(p.x, X + 80 + 29);
  EXPECT_EQ(p.y, Y - 368 - 25);

  EXPECT_EQ(game.screen.DetectElement23(), 'X');
  p = StockPoint;
  EXPECT_EQ(p.x, X + 200);
  EXPECT_EQ(p.y, Y - 450);
  EXPECT_EQ(MatchTolerance, 0);
}

TEST_F(ElementsTest, DialogButtonUsesEitherTemplate) {
  // Raises the anchor so that the dialog area falls inside the capture. With the usual Y the
  // button would be at 600 + 350 = 950, below the 700 rows drawn.
  game.screen.anchorY = 200;
  game.screen.SetDefaultElementRects();
  Capture();
  EXPECT_EQ(game.screen.DetectElement2(), '.');
  // Just one of the button's templates is painted, so the hit shows that it suffices alone.
  canvas.PaintTemplate(235, X + 300, 200 + 350);
  Capture();
  EXPECT_EQ(game.screen.DetectElement2(), 'X');
  EXPECT_EQ(MatchTolerance, 0);
}

TEST_F(ElementsTest, EveryDetectorLeavesTheToleranceAtZeroOnHitAndMiss) {
  // A tolerance left behind by one detector would loosen every later
  // search of the tick, so each is run on a hit and on the bare ground.
  GameScreen& screen = game.screen;
  Canvas strip(59, 3);
  for (int x = 0; x < 59; ++x) strip.Fill(x, 0, x, 2, x % 2 ? CardBackBlue : RGB(60, 80, 120));
  ReferenceStrip.Reset(strip.Image().MakeBitmap());
  const struct {
    int element;
    int templateId;  // painted at the centre of the element's rectangle; 0 = the strip
    std::function<char()> detect;
  } cases[] = {
      {11, 198, [&] { return screen.DetectElement11(); }},
      {19, 190, [&] { return screen.DetectElement19(true); }},
      {19, 0, [&] { return screen.DetectElement19(false); }},
      {20, 196, [&] { return screen.DetectElement20(); }},
      {22, 0, [&] { return screen.DetectElement22(); }},
      {23, 193, [&] { return screen.DetectElement23(); }},
  };
  for (const auto& c : cases) {
    for (const bool shown : {true, false}) {
      SCOPED_TRACE(testing::Message() << "element " << c.element << (shown ? " shown" : " absent"));
      // The painting position is taken from the rectangle itself, so the defaults must be in place
      // before it is read. Element 11, for example, gets its template at (530, 267).
      screen.SetDefaultElementRects();
      const RECT r = Rect(c.element);
      const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
      canvas.Fill(0, 0, Width - 1, Height - 1, Ground);
      if (shown && c.templateId) canvas.PaintTemplate(c.templateId, cx, cy);
      // Paint takes the top-left corner; stepping back 29 and 1 puts the middle of the 59 x 3
      // strip on the centre.
      if (shown && !c.templateId) canvas.Paint(strip.Image(), cx - 29, cy - 1);
      Capture();
      EXPECT_EQ(c.detect(), shown ? 'X' : '.');
      EXPECT_EQ(MatchTolerance, 0);
    }
  }
  // The others take the miss path (their templates are not drawn here, or
  // their rectangles leave this capture).
  const std::function<char()> others[] = {
      [&] { return screen.DetectElement0(); },  [&] { return screen.DetectElement1(); },
      [&] { return screen.DetectElement2(); },  [&] { return screen.DetectElement15(); },
      [&] { return screen.DetectElement3(); },  [&] { return screen.DetectElement4(); },
      [&] { return screen.DetectElement5(); },  [&] { return screen.DetectElement6(); },
      [&] { return screen.DetectElement7(); },  [&] { return screen.DetectElement8(); },
      [&] { return screen.DetectElement9(); },  [&] { return screen.DetectElement10(); },
      [&] { return screen.DetectElement12(); }, [&] { return screen.DetectElement13(); },
      [&] { return screen.DetectElement14(); }, [&] { return screen.DetectElement16(); },
      [&] { return screen.DetectElement17(); }, [&] { return screen.DetectElement21(); },
  };
  // The last pass above captured bare ground, so these all miss. Element 25 is not in the list
  // because it answers 'X' on bare ground.
  for (const auto& detect : others) {
    EXPECT_EQ(detect(), '.');
    EXPECT_EQ(MatchTolerance, 0);
  }
}

// The detectors search with the catalogue's tolerance and fuzzy share: a
// redeal mark with a few pixels quite wrong (within its share) and a dialog
// button a little off in colour (within its tolerance) are both found.
TEST_F(ElementsTest, DetectorsSearchAsTheCatalogueSays) {
  // These guard the test's own premise: without a fuzzy share and a tolerance above 20, the
  // altered pictures below would not be expected to match.
  ASSERT_GT(TemplateFuzzyPercent(template_id::kRedealMark), 0);
  ASSERT_GT(TemplateTolerance(template_id::kDialog2Button), 20);
  PixelImage mark = TemplatePicture(template_id::kRedealMark);
  ASSERT_GT(mark.Width(), 6);
  for (int i = 0; i < 6; ++i) {
    const COLORREF c = mark.GetPixel(i, i);
    // Throws the red channel to the far end, at least 128 away from its value, so these six
    // diagonal pixels are plainly wrong and not merely a little off.
    mark.SetPixel(i, i, GetRValue(c) < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0));
  }
  PixelImage button = TemplatePicture(template_id::kDialog2Button);
  for (int y = 0; y < button.Height(); ++y)
    for (int x = 0; x < button.Width(); ++x) {
      const COLORREF c = button.GetPixel(x, y);
      // Every channel of every pixel is off by exactly 20, so no pixel matches exactly and the hit
      // has to come from the tolerance.
      button.SetPixel(x, y, RGB(Nudged(GetRValue(c), 20), Nudged(GetGValue(c), 20), Nudged(GetBValue(c), 20)));
    }
  canvas.Paint(mark, 100, 100);
  canvas.Paint(button, 400, 100);
  Capture();
  // The pictures are painted by their top-left corners, and each search area leaves a margin of 10
  // pixels around its picture.
  Rect(element::kRedealMark) = {90, 90, 100 + mark.Width() + 10, 100 + mark.Height() + 10};
  Rect(2) = {390, 90, 400 + button.Width() + 10, 100 + button.Height() + 10};
  EXPECT_EQ(game.screen.DetectElement20(), 'X');
  EXPECT_EQ(game.screen.DetectElement2(), 'X');
  EXPECT_EQ(MatchTolerance, 0);
}

}  // namespace
