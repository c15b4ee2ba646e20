// Point, rectangle, line and float arithmetic.
#include <gtest/gtest.h>

#include <climits>

#include "FloatCompare.h"
#include "LineMath.h"
#include "PointMath.h"
#include "RectMath.h"
#include "WindowGeometry.h"

// The expected centres equal l + (r - l + 1) / 2, where the extra one counts the far edge as part
// of the rectangle. The span 10 to 19 is 10 wide, so its centre is 10 + 5 = 15, and a rectangle of
// one point is its own centre.
TEST(PointMath, CentreOfInclusiveRectangles) {
  struct Case {
    int l, t, r, b, x, y;
  };
  const Case cases[] = {
      {10, 20, 19, 29, 15, 25}, {10, 20, 10, 20, 10, 20}, {0, 0, 1, 1, 1, 1},
      {-10, -4, -1, -1, -5, -2},  // truncation toward zero with negative spans
      {0, 0, -3, -3, -1, -1},
  };
  for (const Case& c : cases) {
    const POINT centre = RectCenter(c.l, c.t, c.r, c.b);
    EXPECT_EQ(centre.x, c.x) << c.l << "," << c.t << "," << c.r << "," << c.b;
    EXPECT_EQ(centre.y, c.y) << c.l << "," << c.t << "," << c.r << "," << c.b;
  }
  // The plain midpoint adds no one for the far edge: (0 + 1) / 2 truncates to 0, where RectCenter
  // gives 1 for the same corners.
  const POINT midpoint = RectMidpoint(0, 0, 1, 1);
  EXPECT_EQ(midpoint.x, 0);
  EXPECT_EQ(midpoint.y, 0);
}

TEST(PointMath, DistancesAndComparisons) {
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5.0f);
  EXPECT_EQ(PointDistance(-100000, 0, 100000, 0), 200000.0f);  // no 32-bit overflow
  EXPECT_FLOAT_EQ(RectCentreDistance(RECT{0, 0, 1, 1}, RECT{3, 4, 4, 5}), 5.0f);
  EXPECT_TRUE(PointsEqual(-1, -1, -1, -1));
  EXPECT_FALSE(PointsEqual(-1, -1, -1, 0));
  // All four corners belong to the rectangle. The point (9, 9) below fails because its x is one
  // past the right edge 8.
  for (POINT corner : {POINT{2, 3}, POINT{8, 3}, POINT{2, 9}, POINT{8, 9}})
    EXPECT_TRUE(PointInRect(2, 3, 8, 9, corner.x, corner.y));
  EXPECT_FALSE(PointInRect(2, 3, 8, 9, 9, 9));
  // Both edges count, so coinciding edges still span one pixel: 5 - 5 + 1.
  EXPECT_EQ(RectWidth(5, 5, 5, 5), 1);
  EXPECT_EQ(RectHeight(5, 5, 5, 5), 1);
}

TEST(PointMath, ValuesSetAndTested) {
  POINT point{3, 4};
  // With false the value is only compared; with true it is written to both coordinates and the
  // call reports true.
  EXPECT_FALSE(PointIsValue(point, -1, false));
  EXPECT_TRUE(PointIsValue(point, -1, true));
  EXPECT_EQ(point.x, -1);
  // Only the bottom differs from 0, so the test must look at all four sides to answer false.
  RECT rect{0, 0, 0, 1};
  EXPECT_FALSE(RectIsValue(rect, 0, false));
  EXPECT_TRUE(RectIsValue(rect, 0, true));
  const RECT inflated = InflateRectBy(2, 10, 10, 20, 20);
  EXPECT_TRUE(RectsEqual(inflated.left, inflated.top, inflated.right, inflated.bottom, 8, 8, 22, 22));
  const RECT around = RectAroundPoint(3, 5, 5);
  EXPECT_TRUE(RectsEqual(around.left, around.top, around.right, around.bottom, 2, 2, 8, 8));
}

TEST(PointMath, RandomPointStaysInsideAndSurvivesEmptySides) {
  for (int i = 0; i < 100; ++i) {
    // Unlike PointInRect, the far edges are excluded here: x is 10 to 14 and y is 20 or 21.
    const POINT p = RandomPointInRect(10, 20, 15, 22);
    ASSERT_TRUE(p.x >= 10 && p.x < 15 && p.y >= 20 && p.y < 22);
  }
  // Equal edges leave no value in a half-open range, so the near corner itself is expected.
  const POINT flat = RandomPointInRect(4, 6, 4, 6);
  EXPECT_EQ(flat.x, 4);
  EXPECT_EQ(flat.y, 6);
}

TEST(LineMath, AnglesSlopesAndDegenerateLines) {
  EXPECT_FLOAT_EQ(LineAngle(10, 10, 10, 50), 90.0f);
  EXPECT_FLOAT_EQ(LineAngle(0, 0, 10, 10), 45.0f);
  EXPECT_FLOAT_EQ(AngleDifference(0, 0, 10, 10, 50.0f), 5.0f);
  // A vertical line has no finite slope; 1 is the agreed answer for it.
  EXPECT_FLOAT_EQ(LineSlope(3, 0, 3, 9), 1.0f);
  EXPECT_FLOAT_EQ(LineSlope(0, 0, 4, 2), 0.5f);
  // The slope is (3 - 1) / 4 = 0.5, so at x = 8, beyond both given points, y is 1 + 8 * 0.5 = 5.
  EXPECT_FLOAT_EQ(LineYAtX(0, 1, 4, 3, 8), 5.0f);
  EXPECT_FLOAT_EQ(PointLineDistance(2, 0, 2, 10, 7, 3), 5.0f);
  EXPECT_FLOAT_EQ(PointLineDistance(0, 0, 10, 0, 4, -3), 3.0f);

  const POINT crossing = LineIntersection(0, 0, 10, 10, 0, 10, 10, 0);
  EXPECT_EQ(crossing.x, 5);
  EXPECT_EQ(crossing.y, 5);
  // Both lines have slope 1 and never meet, so x carries INT_MIN as the mark callers can test for.
  const POINT parallel = LineIntersection(0, 0, 10, 10, 0, 5, 10, 15);
  EXPECT_EQ(parallel.x, INT_MIN);  // defined, not undefined behaviour

  // The segment is 5 long, and 5 more along its direction (0.6, 0.8) adds (3, 4) to the end point.
  const POINT beyond = ExtendLine(0, 0, 3, 4, 5);
  EXPECT_EQ(beyond.x, 6);
  EXPECT_EQ(beyond.y, 8);
  // The exact point is (5.5, 15.5); both coordinates are truncated, not rounded.
  const POINT half = InterpolatePoint(0, 10, 10, 20, 0.55f);
  EXPECT_EQ(half.x, 5);
  EXPECT_EQ(half.y, 15);
  const POINT turned = RotatePoint(0.0f, 0.0f, 90.0f, 10, 0);
  EXPECT_EQ(turned.x, 0);
  EXPECT_EQ(turned.y, 9);  // sin(89.99999 degrees) * 10 truncates to 9
}

// A difference of 0.005 counts as equal and one of 0.02 does not. The strict comparisons need more
// than the tolerance, while the "or equal" ones also accept a value slightly on the wrong side.
TEST(FloatCompare, ToleranceOfOneHundredth) {
  EXPECT_TRUE(FloatEqual(1.0f, 1.005f));
  EXPECT_FALSE(FloatGreater(1.005f, 1.0f));
  EXPECT_TRUE(FloatGreater(1.02f, 1.0f));
  EXPECT_TRUE(FloatGreaterOrEqual(1.0f, 1.005f));
  EXPECT_FALSE(FloatLess(1.0f, 1.005f));
  EXPECT_TRUE(FloatLess(0.98f, 1.0f));
  EXPECT_TRUE(FloatLessOrEqual(1.005f, 1.0f));
  EXPECT_FALSE(FloatLessOrEqual(1.02f, 1.0f));
}
