/*
 * Builds small drawings from known coordinates, converts them to polygons or to separate lines,
 * and compares the result vertex by vertex. The helpers add lines and select them in a fixed
 * order, because that order decides where a chain starts and which ring is converted first.
 * Objects are numbered from 1, entry 0 of the list being reserved, and Dim_Liste is the number of
 * the last one. A conversion of the selection removes its sources and appends the results, so the
 * expected numbers depend on what was taken out before. The per-object converters to a polygon
 * keep the number instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/Objet_Texture.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace {

using Points = std::vector<Point>;

class WDessinConversionTest : public ::testing::Test, protected FeuilleTest {
 protected:
  // Width 1 and colour 7 are the common pen; tests that check style change the object after adding
  // it.
  void Ligne(double x1, double y1, double x2, double y2) { f->Add_Line(x1, y1, x2, y2, 1, 7, false, false); }
  // Adds the lines and selects them in the order given.
  void Lignes(std::initializer_list<std::array<double, 4>> lignes) {
    for (const auto& l : lignes) {
      Ligne(l[0], l[1], l[2], l[3]);
      // Dim_Liste is the number of the line just added, so positions in the selection follow the
      // order of the braces.
      f->Selectionne_Objet(f->Dim_Liste, false);
    }
  }
  template <class T>
  T* Objet(std::int64_t k) {
    // Gives null when the object is of another class, so it serves both as a class check and as
    // access; at() throws on a number past the list.
    return dynamic_cast<T*>(f->Liste_Objet.at(k).get());
  }
  // Returned by value, so the points stay usable after a later conversion replaces the object.
  Points Sommets(std::int64_t k) { return f->Liste_Objet.at(k)->LPoints.vecteur(); }
};

}  // namespace

TEST_F(WDessinConversionTest, SharedEndCodes) {
  Lignes({{0, 0, 10, 0}});
  EXPECT_EQ(f->NbSommetsCommuns(1), 0);
  Lignes({{10, 0, 10, 5}});
  EXPECT_EQ(f->NbSommetsCommuns(1), 11);
  EXPECT_EQ(f->NbSommetsCommuns(2), 10);
  Lignes({{10, 5, 0, 0}});  // a closed triangle
  // With two partners the plain count 2 comes back, here one partner at each end.
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(f->NbSommetsCommuns(p), 2) << p;

  f->Deselect_All();
  Lignes({{50, 50, 60, 50}, {50, 50, 50, 40}});  // meeting at their first ends
  EXPECT_EQ(f->NbSommetsCommuns(1), 10);
  EXPECT_EQ(f->NbSommetsCommuns(2), 10);
  Lignes({{50.00000005, 50, 70, 70}});  // within 1e-7: a third line at that point
  // Both partners are at the same end this time, and the answer is again 2: the code does not tell
  // a ring from a junction.
  EXPECT_EQ(f->NbSommetsCommuns(1), 2);
  f->Deselect_All();
  Lignes({{80, 80, 90, 80}, {90.0000002, 80, 95, 85}});  // 2e-7 apart
  EXPECT_EQ(f->NbSommetsCommuns(1), 0);

  // Only lines are partners; a polygon is asked about through its first two vertices.
  f->Deselect_All();
  f->Add_Rect(200, 200, 210, 210, 1, 7, 0, false);
  f->Selectionne_Objet(f->Dim_Liste, false);
  Lignes({{200, 200, 190, 190}});
  // The relation is not symmetrical. The line at position 2 touches the rectangle's corner (200,
  // 200) but finds no line there, while the rectangle at position 1 finds the line at its first
  // vertex.
  EXPECT_EQ(f->NbSommetsCommuns(2), 0);
  EXPECT_EQ(f->NbSommetsCommuns(1), 10);
}

TEST_F(WDessinConversionTest, AnOpenChainIsEnteredAtItsFreeEnd) {
  Lignes({{0, 0, 10, 0}, {10, 0, 10, 5}});
  f->DoConverttoPolygon();
  ASSERT_EQ(f->Dim_Liste, 1);
  ASSERT_TRUE(Objet<Objet_Polygon>(1));
  EXPECT_EQ(Sommets(1), (Points{{0, 0}, {10, 0}, {10, 5}}));
  EXPECT_EQ(f->Liste_Objet[1]->Max_x, 10) << "box computed once the chain is complete";
  SansSelection();

  // Same shape, selected in the other order. The first selected line is now free at its second
  // end, (10, 5), so it is walked backwards and the vertices come out reversed.
  Lignes({{10, 0, 10, 5}, {0, 0, 10, 0}});
  f->DoConverttoPolygon();
  // The polygon of the first half keeps number 1; the new one is appended after it.
  ASSERT_EQ(f->Dim_Liste, 2);
  EXPECT_EQ(Sommets(2), (Points{{10, 5}, {10, 0}, {0, 0}}));
}

TEST_F(WDessinConversionTest, ARingBecomesOneClosedPolygon) {
  Lignes({{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 5, 0, 0}});
  f->DoConverttoPolygon();
  ASSERT_EQ(f->Dim_Liste, 1);
  // A ring has no free end, so it is entered through the last selected line, (0, 5) to (0, 0), in
  // that line's own direction. The first vertex is repeated at the end: four lines give five
  // points.
  EXPECT_EQ(Sommets(1), (Points{{0, 5}, {0, 0}, {10, 0}, {10, 5}, {0, 5}}));
  SansSelection();

  // Two identical lines are partners at both ends, which makes them the smallest ring: out and
  // back, three vertices.
  Lignes({{20, 20, 30, 30}, {20, 20, 30, 30}});
  f->DoConverttoPolygon();
  ASSERT_EQ(f->Dim_Liste, 2);
  EXPECT_EQ(Sommets(2), (Points{{20, 20}, {30, 30}, {20, 20}}));
}

TEST_F(WDessinConversionTest, TwoRingsTheOneHoldingTheLastSelectedLineFirst) {
  Lignes({{0, 0, 10, 0}, {10, 0, 0, 10}, {0, 10, 0, 0},
          {50, 0, 60, 0}, {60, 0, 50, 10}, {50, 10, 50, 0}});
  f->DoConverttoPolygon();
  ASSERT_EQ(f->Dim_Liste, 2);
  // The last selected line belongs to the ring at x = 50, so that ring is converted first and
  // takes number 1 although its lines were added later.
  EXPECT_EQ(Sommets(1), (Points{{50, 10}, {50, 0}, {60, 0}, {50, 10}}));
  EXPECT_EQ(Sommets(2), (Points{{0, 10}, {0, 0}, {10, 0}, {0, 10}}));
  SansSelection();
}

TEST_F(WDessinConversionTest, ATJunctionGivesTwoPolygons) {
  Lignes({{0, 0, 5, 0}, {5, 0, 10, 0}, {5, 0, 5, 5}});
  f->DoConverttoPolygon();
  ASSERT_EQ(f->Dim_Liste, 2);
  // Three lines meet at (5, 0). The first two form the chain, and the branch stays apart with its
  // own two ends, numbered before the chain.
  EXPECT_EQ(Sommets(1), (Points{{5, 0}, {5, 5}}));
  EXPECT_EQ(Sommets(2), (Points{{0, 0}, {5, 0}, {10, 0}}));
  SansSelection();
}

// Three ends at one point can leave a line whose partners all went into a chain: the passes
// must still end, leaving it on the sheet unselected.
TEST_F(WDessinConversionTest, ALineLeftAloneAtAJunctionEndsThePasses) {
  Lignes({{0, 0, 5, 0}, {5, 0, 10, 0}, {10, 0, 15, 0}, {10, 0, 10, 5}});
  f->DoConverttoPolygon();
  ASSERT_EQ(f->Dim_Liste, 2);
  ASSERT_TRUE(Objet<Objet_Line>(1));
  // At (10, 0) the chain goes on with the third line, selected before the fourth. The fourth then
  // has no partner left and remains an Objet_Line.
  EXPECT_EQ(Sommets(1), (Points{{10, 0}, {10, 5}}));
  EXPECT_EQ(Sommets(2), (Points{{0, 0}, {5, 0}, {10, 0}, {15, 0}}));
  SansSelection();

  // A star of four lines from one point: two lines alone, then the last two joined.
  f->Init_Dessin();
  Lignes({{100, 100, 110, 100}, {100, 100, 100, 110}, {100, 100, 90, 100}, {100, 100, 100, 90}});
  f->DoConverttoPolygon();
  SansSelection();
  ASSERT_EQ(f->Dim_Liste, 3);
  // Objects 1 and 2 are the fourth and third lines, in that order. The first two lines are the
  // joined pair, entered at the free end (110, 100) and passing through the centre of the star.
  EXPECT_EQ(Sommets(1), (Points{{100, 100}, {100, 90}}));
  EXPECT_EQ(Sommets(2), (Points{{100, 100}, {90, 100}}));
  EXPECT_EQ(Sommets(3), (Points{{110, 100}, {100, 100}, {100, 110}}));
}

TEST_F(WDessinConversionTest, WhatJoinsNothingStaysUnselected) {
  // An empty selection is accepted and changes nothing.
  f->DoConverttoPolygon();
  EXPECT_EQ(f->Dim_Liste, 0);
  SansSelection();

  Lignes({{0, 0, 10, 0}});
  f->DoConverttoPolygon();
  ASSERT_EQ(f->Dim_Liste, 1);
  // A line without a partner keeps its class, but it is still taken out of the selection.
  EXPECT_TRUE(Objet<Objet_Line>(1));
  SansSelection();
}

TEST_F(WDessinConversionTest, ShapesAreConvertedInPlaceAndLinesChainedByThemselves) {
  f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  f->Selectionne_Objet(1, false);
  Lignes({{10, 10, 20, 20}, {20, 20, 30, 20}});  // the first touches only a corner of the box
  f->DoConverttoPolygon();
  ASSERT_EQ(f->Dim_Liste, 2);
  // The rectangle keeps number 1 as a polygon, while the two lines are removed and their chain
  // appended as number 2. Its corner at (10, 10) does not count as a partner, so the chain can
  // still start there.
  ASSERT_TRUE(Objet<Objet_Polygon>(1));
  EXPECT_EQ(Sommets(1).size(), 5u);
  EXPECT_EQ(Sommets(2), (Points{{10, 10}, {20, 20}, {30, 20}}));
  SansSelection();
}

TEST_F(WDessinConversionTest, TheChainTakesTheStartLinesPenAndDashes) {
  Lignes({{0, 0, 10, 0}, {10, 0, 10, 5}});
  auto* l = Objet<Objet_Line>(1);
  l->Ep_Trait = 2.5;
  // The four lengths go in the order dl1, de1, dl2, de2, so the checks below expect dl1 = 3 and
  // dl2 = 2.
  l->AISPointille(true, 3, 1, 2, 1);
  f->DoConverttoPolygon();
  auto* p = Objet<Objet_Polygon>(1);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Ep_Trait, 2.5);
  EXPECT_EQ(p->CFond, 0);
  EXPECT_FALSE(p->Rempli);
  ASSERT_TRUE(p->IsPointille);
  EXPECT_EQ(p->SPointille->dl1, 3);
  EXPECT_EQ(p->SPointille->dl2, 2);

  Lignes({{0, 0, 10, 0}, {10, 0, 10, 5}});
  Objet<Objet_Line>(3)->AISPointille(true, 3, 1, 2, 1);  // the second line only
  f->DoConverttoPolygon();
  EXPECT_FALSE(Objet<Objet_Polygon>(2)->IsPointille);
}

TEST_F(WDessinConversionTest, ObjectToPolygonLeavesOtherClassesAndIndexesAlone) {
  Ligne(0, 0, 10, 0);
  f->Add_String("abc", 0, 0, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  f->Add_Polygon(0, 0, 1, 7, 0, false);
  const auto avant = f->Liste_Objet;
  // Covers the reserved entry 0, a line, a text, an object that is already a polygon, and a number
  // past the end.
  for (std::int64_t k : {0, 1, 2, 3, 4}) f->DoConvertObjectToPolygon(k);
  // The lists hold pointers, so equality means the very same objects are still in place, not equal
  // copies.
  EXPECT_EQ(f->Liste_Objet, avant);
}

TEST_F(WDessinConversionTest, ConvertersKeepTheIndexStyleAndSelectionButNoGroup) {
  f->Add_Line(0, 0, 1, 1, 1, 7, false, false);
  f->Add_RRect(0, 0, 100, 50, 8, 8, 1.5, 5, 9, true);
  f->Add_Line(0, 0, 1, 1, 1, 7, false, false);
  auto* rr = Objet<Objet_RRect>(2);
  rr->Num_Layer = 0;
  rr->IsGrouped = true;
  rr->Num_Group[0] = 4;
  rr->AISPointille(true, 3, 1, 2, 1);
  f->Selectionne_Objet(3, false);
  f->Selectionne_Objet(2, false);
  // Read before the conversion, which replaces the object rr points to.
  const auto motif = rr->SPointille;
  f->DoConvertRRectToPolygon(2);
  EXPECT_EQ(f->Dim_Liste, 3);
  // Entry 0 of the selection is a filler. The order 3, 2 must survive, since the conversion puts a
  // new object under the same number.
  EXPECT_EQ(f->Liste_Selected, (std::vector<std::int64_t>{0, 3, 2}));
  auto* p = Objet<Objet_Polygon>(2);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->LPoints.size(), 149u);
  // A corner of diameter 8 reaches 4 along each side, so the curve meets the bottom edge at (4,
  // 50).
  EXPECT_EQ(p->LPoints[75], (Point{4, 50}));
  EXPECT_EQ(p->Ep_Trait, 1.5);
  EXPECT_EQ(p->CLine, 5);
  EXPECT_EQ(p->CFond, 9);
  EXPECT_TRUE(p->Rempli);
  EXPECT_TRUE(p->Selected);
  EXPECT_FALSE(p->IsGrouped);
  EXPECT_EQ(p->Num_Group[0], 0);
  EXPECT_EQ(p->Max_x, 100);
  ASSERT_TRUE(p->SPointille);
  // The polygon gets a pattern of its own with the same lengths, not the one of the rounded
  // rectangle.
  EXPECT_NE(p->SPointille, motif);
  EXPECT_EQ(p->SPointille->de2, 1);

  f->Add_Oval(100, 50, 0, 0, 1, 7, 0, false);
  f->DoConvertOvalToPolygon(4);
  // The corners were given in reverse. The oval spans (0, 0) to (100, 50), and its first vertex is
  // the rightmost point, level with the centre at y = 25.
  EXPECT_EQ(Sommets(4).front(), (Point{100, 25}));
  EXPECT_EQ(Sommets(4).size(), 145u);
  EXPECT_FALSE(Objet<Objet_Polygon>(4)->IsPointille);
  EXPECT_FALSE(Objet<Objet_Polygon>(4)->SPointille);

  f->Add_Arc(10, 20, 100, 0, 90, 1, 7, 3, true);
  f->DoConvertArcToPolygon(5);
  EXPECT_EQ(Sommets(5).size(), 19u);
  // A filled arc is a sector, so its centre is the first vertex.
  EXPECT_EQ(Sommets(5).front(), (Point{10, 20}));
  EXPECT_EQ(f->Liste_Objet[5]->Min_y, 20) << "a sector's box holds its centre";
}

TEST_F(WDessinConversionTest, ASplineBecomesThePolygonOfItsCurve) {
  auto s = std::make_shared<Objet_Spline>();
  s->LPoints = {{0, 0}, {50, 30}, {100, 0}};
  s->Num_Layer = 0;
  s->Selected = false;
  f->Liste_Objet.push_back(s);
  // The spline is pushed straight into the list, so the count has to be raised by hand.
  f->Dim_Liste = 1;
  f->DoConvertSplineToPolygon(1);
  const Points v = Sommets(1);
  EXPECT_EQ(v.front(), (Point{0, 0}));
  EXPECT_EQ(v.back(), (Point{100, 0}));
  EXPECT_LE(v.size(), 81u);
  // s is still held here, so its computed curve can be read after the list has replaced it with
  // the polygon.
  EXPECT_EQ(v, s->LocalPoints);
  EXPECT_EQ(f->Dim_Liste, 1);
}

TEST_F(WDessinConversionTest, ShapesExplodeIntoLinesWithTheirLayerColourGroupAndDashes) {
  // Two more layers make number 2 valid for the rectangle below.
  f->New_Layer();
  f->New_Layer();
  f->Add_Rect(10, 20, 110, 70, 1.25, 5, 0, true);
  auto* r = Objet<Objet_Rect>(1);
  r->Num_Layer = 2;
  r->IsGrouped = true;
  r->Num_Group[0] = 6;
  r->AISPointille(true, 3, 1, 2, 1);
  // The active layer imposes its colour on new objects; it must not reach the lines.
  f->Tab_Layers[0]->Fl_Color = true;
  f->Tab_Layers[0]->Couleur = 2;
  f->DoConvertObjectToLines(1);
  ASSERT_EQ(f->Dim_Liste, 4);
  // The first corner is repeated so that line i runs from coins[i - 1] to coins[i], the fourth
  // closing the outline.
  const Point coins[5] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}};
  for (int i = 1; i <= 4; ++i) {
    auto* l = Objet<Objet_Line>(i);
    ASSERT_TRUE(l) << i;
    EXPECT_EQ(l->LPoints[0], coins[i - 1]) << i;
    EXPECT_EQ(l->LPoints[1], coins[i]) << i;
    EXPECT_EQ(l->Num_Layer, 2);
    EXPECT_EQ(l->CLine, 5);
    EXPECT_EQ(l->Ep_Trait, 1.25);
    EXPECT_TRUE(l->IsGrouped);
    EXPECT_EQ(l->Num_Group[0], 6);
    ASSERT_TRUE(l->IsPointille);
    EXPECT_EQ(l->SPointille->dl1, 3);
    EXPECT_FALSE(l->Fleche);
  }
  // Separate patterns: changing the dashes of one line must not alter its neighbour.
  EXPECT_NE(Objet<Objet_Line>(1)->SPointille, Objet<Objet_Line>(2)->SPointille);
  EXPECT_EQ(f->Liste_Objet[2]->Max_y, 70) << "boxes computed";
}

TEST_F(WDessinConversionTest, LineCountsOfEachKindOfShape) {
  f->Add_Oval(0, 0, 100, 50, 1, 7, 0, false);
  f->DoConvertObjectToLines(1);
  EXPECT_EQ(f->Dim_Liste, 63);

  f->Init_Dessin();
  f->Add_Polygon(0, 0, 1, 7, 0, false);
  f->Liste_Objet[1]->LPoints = {{0, 0}, {100, 0}, {100, 50}, {0, 0}};
  f->Add_Line(0, 0, 1, 1, 1, 7, false, false);
  f->DoConvertObjectToLines(1);
  // The polygon at number 1 is removed, the separate line moves down from 2 to 1, and the three
  // edges are appended as 2 to 4.
  ASSERT_EQ(f->Dim_Liste, 4);
  EXPECT_TRUE(Objet<Objet_Line>(1));
  EXPECT_EQ(Sommets(4), (Points{{100, 50}, {0, 0}}));

  f->Init_Dessin();
  f->Add_Arc(10, 20, 50, 30, 45, 1, 7, 0, true);
  f->DoConvertObjectToLines(1);
  ASSERT_EQ(f->Dim_Liste, 8);
  // The arc starts at 30 degrees and sweeps 45, so it ends at 75: x = 10 + 50 cos 75° = 22.941 and
  // y = 20 + 50 sin 75° = 68.296. The last line stops there and does not return to the centre.
  EXPECT_NEAR(Sommets(8)[1].x, 22.941, 5e-4);
  EXPECT_NEAR(Sommets(8)[1].y, 68.296, 5e-4);

  f->Init_Dessin();
  auto t = std::make_shared<Objet_Texture>();
  // Tabx and Taby hold the points in pairs, a pair to a segment. Four points give two separate
  // lines, (0, 0)-(10, 0) and (0, 5)-(10, 5), not a chain of three.
  t->Tabx = {0, 10, 0, 10};
  t->Taby = {0, 0, 5, 5};
  f->Liste_Objet.push_back(t);
  f->Dim_Liste = 1;
  f->DoConvertObjectToLines(1);
  ASSERT_EQ(f->Dim_Liste, 2);
  EXPECT_EQ(Sommets(2), (Points{{0, 5}, {10, 5}}));

  // A vertex list too short to give a line stays as it is.
  f->Init_Dessin();
  f->Add_Polygon(3, 3, 1, 7, 0, false);
  f->DoConvertObjectToLines(1);
  EXPECT_TRUE(Objet<Objet_Polygon>(1));

  // Lines, texts and out-of-range indexes are left alone.
  f->Init_Dessin();
  Ligne(0, 0, 10, 0);
  const auto avant = f->Liste_Objet;
  for (std::int64_t k : {0, 1, 2}) f->DoConvertObjectToLines(k);
  EXPECT_EQ(f->Liste_Objet, avant);
}

TEST_F(WDessinConversionTest, TheSelectionExplodesHighestFirst) {
  for (int i = 1; i <= 5; ++i) {
    if (i == 2 || i == 5)
      f->Add_Rect(i * 100, 0, i * 100 + 10, 10, 1, 7, 0, false);
    else
      Ligne(i * 100, 0, i * 100 + 10, 0);
  }
  const auto un = f->Liste_Objet[1];
  f->Selectionne_Objet(2, false);
  f->Selectionne_Objet(5, false);
  f->DoConverttoLines();
  ASSERT_EQ(f->Dim_Liste, 11);
  EXPECT_EQ(f->Liste_Objet[1], un);
  EXPECT_EQ(Sommets(2)[0].x, 300);
  EXPECT_EQ(Sommets(3)[0].x, 400);
  for (int i = 4; i <= 7; ++i) EXPECT_EQ(Sommets(i)[0].x >= 500, true) << i;
  for (int i = 8; i <= 11; ++i) EXPECT_LE(Sommets(i)[0].x, 210) << i;
  SansSelection();
}

// Every selected shape is converted once, however the kept objects and the renumbering fall.
TEST_F(WDessinConversionTest, EveryShapeOfTheSelectionIsConvertedAmongKeptObjects) {
  Ligne(0, 0, 10, 0);
  for (int i = 2; i <= 7; ++i) f->Add_Rect(i * 100, 0, i * 100 + 10, 10, 1, 7, 0, false);
  f->Selectionne_Objet(7, false);
  f->Selectionne_Objet(3, false);
  f->Selectionne_Objet(1, false);
  f->DoConverttoLines();
  EXPECT_EQ(f->Dim_Liste, 7 - 2 + 8);
  int rectangles = 0;
  for (std::int64_t i = 1; i <= f->Dim_Liste; ++i) rectangles += Objet<Objet_Rect>(i) != nullptr;
  EXPECT_EQ(rectangles, 4);
  SansSelection();
}

TEST_F(WDessinConversionTest, LineInSelectionFindsTheNextSelectedLine) {
  f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  Ligne(0, 0, 10, 0);
  Ligne(0, 5, 10, 5);
  for (int k = 1; k <= 3; ++k) f->Selectionne_Objet(k, false);
  // The search includes the position it starts from: 1 is the rectangle, so 2 is found, while 3
  // answers itself. Past the end it gives 0.
  EXPECT_EQ(f->LineInSelection(1), 2);
  EXPECT_EQ(f->LineInSelection(3), 3);
  EXPECT_EQ(f->LineInSelection(4), 0);
}
