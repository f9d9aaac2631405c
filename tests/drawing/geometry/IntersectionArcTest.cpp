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

// The segment's own box, never widened by the tolerance; a crossing that rounding put a hair
// outside a horizontal or vertical segment still counts.
TEST(IntersectionArc, OnSegmentTestTakesTheSegmentsOwnBox) {
  struct Cas {
    const char* name;
    double x, y, x1, y1, x2, y2, tol;
    bool sur;
  } const cas[] = {
      {"on a horizontal segment", 5, 0, 0, 0, 10, 0, 1, true},
      {"beside a horizontal segment", 5, 0.5, 0, 0, 10, 0, 1, false},
      {"near a diagonal", 5, 5.5, 0, 0, 10, 10, 1, true},
      {"too far from a diagonal", 5, 6.5, 0, 0, 10, 10, 1, false},
      {"on a diagonal's line, past its end", 11, 11, 0, 0, 10, 10, 1, false},
      {"a distance equal to the tolerance", 5, 0, 0, 0, 8, 6, 3, false},
      {"a vertical segment, whatever the tolerance", 3, 7, 3, 0, 3, 10, 0, true},
      {"beside a vertical segment", 3.1, 7, 3, 0, 3, 10, 1, false},
      {"a hair off a horizontal radius", 250, 200 + 1e-12, 200, 200, 300, 200, 1e-6, true},
      {"a hair off a vertical radius", 200 - 1e-12, 150, 200, 200, 200, 100, 1e-6, true},
      {"a hair past a diagonal's end", 300 + 1e-11, 300 + 1e-11, 200, 200, 300, 300, 3, true},
      {"one unit past a short chord, pick tolerance", 43, 43, 40, 40, 42, 42, 3, false},
      {"a tenth past a radius's centre end", 99.9, 99.9, 100, 100, 150, 150, 3, false},
      {"two units beside a horizontal segment", 250, 202, 200, 200, 300, 200, 3, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Sur_Segment(c.x, c.y, c.x1, c.y1, c.x2, c.y2, c.tol), c.sur) << c.name;
}
