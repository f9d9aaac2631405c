/*
 * Checks the sheet's hatch command and the routines beneath it against results known in advance.
 * Most tests draw shapes on a sheet, select them, run the command and read the hatch object it
 * appends, whose coordinate lists hold segment ends in pairs. The others call the laying, clipping
 * and intersection routines directly, with data going in and out through global segment lists and
 * line registers, so the fixture empties those lists around its tests. Sheet objects are counted
 * from 1. The last test provokes failures in child processes, because they end the process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <memory>
#include <vector>

#include "base/Error_Crash.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/WDModule1.h"
#include "platform/core/Services.h"
#include "tests/drawing/sheet/FeuilleTest.h"
#include "tests/DossierEssai.h"

namespace {

constexpr double kPiSur4 = 0.7853981633974483;

class WDessinHachureTest : public ::testing::Test, protected FeuilleTest {
 protected:
  WDessinHachureTest() {
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
  }
  // Emptied here as well, so that a test stopped by a failed ASSERT leaves no segments to the next
  // one in the same process.
  ~WDessinHachureTest() override {
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
  }
  // The outline as four lines, each selected right after it is added, as the beam drawings do.
  void Rectangle_De_Lignes(double x1, double y1, double x2, double y2) {
    // The first corner is repeated as a fifth point, so the fourth line closes the outline.
    const double p[5][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    for (int i = 0; i < 4; ++i) {
      f->Add_Line(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], 1, 7, false, false);
      f->Selectionne_Objet();
    }
  }
  // The position counts from 1, as Dim_Liste does. The cast gives null when the object is not a
  // hatch, and at() throws on a position past the end.
  const Objet_Texture* Texture(std::int64_t k) {
    return dynamic_cast<const Objet_Texture*>(f->Liste_Objet.at(std::size_t(k)).get());
  }
  static bool DansBoite(double x, double y, double x1, double y1, double x2, double y2) {
    return x >= x1 - 1e-9 && x <= x2 + 1e-9 && y >= y1 - 1e-9 && y <= y2 + 1e-9;
  }
};

}  // namespace

TEST_F(WDessinHachureTest, HatchesARectangleOfFourLinesInsideIt) {
  Rectangle_De_Lignes(50, 50, 150, 100);
  f->Echelle = 50;
  f->Tab_Layers[0]->Fl_Color = true;
  f->Tab_Layers[0]->Couleur = 3;
  f->DoHachure(kPiSur4, 10, 0, false);
  ASSERT_EQ(f->Dim_Liste, 5);
  const auto* h = Texture(5);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->CLine, 3) << "the active layer imposes its colour";
  EXPECT_EQ(h->Ech_Obj, 50);
  EXPECT_EQ(h->Ep_Trait, WDModule1::Epaisseur_Hachure);
  // Across the lines the rectangle measures (100 + 50) / sqrt(2) = 106, which leaves room for ten
  // lines at spacing 10, with two ends apiece.
  ASSERT_GE(h->Tabx.size(), 20u);
  ASSERT_EQ(h->Tabx.size(), h->Taby.size());
  double longueur = 0;
  for (std::size_t i = 0; i < h->Tabx.size(); ++i)
    EXPECT_TRUE(DansBoite(h->Tabx[i], h->Taby[i], 50, 50, 150, 100)) << "end " << i;
  for (std::size_t i = 0; i + 1 < h->Tabx.size(); i += 2)
    longueur += std::hypot(h->Tabx[i + 1] - h->Tabx[i], h->Taby[i + 1] - h->Taby[i]);
  // A full hatch of the rectangle at spacing 10 covers its area / 10 in length.
  EXPECT_NEAR(longueur, 100 * 50 / 10.0, 50);
  EXPECT_DOUBLE_EQ(h->Min_x, 50);
  EXPECT_DOUBLE_EQ(h->Max_y, 100);
  SansSelection();
  // The segment list and the edge table are globals: leftovers from this hatch could leak into the
  // next one.
  EXPECT_TRUE(WDModule1::GTabx.empty());
  EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
  // The outline must still be four separate lines at positions 1 to 4, not one joined shape.
  for (std::int64_t i = 1; i <= 4; ++i)
    EXPECT_NE(dynamic_cast<const Objet_Line*>(f->Liste_Objet[std::size_t(i)].get()), nullptr);
}

TEST_F(WDessinHachureTest, TheHatchOfABeamOutlineEndsRightBehindTheSheetsObjects) {
  // Unrelated, unselected objects come first, so the outline does not start at position 1 and a
  // mix-up of positions would show.
  for (int i = 1; i <= 6; ++i) f->Add_Rect(300 + i, 300, 310 + i, 310, 1, 7, 0, false);
  Rectangle_De_Lignes(20, 20, 220, 80);  // objects 7 to 10
  // Copying the shared pointers makes the later comparison one of identity: an object replaced by
  // an equal copy would fail.
  std::vector<std::shared_ptr<Objet_Dessin>> avant(f->Liste_Objet.begin(), f->Liste_Objet.end());
  // The coordinates are kept by value too, since a change made in place would leave the pointers
  // equal.
  std::vector<Point> points;
  for (std::int64_t i = 7; i <= 10; ++i)
    for (const Point& p : f->Liste_Objet[std::size_t(i)]->LPoints) points.push_back(p);

  f->DoHachure(kPiSur4, 10, 0, false);

  EXPECT_EQ(f->Dim_Liste, 11);
  ASSERT_NE(Texture(11), nullptr);
  for (std::size_t i = 1; i <= 10; ++i) EXPECT_EQ(f->Liste_Objet[i], avant[i]) << "object " << i;
  std::size_t n = 0;
  for (std::int64_t i = 7; i <= 10; ++i)
    for (const Point& p : f->Liste_Objet[std::size_t(i)]->LPoints) EXPECT_EQ(p, points[n++]);
  SansSelection();
}

TEST_F(WDessinHachureTest, CutsAnOvalInsideARectangleOutAsAHole) {
  f->Add_Rect(0, 0, 200, 100, 1, 7, 0, false);
  f->Add_Oval(60, 20, 140, 80, 1, 7, 0, false);
  f->Select_All();
  f->DoHachure(kPiSur4, 5, 0, false);
  ASSERT_EQ(f->Dim_Liste, 3);
  const auto* h = Texture(3);
  ASSERT_NE(h, nullptr);
  int auBord = 0;
  for (std::size_t i = 0; i + 1 < h->Tabx.size(); i += 2) {
    const double mx = (h->Tabx[i] + h->Tabx[i + 1]) / 2, my = (h->Taby[i] + h->Taby[i + 1]) / 2;
    // The test ellipse is one unit smaller on every side than the oval, so a piece grazing the
    // edge is not taken for one inside the hole.
    EXPECT_FALSE(Geometrie::inEllipse(mx, my, 61, 21, 139, 79)) << "segment " << i / 2;
    for (std::size_t e : {i, i + 1}) {
      // The oval has centre (100, 50) and half-axes 40 and 30, so an end on it gives u * u + v * v
      // = 1; for (140, 50) that is 1 + 0.
      const double u = (h->Tabx[e] - 100) / 40, v = (h->Taby[e] - 50) / 30;
      if (std::abs(u * u + v * v - 1) < 1e-6) ++auBord;
    }
  }
  // The oval is about 70.7 wide across the lines, so some 14 lines at spacing 5 cross it, each
  // leaving two ends on its edge.
  EXPECT_GT(auBord, 10) << "the hatch stops at the oval";
  SansSelection();
}

TEST_F(WDessinHachureTest, MakesNothingWhereThereIsNothingToHatch) {
  // Nothing selected: the segment list is not touched.
  f->Add_Rect(0, 0, 100, 50, 1, 7, 0, false);
  // Marker values: they survive only if the command returns before it resets the list.
  WDModule1::GTabx = {1, 2};
  WDModule1::GTaby = {3, 4};
  f->DoHachure(kPiSur4, 10, 0, false);
  EXPECT_EQ(f->Dim_Liste, 1);
  EXPECT_EQ(WDModule1::GTabx.size(), 2u);
  WDModule1::GTabx.clear();
  WDModule1::GTaby.clear();

  // Lines meeting nowhere: their copies are not hatched and are deleted.
  f->Add_Line(10, 10, 50, 10, 1, 7, false, false);
  f->Selectionne_Objet();
  f->Add_Line(10, 30, 50, 30, 1, 7, false, false);
  f->Selectionne_Objet();
  f->DoHachure(kPiSur4, 10, 0, false);
  EXPECT_EQ(f->Dim_Liste, 3);

  // Two rectangles with the same box lie in each other: neither is hatched.
  f->Add_Rect(0, 0, 100, 50, 1, 7, 0, false);
  // Objects 1 and 4 are the two equal rectangles; 2 and 3 are the parallel lines added above.
  f->Selectionne_Objet(1, false);
  f->Selectionne_Objet(4, false);
  f->DoHachure(kPiSur4, 10, 0, false);
  EXPECT_EQ(f->Dim_Liste, 4);

  // A spacing of 0 lays nothing.
  f->Selectionne_Objet(1, false);
  f->DoHachure(kPiSur4, 0, 0, false);
  EXPECT_EQ(f->Dim_Liste, 4);
  SansSelection();
}

TEST_F(WDessinHachureTest, OverlappingRectanglesEachLoseTheOverlapAndComeInReverseSelectionOrder) {
  f->Add_Rect(0, 0, 100, 100, 1, 7, 0, false);
  f->Add_Oval(50, 50, 150, 150, 1, 7, 0, false);
  f->Select_All();
  f->DoHachure(kPiSur4, 10, 0, false);
  ASSERT_EQ(f->Dim_Liste, 4);
  const auto* ovale = Texture(3);  // the oval was selected last: its hatch comes first
  const auto* rect = Texture(4);
  ASSERT_TRUE(ovale && rect);
  for (std::size_t i = 0; i < rect->Tabx.size(); ++i)
    EXPECT_TRUE(DansBoite(rect->Tabx[i], rect->Taby[i], 0, 0, 100, 100));
  for (std::size_t i = 0; i + 1 < ovale->Tabx.size(); i += 2) {
    const double mx = (ovale->Tabx[i] + ovale->Tabx[i + 1]) / 2;
    const double my = (ovale->Taby[i] + ovale->Taby[i + 1]) / 2;
    // The overlap lies where x and y are both below 100; the one unit of margin spares pieces that
    // run along its border.
    EXPECT_FALSE(mx < 99 && my < 99) << "the rectangle's part of the oval is cut out";
  }
}

TEST_F(WDessinHachureTest, LaysTheBoxAndOvalHatchesWithTheirWorkedNumbers) {
  f->Nb_groupe = 0;
  f->Hachure_Rect(0, 0, 100, 50, kPiSur4, 10, 0, false);
  // Eleven pieces, although only ten multiples of 14.14 fit below x + y = 150: the walk can lay
  // its last line twice.
  ASSERT_EQ(WDModule1::GTabx.size(), 22u);
  EXPECT_NEAR(WDModule1::GTaby[0], 14.14, 0.01);
  EXPECT_NEAR(WDModule1::GTabx[1], 14.14, 0.01);
  // The last piece runs from (91.42, 50) to (100, 41.42), both on x + y = 141.42, ten spacings
  // from the corner.
  EXPECT_NEAR(WDModule1::GTabx[20], 91.42, 0.01);
  EXPECT_NEAR(WDModule1::GTaby[21], 41.42, 0.01);
  f->Hachure_Rect(0, 0, 100, 50, kPiSur4, 0, 0, false);
  // Two calls but one group: the call with spacing 0 does not count.
  EXPECT_EQ(f->Nb_groupe, 1);

  WDModule1::GTabx.clear();
  WDModule1::GTaby.clear();
  f->Add_Oval(0, 0, 100, 50, 1, 7, 0, false);
  f->Hachure_Oval(0, 0, 100, 50, kPiSur4, 10, 0, false, f->Liste_Objet[1].get());
  EXPECT_EQ(f->Nb_groupe, 2);
  // Measured from the corner (0, 0) across the lines, the oval spans about 13.5 to 92.6, so the
  // lines at 20 to 90 cut it: eight pieces, sixteen ends.
  ASSERT_EQ(WDModule1::GTabx.size(), 16u);
  // The line at 10 misses the oval, so the first piece is on the line at 20, where x + y = 28.28:
  // 24.91 + 3.38, then 0.35 + 27.94, to rounding.
  EXPECT_NEAR(WDModule1::GTabx[0], 24.91, 0.01);
  EXPECT_NEAR(WDModule1::GTaby[0], 3.38, 0.01);
  EXPECT_NEAR(WDModule1::GTabx[1], 0.35, 0.01);
  EXPECT_NEAR(WDModule1::GTaby[1], 27.94, 0.01);
}

TEST_F(WDessinHachureTest, ClipsByTheFirstClosedShapeOfTheSelection) {
  // The square polygon and the segment (15, 5) -> (-5, 5).
  f->Add_Line(0, 0, 5, 5, 1, 7, false, false);
  f->Add_Polygon(0, 0, 1, 7, 0, false);
  auto& carre = *f->Liste_Objet[2];
  carre.LPoints = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  // The points were replaced by hand, so the box has to be computed again.
  carre.Min_Max();
  // Far from the segment on purpose: were it to clip as well, cutting the outside would leave
  // nothing.
  f->Add_Oval(-100, -100, -50, -50, 1, 7, 0, false);
  struct Cas {
    bool cutInside, cutOutside;
    // The square spans x from 0 to 10. Cutting outside keeps 0 to 10; cutting inside keeps -5 to 0
    // and 10 to 15. The ends come out in rising x although the segment was given from right to
    // left.
    std::vector<double> x, y;
  } const cas[] = {{false, true, {0, 10}, {5, 5}}, {true, false, {-5, 0, 10, 15}, {5, 5, 5, 5}}};
  for (const Cas& c : cas) {
    WDModule1::GTabx = {15, -5};
    WDModule1::GTaby = {5, 5};
    f->Selectionne_Objet(1, false);  // a line is passed over
    f->Selectionne_Objet(2, false);
    f->Selectionne_Objet(3, false);  // only the first closed shape clips
    f->CutTexturewithRO(c.cutInside, c.cutOutside);
    EXPECT_EQ(WDModule1::GTabx, c.x) << c.cutInside;
    EXPECT_EQ(WDModule1::GTaby, c.y) << c.cutInside;
    EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
    EXPECT_EQ(f->NbSelected, 3) << "the selection is the caller's";
    f->Deselect_All();
  }
  // Only lines selected: the list stays.
  WDModule1::GTabx = {15, -5};
  WDModule1::GTaby = {5, 5};
  f->Selectionne_Objet(1, false);
  f->CutTexturewithRO(false, true);
  EXPECT_EQ(WDModule1::GTabx.size(), 2u);
}

TEST_F(WDessinHachureTest, IntersectsALineWithAnArcThroughTheRegisters) {
  f->Add_Arc(200, 200, 100, 0, 270, 1, 7, 0, false);
  const Objet_Dessin* arc = f->Liste_Objet[1].get();
  Geometrie::CX1 = 350;
  Geometrie::CY1 = 300;
  Geometrie::CX2 = 100;
  Geometrie::CY2 = 50;
  // The result is the index of the last solution, so 3 means four points.
  ASSERT_EQ(f->Intersection_Ligne_Arc(arc, true), 3);
  // The line is y = x - 50. The first two points are on the circle; (250, 200) and (200, 150) are
  // on the radii at 0 and 270 degrees.
  const double attendu[4][2] = {{291.14, 241.14}, {158.85, 108.85}, {250, 200}, {200, 150}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(f->Pts_Sol[std::size_t(i)]->x, attendu[i][0], 0.01) << i;
    EXPECT_NEAR(f->Pts_Sol[std::size_t(i)]->y, attendu[i][1], 0.01) << i;
  }
  // The registers are set again so that this call does not depend on what the first one left in
  // them.
  Geometrie::CX1 = 350;
  Geometrie::CY1 = 300;
  Geometrie::CX2 = 100;
  Geometrie::CY2 = 50;
  // With false the radii are left out and only the two points on the circle remain.
  EXPECT_EQ(f->Intersection_Ligne_Arc(arc, false), 1);
  EXPECT_EQ(f->Pts_Sol.size(), 2u);
  // The same segment through the clip, cutting the sector out: three pieces.
  WDModule1::GTabx = {100, 350};
  WDModule1::GTaby = {50, 300};
  f->Coef_Zoom = 1;
  f->CutTextureWithArc(arc, true, false, 3);
  ASSERT_EQ(WDModule1::GTabx.size(), 6u);
  // The third piece crosses the open quarter between the two radii, from x = 250 back to 200. The
  // other two lie outside the circle.
  EXPECT_NEAR(WDModule1::GTabx[4], 250, 1e-6);
  EXPECT_NEAR(WDModule1::GTabx[5], 200, 1e-6);
}

TEST_F(WDessinHachureTest, HatchesOnlyTheOutermostOfNestedShapes) {
  // A spline ring around a polygon around a rectangle, all selected: one hatch, of the spline,
  // with the polygon cut out (and the rectangle within it empty as well).
  auto spline = std::make_shared<Objet_Spline>();
  spline->LPoints = {{100, 10}, {190, 100}, {100, 190}, {10, 100}, {100, 10}};
  spline->Min_Max();
  f->Liste_Objet.push_back(spline);
  // The spline was pushed straight into the list, so the object count must be set by hand before
  // other shapes are added.
  f->Dim_Liste = 1;
  f->Add_Polygon(60, 60, 1, 7, 0, false);
  auto& p = *f->Liste_Objet[2];
  // The polygon lies within the ring: its corner (60, 60) is 40 + 40 = 80 from the centre along
  // the axes, against 90 for the diamond of the spline's vertices.
  p.LPoints = {{60, 60}, {140, 60}, {140, 140}, {60, 140}, {60, 60}};
  p.Min_Max();
  f->Add_Rect(80, 80, 120, 120, 1, 7, 0, false);
  f->Select_All();
  f->DoHachure(kPiSur4, 4, 0, false);
  ASSERT_EQ(f->Dim_Liste, 4);
  const auto* h = Texture(4);
  ASSERT_NE(h, nullptr);
  ASSERT_GT(h->Tabx.size(), 20u);
  for (std::size_t i = 0; i + 1 < h->Tabx.size(); i += 2) {
    const double mx = (h->Tabx[i] + h->Tabx[i + 1]) / 2, my = (h->Taby[i] + h->Taby[i + 1]) / 2;
    EXPECT_FALSE(mx > 60.5 && mx < 139.5 && my > 60.5 && my < 139.5) << "inside the hole";
    // Within the spline's outline: the ring's computed outline stays within its vertices' box.
    EXPECT_TRUE(DansBoite(h->Tabx[i], h->Taby[i], spline->Min_x, spline->Min_y, spline->Max_x,
                          spline->Max_y));
  }
  SansSelection();
}

TEST_F(WDessinHachureTest, HatchesARoundedRectangleThroughACopyAndLeavesItAsItWas) {
  f->Add_RRect(0, 0, 100, 50, 20, 20, 1, 7, 0, false);
  const auto avant = f->Liste_Objet[1];
  f->Selectionne_Objet(1, false);
  f->DoHachure(kPiSur4, 10, 0, false);
  // Two objects, the original and its hatch: the working copy must not stay on the sheet.
  ASSERT_EQ(f->Dim_Liste, 2);
  EXPECT_EQ(f->Liste_Objet[1], avant);
  const auto* h = Texture(2);
  ASSERT_NE(h, nullptr);
  for (std::size_t i = 0; i < h->Tabx.size(); ++i)
    EXPECT_TRUE(DansBoite(h->Tabx[i], h->Taby[i], 0, 0, 100, 50));
  SansSelection();
}

TEST_F(WDessinHachureTest, LetsNoPendingEventRunWhileItHatches) {
  struct Compteur : platform::Services {
    int evenements = 0;
    void processPendingEvents() override { ++evenements; }
  } compteur;
  platform::setServices(&compteur);
  Rectangle_De_Lignes(50, 50, 150, 100);
  f->DoHachure(kPiSur4, 10, 0, false);
  EXPECT_EQ(f->Dim_Liste, 5);
  EXPECT_EQ(compteur.evenements, 0);
  EXPECT_EQ(&platform::services(), &compteur) << "the services are given back";
  // The counter is a local object, so it must be withdrawn before it goes out of scope. The checks
  // above are EXPECT, not ASSERT, so this line is reached even when one fails.
  platform::setServices(nullptr);
}

TEST(WDessinHachureCrash, FailuresEndInTheCrashReportUnderTheRoutinesLabel) {
  struct Cas {
    void (*routine)(WDessin& f);
    // Matched as a regular expression against what the child process writes to stderr.
    const char* label;
  } const cas[] = {
      {[](WDessin& f) { f.Intersection_Ligne_Oval(nullptr); }, "WDessin:Intersection_Ligne_Oval"},
      {[](WDessin& f) { f.Hachure_Oval(0, 0, 10, 10, 0.5, 1, 0, false, nullptr); },
       "WDessin:Hachure_Oval"},
      {[](WDessin& f) {
         f.Add_Polygon(0, 0, 1, 7, 0, false);
         // Three points, while the edge table set below has a single empty entry, so the table
         // does not fit this outline.
         f.Liste_Objet[1]->LPoints = {{0, 0}, {10, 0}, {10, 10}};
         Geometrie::Tab_EquaDroite.assign(1, std::nullopt);  // another outline's table
         WDModule1::GTabx = {-5, 15};
         WDModule1::GTaby = {5, 5};
         f.CutTextureWithPolygon(f.Liste_Objet[1].get(), true, false);
       },
       "WDessin:CutTextureWithPolygon"},
      {[](WDessin& f) {
         f.Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
         f.Selectionne_Objet(1, false);
         // Overwrites the first selected entry with a position the sheet does not have, as it
         // holds only object 1.
         f.Liste_Selected[1] = 7;  // no such object
         f.DoHachure(0.5, 1, 0, false);
       },
       "WDessin:DoHachure"},
  };
  const essais::DossierEssai journal;  // the children's crash reports
  // The braces run in a child process, so the log folder and message hook set there do not reach
  // this one. The hook prints to stderr because that is where the label is looked for.
  for (const Cas& c : cas)
    EXPECT_EXIT(
        {
          Error_Crash::LogFolder = journal.chemin().string();
          Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
          FeuilleTest t;
          c.routine(*t.f);
        },
        ::testing::ExitedWithCode(1), c.label);
}
