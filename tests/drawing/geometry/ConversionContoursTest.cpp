/*
 * Checks the conversions that turn rectangles, rounded rectangles, ovals, arcs, point chains and
 * texture arrays into vertex lists or line segments. The Sommets tests pin the number of vertices
 * and what stands at chosen indexes, the Cotes and Cordes tests pin sides and chords that join end
 * to end, and the Segments tests pin how points are paired. Many curve points go through
 * PointProche, which compares x and y separately within a tolerance. No state passes from one test
 * to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/geometry/Conversion_Contours.h"

using namespace Conversion;

namespace {

constexpr double Pi = 3.141592653589793;

void PointProche(const Point& p, double x, double y, double tol, const char* quoi) {
  EXPECT_NEAR(p.x, x, tol) << quoi;
  EXPECT_NEAR(p.y, y, tol) << quoi;
}

}  // namespace

// The path starts at the first point passed, goes along x first and ends on its start, so swapped
// corners change both the start and the direction. A box of zero size still yields five vertices.
TEST(SommetsRect, CornersInTheOrderTheShapeGaveThem) {
  EXPECT_EQ(Sommets_Rect({10, 20}, {110, 70}),
            (std::vector<Point>{{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}}));
  EXPECT_EQ(Sommets_Rect({110, 20}, {10, 70}),
            (std::vector<Point>{{110, 20}, {10, 20}, {10, 70}, {110, 70}, {110, 20}}));
  EXPECT_EQ(Sommets_Rect({5, 5}, {5, 5}), std::vector<Point>(5, Point{5, 5}));
}

// The 149 vertices are the start plus four groups of 37: one side end, then 36 arc points. Hence
// the jumps in the table, 1 to 37 for the first quarter and 38 to 74 for the next. The rounding 8
// is a diameter: the first side runs from x = 4 to x = 96.
TEST(SommetsRRect, SidesAndQuarterArcsAtTheirIndexes) {
  const auto s = Sommets_RRect({0, 0}, {100, 50}, 8, 8);
  ASSERT_EQ(s.size(), 149u);
  struct Cas { int i; double x, y; };
  const Cas cas[] = {{0, 4, 0},    {1, 96, 0},   {37, 100, 4}, {38, 100, 46}, {74, 96, 50},
                     {75, 4, 50},  {111, 0, 46}, {112, 0, 4},  {148, 4, 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(s[c.i].x, c.x) << c.i;
    EXPECT_EQ(s[c.i].y, c.y) << c.i;
  }
  // The first quarter starts at 3π/2, straight up on the page where y grows downward, and turns
  // about (96, 4) with radius 4.
  const double t = 4.71238898038469 + 0.044;
  EXPECT_DOUBLE_EQ(s[2].x, 96 + 4 * std::cos(t));
  EXPECT_DOUBLE_EQ(s[2].y, 4 + 4 * std::sin(t));
  // The samples of a quarter are a + 0.044 k, its end closes the last short chord.
  EXPECT_DOUBLE_EQ(s[36].x, 96 + 4 * std::cos(4.71238898038469 + 0.044 * 35));

  // No rounding: every vertex on a corner of the box, 38 on the first.
  const auto r = Sommets_RRect({0, 0}, {100, 50}, 0, 0);
  ASSERT_EQ(r.size(), 149u);
  int coins[4] = {0, 0, 0, 0};
  const Point c[4] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  for (const Point& p : r)
    for (int k = 0; k < 4; ++k) coins[k] += p == c[k];
  // The first corner collects the starting vertex and the last group, 1 + 37 = 38. The other three
  // get one group each, and 38 + 3 * 37 = 149 shows that no vertex lies elsewhere.
  EXPECT_EQ(coins[0], 38);
  EXPECT_EQ(coins[1], 37);
  EXPECT_EQ(coins[2], 37);
  EXPECT_EQ(coins[3], 37);
}

// The steps are 2.5 degrees, so 36 steps make a quarter turn, and vertex 144 comes back to vertex
// 0 within rounding.
TEST(SommetsOval, A144StepTurnClosingOnItself) {
  const auto s = Sommets_Oval({0, 0}, {100, 50});
  ASSERT_EQ(s.size(), 145u);
  EXPECT_EQ(s[0], (Point{100, 25}));
  PointProche(s[36], 50, 50, 1e-9, "quarter turn");
  PointProche(s[72], 0, 25, 1e-9, "half turn");
  EXPECT_NEAR(s[144].x, 100, 1e-12);
  EXPECT_NEAR(s[144].y, 25, 25e-14);
  // The corner order must not matter here, unlike for the rectangle: the turn starts at the right
  // end whichever corners are given.
  EXPECT_EQ(Sommets_Oval({100, 50}, {0, 0}), s);
  EXPECT_EQ(Sommets_Oval({0, 50}, {100, 0}), s);
  EXPECT_EQ(Sommets_Oval({7, 7}, {7, 7}), std::vector<Point>(145, Point{7, 7}));
}

// Samples stand every 0.1 radian from the start angle, then the end angle adds its own vertex. For
// 90 degrees, 1.5708 radians, that is samples 0 to 15 plus the end, 17 in all. A filled sector
// adds the centre at the front and at the back, hence 19.
TEST(SommetsArc, VertexCountsBySweepOpenAndFilled) {
  struct Cas { double balayage; std::size_t ouvert, rempli; };
  const Cas cas[] = {{90, 17, 19}, {-90, 17, 19}, {45, 9, 11},         {180, 33, 35},
                     {360, 64, 66}, {0, 2, 4},    {57.29577951308232, 12, 14}};
  for (const auto& c : cas) {
    EXPECT_EQ(Sommets_Arc({0, 0}, 100, 0, c.balayage, false).size(), c.ouvert) << c.balayage;
    EXPECT_EQ(Sommets_Arc({0, 0}, 100, 0, c.balayage, true).size(), c.rempli) << c.balayage;
  }
  const auto quart = Sommets_Arc({10, 20}, 100, 0, 90, false);
  EXPECT_EQ(quart.front(), (Point{110, 20}));
  PointProche(quart[1], 10 + 100 * std::cos(0.1), 20 + 100 * std::sin(0.1), 1e-12, "first step");
  // The sixteenth sample stands at 1.5 radians, short of the quarter turn, so the last vertex has
  // to come from the end angle itself.
  PointProche(quart.back(), 10, 120, 1e-12, "end from the end angle");
  const auto envers = Sommets_Arc({0, 0}, 100, 0, -90, false);
  EXPECT_LT(envers[1].y, 0) << "a negative sweep runs toward decreasing angle";
  PointProche(envers.back(), 0, -100, 1e-12, "end");

  // With a zero sweep the start and the end coincide but both stay in the list, between the two
  // centres.
  const auto secteur = Sommets_Arc({10, 20}, 100, 30, 0, true);
  ASSERT_EQ(secteur.size(), 4u);
  EXPECT_EQ(secteur[0], (Point{10, 20}));
  EXPECT_EQ(secteur[3], (Point{10, 20}));
  EXPECT_EQ(secteur[1], secteur[2]);

  const auto tour = Sommets_Arc({0, 0}, 100, 0, 360, false);
  PointProche(tour.back(), tour.front().x, tour.front().y, 1e-9, "full turn closes");
  // A sweep that is not a number must still end, with the same two vertices as a zero sweep.
  EXPECT_EQ(Sommets_Arc({0, 0}, 100, 0, std::nan(""), false).size(), 2u);
}

TEST(CotesRect, FourSidesFromTheFirstCorner) {
  const auto s = Cotes_Rect({110, 70}, {10, 20});
  ASSERT_EQ(s.size(), 4u);
  // The first corner is repeated at the end so that side i can be read as attendus[i] to
  // attendus[i + 1], the last side included.
  const Point attendus[5] = {{110, 70}, {10, 70}, {10, 20}, {110, 20}, {110, 70}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s[i].a, attendus[i]) << i;
    EXPECT_EQ(s[i].b, attendus[i + 1]) << i;
  }
}

// The turn is cut into 63 equal parts of about 0.0997 radian, not into steps of 0.1 with a rest:
// the first side ends at 25 + 25 * sin(0.0997) = 27.489, where 0.1 would give 27.496.
TEST(CotesOval, SixtyThreeSidesFromTheRightEnd) {
  const auto s = Cotes_Oval({0, 0}, {100, 50});
  ASSERT_EQ(s.size(), 63u);
  EXPECT_EQ(s[0].a, (Point{100, 25}));
  PointProche(s[0].b, 99.752, 27.489, 5e-4, "first side");
  for (std::size_t i = 1; i < s.size(); ++i) EXPECT_EQ(s[i].a, s[i - 1].b) << i;
  EXPECT_NEAR(s.back().b.x, 100, 1e-12);
  EXPECT_NEAR(s.back().b.y, 25, 1e-12);
  const auto inverse = Cotes_Oval({100, 50}, {0, 0});
  for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(inverse[i].b, s[i].b) << i;
}

// Full chords span 0.1 radian and a last one covers what is left. 90 degrees gives 15 full chords
// and a rest, 16 lines; 6 degrees is 0.1047 radian, so 2; 5 degrees is under one step, so 1.
TEST(CordesArc, ChordsOfATenthOfARadianThenTheRest) {
  struct Cas { double balayage; std::size_t lignes; };
  const Cas cas[] = {{90, 16}, {-90, 16}, {360, 63}, {45, 8},
                     {6, 2},   {1, 1},    {5, 1},    {-5, 1}, {57.29577951308232, 11}};
  for (const auto& c : cas)
    EXPECT_EQ(Cordes_Arc({0, 0}, 100, 0, c.balayage).size(), c.lignes) << c.balayage;

  const auto q = Cordes_Arc({0, 0}, 100, 0, 90);
  PointProche(q[0].a, 100, 0, 5e-4, "start");
  PointProche(q[0].b, 99.500, 9.983, 5e-4, "first chord");
  PointProche(q[14].b, 7.074, 99.749, 5e-4, "after fifteen steps");
  PointProche(q[15].b, 0, 100, 5e-4, "end");
  const auto m = Cordes_Arc({0, 0}, 100, 0, -90);
  PointProche(m[0].b, 99.500, -9.983, 5e-4, "mirrored first chord");
  PointProche(m[15].b, 0, -100, 5e-4, "mirrored end");
  const auto tour = Cordes_Arc({0, 0}, 100, 0, 360);
  PointProche(tour.back().b, 100, 0, 1e-9, "back on the start");

  const auto a = Cordes_Arc({10, 20}, 50, 30, 45);
  ASSERT_EQ(a.size(), 8u);
  PointProche(a.front().a, 53.301, 45.000, 5e-4, "first start");
  PointProche(a.back().b, 22.941, 68.296, 5e-4, "last end");
  for (std::size_t i = 1; i < a.size(); ++i) EXPECT_EQ(a[i].a, a[i - 1].b) << i;

  // One radian is ten steps, yet an eleventh chord of nearly no length remains. The counts above
  // depend on it, so it must not be filtered out.
  const auto radian = Cordes_Arc({0, 0}, 100, 0, 57.29577951308232);
  EXPECT_LT(std::hypot(radian[10].b.x - radian[10].a.x, radian[10].b.y - radian[10].a.y), 1e-9);

  const auto nul = Cordes_Arc({0, 0}, 100, 45, 0);
  ASSERT_EQ(nul.size(), 1u);
  PointProche(nul[0].a, 70.711, 70.711, 5e-4, "zero sweep");
  EXPECT_EQ(nul[0].a, nul[0].b);
}

// The first point is passed on its own and again as the head of the list, and n points give n - 1
// lines. A closed outline therefore has to repeat its first point, as ferme does.
TEST(SegmentsChaine, OneLineAPairNoneClosing) {
  const std::vector<Point> ferme{{0, 0}, {100, 0}, {100, 50}, {0, 0}};
  const auto s = Segments_Chaine(ferme[0], ferme);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[2].a, (Point{100, 50}));
  EXPECT_EQ(s[2].b, (Point{0, 0}));
  const std::vector<Point> ouvert{{0, 0}, {100, 0}, {100, 50}};
  EXPECT_EQ(Segments_Chaine(ouvert[0], ouvert).size(), 2u);
  const std::vector<Point> deux{{1, 2}, {3, 4}};
  EXPECT_EQ(Segments_Chaine(deux[0], deux).size(), 1u);
  const std::vector<Point> un{{1, 2}};
  EXPECT_TRUE(Segments_Chaine(un[0], un).empty());
}

TEST(SegmentsTexture, OneLineASegmentUnpairedEntriesDropped) {
  const auto s = Segments_Texture({0, 10, 0, 10}, {0, 0, 5, 5});
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].a, (Point{0, 0}));
  EXPECT_EQ(s[0].b, (Point{10, 0}));
  EXPECT_EQ(s[1].a, (Point{0, 5}));
  EXPECT_EQ(s[1].b, (Point{10, 5}));
  EXPECT_TRUE(Segments_Texture({}, {}).empty());
  // Three entries on both axes leave the third without a partner. Below, the x array is complete,
  // but the shorter y array limits the result to one line.
  EXPECT_EQ(Segments_Texture({0, 10, 0}, {0, 0, 5}).size(), 1u);
  EXPECT_EQ(Segments_Texture({0, 10, 0, 10}, {0, 0, 5}).size(), 1u);
}
