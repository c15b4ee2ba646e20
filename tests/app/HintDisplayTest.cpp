// The hint display: where hints put their markers, which picture it shows,
// how the markers blink and expire, and painting before any capture or in a
// control of no size.
#include <gtest/gtest.h>

#include <string>

#include "EngineHandover.h"
#include "HintMarkers.h"
#include "ScreenObjects.h"
#include "Settings.h"
#include "ZorvikDisplay.h"

namespace {

// Rebuilds the whole table on each call. The index is not checked, so element must lie between 0
// and kScreenElementCount - 1.
POINT Positions(int element) {
  POINT positions[kScreenElementCount];
  FillElementPositions(positions);
  return positions[element];
}

// The input of one MarkersForHint call and the first two markers it must leave. The first pair in
// move feeds marker0 and the second marker1; a click leaves the second pair at -1.
struct MarkerCase {
  const char* name;
  std::vector<int> actions;
  bool haveCapture;
  RECT capture;
  HintMovePoints move;
  POINT marker0;
  POINT marker1;
};

TEST(HintMarkers, MarkersForHints) {
  const RECT table{100, 200, 939, 799};  // 840 x 600
  const RECT small{10, 20, 159, 119};    // 150 x 100: drawn unscaled
  const POINT none{-1, -1};
  // Code 26 places markers from the move points, which are screen coordinates; the lower codes
  // here take a fixed element position and need no capture. On the 840 x 600 table, shrunk to 210
  // x 160, the point (520, 500) lies 420 and 300 pixels from the capture's corner: 420 * 210 / 840
  // = 105 and 300 * 160 / 600 = 80, and the offset (1, 6) gives (106, 86). The small table skips
  // the scaling: 60 - 10 + 1 = 51 and 70 - 20 + 6 = 56.
  const MarkerCase cases[] = {
      {"click on a scaled table", {26}, true, table, {520, 500, -1, -1}, {106, 86}, none},
      {"drag on a scaled table", {26}, true, table, {520, 500, 100, 200}, {106, 86}, {1, 6}},
      {"unscaled capture shifts by (1, 6)", {26}, true, small, {60, 70, 110, 90}, {51, 56}, {101, 76}},
      {"unset move points", {26}, true, table, {-1, -1, -1, -1}, none, none},
      {"no capture yet", {26}, false, table, {520, 500, 600, 600}, none, none},
      {"inverted capture rectangle", {26}, true, RECT{50, 50, 10, 10}, {20, 20, -1, -1}, none, none},
      {"element 3", {3}, true, table, {520, 500, -1, -1}, {60, 80}, none},
      {"element 0", {0}, false, table, {}, {60, 60}, none},
      {"element 16", {16}, false, table, {}, {60, 62}, none},
      {"only the first code counts", {17, 26}, true, table, {520, 500, -1, -1}, {60, 63}, none},
      {"empty list", {}, true, table, {520, 500, -1, -1}, none, none},
      {"code above 26", {27}, true, table, {520, 500, -1, -1}, none, none},
      {"huge code", {1000000}, true, table, {520, 500, -1, -1}, none, none},
      {"negative code", {-5}, true, table, {520, 500, -1, -1}, none, none},
  };
  POINT positions[kScreenElementCount];
  FillElementPositions(positions);
  for (const MarkerCase& c : cases) {
    POINT markers[kMarkerCount];
    MarkersForHint(c.actions, c.haveCapture, c.capture, c.move, positions, markers);
    EXPECT_EQ(markers[0].x, c.marker0.x) << c.name;
    EXPECT_EQ(markers[0].y, c.marker0.y) << c.name;
    EXPECT_EQ(markers[1].x, c.marker1.x) << c.name;
    EXPECT_EQ(markers[1].y, c.marker1.y) << c.name;
    // The array starts uninitialised, so this also checks that MarkersForHint writes the entries a
    // hint does not use.
    for (int i = 2; i < kMarkerCount; ++i) EXPECT_FALSE(MarkerSet(markers[i])) << c.name;
  }
}

// Both edges of the rectangle belong to it, so a side is right - left + 1, as in 939 - 100 + 1 =
// 840. With left 5 and right 3 that gives -1, which makes the scale invalid.
TEST(HintMarkers, TableScale) {
  TableScale scale = ScaleForCapture(RECT{100, 200, 939, 799});
  EXPECT_TRUE(scale.valid);
  EXPECT_EQ(scale.width, 210);
  EXPECT_EQ(scale.height, 160);
  scale = ScaleForCapture(RECT{0, 0, 149, 99});
  EXPECT_EQ(scale.width, 150);
  EXPECT_EQ(scale.height, 100);
  EXPECT_DOUBLE_EQ(scale.sx, 1.0);
  EXPECT_FALSE(ScaleForCapture(RECT{5, 5, 3, 9}).valid);
  EXPECT_FALSE(ScaleForCapture(RECT{5, 5, 9, 3}).valid);
  EXPECT_TRUE(ScaleForCapture(RECT{0, 0, 0, 0}).valid);  // one pixel
}

// An X at an element's index in the state marks it as present. Of 3 and 14 the lower is chosen,
// with no marker needed. Element 16 is chosen only when the marker passed last sits on its
// position; with that marker it is also preferred to 15, which has none.
TEST(HintMarkers, ElementPicture) {
  POINT positions[kScreenElementCount];
  FillElementPositions(positions);
  // Indexes beyond the length are dropped, so state({3}, 2) is just two dots.
  auto state = [](std::initializer_list<int> present, int length = 27) {
    std::string s(static_cast<size_t>(length), '.');
    for (int i : present)
      if (i < length) s[static_cast<size_t>(i)] = 'X';
    return CString(s);
  };
  const POINT none{-1, -1};
  EXPECT_EQ(ChooseElementPicture(state({3, 14}), positions, none), 3);
  EXPECT_EQ(ChooseElementPicture(state({14}), positions, none), 14);
  EXPECT_EQ(ChooseElementPicture(state({16}), positions, none), -1);
  EXPECT_EQ(ChooseElementPicture(state({16}), positions, Positions(16)), 16);
  EXPECT_EQ(ChooseElementPicture(state({16}), positions, Positions(17)), -1);
  EXPECT_EQ(ChooseElementPicture(state({15, 16}), positions, Positions(16)), 16);
  EXPECT_EQ(ChooseElementPicture(state({}), positions, none), -1);
  EXPECT_EQ(ChooseElementPicture(state({3}, 2), positions, none), -1);  // short state
  EXPECT_EQ(ChooseElementPicture(CString(), positions, none), -1);
}

// Which paints after a hint draw marker 0, and when it is gone.
std::string BlinkPattern(bool alwaysHint, MarkerBlink& blink, int paints) {
  POINT markers[kMarkerCount];
  ResetMarkerArray(markers);
  markers[0] = POINT{50, 60};
  blink.OnHint(markers);
  std::string pattern;
  for (int i = 0; i < paints; ++i) {
    bool draw[kMarkerCount];
    blink.OnPaint(markers, alwaysHint, draw);
    // The draw flag is looked at before the marker itself: on its last paint a marker is already
    // cleared but still drawn, and must count as D. An h means set but in the hidden phase, a dash
    // means gone.
    pattern += draw[0] ? 'D' : (MarkerSet(markers[0]) ? 'h' : '-');
  }
  return pattern;
}

TEST(HintMarkers, BlinkCount) {
  MarkerBlink blink;
  // Shown, hidden, ... cleared at the seventh paint (counter 6), drawn one
  // last time because that paint falls in the shown phase.
  EXPECT_EQ(BlinkPattern(true, blink, 9), "DhDhDhD--");
  // Without alwaysHint the marker is drawn by one paint and is already unset after the next.
  MarkerBlink single;
  EXPECT_EQ(BlinkPattern(false, single, 3), "D--");
}

TEST(HintMarkers, RepeatedHintKeepsThePhase) {
  MarkerBlink blink;
  POINT markers[kMarkerCount];
  ResetMarkerArray(markers);
  markers[0] = POINT{50, 60};
  blink.OnHint(markers);
  bool draw[kMarkerCount];
  blink.OnPaint(markers, true, draw);  // shown; the next paint hides
  EXPECT_TRUE(blink.Hidden());
  // Equal markers leave the phase alone, so repeating a hint does not bring a hidden marker back
  // early. The paint counter must still read 0 afterwards.
  blink.OnHint(markers);  // the same markers again
  EXPECT_TRUE(blink.Hidden());
  EXPECT_EQ(blink.PaintCounter(), 0);
  markers[0] = POINT{70, 60};
  blink.OnHint(markers);  // new markers show at once
  EXPECT_FALSE(blink.Hidden());
}

// A popup window holding one static control that a ZorvikDisplay subclasses.
class DisplayWindow {
 public:
  DisplayWindow(int width, int height) {
    parent_ = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 700, 500, 300, 250, nullptr, nullptr,
                                nullptr, nullptr);
    control_ = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 8, 11, width, height, parent_, nullptr,
                                 nullptr, nullptr);
    // From here the control's messages, WM_PAINT among them, reach display.
    display.SubclassWindow(control_);
  }
  ~DisplayWindow() {
    // Detach first: destroying the parent destroys the child control with it, and display should
    // no longer be attached then.
    display.UnsubclassWindow();
    ::DestroyWindow(parent_);
  }
  // UpdateWindow sends WM_PAINT before it returns, so one call is one paint and the tests can
  // count them without a message loop.
  void Paint() {
    ::InvalidateRect(control_, nullptr, FALSE);
    ::UpdateWindow(control_);
  }
  // WM_PAINT straight to the control, also when it has nothing to update.
  void ForcePaint() { ::SendMessageA(control_, WM_PAINT, 0, 0); }
  ZorvikDisplay display;

 private:
  HWND parent_ = nullptr;
  HWND control_ = nullptr;
};

class ZorvikDisplayTest : public ::testing::Test {
 protected:
  // The capture, MovePoints and AlwaysHint are shared by the whole test program, so each test
  // starts from known values: no capture, a click at (520, 500) and blinking over several paints.
  void SetUp() override {
    ReplaceDisplayCapture(nullptr, RECT{});
    MovePoints.x = 520;
    MovePoints.y = 500;
    MovePoints.x2 = -1;
    MovePoints.y2 = -1;
    AlwaysHint = true;
  }
  // Drops the capture and unsets the move points so that later tests do not inherit them.
  void TearDown() override {
    ReplaceDisplayCapture(nullptr, RECT{});
    MovePoints.x = MovePoints.y = MovePoints.x2 = MovePoints.y2 = -1;
  }
};

TEST_F(ZorvikDisplayTest, NothingBeforeTheFirstCapture) {
  DisplayWindow window(212, 177);
  // All 27 characters are dots: the state is not empty, but no element is present.
  window.display.SetState(CString(std::string(27, '.')));
  window.display.ShowHint({26});
  EXPECT_EQ(window.display.CountMarkers(), 0);
  window.Paint();  // draws the skin only; no division by an empty capture
  EXPECT_EQ(window.display.CountMarkers(), 0);
}

TEST_F(ZorvikDisplayTest, MarkersFromTheCaptureAndTheirBlinking) {
  ReplaceDisplayCapture(::CreateBitmap(840, 600, 1, 32, nullptr), RECT{100, 200, 939, 799});
  DisplayWindow window(212, 177);
  window.display.SetState(CString(std::string(27, '.')));
  window.display.ShowHint({26});
  ASSERT_EQ(window.display.CountMarkers(), 1);
  EXPECT_EQ(window.display.Markers()[0].x, 106);
  EXPECT_EQ(window.display.Markers()[0].y, 86);
  // The marker outlives six paints, hidden or shown, and the seventh clears it, as in the pattern
  // of BlinkCount.
  for (int paint = 1; paint <= 6; ++paint) {
    window.Paint();
    EXPECT_EQ(window.display.CountMarkers(), 1) << "paint " << paint;
  }
  window.Paint();
  EXPECT_EQ(window.display.CountMarkers(), 0);
}

TEST_F(ZorvikDisplayTest, EmptyStateKeepsTheMarkers) {
  ReplaceDisplayCapture(::CreateBitmap(840, 600, 1, 32, nullptr), RECT{100, 200, 939, 799});
  DisplayWindow window(212, 177);
  // SetState is not called, so the state is still empty. Ten paints are more than the seven that
  // would clear the marker, yet the counter does not move.
  window.display.ShowHint({26});
  for (int paint = 0; paint < 10; ++paint) window.Paint();
  EXPECT_EQ(window.display.CountMarkers(), 1);
  EXPECT_EQ(window.display.Blink().PaintCounter(), 0);
}

TEST_F(ZorvikDisplayTest, ZeroSizeControlDrawsNothing) {
  ReplaceDisplayCapture(::CreateBitmap(840, 600, 1, 32, nullptr), RECT{100, 200, 939, 799});
  DisplayWindow window(0, 0);
  window.display.SetState(CString(std::string(27, '.')));
  window.display.ShowHint({26});
  // A control of no size has no area to update, so Paint would send it nothing. The counter
  // staying at 0 shows that the forced paint did not advance the blinking.
  window.ForcePaint();
  EXPECT_EQ(window.display.Blink().PaintCounter(), 0);
}

TEST_F(ZorvikDisplayTest, WithoutAWindowNothingIsInvalidated) {
  ZorvikDisplay display;  // never attached
  display.SetState(CString("X"));
  display.ShowHint({3});
  // Element 3 has a fixed position, so the marker appears although SetUp removed the capture and
  // there is no window.
  EXPECT_EQ(display.CountMarkers(), 1);
  // 27 is one past the last index of a full state, and an element out of range gives -1 instead of
  // a read beyond the table.
  EXPECT_EQ(display.ElementPosition(27).x, -1);
  EXPECT_EQ(display.ElementPosition(3).x, 60);
}

}  // namespace
