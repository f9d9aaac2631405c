/*
 * Checks the base drawing object through two small subclasses: one with no hooks, which exposes
 * the defaults, and a two-point box whose hooks let a move reach the points, the box and the
 * redraw. The geometric queries read the Min_x to Max_y box, so several tests set that box by hand
 * and leave the points alone. Drawing goes to a RecordingGraphics, and the tests compare the
 * recorded calls and arguments. The last group follows Dessine_Line as it turns a segment and the
 * pen size into one filled four-corner polygon.
 */
#include "drawing/model/Objet_Dessin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/FluxTexte.h"
#include "platform/core/RecordingGraphics.h"

namespace {

// A class that supplies no hook at all: every forwarding operation gives its default.
struct Nu : Objet_Dessin {};

// A box that moves its points, recomputes its box and draws itself when asked, as the concrete
// classes do.
struct Boite : Objet_Dessin {
  // Counts the calls of Dessine, so that a test can tell one redraw from none or two.
  int dessins = 0;
  // The points must be set before Min_Max, which reads them. Called from this constructor body,
  // the virtual hook already resolves to the version below.
  Boite(double x1, double y1, double x2, double y2) {
    LPoints[0] = {x1, y1};
    LPoints[1] = {x2, y2};
    Min_Max();
  }
  void Dessine(platform::Graphics& g, std::int64_t, std::int64_t, double) override {
    ++dessins;
    g.drawLine(LPoints[0].x, LPoints[0].y, LPoints[1].x, LPoints[1].y);
  }

 protected:
  // Each axis is sorted on its own, so the two points may come in any order.
  void DoMin_Max() override {
    Min_x = std::min(LPoints[0].x, LPoints[1].x);
    Max_x = std::max(LPoints[0].x, LPoints[1].x);
    Min_y = std::min(LPoints[0].y, LPoints[1].y);
    Max_y = std::max(LPoints[0].y, LPoints[1].y);
  }
  // The box is recomputed before drawing and even when nothing is drawn, since the alignments work
  // from the box edges. A redraw needs both the flag and a non-null context.
  void DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay,
                 double zoom, bool redessine) override {
    for (Point& p : LPoints) {
      p.x += dx;
      p.y += dy;
    }
    Min_Max();
    if (redessine && g) Dessine(*g, deltax, deltay, zoom);
  }
};

// Writes the box directly and leaves LPoints as they are, because Nu has no hook that could derive
// a box from its points.
void Boite_(Objet_Dessin& o, double x1, double y1, double x2, double y2) {
  o.Min_x = x1;
  o.Min_y = y1;
  o.Max_x = x2;
  o.Max_y = y2;
}

}  // namespace

TEST(ObjetDessin, StartsWithTwoEmptyPointsAndOneGroupNumber) {
  Nu o;
  ASSERT_EQ(o.LPoints.size(), 2u);
  EXPECT_EQ(o.LPoints[0], Point{});
  EXPECT_EQ(o.LPoints[1], Point{});
  ASSERT_EQ(o.Num_Group.size(), 1u);
  EXPECT_EQ(o.Num_Group[0], 0);
  EXPECT_EQ(o.Ech_Obj, 0);
  EXPECT_FALSE(o.IsGrouped || o.Modif || o.Selected);
  EXPECT_EQ(o.Num_Layer, 0);
  EXPECT_EQ(o.x_modif, 0);
  EXPECT_EQ(o.y_modif, 0);
}

// With the box 10..30 by 20..40 and a tolerance of 2, x = 32 is still inside and 32.0001 is not.
TEST(ObjetDessin, PointTestTakesTheBoxGrownByTheToleranceEdgesIncluded) {
  Nu o;
  Boite_(o, 10, 20, 30, 40);
  struct Cas {
    double x, y, tol;
    bool dedans;
  } cas[] = {
      {10, 20, 0, true},      {30, 40, 0, true},    {20, 30, 0, true},   {32, 30, 2, true},
      {32.0001, 30, 2, false}, {9.999, 30, 0, false}, {20, 18, 2, true},   {20, 17.9, 2, false},
      {20, 42, 2, true},      {20, 42.1, 2, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(o.Test_PtInObjet(c.x, c.y, c.tol), c.dedans) << c.x << ", " << c.y << " tol " << c.tol;
}

TEST(ObjetDessin, IsDrawnUnlessItsBoxLiesWhollyOutsideTheVisibleArea) {
  // Visible area from (-deltax, -deltay) = (-10, -20) to (right, bottom) = (100, 200).
  struct Cas {
    // Touching counts as visible: a right edge at -10 is drawn, one at -10.5 is not. The last row
    // has both corners outside the area but covers it, so it is drawn too.
    double minx, miny, maxx, maxy;
    bool dessine;
  } cas[] = {
      {0, 0, 50, 50, true},       {-30, 0, -10, 50, true},   {-30, 0, -10.5, 50, false},
      {0, -40, 50, -20, true},    {0, -40, 50, -20.1, false}, {100, 0, 150, 50, true},
      {100.1, 0, 150, 50, false}, {0, 200, 50, 250, true},   {0, 200.1, 50, 250, false},
      {-500, -500, 500, 500, true},
  };
  for (const Cas& c : cas) {
    Nu o;
    Boite_(o, c.minx, c.miny, c.maxx, c.maxy);
    EXPECT_EQ(o.ObjetADessiner(10, 20, 100, 200), c.dessine)
        << c.minx << " " << c.miny << " " << c.maxx << " " << c.maxy;
  }
}

// Both extents must be zero; a box flat on one axis alone still has a size.
TEST(ObjetDessin, HasZeroSizeOnlyWhenItsBoxIsOnePoint) {
  Nu o;
  Boite_(o, 5, 5, 5, 5);
  EXPECT_TRUE(o.Taille_Nulle());
  Boite_(o, 5, 5, 10, 5);  // a horizontal line
  EXPECT_FALSE(o.Taille_Nulle());
  Boite_(o, 5, 5, 5, 10);
  EXPECT_FALSE(o.Taille_Nulle());
}

TEST(ObjetDessin, AlignmentsMoveTheBoxEdgeOrCentreToThePositionAndRedraw) {
  using Align = void (Objet_Dessin::*)(double, platform::Graphics*, std::int64_t, std::int64_t, double);
  struct Cas {
    const char* nom;
    Align op;
    // The shift is the position less the edge or centre concerned. For the box 10..30 by 5..25 and
    // position 50, left gives 50 - 10 = 40, right 50 - 30 = 20 and the horizontal centre 50 - 20 =
    // 30. The other axis must not move.
    double position, dx, dy;
  } cas[] = {
      {"AlignLeft", &Objet_Dessin::AlignLeft, 50, 40, 0},
      {"AlignRight", &Objet_Dessin::AlignRight, 50, 20, 0},
      {"AlignHcenter", &Objet_Dessin::AlignHcenter, 50, 30, 0},
      {"AlignTop", &Objet_Dessin::AlignTop, 50, 0, 45},
      {"AlignBottom", &Objet_Dessin::AlignBottom, 50, 0, 25},
      {"AlignVcenter", &Objet_Dessin::AlignVcenter, 50, 0, 35},
  };
  for (const Cas& c : cas) {
    // A new box for each row, since the operation moves it and adds to its draw count.
    Boite b(10, 5, 30, 25);  // box 10..30 across, 5..25 down
    platform::RecordingGraphics g;
    (b.*c.op)(c.position, &g, 0, 0, 1);
    EXPECT_DOUBLE_EQ(b.Min_x, 10 + c.dx) << c.nom;
    EXPECT_DOUBLE_EQ(b.Min_y, 5 + c.dy) << c.nom;
    EXPECT_EQ(b.dessins, 1) << c.nom;
    EXPECT_EQ(g.named("drawLine").size(), 1u) << c.nom;
  }
}

TEST(ObjetDessin, OperationsWithoutAHookDoNothingAndAnswerTheirDefault) {
  // The queries below use the point (2, 3), which lies inside the box 1..3 by 2..4, so a false
  // answer comes from the default and not from a miss.
  Nu o;
  Boite_(o, 1, 2, 3, 4);
  o.LPoints[0] = {0, 0};
  o.LPoints[1] = {30, 40};
  platform::RecordingGraphics g;
  FluxTexte flux;

  EXPECT_FALSE(o.Centre_Near(5));
  EXPECT_FALSE(o.Clic_On(2, 3, 5));
  EXPECT_FALSE(o.Clic_OnText(2, 3));
  EXPECT_FALSE(o.Clic_On_Poignees(2, 3, 5));
  EXPECT_FALSE(o.Extremite_Near(5));
  EXPECT_EQ(o.Longueur_Objet(2), 0);  // no hook: 0, not the distance of the two points
  EXPECT_FALSE(o.RIsPointille());
  EXPECT_EQ(o.RSPointille(), nullptr);

  o.Efface(g, 0, 0, 1);
  o.Efface_Poignees(g, 0, 0, 1);
  o.Dessine(g, 0, 0, 1);
  // The context and a true redraw flag are passed on purpose: if anything drew, it would show up
  // in g.calls.
  o.Deplace(10, 10, &g, 0, 0, 1, true);
  o.Scale(&g, 0, 0, 1, 2, 2, true);
  o.Min_Max();
  o.MirrorH(0);
  o.MirrorV(0);
  o.Rotate(0, 0, 1);
  o.AEp_Trait(2);
  o.AFont("Times");
  o.AOption1(1);
  o.AOption2(2);
  o.ACLine(5);
  o.ACFond(5);
  o.ARempli(true);
  o.AISPointille(true, 1, 2, 3, 4);
  o.Fichier_Texte2(flux);

  EXPECT_TRUE(g.calls.empty());
  EXPECT_TRUE(flux.Resultat().empty());
  EXPECT_EQ(o.LPoints[1], (Point{30, 40}));
  EXPECT_EQ(o.Min_x, 1);
  EXPECT_EQ(o.Max_y, 4);
  EXPECT_FALSE(o.Modif);
}

namespace {

// Gives the corners only when exactly one polygon was filled. Otherwise the result is empty and
// the comparison fails, without indexing a missing call.
std::vector<double> Coins(const platform::RecordingGraphics& g) {
  const auto remplis = g.named("fillPolygon");
  return remplis.size() == 1 ? remplis[0].args : std::vector<double>{};
}

}  // namespace

// The half thickness is r = (2 + 2) / 4 = 1, so the axis y = 5 gives edges at 4 and 6. A cap
// pushes its end out by r, from 10 to 9 and from 20 to 21. The side A lies on turns with the
// direction: y = 4 going right, y = 6 going left.
TEST(ObjetDessinDessineLine, FillsABandAsThickAsThePen) {
  struct Cas {
    const char* nom;
    double x1, y1, x2, y2;
    bool capDebut, capFin;
    std::vector<double> coins;  // B, A, A + D, B + D
  } cas[] = {
      {"horizontal", 10, 5, 20, 5, false, false, {10, 6, 10, 4, 20, 4, 20, 6}},
      {"horizontal, both caps", 10, 5, 20, 5, true, true, {9, 6, 9, 4, 21, 4, 21, 6}},
      {"vertical", 10, 5, 10, 15, false, false, {9, 5, 11, 5, 11, 15, 9, 15}},
      {"leftwards", 20, 5, 10, 5, false, false, {20, 4, 20, 6, 10, 6, 10, 4}},
      {"no length", 10, 5, 10, 5, false, false, {10, 4, 10, 6, 10, 6, 10, 4}},
  };
  for (const Cas& c : cas) {
    Nu o;
    platform::RecordingGraphics g;
    g.setPenWidth(2);
    g.setPenHeight(2);
    // Drops the recorded pen calls but not the pen itself, which Dessine_Line reads for its
    // thickness.
    g.clear();
    o.Dessine_Line(g, c.x1, c.y1, c.x2, c.y2, c.capDebut, c.capFin);
    EXPECT_EQ(Coins(g), c.coins) << c.nom;
    EXPECT_EQ(g.penWidth(), 2) << c.nom;
    EXPECT_EQ(g.penHeight(), 2) << c.nom;
  }
}

TEST(ObjetDessinDessineLine, DrawsWithAOnePixelPenAndGivesThePenBack) {
  Nu o;
  platform::RecordingGraphics g;
  g.setPenWidth(3);
  g.setPenHeight(5);
  g.clear();
  o.Dessine_Line(g, 0, 0, 100, 0, false, false);
  const auto lignes = g.lines();
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[0], "penWidth 1");
  EXPECT_EQ(lignes[1], "penHeight 1");
  // rfind from position 0 tests for a prefix, so the corners are left to the last check.
  EXPECT_EQ(lignes[2].rfind("fillPolygon", 0), 0u);
  EXPECT_EQ(lignes[3], "penWidth 3");
  EXPECT_EQ(lignes[4], "penHeight 5");
  // r = (3 + 5) / 4 = 2 on each side of the axis.
  EXPECT_EQ(Coins(g), (std::vector<double>{0, 2, 0, -2, 100, -2, 100, 2}));
}

TEST(ObjetDessinDessineLine, TruncatesCornersTowardZero) {
  Nu o;
  platform::RecordingGraphics g;
  g.setPenWidth(1.8);
  g.setPenHeight(1.8);  // r = 0.9
  g.clear();
  // A horizontal band at y = 4 gives 4.9 and 3.1; at y = -4, -4.9 and -3.1.
  o.Dessine_Line(g, 1, 4, 3, 4, false, false);
  // Cutting the fraction gives 4 and 3; rounding 4.9 would give 5. Below zero, -4.9 becomes -4,
  // where a floor would give -5.
  EXPECT_EQ(Coins(g), (std::vector<double>{1, 4, 1, 3, 3, 3, 3, 4}));
  g.clear();
  o.Dessine_Line(g, 1, -4, 3, -4, false, false);
  EXPECT_EQ(Coins(g), (std::vector<double>{1, -3, 1, -4, 3, -4, 3, -3}));
}

// Each cap adds r = 1, which makes a square of side 2 centred on (10, 5).
TEST(ObjetDessinDessineLine, CapsOnASegmentOfNoLengthMakeASquare) {
  Nu o;
  platform::RecordingGraphics g;
  g.setPenWidth(2);
  g.setPenHeight(2);
  g.clear();
  o.Dessine_Line(g, 10, 5, 10, 5, true, true);
  EXPECT_EQ(Coins(g), (std::vector<double>{9, 6, 9, 4, 11, 4, 11, 6}));
}

// One infinite end is enough to suppress the polygon, and the pen width still reads 1 afterwards.
TEST(ObjetDessinDessineLine, DrawsNothingForACoordinateThatIsNotFinite) {
  Nu o;
  platform::RecordingGraphics g;
  o.Dessine_Line(g, 0, 0, INFINITY, 0, false, false);
  EXPECT_TRUE(g.named("fillPolygon").empty());
  EXPECT_EQ(g.penWidth(), 1);
}
