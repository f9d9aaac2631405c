/*
 * Checks the edge table of an outline and the line helpers that share its equation form.
 * Construc_TabEquaDroite fills the global Tab_EquaDroite, where slot j describes the edge from
 * point j-1 to point j. With dd true an entry holds slope ad and intercept bd; with dd false the
 * edge is vertical and ad is its x. The intersection helpers return a verdict and leave
 * coordinates in the globals CX1 and CY1, which outlive the call.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"

using namespace Geometrie;

namespace {

Objet_Polygon polygone(std::vector<Point> points) {
  Objet_Polygon p;
  p.LPoints = std::move(points);
  p.Min_Max();
  return p;
}

// Registers preset to values no case writes, so an unwritten one shows.
constexpr double Garde = -999.5;
// Has to run before each call whose registers are compared, or a value left by the previous row
// could pass for a result.
void garder() {
  CX1 = Garde;
  CY1 = Garde;
}

}  // namespace

TEST(TabEquaDroite, ClosedTriangleHasOneEntryAnEdgeAndNoneAtZero) {
  // Four points, the last repeating the first, give four slots and three edges. Edge 2 runs from
  // (10,0) to (10,10), so it is vertical with ad = 10; edge 3 returns to the origin with slope 1.
  Construc_TabEquaDroite(polygone({{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
  ASSERT_EQ(Tab_EquaDroite.size(), 4u);
  EXPECT_FALSE(Tab_EquaDroite[0]);
  struct Attendu { double ad, bd; bool dd; };
  const Attendu attendus[] = {{0, 0, true}, {10, 0, false}, {1, 0, true}};
  for (int j = 1; j <= 3; ++j) {
    const EquationDroite& e = Tab_EquaDroite[j].value();
    EXPECT_EQ(e.ad, attendus[j - 1].ad) << j;
    EXPECT_EQ(e.bd, attendus[j - 1].bd) << j;
    EXPECT_EQ(e.dd, attendus[j - 1].dd) << j;
  }
}

TEST(TabEquaDroite, EdgeEquationsTakenAtTheFirstPointWithoutTolerance) {
  struct Case { Point p, q; double ad, bd; bool dd; };
  // From (1,1) to (3,2) the slope is 1/2 and the intercept 1 - 0.5 * 1 = 0.5; from the other end
  // it is 2 - 0.5 * 3, again 0.5.
  const Case cases[] = {
      {{1, 1}, {3, 2}, 0.5, 0.5, true},
      {{3, 2}, {1, 1}, 0.5, 0.5, true},
      {{4, 7}, {4, 7}, 4, 0, false},  // zero length counts as vertical
      {{2, 6}, {9, 6}, 0, 6, true},
  };
  for (const auto& c : cases) {
    const EquationDroite e = equationArete(c.p, c.q);
    EXPECT_EQ(e.ad, c.ad) << c.p.x << "," << c.p.y;
    EXPECT_EQ(e.bd, c.bd);
    EXPECT_EQ(e.dd, c.dd);
  }
  // Only equal x values make an edge vertical: a width of 1e-12 under a height of 1 still gets a
  // slope, about 1e12.
  const EquationDroite raide = equationArete({0, 0}, {1e-12, 1});
  EXPECT_TRUE(raide.dd);
  EXPECT_GT(raide.ad, 1e11);
}

TEST(TabEquaDroite, EachBuildReplacesTheTableForItsOwnOutline) {
  std::vector<Point> dix;
  for (int i = 0; i < 10; ++i) dix.push_back({double(i), double(i * i)});
  Construc_TabEquaDroite(polygone(dix));
  EXPECT_EQ(Tab_EquaDroite.size(), 10u);
  Construc_TabEquaDroite(polygone({{0, 0}, {10, 0}, {10, 10}}));  // open: no closing edge
  ASSERT_EQ(Tab_EquaDroite.size(), 3u);
  EXPECT_EQ(Tab_EquaDroite[2]->ad, 10);
  Construc_TabEquaDroite(polygone({{3, 3}}));
  ASSERT_EQ(Tab_EquaDroite.size(), 1u);
  EXPECT_FALSE(Tab_EquaDroite[0]);

  Objet_Spline vide;
  Construc_TabEquaDroite(vide);  // an outline never computed empties the table
  EXPECT_TRUE(Tab_EquaDroite.empty());

  Objet_Spline s;
  // The two lists differ in length, so three slots prove that the table was built from
  // LocalPoints.
  s.LPoints = {{0, 0}, {50, 50}};
  s.LocalPoints = {{0, 0}, {0, 8}, {6, 8}};
  Construc_TabEquaDroite(s);
  ASSERT_EQ(Tab_EquaDroite.size(), 3u);
  EXPECT_FALSE(Tab_EquaDroite[1]->dd);
  EXPECT_EQ(Tab_EquaDroite[2]->bd, 8);
}

TEST(Intersection3, CasesOfTwoLinesInEquationForm) {
  struct Case {
    const char* quoi;
    double x1, m1, p1; bool d1;
    double x2, m2, p2; bool d2;
    bool resultat;
    double cx, cy;  // Garde where the case leaves the register alone
  };
  // With d false the line is vertical at the x in the first field, and a table entry repeats that
  // x as its slope. Sloped lines are equated: 3x - 2 = 7 gives x = 3. Against the entry at x = 4,
  // y = 2x + 1 gives 9.
  const Case cases[] = {
      {"x = 5 against y = 2x + 1", 5, 0, 0, false, 0, 2, 1, true, true, 5, 11},
      {"y = 3x - 2 against y = 7", 0, 3, -2, true, 0, 0, 7, true, true, 3, 7},
      {"vertical line against a vertical entry", 0, 2, 1, true, 4, 4, 0, false, true, 4, 9},
      {"identical lines", 0, 2, 1, true, 0, 2, 1, true, true, Garde, Garde},
      {"distinct parallels", 0, 2, 1, true, 0, 2, 5, true, false, Garde, Garde},
      {"vertical entries at 4 and 6", 4, 4, 0, false, 6, 6, 0, false, false, 4, Garde},
      {"vertical entries both at 4", 4, 4, 0, false, 4, 4, 0, false, true, Garde, Garde},
      {"ray x = 3 against the entry at x = 0", 3, 0, 0, false, 0, 0, 0, false, true, Garde, Garde},
      {"ray x = 3 against the entry at x = 3", 3, 0, 0, false, 3, 3, 0, false, true, 3, Garde},
      {"ray x = 3 against the entry at x = 5", 3, 0, 0, false, 5, 5, 0, false, false, 3, Garde},
  };
  for (const auto& c : cases) {
    garder();
    EXPECT_EQ(Intersection3_Ligne_Ligne(c.x1, c.m1, c.p1, c.d1, c.x2, c.m2, c.p2, c.d2), c.resultat)
        << c.quoi;
    EXPECT_EQ(CX1, c.cx) << c.quoi;
    EXPECT_EQ(CY1, c.cy) << c.quoi;
  }
}

TEST(Intersection2, CasesOfALineAgainstTheLineThroughTwoPoints) {
  struct Case {
    const char* quoi;
    double x0, m, p; bool d;
    double xa, ya, xb, yb;
    bool resultat;
    double cx, cy;
  };
  // The two points stand for an endless line: y = 5 meets the one through (20,20) and (30,30) at
  // (5,5), outside the segment, and the result is still true.
  const Case cases[] = {
      {"y = 5 across the diagonal", 0, 0, 5, true, 0, 0, 10, 10, true, 5, 5},
      {"y = 5 off the segment", 0, 0, 5, true, 20, 20, 30, 30, true, 5, 5},
      {"y = 4 across a vertical segment", 0, 0, 4, true, 3, 0, 3, 10, true, 3, 4},
      {"vertical ray against a horizontal segment", 6, 0, 0, false, 0, 2, 10, 2, true, 6, 2},
      {"ray given slope 0 against a segment at x = 0", 7, 0, 0, false, 0, 2, 0, 8, true, 0, 2},
      {"ray given slope 0 against a segment at x = 3", 3, 0, 0, false, 3, 0, 3, 10, false, Garde,
       Garde},
      {"vertical entry on a vertical segment", 3, 3, 0, false, 3, 0, 3, 10, false, 3, Garde},
      {"segment lying on y = x", 0, 1, 0, true, 1, 1, 4, 4, true, 1, 1},
      {"parallel segment", 0, 1, 0, true, 1, 2, 4, 5, false, Garde, Garde},
  };
  for (const auto& c : cases) {
    garder();
    EXPECT_EQ(Intersection2_Ligne_Ligne(c.x0, c.m, c.p, c.d, c.xa, c.ya, c.xb, c.yb), c.resultat)
        << c.quoi;
    EXPECT_EQ(CX1, c.cx) << c.quoi;
    EXPECT_EQ(CY1, c.cy) << c.quoi;
  }
}

TEST(Point2InLine, ClosedBoxOfTheSegmentOnly) {
  struct Case { double x, y, xa, ya, xb, yb; bool dedans; };
  // The test is on the box, not the line: (10,0) counts for the diagonal from (0,0) to (10,10).
  // Bounds are inclusive, the ends may come in either order, and there is no tolerance.
  const Case cases[] = {
      {5, 5, 0, 0, 10, 10, true},         {10, 0, 0, 0, 10, 10, true},
      {0, 0, 10, 10, 0, 0, true},         {10.000001, 5, 0, 0, 10, 10, false},
      {3, 0, 3, 0, 3, 10, true},          {3, 10, 3, 10, 3, 0, true},
      {3.0000001, 5, 3, 0, 3, 10, false}, {3, -0.0001, 3, 0, 3, 10, false},
  };
  garder();
  for (const auto& c : cases)
    EXPECT_EQ(Point2_In_Line(c.x, c.y, c.xa, c.ya, c.xb, c.yb), c.dedans) << c.x << "," << c.y;
  EXPECT_EQ(CX1, Garde);
}
