#include <gtest/gtest.h>

#include <cmath>

#include "drawing/geometry/Geometrie.h"

using namespace Geometrie;

namespace {

constexpr double kPi = 3.141592653589793;

// Registers set to a marker, so that a routine that must leave them alone shows it.
void marque() {
  CX1 = -123;
  CY1 = -456;
}

}  // namespace

TEST(GeometrieTestPtInRect, EdgesAreInsideAndABackwardBoxHoldsNothing) {
  struct Case { double x, y, x1, y1, x2, y2; bool inside; };
  const Case cases[] = {
      {5, 5, 0, 0, 10, 10, true},    {0, 0, 0, 0, 10, 10, true},   {10, 10, 0, 0, 10, 10, true},
      {10, 5, 0, 0, 10, 10, true},   {10.0001, 5, 0, 0, 10, 10, false},
      {5, -1e-12, 0, 0, 10, 10, false}, {5, 5, 10, 0, 0, 10, false}, {5, 5, 0, 10, 10, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Test_PtInRect(c.x, c.y, c.x1, c.y1, c.x2, c.y2), c.inside)
        << c.x << "," << c.y << " in " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
}

TEST(GeometrieAngle2Pt, MeasuresFromPlusXTowardPlusYInOneTurn) {
  struct Case { double dx, dy, angle; };
  const Case cases[] = {
      {0, 0, 0},   {5, 0, 0},        {0, 5, kPi / 2}, {-5, 0, kPi},  {0, -5, 3 * kPi / 2},
      {1, 1, kPi / 4}, {-1, 1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4}, {1, -1, 7 * kPi / 4},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Angle2Pt(10, 20, 10 + c.dx, 20 + c.dy), c.angle, 1e-12) << c.dx << "," << c.dy;
  const double upRight = Angle2Pt(0, 0, 3, -1);
  EXPECT_GT(upRight, 3 * kPi / 2);
  EXPECT_LT(upRight, 2 * kPi);
  EXPECT_DOUBLE_EQ(Distance(1, 2, 4, 6), 5);
  EXPECT_DOUBLE_EQ(Distance(4, 6, 1, 2), 5);
}

TEST(GeometrieAngleInTwoOther, FollowsTheSpanAcrossZeroOnceWithInclusiveBounds) {
  struct Case { double a, b, c, m; bool in; };
  const Case cases[] = {
      {0.1, -kPi / 6, kPi / 6, 0, true},
      {2 * kPi - 0.1, -kPi / 6, kPi / 6, 0, true},
      {kPi, -kPi / 6, kPi / 6, 0, false},
      {0.1, 11 * kPi / 6, 13 * kPi / 6, 0, true},
      {2 * kPi - 0.1, 11 * kPi / 6, 13 * kPi / 6, 0, true},
      {kPi, 11 * kPi / 6, 13 * kPi / 6, 0, false},
      {1.005, 0.5, 1, 0.01, true},
      {1.02, 0.5, 1, 0.01, false},
      {1.005, 1, 0.5, 0.01, true},  // bounds in either order
      {1, 1, 1, 0, true},           // a span of width 0 holds its one angle
      {1.0000001, 1, 1, 0, false},
      {kPi, 0, 2 * kPi, 0, true},   // a full turn holds everything
      {5, -1, 7, 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Angle_In_Two_Other(c.a, c.b, c.c, c.m), c.in)
        << "a=" << c.a << " b=" << c.b << " c=" << c.c << " m=" << c.m;
}

TEST(GeometriePointsEgal, ADifferenceOfExactlyTheToleranceIsEqual) {
  EXPECT_TRUE(Points_egal(0, 0, 1e-7, 0));  // exactly 1e-7 apart
  EXPECT_TRUE(Points_egal(0, 0, 0, -1e-7));
  EXPECT_FALSE(Points_egal(0, 0, 2e-7, 0));
  EXPECT_FALSE(Points_egal(0, 0, 0, 2e-7));
}

TEST(GeometriePointPlusProche, WritesTheNearerAndTheSecondOnATie) {
  marque();
  CX2 = 7, CY2 = 8, M_x = 9, M_y = 10;
  PointPlusProche(0, 0, 1, 0, 5, 5);
  EXPECT_EQ(CX1, 1);
  EXPECT_EQ(CY1, 0);
  PointPlusProche(0, 0, 3, 4, -4, 3);
  EXPECT_EQ(CX1, -4);
  EXPECT_EQ(CY1, 3);
  // No other register moves.
  EXPECT_EQ(CX2, 7);
  EXPECT_EQ(CY2, 8);
  EXPECT_EQ(M_x, 9);
  EXPECT_EQ(M_y, 10);
}

TEST(GeometrieRotatePoint, TurnsClockwiseOnThePageAndKeepsTheCentre) {
  Rotate_Point(0, 0, 10, 0, kPi / 2);
  EXPECT_NEAR(CX1, 0, 1e-12);
  EXPECT_NEAR(CY1, 10, 1e-12);
  Rotate_Point(5, 5, 5, 5, 1.3);
  EXPECT_EQ(CX1, 5);
  EXPECT_EQ(CY1, 5);
  const auto p = turned(1, 1, 4, 5, -kPi);
  EXPECT_NEAR(p.x, -2, 1e-12);
  EXPECT_NEAR(p.y, -3, 1e-12);
}

TEST(GeometriePointInLine, ExactBoxAndStrictToleranceAcrossSlantedSegments) {
  struct Case { double x, y, x1, y1, x2, y2, tol; bool on; };
  const Case cases[] = {
      {5, 0.5, 0, 0, 10, 0, 1, false},  // a horizontal segment accepts only its own y
      {5, 0, 0, 0, 10, 0, 1, true},
      {5, 5.5, 0, 0, 10, 10, 1, true},
      {5, 6.5, 0, 0, 10, 10, 1, false},
      {11, 11, 0, 0, 10, 10, 1, false},  // outside the box, the tolerance does not widen it
      {5, 5.5, 10, 10, 0, 0, 1, true},   // ends in either order
      {3, 7, 3, 0, 3, 10, 0, true},      // vertical: on the box is enough
      {3.1, 7, 3, 0, 3, 10, 100, false},
      {4, 4.25, 0, 0, 8, 6, 1, false},  // a distance of exactly the tolerance is refused
      {4, 4.25, 0, 0, 8, 6, 1.0000001, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Point_In_Line(c.x, c.y, c.x1, c.y1, c.x2, c.y2, c.tol), c.on)
        << c.x << "," << c.y << " on " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
}

TEST(GeometrieIntersectionLigneLigne, CrossingsOfTheInfiniteLines) {
  struct Case { double x1, y1, x2, y2, x3, y3, x4, y4; double cx, cy; };
  const Case cases[] = {
      {0, 0, 1, 1, 0, 2, 1, 1.5, 4.0 / 3, 4.0 / 3},  // beyond both segments
      {0, 0, 1, 0, 1, 0, 2, 0, 1, 0},                // collinear, shared end
      {0, 0, 0, 5, -1, 2, 3, 2, 0, 2},               // vertical and horizontal
      {-1, 2, 3, 2, 0, 0, 0, 5, 0, 2},
      {0, 0, 10, 0, 5, -5, 5, 5, 5, 0},
      {0, 0, 10, 10, 0, 10, 10, 0, 5, 5},
      {0, 0, 0, 5, 0, 5, 0, 9, 0, 5},                // two verticals sharing an end
      {0, 0, 10, 0, 10 + 5e-8, 0, 20, 0, 10, 0},     // shared within 1e-7
      {0, 0, 5e-7, 10, -5, 5, 5, 5, 2.5e-7, 5},      // steep, not vertical here
  };
  for (const auto& c : cases) {
    marque();
    ASSERT_TRUE(Intersection_Ligne_Ligne(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4))
        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_NEAR(CX1, c.cx, 1e-12);
    EXPECT_NEAR(CY1, c.cy, 1e-12);
  }
}

TEST(GeometrieIntersectionLigneLigne, ParallelLinesWithoutASharedEndLeaveTheRegisters) {
  struct Case { double x1, y1, x2, y2, x3, y3, x4, y4; };
  const Case cases[] = {
      {0, 0, 1, 0, 0, 1, 1, 1},
      {0, 0, 0, 5, 1, 0, 1, 5},
      {0, 0, 10, 0, 10 + 2e-7, 0, 20, 0},
      {0, 0, 10, 0, 12, 0, 20, 0},
  };
  for (const auto& c : cases) {
    marque();
    EXPECT_FALSE(Intersection_Ligne_Ligne(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4));
    EXPECT_EQ(CX1, -123);
    EXPECT_EQ(CY1, -456);
  }
}

TEST(GeometrieCrossing, TheRulesOfTheLineObjectsDifferOnlyInVerticalAndSharedEnds) {
  // Ends 5e-8 apart: shared on coordinates, not for line objects.
  EXPECT_TRUE(crossing(0, 0, 10, 0, 10 + 5e-8, 0, 20, 0, OnCoordinates).has_value());
  EXPECT_FALSE(crossing(0, 0, 10, 0, 10 + 5e-8, 0, 20, 0, OnLineObjects).has_value());
  // An x extent of 5e-7 is vertical for line objects only.
  const double h = 0.5e-6;
  const auto objets = crossing(0, 0, h, 10, -5, 5, 5, 5, OnLineObjects);
  ASSERT_TRUE(objets);
  EXPECT_EQ(objets->x, 0);
  EXPECT_EQ(objets->y, 5);
  const auto coords = crossing(0, 0, h, 10, -5, 5, 5, 5, OnCoordinates);
  ASSERT_TRUE(coords);
  EXPECT_NEAR(coords->x, h / 2, 1e-15);
  EXPECT_EQ(coords->y, 5);
  // 1e-6 itself still counts as vertical for line objects, and the first end of the
  // first segment is the shared one reported.
  const auto pile = crossing(0, 0, 1e-6, 5, 0, 5, 0, 9, OnLineObjects);
  EXPECT_FALSE(pile);  // 1e-6 ≠ 0 exactly: no shared end
  const auto commun = crossing(0, 0, 1e-6, 5, 1e-6, 5, 0, 9, OnLineObjects);
  ASSERT_TRUE(commun);
  EXPECT_EQ(commun->x, 1e-6);
  EXPECT_EQ(commun->y, 5);
}

TEST(GeometrieBande, CornersStandAHalfWidthEitherSideOfTheStart) {
  // A band along (dx, dy) from (10, 20), half width 2: the first corner is on the normal's
  // side, a quarter turn from the direction as sin and cos see it.
  struct Cas {
    const char* name;
    double dx, dy;
    double normale;
    double ax, ay, bx, by;
  } cas[] = {
      {"down the page", 0, 5, kPi / 2, 12, 20, 8, 20},
      {"up the page", 0, -5, 3 * kPi / 2, 8, 20, 12, 20},
      {"to the right", 5, 0, kPi, 10, 18, 10, 22},
      {"to the left", -5, 0, 0, 10, 22, 10, 18},
      {"no length, as to the left", 0, 0, 0, 10, 22, 10, 18},
      {"slanted", 3, 3, 3 * kPi / 4, 10 + std::sqrt(2.0), 20 - std::sqrt(2.0), 10 - std::sqrt(2.0),
       20 + std::sqrt(2.0)},
  };
  for (const Cas& c : cas) {
    const double n = normaleBande(c.dx, c.dy);
    EXPECT_NEAR(n, c.normale, 1e-12) << c.name;
    const auto [a, b] = coinsBande(10, 20, n, 2);
    EXPECT_NEAR(a.x, c.ax, 1e-12) << c.name;
    EXPECT_NEAR(a.y, c.ay, 1e-12) << c.name;
    EXPECT_NEAR(b.x, c.bx, 1e-12) << c.name;
    EXPECT_NEAR(b.y, c.by, 1e-12) << c.name;
  }
}
