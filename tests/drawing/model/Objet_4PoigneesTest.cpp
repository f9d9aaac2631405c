/*
 * Exercises moving, scaling, mirroring, hit testing and snapping on a box held as two opposite
 * corners. Min_Max puts the smaller coordinates in LPoints[0] and the larger in LPoints[1], and
 * the edits are expected to leave the box in that order. x_modif and y_modif say which corner
 * supplies each coordinate of the caught handle, so an exchange of corners has to flip them too.
 * Drawing is observed through a recorder, where a rectangle shows as four drawLine calls.
 */
#include "drawing/model/Objet_4Poignees.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Palette.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/model/BoitesCommunes.h"

// The four-handle behaviour, run on a rectangle as the sheet makes one.
namespace {

Objet_Rect Boite(double x1, double y1, double x2, double y2) {
  return essais::DeuxCoins<Objet_Rect>(x1, y1, x2, y2, 0);
}

// Once ordered, the corners and the bounds hold the same values; both are listed so that neither
// can go stale unnoticed.
struct Coins {
  Point p0, p1;
  double minX, minY, maxX, maxY;
};

void ExpectCoins(const Objet_Dessin& o, const Coins& c) {
  EXPECT_EQ(o.LPoints[0], c.p0);
  EXPECT_EQ(o.LPoints[1], c.p1);
  EXPECT_EQ(o.Min_x, c.minX);
  EXPECT_EQ(o.Min_y, c.minY);
  EXPECT_EQ(o.Max_x, c.maxX);
  EXPECT_EQ(o.Max_y, c.maxY);
}

class Objet_4PoigneesTest : public essais::AvecPalette {};

}  // namespace

TEST_F(Objet_4PoigneesTest, MinMaxOrdersTheCornersAxisByAxisAndKeepsTheCaughtHandle) {
  // Index 0 is the smaller side, 1 the larger and -1 no handle. In the first row x goes from 100,
  // 20 to 20, 100, so a handle on index 0 becomes 1 and still means x = 100. The y values were in
  // order, so ym stays 0. With no handle caught, -1 survives the exchange.
  struct Cas {
    Point p0, p1;
    std::int64_t xm, ym;  // handle before
    Coins attendu;
    std::int64_t xmApres, ymApres;
  } const cas[] = {
      // Created from (100, 50) to (20, 80): only the x values are exchanged.
      {{100, 50}, {20, 80}, 0, 0, {{20, 50}, {100, 80}, 20, 50, 100, 80}, 1, 0},
      {{20, 50}, {100, 80}, 0, 0, {{20, 50}, {100, 80}, 20, 50, 100, 80}, 0, 0},
      // Equal x: nothing exchanged, the handle index stays.
      {{30, 80}, {30, 10}, 1, 1, {{30, 10}, {30, 80}, 30, 10, 30, 80}, 1, 0},
      {{100, 80}, {20, 50}, -1, -1, {{20, 50}, {100, 80}, 20, 50, 100, 80}, -1, -1},
  };
  for (const auto& c : cas) {
    Objet_Rect r;
    r.LPoints[0] = c.p0;
    r.LPoints[1] = c.p1;
    r.x_modif = c.xm;
    r.y_modif = c.ym;
    r.Min_Max();
    ExpectCoins(r, c.attendu);
    EXPECT_EQ(r.x_modif, c.xmApres);
    EXPECT_EQ(r.y_modif, c.ymApres);
  }
}

TEST_F(Objet_4PoigneesTest, ScaleGrowsAboutTheOriginAndAlwaysRedraws) {
  platform::RecordingGraphics g;
  Objet_Rect r = Boite(10, 10, 20, 30);
  r.Scale(&g, 0, 0, 1, 2, 3, false);
  ExpectCoins(r, {{20, 30}, {40, 90}, 20, 30, 40, 90});
  EXPECT_EQ(g.named("drawLine").size(), 4u);

  g.clear();
  Objet_Rect s = Boite(10, 10, 20, 30);
  // A factor of -1 turns x = 10 and 20 into -10 and -20, which are then put back in ascending
  // order.
  s.Scale(&g, 0, 0, 1, -1, 1, true);
  ExpectCoins(s, {{-20, 10}, {-10, 30}, -20, 10, -10, 30});
  EXPECT_EQ(g.named("drawLine").size(), 4u);
}

TEST_F(Objet_4PoigneesTest, MirrorsReverseTheCornersAndToggleTheHandle) {
  Objet_Rect r = Boite(10, 10, 20, 30);
  r.x_modif = 1;
  // The argument is the axis, and a coordinate becomes twice the axis minus itself. Below,
  // MirrorV(40) sends y = 10 to 70 and 30 to 50, so the corners change places and handle 0 becomes
  // 1.
  r.MirrorH(0);
  ExpectCoins(r, {{-20, 10}, {-10, 30}, -20, 10, -10, 30});
  EXPECT_EQ(r.x_modif, 0);

  Objet_Rect v = Boite(10, 10, 20, 30);
  v.y_modif = 0;
  v.MirrorV(40);
  ExpectCoins(v, {{10, 50}, {20, 70}, 10, 50, 20, 70});
  EXPECT_EQ(v.y_modif, 1);

  // With both x values equal there is no exchange, so the handle must keep its index.
  Objet_Rect plat = Boite(5, 10, 5, 30);
  plat.x_modif = 1;
  plat.MirrorH(0);
  EXPECT_EQ(plat.LPoints[0].x, -5);
  EXPECT_EQ(plat.x_modif, 1);
}

TEST_F(Objet_4PoigneesTest, DeplaceMovesAndDrawsOnlyWhenAsked) {
  platform::RecordingGraphics g;
  Objet_Rect r = Boite(10, 10, 20, 30);
  r.Deplace(5, -2, &g, 0, 0, 1, false);
  ExpectCoins(r, {{15, 8}, {25, 28}, 15, 8, 25, 28});
  EXPECT_TRUE(g.calls.empty());
  r.Deplace(1, 1, &g, 0, 0, 1, true);
  EXPECT_EQ(g.named("drawLine").size(), 4u);
}

TEST_F(Objet_4PoigneesTest, LongueurIsTheDiagonalTimesTheFactor) {
  Objet_Rect r = Boite(0, 0, 30, 40);
  EXPECT_EQ(r.Longueur_Objet(1), 50);
  EXPECT_EQ(r.Longueur_Objet(2), 100);
  // A negative factor still gives a positive length.
  EXPECT_EQ(r.Longueur_Objet(-1), 50);
  EXPECT_EQ(Boite(7, 7, 7, 7).Longueur_Objet(1), 0);
}

TEST_F(Objet_4PoigneesTest, HandleHitTestTakesTheFirstCornerInOrder) {
  // A handle is a square: x and y must each be within t of the corner, limits included. For (0.5,
  // 9.5) the near corner is x = 0, y = 10, which gives indices 0 and 1.
  struct Cas {
    double x1, y1, x2, y2;  // the box
    double x, y, t;
    bool touche;
    std::int64_t xm, ym;
  } const cas[] = {
      {0, 0, 10, 10, 1, 1, 1, true, 0, 0},        // exactly t away on both axes
      {0, 0, 10, 10, 10, 10, 0, true, 1, 1},      // t = 0: the exact corner only
      {0, 0, 10, 10, 10.001, 10, 0, false, -1, -1},
      {0, 0, 10, 10, 0, 0, -1, false, -1, -1},    // a negative t catches nothing
      {0, 0, 10, 10, 0.5, 9.5, 1, true, 0, 1},    // bottom left
      {0, 0, 10, 10, 9.5, 0.5, 1, true, 1, 0},    // top right
      {0, 0, 4, 4, 2, 2, 5, true, 0, 0},          // every square holds it: the first wins
      {0, 0, 10, 10, 5, 5, 1, false, -1, -1},
  };
  for (const auto& c : cas) {
    Objet_Rect r = Boite(c.x1, c.y1, c.x2, c.y2);
    r.Clic_On_Poignees(0, 0, 0.5);  // a hit before: a miss must clear it
    EXPECT_EQ(r.Clic_On_Poignees(c.x, c.y, c.t), c.touche) << c.x << ", " << c.y;
    EXPECT_EQ(r.Modif, c.touche);
    EXPECT_EQ(r.x_modif, c.xm);
    EXPECT_EQ(r.y_modif, c.ym);
  }
}

TEST_F(Objet_4PoigneesTest, CentreSnapComparesTheSquaredDistance) {
  Objet_Rect r = Boite(0, 0, 10, 20);  // centre (5, 10)
  // M_x and M_y are both input and output: the cursor goes in and, on a hit alone, the centre
  // comes out. From (8, 14) the offsets are 3 and 4, so the squared distance is 25, which a limit
  // of 25 still accepts.
  Geometrie::M_x = 8;
  Geometrie::M_y = 14;  // 5 away
  EXPECT_FALSE(r.Centre_Near(24));
  EXPECT_EQ(Geometrie::M_x, 8);
  EXPECT_EQ(Geometrie::M_y, 14);
  EXPECT_TRUE(r.Centre_Near(25));
  EXPECT_EQ(Geometrie::M_x, 5);
  EXPECT_EQ(Geometrie::M_y, 10);
  EXPECT_FALSE(r.Clic_OnText(5, 10));
}
