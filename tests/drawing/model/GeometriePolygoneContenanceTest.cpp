/*
 * Checks containment in polygon and spline outlines, for single points and for whole objects. A
 * point is decided by counting the edges a ray from it crosses, with the outline's box and a
 * global table of its edges; both must be prepared for that very outline before Point_In_Polygon
 * or Point_In_Spline is called. Objet_In_Polygon and Objet_In_Spline build the table themselves
 * and judge an object by a few of its points. Traced outlines cover vertices, edges along the ray
 * and degenerate shapes, and pseudo-random grid outlines are compared with an exact integer count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

#include "base/Error_Crash.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "tests/DossierEssai.h"

using namespace Geometrie;

namespace {

// A polygon with its box and the table built for it, as the callers prepare it.
Objet_Polygon contour(std::vector<Point> points) {
  Objet_Polygon p;
  p.LPoints = std::move(points);
  p.Min_Max();
  // The table holds one outline at a time, so finish testing a polygon before preparing the next.
  Construc_TabEquaDroite(p);
  return p;
}

struct Cas {
  double x, y;
  bool dedans;
  const char* pourquoi;
};

void verifier(const char* nom, std::vector<Point> points, std::initializer_list<Cas> cas) {
  const Objet_Polygon p = contour(std::move(points));
  for (const Cas& c : cas)
    EXPECT_EQ(Point_In_Polygon(c.x, c.y, p), c.dedans)
        << nom << ": (" << c.x << ", " << c.y << ") " << c.pourquoi;
}

const std::vector<Point> CarreFerme{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
// A square with a notch open at the top.
const std::vector<Point> Encoche{{0, 0},  {10, 0}, {10, 10}, {7, 10},
                                 {7, 3},  {3, 3},  {3, 10},  {0, 10}};

void rapportSurStderr(const essais::DossierEssai& journal) {
  Error_Crash::LogFolder = journal.chemin().string();
  Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
}

}  // namespace

TEST(PointInPolygon, ClosedSquareEachRayAndItsBorder) {
  // The rays named here leave the box centre (5, 5) behind along the larger offset: (2, 5) lies 3
  // to its left and takes -x. On the diagonals both offsets are equal, and each of the four has
  // its own direction. The border points listed all count as outside.
  verifier("closed square", CarreFerme,
           {{5, 5, true, "centre, +x ray"},
            {9.9, 5, true, "+x ray"},
            {5, 9.99, true, "+y ray"},
            {2, 5, true, "-x ray"},
            {5, 0.5, true, "-y ray"},
            {7, 7, true, "pi/4 takes +x"},
            {3, 7, true, "3pi/4 takes +y"},
            {3, 3, true, "5pi/4 takes -x"},
            {7, 3, true, "7pi/4 takes -y"},
            {15, 5, false, "beyond the right side"},
            {5, 12, false, "below the square"},
            {20, 10, false, "outside the box, +x ray"},
            {10.5, 30, false, "outside the box, +y ray"},
            {-3, -40, false, "outside the box, -y ray"},
            {10, 5, false, "on the side its ray leaves by"},
            {0, 5, false, "on the left side"},
            {5, 0, false, "on the top side"},
            {5, 10, false, "on the bottom side"},
            {10, 10, false, "corner"},
            {0, 0, false, "corner"},
            {10, 0, false, "corner"},
            {0, 10, false, "corner"}});
}

TEST(PointInPolygon, OpenOutlinesCloseByTheirLastEdge) {
  // (2, 5) has only the side from (0, 10) back to (0, 0) on its left, an edge the list does not
  // spell out. Without it the count would be 0 and the point outside.
  verifier("open square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
           {{2, 5, true, "crosses only the closing edge"},
            {5, 5, true, "centre"},
            {-5, 5, false, "left of it"}});
  verifier("open triangle", {{0, 0}, {10, 0}, {5, 8}},
           {{2, 2, true, "closing edge crossed at x = 1.25"}});
  verifier("closed triangle", {{0, 0}, {10, 0}, {5, 8}, {0, 0}},
           {{2, 2, true, "third edge crossed at x = 1.25"}});
}

TEST(PointInPolygon, ConcaveNotch) {
  // From (5, 5) the ray meets x = 7 and x = 10: two crossings, so outside. (5, 3) lies on the
  // outline yet counts as inside, since its ray goes towards y = 0 and crosses one edge there.
  verifier("notched square", Encoche,
           {{5, 5, false, "+x ray crosses both prongs"},
            {5, 9, false, "nothing above it in the notch"},
            {1.5, 8, true, "left prong"},
            {5, 1.5, true, "below the notch"},
            {5, 3, true, "on the notch's bottom, decided below it"}});
}

// A ray through a vertex counts once where the outline crosses its line and not at all where
// the outline only touches it, wherever that vertex falls in the list.
TEST(PointInPolygon, RaysThroughAVertex) {
  // The vertex belongs to two edges; counting both would give 2 and put the point outside.
  verifier("diamond from the left", {{0, 5}, {5, 0}, {10, 5}, {5, 10}, {0, 5}},
           {{5, 2, true, "-y ray through (5, 0)"}});
  verifier("diamond from its top vertex, closed", {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}},
           {{5, 4, true, "-y ray through the first vertex"},
            {5, 6, true, "+y ray through (5, 10)"}});
  verifier("diamond from its top vertex, open", {{5, 0}, {10, 5}, {5, 10}, {0, 5}},
           {{5, 4, true, "-y ray through the first vertex"}});
  // Both neighbours of (5, 2), (8, 6) and (8, 0), lie on the same side of x = 5, so the vertex
  // adds nothing. The ray then crosses y = 0 once, and the point is inside.
  verifier("touching vertex", {{0, 10}, {10, 10}, {10, 6}, {8, 6}, {5, 2}, {8, 0}, {0, 0}},
           {{5, 4, true, "(5, 2) only touches x = 5"}});
  verifier("touching vertex listed last", {{8, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 6}, {8, 6}, {5, 2}},
           {{5, 4, true, "the same outline, its touching vertex the last point"}});
}

// A ray along an edge: the run along the ray's line is one vertex of the outline, stretched.
TEST(PointInPolygon, RaysAlongAnEdge) {
  // The outline reaches the run at x = 5 from (0, 0) on one side and leaves it to (10, 2) on the
  // other, so the whole run is one crossing.
  verifier("step", {{0, 0}, {5, 0}, {5, 2}, {10, 2}, {10, 10}, {0, 10}},
           {{5, 4, true, "-y ray runs down the edge (5, 0)-(5, 2), outline crosses"},
            {7, 1, false, "in the cut corner"}});
  verifier("step on its side", {{0, 0}, {0, 5}, {2, 5}, {2, 10}, {10, 10}, {10, 0}},
           {{4, 5, true, "-x ray runs along (2, 5)-(0, 5)"},
            {1, 7, false, "in the cut corner"}});
  // From the floor's ends the outline goes to (13, 10) and (17, 10), both on the same side of y =
  // 4. The floor counts 0, and the side x = 20 is the only crossing.
  verifier("flat-bottomed dent",
           {{0, 0}, {20, 0}, {20, 10}, {17, 10}, {16, 4}, {14, 4}, {13, 10}, {0, 10}, {0, 0}},
           {{12, 4, true, "+x ray runs along the dent's floor, which only touches y = 4"},
            {15, 6, false, "inside the dent"}});
}

TEST(PointInPolygon, DegenerateOutlines) {
  verifier("one point", {{3, 3}}, {{3, 3, false, "no edge"}, {0, 0, false, "no edge"}});
  // The edge and the closing edge are the same segment, so crossings come in pairs and no point is
  // inside.
  verifier("two points", {{0, 0}, {10, 0}},
           {{5, 3, false, "edge and closing edge cross together"},
            {5, -3, false, ""},
            {12, 0, false, "ray along the whole outline"},
            {-2, 0, false, "ray along the whole outline"}});
  verifier("slanted two points", {{0, 0}, {2, 10}}, {{1.5, 6, false, "crossed twice at 7.5"}});
  verifier("almost closed", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1e-12}},
           {{5, 5, true, ""}, {2, 5, true, "tiny closing edge tested too"}});
  verifier("not a number", CarreFerme,
           {{std::nan(""), 5, false, ""}, {5, std::nan(""), false, ""}});
}

TEST(PointInPolygon, LeavesTheLastCrossingInTheRegisters) {
  const Objet_Polygon p = contour({{0, 0}, {10, 0}, {4, 8}, {0, 0}});
  CX1 = -1;
  CY1 = -1;
  // -y ray from (5, 1): the sloped edge is intersected last, at 20/3, though not beyond.
  EXPECT_TRUE(Point_In_Polygon(5, 1, p));
  EXPECT_EQ(CX1, 5);
  EXPECT_NEAR(CY1, 20.0 / 3, 1e-12);
}

TEST(PointInSpline, BoxPretestThenTheComputedOutline) {
  Objet_Spline s;
  s.LPoints = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  s.Min_Max();
  // More points than the five given: the outline is the computed curve, so the comparison below
  // does not run on the control points.
  ASSERT_GT(s.LocalPoints.size(), 5u);
  Construc_TabEquaDroite(s);
  // A polygon on the same outline answers the same, point for point.
  Objet_Polygon p;
  // With the same points and the same box, the table built for the spline serves the polygon too.
  p.LPoints = s.LocalPoints;
  p.Min_Max();
  ASSERT_EQ(p.Min_x, s.Min_x);
  for (double y = s.Min_y; y <= s.Max_y; y += (s.Max_y - s.Min_y) / 17)
    for (double x = s.Min_x; x <= s.Max_x; x += (s.Max_x - s.Min_x) / 13)
      EXPECT_EQ(Point_In_Spline(x, y, s), Point_In_Polygon(x, y, p)) << x << "," << y;
  EXPECT_TRUE(Point_In_Spline(5, 5, s));

  // Outside the box: False at once, whatever the table holds, registers untouched.
  Tab_EquaDroite.clear();
  // The table is empty now, and a point that passed the box test would end the process, as the
  // death test below shows. The preset registers would give away an intersection computed on the
  // way.
  CX1 = 7;
  CY1 = 8;
  EXPECT_FALSE(Point_In_Spline(s.Max_x + 1, 5, s));
  EXPECT_FALSE(Point_In_Spline(std::nan(""), 5, s));
  EXPECT_EQ(CX1, 7);
  EXPECT_EQ(CY1, 8);

  Objet_Spline vide;
  vide.Min_Max();  // no outline: a box no point passes
  for (double x : {0.0, 5.0, 1e8}) EXPECT_FALSE(Point_In_Spline(x, x, vide)) << x;
}

// (5, 5) lies in this spline's box, so the pretest lets it through to the empty table.
void splineSansTable(const essais::DossierEssai& journal) {
  rapportSurStderr(journal);
  Objet_Spline s;
  s.LPoints = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  s.Min_Max();
  Tab_EquaDroite.clear();
  Point_In_Spline(5, 5, s);
}

TEST(PointInSplineDeathTest, AnEmptyTableIsACrash) {
  const essais::DossierEssai journal;
  EXPECT_EXIT(splineSansTable(journal), ::testing::ExitedWithCode(1), "Geometrie:Point_In_Spline");
}

namespace {

Objet_Arc arc(double cx, double cy, double r, double debut, double ouverture) {
  Objet_Arc a;
  a.LPoints[0] = {cx, cy};
  a.LPoints[1] = {r, debut};
  a.LPoints[2] = {ouverture, 0};
  return a;
}

Objet_Line ligne(Point a, Point b) {
  Objet_Line l;
  l.LPoints = {a, b};
  return l;
}

}  // namespace

TEST(ObjetInPolygon, ArcsByTheAxisExtremesOfTheirCircle) {
  Objet_Polygon carre;
  carre.LPoints = CarreFerme;
  // The caller sets the box, while the table is left to Objet_In_Polygon.
  carre.Min_Max();
  EXPECT_TRUE(Objet_In_Polygon(arc(5, 5, 3, 0, 90), carre));
  EXPECT_TRUE(Objet_In_Polygon(arc(5, 5, 4.9, 200, -30), carre));
  // A quarter arc wholly inside, whose circle pokes out on the far side.
  EXPECT_FALSE(Objet_In_Polygon(arc(1, 5, 3, 270, 90), carre));
  // Each centre pushes one extreme past its side, at 8 + 2.5 = 10.5 or 2 - 2.5 = -0.5, so the four
  // cases show that all four extremes are tested, even those off the 10 degree arc.
  for (const auto& [cx, cy] : {std::pair{8.0, 5.0}, {2.0, 5.0}, {5.0, 8.0}, {5.0, 2.0}})
    EXPECT_FALSE(Objet_In_Polygon(arc(cx, cy, 2.5, 0, 10), carre)) << cx << "," << cy;

  // An octagon-like outline cut between the axis extremes still holds the circle.
  Objet_Polygon losange;
  // The extremes at 0.5 and 9.5 on both axes lie inside this diamond, and they alone decide: its
  // sides pass about 3.54 from the centre, nearer than the radius of 4.5.
  losange.LPoints = {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}};
  losange.Min_Max();
  EXPECT_TRUE(Objet_In_Polygon(arc(5, 5, 4.5, 0, 360), losange));
}

TEST(ObjetInPolygon, OtherObjectsByTheirPointsOnly) {
  Objet_Polygon encoche;
  encoche.LPoints = Encoche;
  encoche.Min_Max();
  EXPECT_TRUE(Objet_In_Polygon(ligne({1.5, 8}, {8.5, 8}), encoche)) << "crosses the notch";
  EXPECT_FALSE(Objet_In_Polygon(ligne({1.5, 8}, {5, 8}), encoche)) << "ends in the notch";

  Objet_Rect r;
  r.LPoints = {{1.5, 8}, {8.5, 1}};  // its other corners: (8.5, 8) inside, (1.5, 1) inside
  EXPECT_TRUE(Objet_In_Polygon(r, encoche));

  Objet_Polygon p;
  // As the object being tested, p needs neither box nor table: its points are enough.
  p.LPoints = {{1, 1}, {9, 1}, {5, 9}};
  EXPECT_FALSE(Objet_In_Polygon(p, encoche)) << "a vertex in the notch";
  p.LPoints = {{1, 1}, {9, 1}, {8, 9}, {2, 9}};
  EXPECT_TRUE(Objet_In_Polygon(p, encoche));

  // A spline is judged by its computed outline, not its control points.
  Objet_Spline s;
  s.LPoints = {{-50, -50}, {60, 60}};
  s.LocalPoints = {{1, 1}, {9, 2}};
  EXPECT_TRUE(Objet_In_Polygon(s, encoche));
  s.LocalPoints.clear();
  EXPECT_TRUE(Objet_In_Polygon(s, encoche)) << "no point to test";
}

TEST(ObjetInPolygon, LeavesTheTableBuiltForTheOutlineGiven) {
  Objet_Polygon autre;
  autre.LPoints = {{0, 0}, {1, 1}};
  Construc_TabEquaDroite(autre);
  Objet_Polygon encoche;
  encoche.LPoints = Encoche;
  encoche.Min_Max();
  // The first point already fails, yet the table must be the notched outline's: eight entries,
  // where autre has two points, and in entry 4 the 7 of the side from (7, 10) to (7, 3).
  EXPECT_FALSE(Objet_In_Polygon(ligne({50, 50}, {5, 5}), encoche));
  ASSERT_EQ(Tab_EquaDroite.size(), Encoche.size());
  EXPECT_EQ(Tab_EquaDroite[4]->ad, 7);
}

TEST(ObjetInSpline, TheSameTestsOnTheSplinesOutline) {
  Objet_Spline contourSpline;
  contourSpline.LPoints = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  contourSpline.Min_Max();
  EXPECT_TRUE(Objet_In_Spline(arc(5, 5, 3, 0, 90), contourSpline));
  EXPECT_FALSE(Objet_In_Spline(arc(5, 5, 30, 0, 90), contourSpline));
  EXPECT_TRUE(Objet_In_Spline(ligne({3, 3}, {7, 6}), contourSpline));
  EXPECT_FALSE(Objet_In_Spline(ligne({3, 3}, {70, 6}), contourSpline));
  EXPECT_EQ(Tab_EquaDroite.size(), contourSpline.LocalPoints.size());
}

void rectangleCommeContour(const essais::DossierEssai& journal) {
  rapportSurStderr(journal);
  Objet_Rect r;
  r.LPoints = {{0, 0}, {10, 10}};
  Objet_In_Polygon(ligne({1, 1}, {2, 2}), r);
}

TEST(ObjetInPolygonDeathTest, AnOutlineThatIsNoPolygonIsACrash) {
  const essais::DossierEssai journal;
  EXPECT_EXIT(rectangleCommeContour(journal), ::testing::ExitedWithCode(1), "Geometrie:Objet_In_Polygon");
}

namespace {

// Even-odd containment by exact integer arithmetic, for points off the outline: the half-open
// rule on a +x ray, which no vertex or horizontal edge can fool.
bool dedansReference(long px, long py, const std::vector<std::array<long, 2>>& s) {
  bool dedans = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto& a = s[i];
    const auto& b = s[(i + 1) % s.size()];
    // An edge counts only with one end greater than py and the other not. A horizontal edge never
    // does, and a vertex at py counts once where the outline passes through it, zero or two times
    // where it only touches.
    if ((a[1] > py) == (b[1] > py)) continue;
    // Crossing right of the point: sign of the cross product, oriented by the edge's direction.
    const long c = (b[0] - a[0]) * (py - a[1]) - (px - a[0]) * (b[1] - a[1]);
    // For the point (2, 2) and the edge (5, 0) to (5, 4), c is 12 and y increases along the edge:
    // it lies to the right and flips the answer. Listed the other way round, c is -12 and y
    // decreases, with the same result.
    if ((c > 0) == (b[1] > a[1])) dedans = !dedans;
  }
  return dedans;
}

bool surContour(long px, long py, const std::vector<std::array<long, 2>>& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto& a = s[i];
    const auto& b = s[(i + 1) % s.size()];
    const long c = (b[0] - a[0]) * (py - a[1]) - (px - a[0]) * (b[1] - a[1]);
    // c is 0 on the whole line through a and b; the ranges keep only the edge itself. If a and b
    // are equal, just that point is left.
    if (c == 0 && std::min(a[0], b[0]) <= px && px <= std::max(a[0], b[0]) &&
        std::min(a[1], b[1]) <= py && py <= std::max(a[1], b[1]))
      return true;
  }
  return false;
}

}  // namespace

// Outlines on a small integer grid put rays through vertices and along edges at every turn;
// every point off the outline must get the answer of the exact reference, however the outline
// is listed (from any vertex, open or with its first point repeated).
TEST(PointInPolygon, AgreesWithAnExactCountOnGridOutlines) {
  // A fixed seed gives the same outlines on every run, so a reported shape number can be found
  // again.
  std::uint32_t graine = 12345;
  auto hasard = [&](long n) {
    graine = graine * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after few steps, so the upper ones are used.
    return static_cast<long>((graine >> 16) % static_cast<std::uint32_t>(n));
  };
  int essais = 0;
  for (int forme = 0; forme < 300; ++forme) {
    // 3 to 8 vertices with coordinates from 0 to 6, so equal and aligned points are frequent.
    std::vector<std::array<long, 2>> s(3 + hasard(6));
    for (auto& p : s) p = {hasard(7), hasard(7)};
    for (std::size_t debut = 0; debut < s.size(); ++debut) {
      for (bool ferme : {false, true}) {
        std::vector<Point> points;
        for (std::size_t i = 0; i < s.size(); ++i) {
          const auto& p = s[(debut + i) % s.size()];
          points.push_back({double(p[0]), double(p[1])});
        }
        if (ferme) points.push_back(points.front());
        // Equal vertices can end up first and last in the list, and the open listing would then be
        // a closed one.
        if (!ferme && points.back() == points.front()) continue;
        const Objet_Polygon p = contour(points);
        // The points reach one unit past the grid on each side, so some lie outside the box.
        for (long y = -1; y <= 7; ++y)
          for (long x = -1; x <= 7; ++x) {
            // On the outline c can be 0, and the reference has no meaningful answer there.
            if (surContour(x, y, s)) continue;
            ++essais;
            ASSERT_EQ(Point_In_Polygon(double(x), double(y), p), dedansReference(x, y, s))
                << "shape " << forme << " from " << debut << (ferme ? " closed" : " open")
                << ", point (" << x << ", " << y << ")";
          }
      }
    }
  }
  // Guards against the skips above leaving hardly anything compared.
  EXPECT_GT(essais, 10000);
}
