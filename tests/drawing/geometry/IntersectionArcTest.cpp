#include <gtest/gtest.h>

#include <cmath>

#include "drawing/geometry/Intersection_Contour.h"
#include "tests/drawing/geometry/SegmentsHachure.h"

using namespace Hachure;
using SegmentsHachure::Arc;

namespace {

void ExpectPoints(const std::vector<Geometrie::XY>& got, std::vector<Geometrie::XY> want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 0.01) << "solution " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 0.01) << "solution " << i;
  }
}

}  // namespace

TEST(IntersectionArc, QuarterSectorCurveThenRadii) {
  Ligne l{350, 250, 250, 250};  // a segment handed over second end first
  ExpectPoints(Intersection_Ligne_Arc(l, Arc(90), true, 3), {{286.60, 250}, {200, 250}});
  // Without the radii only the curve within the span counts.
  l = {350, 250, 250, 250};
  ExpectPoints(Intersection_Ligne_Arc(l, Arc(90), false, 3), {{286.60, 250}});
  // A line that misses the circle: its own points are outside the sector, nothing is found.
  l = {500, 500, 400, 500};
  EXPECT_TRUE(Intersection_Ligne_Arc(l, Arc(90), false, 3).empty());
}

TEST(IntersectionArc, WideSectorGivesFourSolutionsInOrder) {
  Ligne l{350, 300, 100, 50};
  ExpectPoints(Intersection_Ligne_Arc(l, Arc(270), true, 3),
               {{291.14, 241.14}, {158.85, 108.85}, {250, 200}, {200, 150}});
  EXPECT_NEAR(l.x1, 200, 1e-9);  // the last radius crossing found overwrites the first point
  EXPECT_NEAR(l.y1, 150, 1e-9);
}

TEST(IntersectionArc, VerticalTangentAndCentreLinesDoNotFail) {
  Ligne v{250, 0, 250, 10};  // vertical, within the arc's box: smaller y first
  ExpectPoints(Intersection_Ligne_Arc(v, Arc(90), false, 3), {{250, 200 + std::sqrt(7500)}});
  Ligne t{0, 300, 400, 300};  // tangent at (200, 300): no computed solution, given points outside
  EXPECT_TRUE(Intersection_Ligne_Arc(t, Arc(90), false, 3).empty());
  // Through the centre, along neither radius: the centre is found on both radii.
  Ligne c{100, 100, 300, 300};
  const auto s = Intersection_Ligne_Arc(c, Arc(90), true, 3);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_NEAR(s[0].x, 200 + 100 / std::sqrt(2.0), 1e-6);
  for (int i : {1, 2}) {
    EXPECT_NEAR(s[i].x, 200, 1e-9);
    EXPECT_NEAR(s[i].y, 200, 1e-9);
  }
  ArcHachure point = Arc(90);
  point.geom.r = 0;  // a degenerate arc computes nothing and divides by nothing
  Ligne any{0, 0, 10, 10};
  EXPECT_NO_THROW(Intersection_Ligne_Arc(any, point, true, 3));
}

// A radius that is horizontal or vertical keeps a crossing that rounding puts a hair outside it.
TEST(IntersectionArc, OnSegmentTestIsWidenedByTheTolerance) {
  EXPECT_TRUE(Sur_Segment(250, 200 + 1e-12, 200, 200, 300, 200, 1e-6));
  EXPECT_TRUE(Sur_Segment(200 - 1e-12, 150, 200, 200, 200, 100, 1e-6));
  EXPECT_FALSE(Sur_Segment(305, 200, 200, 200, 300, 200, 3));
  EXPECT_FALSE(Sur_Segment(250, 204, 200, 200, 300, 200, 3));
  EXPECT_TRUE(Sur_Segment(250, 202, 200, 200, 300, 200, 3));
}
