#include "drawing/model/Objet_Oval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/FluxTexte.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Palette.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/model/BoitesCommunes.h"

namespace {

Objet_Oval Oval(double x1, double y1, double x2, double y2, double ep = 1) {
  return essais::DeuxCoins<Objet_Oval>(x1, y1, x2, y2, ep);
}

class Objet_OvalTest : public essais::AvecPalette {};

}  // namespace

TEST_F(Objet_OvalTest, PrintedBarCircleIs21Quadrilaterals) {
  // A bar cut by a section: 4 points across, line width 1, filled, printed at 300 dpi.
  Objet_Oval o = Oval(0, 0, 4, 4);
  o.Rempli = true;
  o.CFond = 7;
  platform::RecordingGraphics g;
  o.Dessine(g, 0, 0, 300.0 / 72);
  EXPECT_EQ(g.named("fillPolygon").size(), 21u);
  EXPECT_TRUE(g.named("drawLine").empty());
  EXPECT_NEAR(Objet_Oval::PasAngulaire(4 * 300.0 / 144, 4 * 300.0 / 144), 0.310, 0.001);
  // The band closes on the start: the last quadrilateral ends where the first began.
  const auto polys = g.named("fillPolygon");
  EXPECT_EQ(polys.back().args[2], polys.front().args[0]);
  EXPECT_EQ(polys.back().args[3], polys.front().args[1]);
}

TEST_F(Objet_OvalTest, ScreenCircleIsTenLinesAfterItsFill) {
  Objet_Oval o = Oval(0, 0, 4, 4);
  o.Rempli = true;
  o.CFond = 7;
  platform::RecordingGraphics g;
  o.Dessine(g, 0, 0, 1);
  ASSERT_GE(g.calls.size(), 2u);
  EXPECT_EQ(g.calls[1].name, "fillOval");
  EXPECT_EQ(g.calls[1].args, (std::vector<double>{0, 0, 4, 4}));
  const auto lignes = g.named("drawLine");
  ASSERT_EQ(lignes.size(), 10u);  // 9 chords and the closing one
  EXPECT_EQ(lignes.front().args[0], 4);
  EXPECT_EQ(lignes.front().args[1], 2);
  EXPECT_EQ(lignes.back().args[2], 4);  // back to P(0)
  EXPECT_EQ(lignes.back().args[3], 2);
}

TEST_F(Objet_OvalTest, FlatteningStepFollowsTheDeviceSize) {
  // A semi-axis under 0.05 pixel (zero included) takes the coarse step.
  EXPECT_EQ(Objet_Oval::PasAngulaire(0, 50), 0.132);
  EXPECT_EQ(Objet_Oval::PasAngulaire(0.04, 50), 0.132);
  // The finer of the two steps: the one of the longer semi-axis.
  EXPECT_EQ(Objet_Oval::PasAngulaire(100, 10), 2 * std::acos(99.9 / 100));
  EXPECT_EQ(Objet_Oval::PasAngulaire(10, 100), 2 * std::acos(99.9 / 100));
  // So large that the step would vanish: the outline must still close.
  EXPECT_EQ(Objet_Oval::PasAngulaire(1e17, 1e17), 0.132);

  // Zero width, height 100 at zoom 1: 47 chords and the closing one, all on one vertical.
  platform::RecordingGraphics g;
  Oval(10, 0, 10, 100, 0).Dessine(g, 0, 0, 1);
  const auto lignes = g.named("drawLine");
  EXPECT_EQ(lignes.size(), 48u);
  for (const auto& l : lignes) {
    EXPECT_EQ(l.args[0], 10);
    EXPECT_EQ(l.args[2], 10);
  }
}

TEST_F(Objet_OvalTest, RecordOfTheSheetsBarCircleHas14Lines) {
  // As the sheet makes it from (10, 20) and (14, 16), on a sheet of scale 50.
  Objet_Oval o = Oval(10, 20, 14, 16);
  o.CFond = 7;
  o.Rempli = true;
  o.Ech_Obj = 50;
  FluxTexte flux;
  o.Fichier_Texte2(flux);
  EXPECT_EQ(flux.Resultat(), "3\n1\n50\n7\n10\n16\n14\n20\n7\n1\n0\n0\n0\n0\n");
}

TEST_F(Objet_OvalTest, RotationTurnsTheTwoCorners) {
  Objet_Oval quart = Oval(0, 0, 4, 2);
  quart.Rotate(2, 1, Geometrie::PiSur2);
  EXPECT_NEAR(quart.LPoints[0].x, 3, 1e-12);
  EXPECT_NEAR(quart.LPoints[0].y, -1, 1e-12);
  EXPECT_NEAR(quart.LPoints[1].x, 1, 1e-12);
  EXPECT_NEAR(quart.LPoints[1].y, 3, 1e-12);
  quart.Min_Max();
  EXPECT_NEAR(quart.Min_x, 1, 1e-12);
  EXPECT_NEAR(quart.Min_y, -1, 1e-12);
  EXPECT_NEAR(quart.Max_x, 3, 1e-12);
  EXPECT_NEAR(quart.Max_y, 3, 1e-12);

  Objet_Oval huitieme = Oval(0, 0, 2, 2);
  huitieme.Rotate(1, 1, Geometrie::Pi / 4);
  EXPECT_NEAR(huitieme.LPoints[0].x, 1, 1e-12);
  EXPECT_NEAR(huitieme.LPoints[0].y, 1 - std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(huitieme.LPoints[1].x, 1, 1e-12);
  EXPECT_NEAR(huitieme.LPoints[1].y, 1 + std::sqrt(2.0), 1e-12);
}

TEST_F(Objet_OvalTest, EndSnapOffersTheEndsOfTheAxes) {
  struct Cas {
    double mx, my, c;
    bool snap;
    double rx, ry;
  } const cas[] = {
      {9, -1, 2, true, 10, 0},
      {9, -1, 1.9, false, 9, -1},
      {0, 0, 1, false, 0, 0},  // a corner of the box is no end
      {21, 5, 1, true, 20, 5},
  };
  for (const auto& c : cas) {
    Objet_Oval o = Oval(0, 0, 20, 10);
    o.Modif = true;  // the handle state plays no part
    Geometrie::M_x = c.mx;
    Geometrie::M_y = c.my;
    EXPECT_EQ(o.Extremite_Near(c.c), c.snap) << c.mx << ", " << c.my;
    EXPECT_EQ(Geometrie::M_x, c.rx);
    EXPECT_EQ(Geometrie::M_y, c.ry);
  }
}

TEST_F(Objet_OvalTest, HitTestOnTheOutlineInsideAndOnTheHandles) {
  struct Cas {
    double x1, y1, x2, y2;
    bool rempli, selectionne;
    double x, y, t;
    bool touche;
  } const cas[] = {
      // Circle of radius 10 about (0, 0), tolerance 1.
      {-10, -10, 10, 10, false, false, 9.3, 0, 1, true},
      {-10, -10, 10, 10, false, false, 10, 0, 1, true},
      {-10, -10, 10, 10, false, false, 10.9, 0, 1, true},
      {-10, -10, 10, 10, false, false, 9.2, 0, 1, false},
      {-10, -10, 10, 10, false, false, 11, 0, 1, false},  // equal, not beyond: a miss
      {-10, -10, 10, 10, false, false, 0, 0, 1, false},
      {-10, -10, 10, 10, true, false, 0, 0, 1, true},
      {-10, -10, 10, 10, true, false, 9.2, 0, 1, true},
      {-10, -10, 10, 10, true, false, 11, 0, 1, false},
      // A corner of the box answers only on a selected oval.
      {0, 0, 20, 10, false, false, 0, 0, 1, false},
      {0, 0, 20, 10, false, true, 0, 0, 1, true},
      // With t = 0 not even a point of the ellipse is on the outline.
      {0, 0, 20, 10, false, false, 20, 5, 0, false},
  };
  for (const auto& c : cas) {
    Objet_Oval o = Oval(c.x1, c.y1, c.x2, c.y2);
    o.Rempli = c.rempli;
    o.Selected = c.selectionne;
    EXPECT_EQ(o.Clic_On(c.x, c.y, c.t), c.touche) << c.x << ", " << c.y << (c.rempli ? " filled" : "");
  }
}
