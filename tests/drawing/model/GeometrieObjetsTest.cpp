#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "drawing/model/Geometrie_Objets.h"
#include "drawing/model/Objet_Dessin.h"

using namespace Geometrie;

namespace {

// A plain object: its points and its box as given, no class of its own.
struct Forme : Objet_Dessin {
  Forme(std::initializer_list<Point> points, double minX, double minY, double maxX, double maxY) {
    LPoints = points;
    Min_x = minX, Min_y = minY, Max_x = maxX, Max_y = maxY;
  }
  explicit Forme(std::initializer_list<Point> points) : Forme(points, 0, 0, 0, 0) {}
};

// An arc laid out as the arc object keeps it: centre, (radius, start), (sweep, 0).
Forme arc(double cx, double cy, double r, double start, double sweep) {
  return Forme({{cx, cy}, {r, start}, {sweep, 0}});
}

}  // namespace

TEST(GeometriePointInObjets, BoxOvalAndLineReadTheStoredBox) {
  const Forme boite({}, 0, 0, 100, 50);
  EXPECT_TRUE(Point_In_Rect(Point{100, 50}, boite));
  EXPECT_TRUE(Point_In_Rect(0, 0, boite));
  EXPECT_FALSE(Point_In_Rect(100.5, 0, boite));
  EXPECT_FALSE(Point_In_Rect(5, 5, Forme({}, 10, 0, 0, 10)));  // Min_x above Max_x
  EXPECT_TRUE(Point_In_Oval(Point{50, 0}, boite));
  EXPECT_FALSE(Point_In_Oval(Point{100, 50}, boite));
  EXPECT_FALSE(Point_In_Oval(Point{50, 10}, Forme({}, 0, 10, 100, 10)));

  const Forme diagonale({{0, 0}, {10, 10}}, 0, 0, 10, 10);
  EXPECT_TRUE(Point_In_Line(5, 5.5, diagonale, 1));
  EXPECT_FALSE(Point_In_Line(5, 6.5, diagonale, 1));
  EXPECT_FALSE(Point_In_Line(11, 11, diagonale, 1));
  const Forme verticale({{3, 0}, {3, 10}}, 3, 0, 3, 10);
  EXPECT_TRUE(Point_In_Line(3, 7, verticale, 0));
  EXPECT_FALSE(Point_In_Line(3.1, 7, verticale, 100));
}

TEST(GeometriePointInObjets, ArcSectorFromTheArcsPoints) {
  const Forme quart = arc(0, 0, 10, 0, 90);
  EXPECT_TRUE(Point_In_Arc(Point{5, 5}, quart));
  EXPECT_FALSE(Point_In_Arc(5, -5, quart));
  EXPECT_TRUE(Point_In_Arc(10.0000005, 0, quart));
  EXPECT_FALSE(Point_In_Arc(10.00001, 0, quart));
  EXPECT_TRUE(Point_In_Arc(Point{0, 0}, quart));
  EXPECT_FALSE(Point_In_Arc(Point{0, 0}, arc(0, 0, 10, 90, 90)));
}

TEST(GeometrieIntersectionObjets, LooserVerticalAndExactSharedEnds) {
  struct Case { Point a0, a1, b0, b1; bool found; double cx, cy; };
  const double h = 0.5e-6;
  const Case cases[] = {
      {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true, 5, 0},
      {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, 5, 5},
      {{0, 0}, {1, 1}, {0, 2}, {1, 1.5}, true, 4.0 / 3, 4.0 / 3},
      {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, 0, 0},
      {{0, 0}, {10, 0}, {10, 0}, {20, 0}, true, 10, 0},
      {{0, 0}, {10, 0}, {10 + 5e-8, 0}, {20, 0}, false, 0, 0},
      {{0, 0}, {h, 10}, {-5, 5}, {5, 5}, true, 0, 5},
      {{0, 0}, {0, 5}, {0, 5}, {0, 9}, true, 0, 5},
      {{0, 0}, {0, 5}, {1, 0}, {1, 5}, false, 0, 0},
  };
  for (const auto& c : cases) {
    CX1 = -1, CY1 = -2;
    const Forme a({c.a0, c.a1}), b({c.b0, c.b1});
    EXPECT_EQ(Intersection_Ligne_Ligne(a, b), c.found) << c.a0.x << "," << c.a0.y;
    EXPECT_NEAR(CX1, c.found ? c.cx : -1, 1e-12);
    EXPECT_NEAR(CY1, c.found ? c.cy : -2, 1e-12);
  }
}

TEST(GeometrieObjetIn, AnObjectIsInsideWhenEveryDefiningPointIs) {
  const Forme boite({}, 0, 0, 100, 50);
  EXPECT_TRUE(Objet_In_Rect(Forme({{0, 0}, {100, 50}}), boite));  // on the border
  EXPECT_FALSE(Objet_In_Rect(Forme({{0, 0}, {100, 51}}), boite));
  EXPECT_TRUE(Objet_In_Rect(Forme({}), boite));                   // no points: inside
  // Two stored corners inside the ellipse are enough, whatever the other two do.
  EXPECT_TRUE(Objet_In_Oval(Forme({{50, 2}, {95, 25}}), boite));
  EXPECT_FALSE(Objet_In_Oval(Forme({{50, 2}, {100, 50}}), boite));
  const Forme cercle = arc(0, 0, 10, 0, 360);
  EXPECT_TRUE(Objet_In_Arc(Forme({{1, 1}, {-3, 9.5}, {10, 0}}), cercle));
  EXPECT_FALSE(Objet_In_Arc(Forme({{1, 1}, {-3, 9.6}}), cercle));
}

TEST(GeometrieArcIn, AnArcIsJudgedByItsWholeCircleInABoxOrAnEllipse) {
  // A quarter arc inside the box while its circle is not: outside.
  const ArcGeom quart{0, 0, 10, 0, 90};
  EXPECT_FALSE(arcInBox(quart, -1, -1, 11, 11));
  EXPECT_TRUE(arcInBox(quart, -10, -10, 10, 10));
  EXPECT_TRUE(arcInEllipse(quart, -10.01, -10.01, 10.01, 10.01));
  // An ellipse that misses the bottom of the circle.
  EXPECT_FALSE(arcInEllipse(quart, -10.01, -10.01, 10.01, 10.01 - 1));
  EXPECT_FALSE(arcInEllipse(quart, 0, 0, 10, 10));
}

TEST(GeometrieArcIn, AnArcInASectorByItsCentreEndsAndTheExtremesItReaches) {
  // A full-circle container on the diagonal that holds the quarter arc's centre and its ends
  // at 0° and 90°, but not its 45° point: outside, whatever the radius.
  for (double r : {20.0, 30.0}) {
    const double c = r / 3;
    const ArcGeom conteneur{-c, -c, std::hypot(r + c, c) + 0.5, 0, 360};
    ASSERT_LT(conteneur.r, r + c * std::sqrt(2.0));
    EXPECT_FALSE(arcInSector({0, 0, r, 0, 90}, conteneur)) << "r = " << r;
    // Grown enough to hold the 45° point, it holds the arc.
    ArcGeom large = conteneur;
    large.r = r + c * std::sqrt(2.0) + 1e-3;
    EXPECT_TRUE(arcInSector({0, 0, r, 0, 90}, large)) << "r = " << r;
  }
  // A concentric arc: its centre is at angle 0 from the container's.
  EXPECT_TRUE(arcInSector({0, 0, 5, 10, 20}, {0, 0, 10, 0, 90}));
  EXPECT_FALSE(arcInSector({0, 0, 5, 100, 20}, {0, 0, 10, 90, 90}));
  // An arc whose curve lies inside but whose centre does not.
  EXPECT_FALSE(arcInSector({45, 0, 10, 150, 60}, {0, 0, 40, 0, 360}));
  // The axis points outside the arc's own span are not tested.
  EXPECT_TRUE(arcInSector({0, 0, 10, 0, 90}, {0, 0, 10, 0, 90}));
  EXPECT_FALSE(arcInSector({0, 0, 10, 0, 180}, {0, 0, 10, 0, 90}));
}

// The class dispatch: an arc object is judged by points of its circle, a spline by its computed
// outline. These run once the arc and spline classes are part of the library.
#if __has_include("drawing/model/Objet_Arc.h")
#include "drawing/model/Objet_Arc.h"

TEST(GeometrieObjetIn, AnArcObjectIsJudgedByItsCircle) {
  Objet_Arc quart;
  quart.LPoints = {{0, 0}, {10, 0}, {90, 0}};
  // Its defining points lie in the box, its circle does not.
  EXPECT_FALSE(Objet_In_Rect(quart, Forme({}, -1, -1, 91, 11)));
  EXPECT_TRUE(Objet_In_Rect(quart, Forme({}, -10, -10, 10, 10)));
  EXPECT_TRUE(Objet_In_Oval(quart, Forme({}, -10.01, -10.01, 10.01, 10.01)));
  EXPECT_FALSE(Objet_In_Oval(quart, Forme({}, -10.01, -10.01, 10.01, 9.01)));
  Objet_Arc conteneur;
  conteneur.LPoints = {{-10, -10}, {std::hypot(40, 10) + 0.5, 0}, {360, 0}};
  quart.LPoints[1].x = 30;
  EXPECT_FALSE(Objet_In_Arc(quart, conteneur));  // its 45° point is outside
  conteneur.LPoints[1].x = 30 + 10 * std::sqrt(2.0) + 1e-3;
  EXPECT_TRUE(Objet_In_Arc(quart, conteneur));
}
#endif

#if __has_include("drawing/model/Objet_Spline.h")
#include "drawing/model/Objet_Spline.h"

TEST(GeometrieObjetIn, ASplineIsJudgedByItsComputedOutline) {
  Objet_Spline s;
  s.LPoints = {{0, 0}, {200, 200}};  // outside the box, never read
  const Forme boite({}, 0, 0, 10, 10);
  EXPECT_TRUE(Objet_In_Rect(s, boite));  // no outline yet: nothing to test
  s.LocalPoints = {{1, 1}, {9, 9}};
  EXPECT_TRUE(Objet_In_Rect(s, boite));
  s.LocalPoints.push_back({10.5, 5});
  EXPECT_FALSE(Objet_In_Rect(s, boite));
}
#endif
