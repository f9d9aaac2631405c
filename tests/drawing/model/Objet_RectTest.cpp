/*
 * Checks an axis-parallel rectangle shape: its drawing, its dash pattern, its text record, and its
 * answers to snapping and hit tests. Rectangles are built from two corners and a pen width, then
 * drawn with an offset and a zoom into a recorder, whose calls are compared by name and exact
 * arguments. A thin outline shows up as drawLine calls and a thick one as fillPolygon calls, so
 * counting them tells the two apart. The snap test passes the position in and out through the
 * shared Geometrie::M_x and M_y, which have to be set before a call.
 */
#include "drawing/model/Objet_Rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FluxTexte.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Palette.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/model/BoitesCommunes.h"

namespace {

using essais::Args;

Objet_Rect Rect(double x1, double y1, double x2, double y2, double ep = 1) {
  return essais::DeuxCoins<Objet_Rect>(x1, y1, x2, y2, ep);
}

class Objet_RectTest : public essais::AvecPalette {};

}  // namespace

TEST_F(Objet_RectTest, ThinSolidOutlineRoundsTheCornersOnceAndRunsClockwise) {
  platform::RecordingGraphics g;
  Rect(10.2, 20.7, 30.6, 40.1).Dessine(g, 0, 0, 1);
  // 10.2, 20.7, 30.6 and 40.1 become 10, 21, 31 and 40. A side starts on the very numbers where
  // the previous one ended, so no gap can open at a corner.
  const std::vector<std::vector<double>> attendu = {
      {10, 21, 31, 21}, {31, 21, 31, 40}, {31, 40, 10, 40}, {10, 40, 10, 21}};
  EXPECT_EQ(Args(g, "drawLine"), attendu);
  EXPECT_TRUE(g.named("fillPolygon").empty());
  EXPECT_EQ(g.calls.front().name, "foreColor");  // the outline colour, black
  EXPECT_EQ(g.calls.front().args, (std::vector<double>{0, 0, 0}));
}

TEST_F(Objet_RectTest, ThickOutlineIsFourMitredSides) {
  platform::RecordingGraphics g;
  Rect(0, 0, 100, 50).Dessine(g, 0, 0, 4);  // w = 4, h = 2
  // Zoomed, the box is 400 by 200. A side lists its outer edge first, 2 outside the box, then its
  // inner edge backwards, 2 inside; neighbours share both corner points, so the mitres meet
  // without overlap.
  const std::vector<std::vector<double>> attendu = {
      {-2, -2, 402, -2, 398, 2, 2, 2},
      {402, -2, 402, 202, 398, 198, 398, 2},
      {402, 202, -2, 202, 2, 198, 398, 198},
      {-2, 202, -2, -2, 2, 2, 2, 198},
  };
  EXPECT_EQ(Args(g, "fillPolygon"), attendu);
  EXPECT_TRUE(g.named("drawLine").empty());
}

TEST_F(Objet_RectTest, PenWidthDecidesThinOrThick) {
  struct Cas {
    double ep, zoom;
    bool epais;
  } const cas[] = {{0.5, 4, true}, {0.5, 3.9, false}, {0, 8, false}, {1, 1.99, false}, {1, 2, true}};
  // The product of pen width and zoom decides, and 2 itself is already thick: 0.5 at 4 gives 2,
  // while 0.5 at 3.9 gives 1.95 and stays thin. A zero pen still draws four lines.
  for (const auto& c : cas) {
    platform::RecordingGraphics g;
    Rect(0, 0, 100, 50, c.ep).Dessine(g, 0, 0, c.zoom);
    EXPECT_EQ(g.named("fillPolygon").size(), c.epais ? 4u : 0u) << c.ep << " at " << c.zoom;
    EXPECT_EQ(g.named("drawLine").size(), c.epais ? 0u : 4u) << c.ep << " at " << c.zoom;
  }
}

TEST_F(Objet_RectTest, CornersHeldInEitherOrderDrawTheSame) {
  platform::RecordingGraphics enOrdre, inverse;
  Objet_Rect a = Rect(10, 20, 60, 50);
  a.Rempli = true;
  a.CFond = 3;
  Objet_Rect b = a;
  std::swap(b.LPoints[0], b.LPoints[1]);  // bottom right first, the box unchanged
  a.Dessine(enOrdre, 5, 5, 2);
  b.Dessine(inverse, 5, 5, 2);
  EXPECT_EQ(enOrdre.lines(), inverse.lines());
  // The fill comes first, from the box, in the fill colour; then the outline colour.
  ASSERT_GE(enOrdre.calls.size(), 3u);
  EXPECT_EQ(enOrdre.calls[1].name, "fillRect");
  // Position, then size. The offset is added before zooming: (10 + 5) 2 = 30 and (20 + 5) 2 = 50,
  // while the 50 by 30 size only doubles.
  EXPECT_EQ(enOrdre.calls[1].args, (std::vector<double>{30, 50, 100, 60}));
  EXPECT_EQ(enOrdre.calls[2].name, "foreColor");
  EXPECT_EQ(enOrdre.calls[2].args, (std::vector<double>{0, 0, 0}));
}

TEST_F(Objet_RectTest, DashesShowOnlyWhenAGapReachesOneDeviceUnit) {
  Objet_Rect r = Rect(0, 0, 100, 50, 0);
  // Lengths go dash, gap, dash, gap. The second gap is 0, so the 0.5 gap alone decides: it is 0.5
  // at zoom 1 and 1 at zoom 2.
  r.AISPointille(true, 3, 0.5, 0, 0);
  platform::RecordingGraphics z1, z2;
  r.Dessine(z1, 0, 0, 1);
  EXPECT_EQ(z1.named("drawLine").size(), 4u);  // solid: both gaps under a pixel
  r.Dessine(z2, 0, 0, 2);
  EXPECT_GT(z2.named("drawLine").size(), 4u);  // the first gap is exactly 1 pixel
}

TEST_F(Objet_RectTest, DashesRunOnAcrossTheCorners) {
  // Top side 7 long: dashes 0-3 and 5-7, the second cut 1 short of its length.
  Objet_Rect r = Rect(0, 0, 7, 20, 0);
  // The second dash should run from 5 to 8, so 1 is left for the right side. A pattern restarted
  // at the corner would give a dash of 3 there instead.
  r.AISPointille(true, 3, 2, 3, 2);
  platform::RecordingGraphics g;
  r.Dessine(g, 0, 0, 1);
  const auto lignes = g.named("drawLine");
  ASSERT_GE(lignes.size(), 3u);
  EXPECT_EQ(lignes[0].args, (std::vector<double>{0, 0, 3, 0}));
  EXPECT_EQ(lignes[1].args, (std::vector<double>{5, 0, 7, 0}));
  EXPECT_EQ(lignes[2].args, (std::vector<double>{7, 0, 7, 1}));  // the rest of that dash
}

TEST_F(Objet_RectTest, SwitchingDashesOffKeepsThePattern) {
  Objet_Rect r = Rect(0, 0, 10, 10);
  EXPECT_EQ(r.RSPointille(), nullptr);
  r.AISPointille(true, 10, 10, 0, 0);
  // There is no pattern object until dashes are first switched on. Afterwards the same object is
  // kept: switching off ignores the lengths passed, and switching on again overwrites them in
  // place, so this pointer sees the new values.
  const auto motif = r.RSPointille();
  r.AISPointille(false, 1, 1, 1, 1);
  EXPECT_FALSE(r.RIsPointille());
  EXPECT_EQ(r.RSPointille(), motif);
  EXPECT_EQ(motif->dl1, 10);
  r.AISPointille(true, 4, 2, 0, 0);
  EXPECT_EQ(r.RSPointille(), motif);
  EXPECT_EQ(motif->dl1, 4);
  EXPECT_EQ(motif->de1, 2);
  EXPECT_TRUE(r.RIsPointille());
}

TEST_F(Objet_RectTest, RecordHas14LinesAnd19DashedAndGrouped) {
  Objet_Rect r = Rect(10, 20, 30, 40, 0.75);
  r.Ech_Obj = 50;
  FluxTexte simple;
  r.Fichier_Texte2(simple);
  EXPECT_EQ(simple.Resultat(), "2\n0.75\n50\n7\n10\n20\n30\n40\n0\n0\n0\n0\n0\n0\n");

  r.AISPointille(true, 4, 2, 1, 2);
  r.IsGrouped = true;
  // Only the first number, 3, reaches the record. Being dashed adds four lengths after its flag
  // and being grouped adds one number after its own, hence 14 + 4 + 1 = 19 lines.
  r.Num_Group = {3, 9};
  r.Num_Layer = 2;
  FluxTexte complet;
  r.Fichier_Texte2(complet);
  EXPECT_EQ(complet.Resultat(),
            "2\n0.75\n50\n7\n10\n20\n30\n40\n0\n0\n1\n4\n2\n1\n2\n1\n3\n0\n2\n");
}

TEST_F(Objet_RectTest, EndSnapLeavesOutTheCornerBeingDragged) {
  // The limit c is a squared distance and is inclusive: (1, 1) lies 1 + 1 = 2 from the origin
  // corner. The codes xm and ym pick the x and y of LPoints[0] or LPoints[1], so 1, 0 means (10,
  // 0); they count only while modif is set. A miss leaves the position as it was.
  struct Cas {
    bool modif;
    std::int64_t xm, ym;
    double mx, my, c;
    bool snap;
    double rx, ry;
  } const cas[] = {
      {false, 0, 0, 1, 1, 2, true, 0, 0},
      {true, 0, 0, 1, 1, 2, false, 1, 1},
      {true, 1, 1, 1, 1, 2, true, 0, 0},
      {true, 1, 0, 10, 0.5, 1, false, 10, 0.5},
      {false, 1, 0, 10, 0.5, 1, true, 10, 0},
  };
  for (const auto& c : cas) {
    Objet_Rect r = Rect(0, 0, 10, 10);
    r.Modif = c.modif;
    r.x_modif = c.xm;
    r.y_modif = c.ym;
    Geometrie::M_x = c.mx;
    Geometrie::M_y = c.my;
    EXPECT_EQ(r.Extremite_Near(c.c), c.snap);
    EXPECT_EQ(Geometrie::M_x, c.rx);
    EXPECT_EQ(Geometrie::M_y, c.ry);
  }
}

TEST_F(Objet_RectTest, HitTestIsTheSidesOrTheWholeBoxWhenFilled) {
  // The border of the box grown by t counts as inside, but the distance to a side must be strictly
  // below t. A filled rectangle needs only the grown box, which ends at x = -2 here, so -3 misses.
  struct Cas {
    bool rempli;
    double x, y, t;
    bool touche;
  } const cas[] = {
      {false, -2, 25, 2, true},  // box border included, then 2 > -2
      {false, 2, 25, 2, false},  // 2 > 2 fails
      {false, 50, 25, 2, false},
      {false, 50, 49, 2, true},
      {false, 0, 25, 0, false},  // t = 0 never hits
      {true, 50, 25, 2, true},
      {true, -3, 25, 2, false},
  };
  for (const auto& c : cas) {
    Objet_Rect r = Rect(0, 0, 100, 50);
    r.Rempli = c.rempli;
    EXPECT_EQ(r.Clic_On(c.x, c.y, c.t), c.touche) << c.x << ", " << c.y << " t " << c.t;
  }
}

TEST_F(Objet_RectTest, RotateLeavesARectangleAlone) {
  Objet_Rect r = Rect(0, 0, 10, 20);
  // Two stored corners can only describe a box parallel to the axes, so a turn of 1 radian has to
  // leave both untouched.
  r.Rotate(5, 5, 1.0);
  EXPECT_EQ(r.LPoints[0], (Point{0, 0}));
  EXPECT_EQ(r.LPoints[1], (Point{10, 20}));
}
