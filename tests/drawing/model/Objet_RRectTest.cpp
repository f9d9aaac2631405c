#include "drawing/model/Objet_RRect.h"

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

Objet_RRect RRect(double x1, double y1, double x2, double y2, double d1, double d2, double ep = 1) {
  Objet_RRect r = essais::DeuxCoins<Objet_RRect>(x1, y1, x2, y2, ep);
  r.Diam1 = d1;
  r.Diam2 = d2;
  return r;
}

class Objet_RRectTest : public essais::AvecPalette {};

}  // namespace

TEST_F(Objet_RRectTest, QuartersFollowTheZoomAndThickStartsAtTwoUnits) {
  struct Cas {
    double ep, zoom;
    std::size_t lignes, polygones;
  } const cas[] = {
      {1, 1, 4 + 4 * 36, 0},        // 35 steps of 0.044 and a last one to the quarter's end
      {1, 0.5, 4 + 4 * 36, 0},      // the step never exceeds 0.044
      {0.3, 1, 4 + 4 * 36, 0},      // raised to 1: thin
      {1.99, 1, 4 + 4 * 36, 0},
      {0.5, 2, 4 + 4 * 72, 0},
      {1, 2, 0, 4 + 4 * 72},        // d = 2: thick, one quadrilateral an edge and a step
  };
  for (const auto& c : cas) {
    platform::RecordingGraphics g;
    RRect(0, 0, 100, 50, 10, 10, c.ep).Dessine(g, 0, 0, c.zoom);
    EXPECT_EQ(g.named("drawLine").size(), c.lignes) << c.ep << " at " << c.zoom;
    EXPECT_EQ(g.named("fillPolygon").size(), c.polygones) << c.ep << " at " << c.zoom;
  }
}

TEST_F(Objet_RRectTest, ThinOutlineRunsClockwiseFromTheTopEdge) {
  platform::RecordingGraphics g;
  RRect(0, 0, 100, 50, 10, 20, 1).Dessine(g, 0, 0, 1);
  const auto lignes = g.named("drawLine");
  ASSERT_EQ(lignes.size(), 148u);
  EXPECT_EQ(lignes[0].args, (std::vector<double>{5, 0, 95, 0}));     // top edge
  EXPECT_EQ(lignes[1].args[0], 95);                                  // top right corner
  EXPECT_EQ(lignes[1].args[1], 0);
  EXPECT_EQ(lignes[36].args[2], 100);                                // its last step, to the
  EXPECT_EQ(lignes[36].args[3], 10);                                 // quarter's exact end
  EXPECT_EQ(lignes[37].args, (std::vector<double>{100, 10, 100, 40}));  // right edge
  EXPECT_EQ(lignes[74].args, (std::vector<double>{95, 50, 5, 50}));     // bottom edge
  EXPECT_EQ(lignes[111].args, (std::vector<double>{0, 40, 0, 10}));     // left edge
  EXPECT_EQ(lignes[147].args[2], 5);                                    // back to the start
  EXPECT_EQ(lignes[147].args[3], 0);
}

TEST_F(Objet_RRectTest, DiametersBeyondTheBoxAreLimitedForTheOutlineNotForTheFill) {
  Objet_RRect r = RRect(0, 0, 40, 20, 60, 30, 0);
  r.Rempli = true;
  r.CFond = 7;
  platform::RecordingGraphics g;
  r.Dessine(g, 0, 0, 1);
  const auto fond = g.named("fillRoundRect");
  ASSERT_EQ(fond.size(), 1u);
  EXPECT_EQ(fond[0].args, (std::vector<double>{0, 0, 40, 20, 60, 30}));
  // Radii 20 and 10: the edges have no length and the outline is the inscribed ellipse.
  const auto lignes = g.named("drawLine");
  EXPECT_EQ(lignes[0].args, (std::vector<double>{20, 0, 20, 0}));
  for (const auto& l : lignes) {
    for (int k = 0; k < 4; k += 2) {
      const double u = (l.args[k] - 20) / 20, v = (l.args[k + 1] - 10) / 10;
      EXPECT_NEAR(u * u + v * v, 1, 0.15);
    }
  }
}

TEST_F(Objet_RRectTest, NoDiametersMakeAPlainRectangleThinAndRingsThick) {
  platform::RecordingGraphics fin;
  RRect(0, 0, 100, 50, 0, 0, 1).Dessine(fin, 0, 0, 1);
  for (const auto& l : fin.named("drawLine")) {
    const bool horizontale = l.args[1] == l.args[3], verticale = l.args[0] == l.args[2];
    EXPECT_TRUE(horizontale || verticale);
  }
  platform::RecordingGraphics epais;
  RRect(0, 0, 100, 50, 0, 0, 1).Dessine(epais, 0, 0, 4);  // t = 2, inner radius -2
  const auto polys = epais.named("fillPolygon");
  ASSERT_EQ(polys.size(), 4u + 4 * 143);  // steps of 0.011
  EXPECT_EQ(polys[0].args, (std::vector<double>{0, -2, 400, -2, 400, 2, 0, 2}));
  // The first step of the top right ring: outer (400, -2) to its next point, inner (400, 2) beyond
  // the centre.
  EXPECT_EQ(polys[1].args[0], 400);
  EXPECT_EQ(polys[1].args[1], -2);
  EXPECT_EQ(polys[1].args[6], 400);
  EXPECT_EQ(polys[1].args[7], 2);
}

TEST_F(Objet_RRectTest, RecordHas16LinesWithTheDiametersAfterTheFill) {
  Objet_RRect r = RRect(30, 40, 10, 20, 8, 8, 1.25);
  r.Ech_Obj = 50;
  FluxTexte flux;
  r.Fichier_Texte2(flux);
  EXPECT_EQ(flux.Resultat(), "4\n1.25\n50\n7\n10\n20\n30\n40\n0\n0\n8\n8\n0\n0\n0\n0\n");
  r.AISPointille(true, 4, 2, 1, 2);
  r.IsGrouped = true;
  r.Num_Group[0] = 5;
  FluxTexte complet;
  r.Fichier_Texte2(complet);
  EXPECT_EQ(complet.Resultat(),
            "4\n1.25\n50\n7\n10\n20\n30\n40\n0\n0\n8\n8\n1\n4\n2\n1\n2\n1\n5\n0\n0\n");
}

TEST_F(Objet_RRectTest, MinMaxExchangesOnlyHandleCodesZeroAndOne) {
  Objet_RRect r;
  r.LPoints[0] = {30, 20};
  r.LPoints[1] = {10, 50};
  r.x_modif = 0;
  r.y_modif = 1;
  r.Min_Max();
  EXPECT_EQ(r.LPoints[0], (Point{10, 20}));
  EXPECT_EQ(r.LPoints[1], (Point{30, 50}));
  EXPECT_EQ(r.Min_x, 10);
  EXPECT_EQ(r.Max_x, 30);
  EXPECT_EQ(r.Min_y, 20);
  EXPECT_EQ(r.Max_y, 50);
  EXPECT_EQ(r.x_modif, 1);
  EXPECT_EQ(r.y_modif, 1);

  r.LPoints[0].x = 40;
  r.x_modif = 2;
  r.Min_Max();
  EXPECT_EQ(r.x_modif, 2);
}

TEST_F(Objet_RRectTest, ScaleTakesTheDiametersAlongAndRedraws) {
  platform::RecordingGraphics g;
  Objet_RRect r = RRect(10, 20, 30, 40, 4, 6);
  r.Scale(&g, 0, 0, 1, 2, 3, false);
  EXPECT_EQ(r.LPoints[0], (Point{20, 60}));
  EXPECT_EQ(r.LPoints[1], (Point{60, 120}));
  EXPECT_EQ(r.Min_x, 20);
  EXPECT_EQ(r.Max_y, 120);
  EXPECT_EQ(r.Diam1, 8);
  EXPECT_EQ(r.Diam2, 18);
  EXPECT_EQ(g.named("drawLine").size(), 148u);  // drawn once

  g.clear();
  r.Scale(&g, 0, 0, 1, 1, 1, true);
  EXPECT_EQ(r.Diam1, 8);
  EXPECT_FALSE(g.calls.empty());
}

TEST_F(Objet_RRectTest, MirrorAndMoveKeepTheDiameters) {
  platform::RecordingGraphics g;
  Objet_RRect r = RRect(10, 20, 30, 40, 4, 6);
  r.MirrorH(0);
  r.MirrorV(0);
  r.Deplace(1, 2, &g, 0, 0, 1, false);
  EXPECT_EQ(r.LPoints[0], (Point{-29, -38}));
  EXPECT_EQ(r.LPoints[1], (Point{-9, -18}));
  EXPECT_EQ(r.Diam1, 4);
  EXPECT_EQ(r.Diam2, 6);
  EXPECT_TRUE(g.calls.empty());
  r.Rotate(0, 0, 1);  // no rotation for a rounded rectangle
  EXPECT_EQ(r.LPoints[0], (Point{-29, -38}));
}

TEST_F(Objet_RRectTest, HandlesAreTheCornersThenTheRoundingHandle) {
  struct Cas {
    double d1, d2;
    double x, y, t;
    bool touche;
    std::int64_t xm, ym;
  } const cas[] = {
      {10, 10, 5, 5, 1, true, 2, 2},        // the rounding handle at (5, 5)
      {10, 10, 6, 4, 1, true, 2, 2},        // (hx + t, hy - t): the edges belong to the square
      {10, 10, 5.5, 5, 0, false, -1, -1},   // t = 0: the exact position only
      {10, 10, 5, 5, -1, false, -1, -1},
      {0, 0, 0, 0, 1, true, 0, 0},          // on the corner: the corner, tested first, wins
      {10, 10, 100, 50, 1, true, 1, 1},
      {10, 10, 0, 50, 1, true, 0, 1},
  };
  for (const auto& c : cas) {
    Objet_RRect r = RRect(0, 0, 100, 50, c.d1, c.d2);
    r.Clic_On_Poignees(100, 0, 1);  // a hit before: a miss must clear it
    EXPECT_EQ(r.Clic_On_Poignees(c.x, c.y, c.t), c.touche) << c.x << ", " << c.y;
    EXPECT_EQ(r.Modif, c.touche);
    EXPECT_EQ(r.x_modif, c.xm);
    EXPECT_EQ(r.y_modif, c.ym);
  }
}

TEST_F(Objet_RRectTest, EndSnapOffersTheCornersThenTheRoundingPoint) {
  struct Cas {
    bool modif;
    std::int64_t xm, ym;
    double mx, my, c;
    bool snap;
    double rx, ry;
  } const cas[] = {
      {false, -1, -1, -3, -4, 25, true, 0, 0},         // 5 away
      {false, -1, -1, -3.01, -4, 25, false, -3.01, -4},  // 5.01 away
      {false, -1, -1, 0, 0, 0, true, 0, 0},            // 0: only a coinciding candidate
      {false, -1, -1, 5, 5, 0, true, 5, 5},            // the rounding point
      {true, 2, 2, 5, 5, 1, false, 5, 5},              // being dragged: left out
      {true, 2, 2, 0.5, 0, 1, true, 0, 0},             // the corners still snap
      {true, 0, 1, 0, 49.5, 1, false, 0, 49.5},        // that corner alone is left out
      {false, -1, -1, 3, 3, 100, true, 0, 0},          // both qualify: the earlier wins
  };
  for (const auto& c : cas) {
    Objet_RRect r = RRect(0, 0, 100, 50, 10, 10);
    r.Modif = c.modif;
    r.x_modif = c.xm;
    r.y_modif = c.ym;
    Geometrie::M_x = c.mx;
    Geometrie::M_y = c.my;
    EXPECT_EQ(r.Extremite_Near(c.c), c.snap) << c.mx << ", " << c.my;
    EXPECT_EQ(Geometrie::M_x, c.rx);
    EXPECT_EQ(Geometrie::M_y, c.ry);
  }
}

TEST_F(Objet_RRectTest, OutlineHitTestIsStrictOnTheEdgesAndFollowsTheDrawnCorners) {
  struct Cas {
    bool rempli;
    double x, y, t;
    bool touche;
  } const cas[] = {
      {true, 50, 25, 3, true},
      {false, 50, 25, 3, false},
      {false, 50, 1, 3, true},
      {false, -2, 25, 2, false},   // in the grown box, but not strictly within t of the edge
      {false, -1.9, 25, 2, true},
      {true, -3, 25, 2, false},
      // Corners of radius 5 about (5, 5), tolerance 1.
      {false, 1.47, 1.47, 1, true},  // on the drawn quarter
      {false, 2, 2, 1, true},        // 0.76 inside it
      {false, 3, 3, 1, false},       // 2.17 inside it
  };
  for (const auto& c : cas) {
    Objet_RRect r = RRect(0, 0, 100, 50, 10, 10);
    r.Rempli = c.rempli;
    EXPECT_EQ(r.Clic_On(c.x, c.y, c.t), c.touche) << c.x << ", " << c.y << (c.rempli ? " filled" : "");
  }
}

TEST_F(Objet_RRectTest, LengthCentreAndTextAsTheBox) {
  Objet_RRect r = RRect(0, 0, 30, 40, 12, 7);
  EXPECT_EQ(r.Longueur_Objet(1), 50);
  EXPECT_EQ(r.Longueur_Objet(2), 100);
  EXPECT_FALSE(r.Clic_OnText(15, 20));

  Objet_RRect c = RRect(0, 0, 10, 20, 2, 2);
  Geometrie::M_x = 6;
  Geometrie::M_y = 10;
  EXPECT_FALSE(c.Centre_Near(0.99));
  EXPECT_EQ(Geometrie::M_x, 6);
  EXPECT_TRUE(c.Centre_Near(1));
  EXPECT_EQ(Geometrie::M_x, 5);
  EXPECT_EQ(Geometrie::M_y, 10);
}

TEST_F(Objet_RRectTest, DashedOutlineThinOrThickRunsOnOnePattern) {
  for (double zoom : {1.0, 4.0}) {
    Objet_RRect r = RRect(0, 0, 100, 50, 10, 10, 1);
    r.AISPointille(true, 5, 3, 1, 3);
    platform::RecordingGraphics g;
    r.Dessine(g, 0, 0, zoom);
    const auto morceaux = g.named(zoom < 2 ? "drawLine" : "fillPolygon");
    EXPECT_GT(morceaux.size(), 20u) << zoom;
    for (const auto& m : morceaux)
      for (double v : m.args) EXPECT_TRUE(std::isfinite(v));
  }
  // Gaps too small to show at zoom 0.2: solid, the plain 148 lines.
  Objet_RRect r = RRect(0, 0, 100, 50, 10, 10, 1);
  r.AISPointille(true, 5, 3, 1, 3);
  platform::RecordingGraphics petit;
  r.Dessine(petit, 0, 0, 0.2);
  EXPECT_EQ(petit.named("drawLine").size(), 148u);
}
