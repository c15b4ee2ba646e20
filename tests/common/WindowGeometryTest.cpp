// Conversions between window-relative, client and screen coordinates on real
// windows: a framed one, where client and window rectangles differ, and
// popups at exact places.
#include <gtest/gtest.h>

#include "BandedTestWindow.h"
#include "DeveloperAids.h"
#include "WindowGeometry.h"
#include "WindowHelpers.h"

namespace {

// Asks the system directly where the client area starts, giving the conversion tests a reference
// that does not depend on the functions they check.
POINT ClientOriginOnScreen(HWND window) {
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  return origin;
}

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// Takes the window-relative point (5, 7) to the screen and to client coordinates and back again.
// The later steps reuse onScreen and inClient from the earlier ones, so their order matters.
TEST(WindowGeometry, ConversionsOnAFramedWindow) {
  TestWindow framed(600, 50, 300, 200, {RGB(1, 2, 3)}, WS_OVERLAPPEDWINDOW);
  const HWND window = framed.Handle();
  const RECT rect = WindowRectOf(window);
  const POINT clientOrigin = ClientOriginOnScreen(window);
  // The frame must put the client area inside the window rectangle, or the
  // conversions below prove nothing.
  ASSERT_TRUE(clientOrigin.x > rect.left || clientOrigin.y > rect.top);

  const POINT onScreen = WindowPointToScreen(window, 5, 7);
  EXPECT_TRUE(SamePoint(onScreen, POINT{rect.left + 5, rect.top + 7}));

  // This variant converts the point in place and must agree with the one that returns a new point.
  POINT viaClient{5, 7};
  WindowToScreen(window, viaClient);
  EXPECT_TRUE(SamePoint(viaClient, onScreen));

  // Client coordinates may be negative for a point on the frame: if the client area began 8 right
  // of and 31 below the window's corner, (5, 7) would become (-3, -24).
  POINT inClient{5, 7};
  WindowPointToClient(window, inClient);
  EXPECT_TRUE(SamePoint(inClient, POINT{onScreen.x - clientOrigin.x, onScreen.y - clientOrigin.y}));

  ClientToWindowPoint(window, inClient);
  EXPECT_TRUE(SamePoint(inClient, POINT{5, 7}));
  EXPECT_TRUE(SamePoint(ScreenToWindowPoint(onScreen.x, onScreen.y, window), POINT{5, 7}));

  // The rectangle goes to client coordinates and back in place, so all four sides must return to
  // their starting values.
  RECT rectInClient{5, 7, 40, 30};
  ConvertWindowRectToClient(window, rectInClient);
  ClientToWindowRect(window, rectInClient);
  EXPECT_EQ(rectInClient.left, 5);
  EXPECT_EQ(rectInClient.top, 7);
  EXPECT_EQ(rectInClient.right, 40);
  EXPECT_EQ(rectInClient.bottom, 30);
}

// Coordinates are relative to the window, which is 50 wide and 30 high. The point (50, 30) still
// counts as inside, one past the last pixel, and only 51 or 31 falls outside.
TEST(WindowGeometry, PointInWindowIncludesTheFarEdge) {
  TestWindow popup(40, 40, 50, 30, {RGB(9, 9, 9)});
  const HWND window = popup.Handle();
  struct Case {
    int x, y;
    bool inside;
  };
  const Case cases[] = {{0, 0, true},   {50, 30, true},  {25, 15, true},  {-1, 0, false},
                        {0, -1, false}, {51, 0, false},  {0, 31, false}};
  for (const Case& c : cases) EXPECT_EQ(PointInWindow(window, c.x, c.y), c.inside) << c.x << "," << c.y;
  EXPECT_FALSE(PointInWindow(nullptr, 0, 0));
  EXPECT_TRUE(IsWindowAtPoint(window, 10, 10));
}

// The climb passes through every child level and stops at the top-level window, not at the desktop
// above it. A top-level window and the desktop each give themselves, and a null handle gives null.
TEST(WindowGeometry, TopAncestor) {
  TestWindow parent(300, 300, 100, 100, {RGB(5, 5, 5)});
  TestWindow child(10, 10, 20, 20, {RGB(6, 6, 6)}, WS_CHILD, parent.Handle());
  TestWindow grandchild(2, 2, 5, 5, {RGB(7, 7, 7)}, WS_CHILD, child.Handle());
  EXPECT_EQ(GetTopAncestor(grandchild.Handle()), parent.Handle());
  EXPECT_EQ(GetTopAncestor(parent.Handle()), parent.Handle());
  EXPECT_EQ(GetTopAncestor(nullptr), nullptr);
  EXPECT_EQ(GetTopAncestor(::GetDesktopWindow()), ::GetDesktopWindow());
}

TEST(WindowGeometry, OverlapOfAWindowWithARectangleOfAnother) {
  TestWindow a(100, 500, 100, 100, {RGB(1, 1, 1)});  // screen x [100, 200), y [500, 600)
  // Adding B's origin turns the rectangles below into screen coordinates: left -100 becomes 200,
  // and top -150 and bottom -120 become 550 and 580, within A's height.
  TestWindow b(300, 700, 50, 50, {RGB(2, 2, 2)});    // window-relative origin (300, 700)
  // Screen x 200 is A's exclusive right edge: touching only.
  EXPECT_FALSE(WindowOverlapsRect(a.Handle(), b.Handle(), -100, -150, -50, -120));
  // One pixel further left, the rectangle starts at screen x 199, A's last column.
  EXPECT_TRUE(WindowOverlapsRect(a.Handle(), b.Handle(), -101, -150, -50, -120));
  EXPECT_FALSE(WindowOverlapsRect(a.Handle(), b.Handle(), 0, 0, 10, 10));
  // Taken as screen coordinates these numbers would lie inside A, yet without a second window
  // there is no overlap.
  EXPECT_FALSE(WindowOverlapsRect(a.Handle(), nullptr, 150, 550, 160, 560));

  // Moving A off a rectangle of B it overlaps: side 2 puts A's left edge at
  // the rectangle's right.
  EXPECT_TRUE(MoveWindowOffRect(a.Handle(), b.Handle(), -150, -150, -120, -120, 2));
  EXPECT_EQ(WindowRectOf(a.Handle()).left, 300 - 120);
  EXPECT_EQ(WindowRectOf(a.Handle()).right - WindowRectOf(a.Handle()).left, 100);
  // This relies on the move above: A now begins at x 180, the rectangle's exclusive right edge, so
  // the two only touch.
  EXPECT_FALSE(MoveWindowOffRect(a.Handle(), b.Handle(), -150, -150, -120, -120, 4));
}

TEST(WindowGeometry, RectangleOffsets) {
  // The size is kept while the corner goes to zero: 15 - 5 = 10 wide and 27 - 7 = 20 high.
  const RECT origin = RectToOrigin(RECT{5, 7, 15, 27});
  EXPECT_EQ(origin.left, 0);
  EXPECT_EQ(origin.top, 0);
  EXPECT_EQ(origin.right, 10);
  EXPECT_EQ(origin.bottom, 20);
  // Each call shifts one axis only, so the nested calls add 10 to left and right and take 2 from
  // top and bottom.
  const RECT moved = OffsetRectY(OffsetRectX(RECT{1, 2, 3, 4}, 10), -2);
  EXPECT_EQ(moved.left, 11);
  EXPECT_EQ(moved.right, 13);
  EXPECT_EQ(moved.top, 0);
  EXPECT_EQ(moved.bottom, 2);
  const RECT screen = WindowRectToScreen(nullptr, 1, 2, 3, 4);  // unreadable: offset 0
  EXPECT_EQ(screen.right, 3);
}

TEST(WindowGeometry, ShowNumbersInTheTitle) {
  TestWindow popup(900, 900, 20, 20, {RGB(3, 3, 3)});
  char title[64] = {};
  ShowTwoNumbers(popup.Handle(), 12, 34, false);
  ::GetWindowTextA(popup.Handle(), title, sizeof(title));
  EXPECT_STREQ(title, "12 , 34");
  ShowThreeNumbers(popup.Handle(), -1, 0, 7, false);
  ::GetWindowTextA(popup.Handle(), title, sizeof(title));
  EXPECT_STREQ(title, "-1 , 0 , 7");
  // The lowest int is written as a subtraction because 2147483648 alone does not fit an int. It
  // also gives the longest text a single int can need, 11 characters.
  ShowNumber(popup.Handle(), -2147483647 - 1, false);
  ::GetWindowTextA(popup.Handle(), title, sizeof(title));
  EXPECT_STREQ(title, "-2147483648");
}
