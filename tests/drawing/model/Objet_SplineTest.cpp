#include <gtest/gtest.h>

#include <vector>

#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Palette.h"
#include "platform/core/RecordingGraphics.h"

namespace {

using Pts = std::vector<Point>;

Objet_Spline Spline(const Pts& pts, double ep = 0) {
  Objet_Spline s;
  s.LPoints = pts;
  s.Ep_Trait = ep;
  s.CLine = 7;
  return s;
}

// The start corners of a piece (plus, then minus) and its end corners, in the same order.
std::vector<double> Debut(const platform::DrawCall& c) {
  return {c.args[0], c.args[1], c.args[6], c.args[7]};
}
std::vector<double> Fin(const platform::DrawCall& c) {
  return {c.args[2], c.args[3], c.args[4], c.args[5]};
}

}  // namespace

TEST(Objet_SplineCalculSpline, StraightRunsThinToThreePointsAndCurvesKeepMore) {
  Objet_Spline s = Spline({{0, 0}, {100, 50}});
  s.CalculSpline(1);
  ASSERT_EQ(s.LocalPoints.size(), 3u);
  EXPECT_EQ(s.LocalPoints[0], (Point{0, 0}));
  EXPECT_NEAR(s.LocalPoints[1].x, 97.5, 1e-9);
  EXPECT_NEAR(s.LocalPoints[1].y, 48.75, 1e-9);
  EXPECT_EQ(s.LocalPoints[2], (Point{100, 50}));

  s.LPoints = {{0, 0}, {100, 50}, {200, 100}};  // the middle vertex itself goes
  s.CalculSpline(1);
  ASSERT_EQ(s.LocalPoints.size(), 3u);
  EXPECT_NEAR(s.LocalPoints[1].x, 197.5, 1e-9);
  EXPECT_NEAR(s.LocalPoints[1].y, 98.75, 1e-9);

  s.LPoints = {{0, 0}, {100, 100}, {200, 0}};
  s.CalculSpline(1);
  ASSERT_EQ(s.LocalPoints.size(), 25u);
  const Point* fin = &s.LocalPoints[22];
  EXPECT_NEAR(fin[0].x, 167.5, 1e-3);
  EXPECT_NEAR(fin[0].y, 47.03, 5e-3);
  EXPECT_NEAR(fin[1].x, 197.5, 1e-3);
  EXPECT_NEAR(fin[1].y, 3.749, 5e-4);
  EXPECT_EQ(fin[2], (Point{200, 0}));

  // The argument plays no part.
  const Pts avant = s.LocalPoints;
  s.CalculSpline(7.5);
  EXPECT_EQ(s.LocalPoints, avant);

  s.LPoints = {{3, 4}};
  s.CalculSpline(1);
  EXPECT_EQ(s.LocalPoints, (Pts{{3, 4}}));
  s.LPoints.clear();
  s.CalculSpline(1);
  EXPECT_TRUE(s.LocalPoints.empty());
}

TEST(Objet_SplineMin_Max, BoundsTheOvershootingCurveOfAClosedSquare) {
  Objet_Spline s = Spline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  s.Min_Max();
  EXPECT_EQ(s.LocalPoints.size(), 58u);
  EXPECT_EQ(s.LocalPoints.front(), s.LocalPoints.back());
  EXPECT_NEAR(s.Min_x, -12.37, 5e-3);
  EXPECT_NEAR(s.Min_y, -12.37, 5e-3);
  EXPECT_NEAR(s.Max_x, 117.43, 5e-3);
  EXPECT_NEAR(s.Max_y, 117.43, 5e-3);

  s.LPoints = {{-10, -10}, {-20, -30}};
  s.Min_Max();
  EXPECT_EQ(s.Min_x, -20);
  EXPECT_EQ(s.Min_y, -30);
  EXPECT_EQ(s.Max_x, 0);
  EXPECT_EQ(s.Max_y, 0);
}

TEST(Objet_SplineDessine, DrawsItsOutlineEvaluatedAfreshNotItsVertices) {
  WDModule1::SetPalStandart();
  Objet_Spline s = Spline({{0, 0}, {100, 50}});
  platform::RecordingGraphics g;
  s.Dessine(g, 0, 0, 1);
  const auto lignes = g.named("drawLine");
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0].args, (std::vector<double>{0, 0, 98, 49}));
  EXPECT_EQ(lignes[1].args, (std::vector<double>{98, 49, 100, 50}));

  // Vertices turned with no Min_Max: the drawing follows them all the same.
  s.Rotate(0, 0, 3.141592653589793);
  g.clear();
  s.Dessine(g, 0, 0, 1);
  EXPECT_EQ(g.named("drawLine").back().args, (std::vector<double>{-98, -49, -100, -50}));

  // One vertex: an outline of one point, nothing drawn, the colour left alone.
  s.LPoints = {{5, 5}};
  g.clear();
  s.Dessine(g, 0, 0, 1);
  EXPECT_TRUE(g.calls.empty());
  EXPECT_EQ(s.LocalPoints.size(), 1u);
}

TEST(Objet_SplineDessine, ThickOutlineIsClosedExactlyWhenTheLastVertexIsTheFirst) {
  WDModule1::SetPalStandart();
  const Pts carre = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  Objet_Spline s = Spline(carre, 2);
  platform::RecordingGraphics g;
  s.Dessine(g, 0, 0, 1);
  auto pieces = g.named("fillPolygon");
  ASSERT_EQ(pieces.size(), s.LocalPoints.size() - 1);
  // Closed: the first piece starts at the corners where the last one ends (one mitre).
  EXPECT_EQ(Debut(pieces.front()), Fin(pieces.back()));

  Pts ouvert = carre;
  ouvert.back().x = 1e-9;
  s.LPoints = ouvert;
  g.clear();
  s.Dessine(g, 0, 0, 1);
  pieces = g.named("fillPolygon");
  // Open: a square cap reaches h = 1 before the first vertex, against the curve's start.
  EXPECT_NE(Debut(pieces.front()), Fin(pieces.back()));
  // Open: square caps, h before the first vertex against the curve's start (+x) and h beyond
  // the last along its end (-y); they overlap at the corner.
  EXPECT_EQ(Debut(pieces.front()), (std::vector<double>{-1, -1, -1, 1}));
  EXPECT_EQ(Fin(pieces.back()), (std::vector<double>{-1, -1, 1, -1}));
}
