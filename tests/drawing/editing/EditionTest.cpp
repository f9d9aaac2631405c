// Editing the selection: move and mirror, arrow heads, the lasso, and the creations they use
// (splines, polygon points), on sheets built through the sheet's own operations.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "drawing/editing/Deplacement.h"
#include "drawing/editing/Distribution.h"
#include "drawing/editing/Fleches.h"
#include "drawing/editing/Rotation.h"
#include "drawing/editing/Selection_Polygone.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/WDModule1.h"
#include "tests/drawing/sheet/FeuilleTest.h"
#include "tests/DossierEssai.h"

namespace {

// Drawing objects are numbered from 1 because slot 0 of Liste_Objet holds the selection rectangle.
// L throws if the object is not a line, and O throws if the index is past the list, so a wrong
// index fails the test at once.
class Edition : public ::testing::Test, protected FeuilleTest {
 protected:
  Edition() { f->Coef_Zoom = 1; }
  Objet_Dessin& O(std::int64_t k) { return *f->Liste_Objet.at(std::size_t(k)); }
  Objet_Line& L(std::int64_t k) { return dynamic_cast<Objet_Line&>(O(k)); }
  std::vector<std::int64_t> Liste() const {
    // Entry 0 is skipped because the selected indexes start at entry 1.
    return {f->Liste_Selected.begin() + 1, f->Liste_Selected.end()};
  }
  // The lasso as the sheet's own operations build it.
  void Lasso(const std::vector<Point>& sommets) {
    // Add_PointToPolygon extends the last object of the sheet, so nothing may be added between the
    // first vertex and the others. The lasso is then the last object, where Select_In_Polygon
    // looks for it.
    f->Add_Polygon(sommets[0].x, sommets[0].y, 1, 7, 0, false);
    for (std::size_t i = 1; i < sommets.size(); ++i) f->Add_PointToPolygon(sommets[i].x, sommets[i].y);
  }
};

}  // namespace

// A mirrored coordinate is the sum of the two box sides minus the old one: with x from 10 to 30, a
// point at 10 goes to 10 + 30 − 10 = 30. The other coordinate stays as it was.
TEST_F(Edition, MirrorsAboutTheSelectionBoxsCentreLines) {
  struct Cas {
    const char* nom;
    Point a, b;
    bool enX;
    Point a2, b2;
  } const cas[] = {
      {"left to right, axis 20", {10, 20}, {30, 40}, true, {30, 20}, {10, 40}},
      {"top to bottom, axis 30", {10, 20}, {30, 40}, false, {10, 40}, {30, 20}},
      // Left of and above the origin, the axis is the selection's own centre, not a box
      // stretched to the origin.
      {"left of the origin, axis −20", {-30, -40}, {-10, -20}, true, {-10, -40}, {-30, -20}},
  };
  for (const Cas& c : cas) {
    f->Add_Line(c.a.x, c.a.y, c.b.x, c.b.y, 0.25, 7, true, false);
    const std::int64_t k = f->Dim_Liste;
    // Lines from earlier cases stay on the sheet, so the selection is reduced to the new one;
    // otherwise the box, and with it the axis, would cover several lines.
    f->Deselect_All();
    f->Selectionne_Objet(k, false);
    // Taken before the mirror, since a reflection about the box's own centre must give the same
    // box back.
    const double boite[] = {O(k).Min_x, O(k).Min_y, O(k).Max_x, O(k).Max_y};
    if (c.enX)
      DoMirrorH(*f);
    else
      DoMirrorV(*f);
    EXPECT_EQ(O(k).LPoints[0], c.a2) << c.nom << ": its first point stays first";
    EXPECT_EQ(O(k).LPoints[1], c.b2) << c.nom;
    EXPECT_EQ(O(k).Min_x, boite[0]) << c.nom;
    EXPECT_EQ(O(k).Max_y, boite[3]) << c.nom;
    EXPECT_TRUE(L(k).Fleche->A_gauche && !L(k).Fleche->A_droite) << c.nom << ": heads as they were";
  }
  // Nothing selected: nothing moves, and the selection rectangle is (0, 0) twice.
  f->Deselect_All();
  const Point avant = O(1).LPoints[0];
  DoMirrorH(*f);
  DoMirrorV(*f);
  Liste_Move(*f, 5, 5, true);
  EXPECT_EQ(O(1).LPoints[0], avant);
  EXPECT_EQ(O(0).LPoints[0], (Point{0, 0}));
  EXPECT_EQ(O(0).LPoints[1], (Point{0, 0}));
}

TEST_F(Edition, MovesEachSelectedObjectAndLeavesTheSelectionBox) {
  f->Add_Line(10, 20, 30, 40, 0.25, 7, false, false);
  f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  f->Add_Line(100, 100, 110, 110, 0.25, 7, false, false);
  f->Selectionne_Objet(1, false);
  f->Selectionne_Objet(2, false);
  f->Calcul_RectSelect();
  // The selection rectangle was computed just before as (0, 0) to (30, 40), the union of the
  // line's and the rectangle's boxes. The move shifts points and object boxes by (5, −3) but does
  // not recompute object 0, so a caller needing the new rectangle must compute it again.
  Liste_Move(*f, 5, -3, true);
  EXPECT_EQ(O(1).LPoints[0], (Point{15, 17}));
  EXPECT_EQ(O(1).Max_x, 35) << "its box follows";
  EXPECT_EQ(O(2).LPoints[1], (Point{15, 7}));
  EXPECT_EQ(O(3).LPoints[0], (Point{100, 100})) << "not selected";
  EXPECT_EQ(O(0).LPoints[0], (Point{0, 0})) << "the selection box of before the move";
  EXPECT_EQ(O(0).LPoints[1], (Point{30, 40}));
}

TEST_F(Edition, SwitchesArrowHeadsOfSelectedLines) {
  f->Add_Line(0, 0, 10, 0, 0.25, 7, false, false);  // no record
  f->Add_Line(0, 5, 10, 5, 0.25, 7, true, false);   // its own record
  // These values differ from those a new record receives (11, 45 and 3), so an overwritten record
  // would show below.
  L(2).Fleche->Type = 2, L(2).Fleche->Angle = 20, L(2).Fleche->Longueur = 6;
  f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  f->Add_Line(0, 9, 10, 9, 0.25, 7, false, false);  // not selected
  // Object 3 is a rectangle: the arrow changes must pass over a selected object that is not a
  // line.
  for (std::int64_t k : {1, 2, 3}) f->Selectionne_Objet(k, false);

  ArrowRight_Change(*f, true);
  ASSERT_TRUE(L(1).Fleche);
  EXPECT_TRUE(L(1).Fleche->A_droite);
  EXPECT_FALSE(L(1).Fleche->A_gauche);
  EXPECT_EQ(L(1).Fleche->Type, 11);
  EXPECT_EQ(L(1).Fleche->Angle, 45.0);
  EXPECT_EQ(L(1).Fleche->Longueur, 3);
  EXPECT_TRUE(L(2).Fleche->A_droite && L(2).Fleche->A_gauche) << "the other head kept";
  EXPECT_EQ(L(2).Fleche->Type, 2);
  EXPECT_EQ(L(2).Fleche->Angle, 20);
  EXPECT_EQ(L(2).Fleche->Longueur, 6);
  EXPECT_FALSE(L(4).Fleche);

  ArrowLeft_Change(*f, true);
  EXPECT_TRUE(L(1).Fleche->A_gauche && L(1).Fleche->A_droite) << "a head at each end";
  ArrowRight_Change(*f, false);
  EXPECT_FALSE(L(1).Fleche->A_droite);

  // False on a line without a record still gives it one, showing no head.
  f->Deselect_All();
  f->Selectionne_Objet(4, false);
  ArrowRight_Change(*f, false);
  ASSERT_TRUE(L(4).Fleche);
  EXPECT_FALSE(L(4).Fleche->A_droite || L(4).Fleche->A_gauche);
}

TEST_F(Edition, AddsSplinesAndPolygonPoints) {
  f->Add_Line(0, 0, 10, 0, 0.25, 7, false, false);
  // Layer 0 is made to impose colour 3, so that the 7 passed to Add_Spline is replaced. The fill
  // colour 5 is not affected.
  f->Tab_Layers[0]->Fl_Color = true;
  f->Tab_Layers[0]->Couleur = 3;
  f->Add_Spline(0, 0, 50, 20, 0.5, 7, 5, true);
  ASSERT_EQ(f->Dim_Liste, 2);
  const auto& s = dynamic_cast<const Objet_Spline&>(O(2));
  // A new spline has three points, the start and then the end twice, so the last two coincide at
  // first.
  ASSERT_EQ(s.LPoints.size(), 3u);
  EXPECT_EQ(s.LPoints[0], (Point{0, 0}));
  EXPECT_EQ(s.LPoints[1], (Point{50, 20}));
  EXPECT_EQ(s.LPoints[2], (Point{50, 20}));
  EXPECT_EQ(s.CLine, 3) << "the layer imposes its colour";
  EXPECT_EQ(s.CFond, 5);
  EXPECT_TRUE(s.Rempli);
  // The local points are already filled on creation, without a separate call.
  EXPECT_FALSE(s.LocalPoints.empty());
  f->Add_PointToPolygon(70, 70);
  EXPECT_EQ(O(2).LPoints.size(), 3u) << "a spline takes no polygon point";

  f->Add_Polygon(1, 2, 1, 7, 0, false);
  for (Point p : {Point{3, 4}, Point{5, 6}, Point{7, 8}}) f->Add_PointToPolygon(p.x, p.y);
  EXPECT_EQ(O(3).LPoints, (std::vector<Point>{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
  // Appending points does not recompute the box, so code that needs the true extent of the polygon
  // has to call for it afterwards.
  EXPECT_EQ(O(3).Max_x, 1) << "the box is left at the first vertex";

  // On a new sheet the last object is object 0. Its two points must stay two, or the selection
  // rectangle would be damaged.
  FeuilleTest vide;
  vide.f->Add_PointToPolygon(5, 5);
  EXPECT_EQ(vide.f->Liste_Objet[0]->LPoints.size(), 2u) << "the selection rectangle is no polygon";
}

TEST_F(Edition, TheLassoInvertsWhatLiesWhollyInsideIt) {
  f->Add_Rect(10, 10, 20, 20, 1, 7, 0, false);   // 1 inside, not selected
  f->Add_Rect(30, 10, 40, 20, 1, 7, 0, false);   // 2 inside, selected
  f->Add_Rect(200, 10, 210, 20, 1, 7, 0, false);  // 3 outside, selected
  f->Add_Line(15, 30, 300, 30, 0.25, 7, false, false);  // 4 one end outside
  // Selected in descending order, so that the ascending list expected below can only come from a
  // rebuilt list.
  f->Selectionne_Objet(3, false);
  f->Selectionne_Objet(2, false);
  Lasso({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}});
  // The lasso spans x 0 to 100 and y 0 to 50. Object 1 turns on and object 2 turns off; object 3
  // is outside and stays on, and object 4 stays off because its second end is at x 300. The
  // selection rectangle then takes the extent of the lasso, not that of the selected objects.
  Select_In_Polygon(*f);
  EXPECT_EQ(f->Dim_Liste, 4) << "the lasso is gone";
  EXPECT_TRUE(O(1).Selected);
  EXPECT_FALSE(O(2).Selected);
  EXPECT_TRUE(O(3).Selected);
  EXPECT_FALSE(O(4).Selected);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{1, 3})) << "ascending";
  EXPECT_EQ(O(0).LPoints[0], (Point{0, 0}));
  EXPECT_EQ(O(0).LPoints[1], (Point{100, 50}));
  EXPECT_EQ(O(0).Max_x, 100);
}

TEST_F(Edition, TheLassoKeepsGroupsWholeAndReachesEditableLayersOnly) {
  // A group of three, two inside: none ends selected; with the third selected before, all.
  for (bool troisieme : {false, true}) {
    FeuilleTest t;
    auto& g = *t.f;
    g.Add_Rect(10, 10, 20, 20, 1, 7, 0, false);
    g.Add_Rect(30, 10, 40, 20, 1, 7, 0, false);
    g.Add_Rect(300, 10, 310, 20, 1, 7, 0, false);
    for (std::int64_t k : {1, 2, 3}) {
      g.Liste_Objet[std::size_t(k)]->IsGrouped = true;
      g.Liste_Objet[std::size_t(k)]->Num_Group = {4};
    }
    // The flag is written directly, without Selectionne_Objet, so a count of 3 afterwards shows
    // that NbSelected is rebuilt from the flags. Members 1 and 2 are inside and turn on; member 3,
    // at x 300, keeps its state. If it is off, the group is incomplete and the two others are
    // turned off again.
    if (troisieme) g.Liste_Objet[3]->Selected = true;
    g.Add_Polygon(0, 0, 1, 7, 0, false);
    // This outline does not repeat its first vertex, unlike the lasso of the previous test; both
    // forms are accepted.
    for (Point p : {Point{100, 0}, Point{100, 50}, Point{0, 50}}) g.Add_PointToPolygon(p.x, p.y);
    Select_In_Polygon(g);
    EXPECT_EQ(g.NbSelected, troisieme ? 3 : 0) << troisieme;
    for (std::int64_t k : {1, 2, 3}) EXPECT_EQ(g.Liste_Objet[std::size_t(k)]->Selected, troisieme) << k;
  }

  // Layers: the active one even hidden; a visible inactive one only with Fl_AttirWALayers; a
  // hidden inactive one never, though it stays listed when selected.
  while (f->Tab_Layers.size() < 3) f->New_Layer();
  ASSERT_GE(f->Tab_Layers.size(), 3u);
  // One layer for each rule: 0 is active and hidden, 1 is inactive and visible, 2 is inactive and
  // hidden. Each gets one rectangle, at x 10, 30 and 50, inside the lasso, so only the layer
  // decides the outcome.
  for (std::size_t n = 0; n < 3; ++n) f->Tab_Layers[n]->Fl_Actif = n == 0;
  f->Tab_Layers[0]->Fl_Visible = false;
  f->Tab_Layers[1]->Fl_Visible = true;
  f->Tab_Layers[2]->Fl_Visible = false;
  for (int n = 0; n < 3; ++n) {
    f->Add_Rect(10 + 20 * n, 10, 20 + 20 * n, 20, 1, 7, 0, false);
    O(f->Dim_Liste).Num_Layer = n;
  }
  O(3).Selected = true;
  for (bool attire : {false, true}) {
    f->Fl_AttirWALayers = attire;
    // The lasso inverts, so without this reset the second pass would turn off what the first
    // turned on. Object 3 keeps its flag, being out of reach in both passes.
    for (int n = 1; n <= 2; ++n) O(n).Selected = false;
    Lasso({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    Select_In_Polygon(*f);
    EXPECT_TRUE(O(1).Selected) << attire;
    EXPECT_EQ(O(2).Selected, attire);
    EXPECT_TRUE(O(3).Selected) << "hidden and inactive: untouched, still listed";
    EXPECT_EQ(Liste().back(), 3);
  }
}

TEST_F(Edition, TheLassoNeedsAPolygon) {
  // The lasso alone on the sheet: no drawing object left, nothing selected.
  Lasso({{0, 0}, {10, 0}, {10, 10}});
  Select_In_Polygon(*f);
  EXPECT_EQ(f->Dim_Liste, 0);
  EXPECT_EQ(f->NbSelected, 0);
  // No object at all, or a line last: nothing changes, object 0 stays.
  Select_In_Polygon(*f);
  EXPECT_EQ(f->Liste_Objet.size(), 1u);
  f->Add_Rect(1, 1, 2, 2, 1, 7, 0, false);
  f->Add_Line(0, 0, 100, 100, 0.25, 7, false, false);
  Select_In_Polygon(*f);
  EXPECT_EQ(f->Dim_Liste, 2);
  EXPECT_FALSE(O(1).Selected);
}

namespace {

// Runs in the child process of the death test, so the log folder and message handler set here do
// not reach the other tests. The message goes to stderr because that is where EXPECT_EXIT looks
// for its pattern.
void Deplace_Hors_Liste(const essais::DossierEssai& journal) {
  Error_Crash::LogFolder = journal.chemin().string();
  Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
  FeuilleTest t;
  t.f->Add_Line(0, 0, 1, 1, 0.25, 7, false, false);
  t.f->Selectionne_Objet(1, false);
  // The sheet holds only objects 0 and 1, so index 7 lies past the end of the list and the move
  // must stop in the crash report rather than go on.
  t.f->Liste_Selected[1] = 7;  // no such object
  Liste_Move(*t.f, 1, 1, false);
}

}  // namespace

TEST(EditionCrash, AMoveOfAnIndexPastTheListEndsInTheCrashReport) {
  const essais::DossierEssai journal;  // the child's crash report
  // Both parts must hold: the child exits with code 1, and its stderr contains the name of the
  // failing routine.
  EXPECT_EXIT(Deplace_Hors_Liste(journal), ::testing::ExitedWithCode(1), "WDessin:Liste_move");
}

namespace {

// Rectangles of the given x spans at y 0 to 10, selected in order; their indexes.
std::vector<std::int64_t> Boites(WDessin& f, const std::vector<std::pair<double, double>>& x) {
  std::vector<std::int64_t> k;
  for (auto [a, b] : x) {
    f.Add_Rect(a, 0, b, 10, 1, 7, 0, false);
    f.Selectionne_Objet(f.Dim_Liste, false);
    k.push_back(f.Dim_Liste);
  }
  return k;
}

// Replaces whatever group numbers the objects had by the single number g, so a later call moves an
// object to another group instead of nesting it.
void Groupe(WDessin& f, std::initializer_list<std::int64_t> k, std::int64_t g) {
  for (std::int64_t i : k) {
    f.Liste_Objet[std::size_t(i)]->IsGrouped = true;
    f.Liste_Objet[std::size_t(i)]->Num_Group = {g};
  }
}

}  // namespace

// The target is a side or the centre of the box around the whole selection, and each unit is
// shifted to it by its own width. For the right edge at 70, widths 10, 30 and 5 give left sides
// 60, 40 and 65; for the centre at 40 they give 35, 25 and 37.5. A group uses its common box and
// shifts as one: from 100 to 0, its second member goes from 130 to 30.
TEST(Alignement, BringsEdgesAndCentresToTheSelectionBoxGroupsAsBlocks) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<double, double>> x;
    bool groupe12;  // the first two form group 5, the third stays alone
    // Modes 1, 2 and 3 are left, horizontal centre and right.
    std::int64_t mode;
    std::vector<double> gauches;  // Min_x after
  } const cas[] = {
      {"left", {{10, 20}, {40, 70}, {25, 30}}, false, 1, {10, 10, 10}},
      {"right", {{10, 20}, {40, 70}, {25, 30}}, false, 3, {60, 40, 65}},
      {"horizontal centre", {{10, 20}, {40, 70}, {25, 30}}, false, 2, {35, 25, 37.5}},
      {"left, a group as a block", {{100, 120}, {130, 150}, {0, 20}}, true, 1, {0, 30, 0}},
      {"right, a group as a block", {{100, 120}, {130, 150}, {0, 20}}, true, 3, {100, 130, 130}},
      {"mode 7 moves nothing", {{10, 20}, {40, 70}, {25, 30}}, false, 7, {10, 40, 25}},
      // Left of the origin the right edge is the selection's own, not 0.
      {"right, left of the origin", {{-70, -50}, {-40, -30}, {-20, -10}}, false, 3, {-30, -20, -20}},
  };
  for (const Cas& c : cas) {
    FeuilleTest t;
    const auto k = Boites(*t.f, c.x);
    if (c.groupe12) Groupe(*t.f, {k[0], k[1]}, 5);
    DoAlign(*t.f, c.mode);
    for (std::size_t i = 0; i < k.size(); ++i) {
      const auto& o = *t.f->Liste_Objet[std::size_t(k[i])];
      EXPECT_DOUBLE_EQ(o.Min_x, c.gauches[i]) << c.nom << ", object " << i;
      EXPECT_EQ(o.Min_y, 0) << c.nom << ": y unchanged";
    }
  }
  // An ungrouped object carrying a group's number aligns alone.
  FeuilleTest t;
  const auto k = Boites(*t.f, {{100, 120}, {130, 150}, {0, 20}});
  Groupe(*t.f, {k[0], k[1]}, 5);
  // The number 5 stays on the object while its grouped flag is cleared. Treated as a block with
  // the first it would end at 30; alone it goes to 0.
  t.f->Liste_Objet[std::size_t(k[1])]->IsGrouped = false;
  DoAlign(*t.f, 1);
  EXPECT_EQ(t.f->Liste_Objet[std::size_t(k[0])]->Min_x, 0);
  EXPECT_EQ(t.f->Liste_Objet[std::size_t(k[1])]->Min_x, 0);
}

// With the last argument true, the selection turns about its common centre; with false, a group
// turns about the centre of its own box and an ungrouped object about its own. A positive angle
// takes the x direction towards positive y, so a quarter turn about (5, 0) sends (0, 0) to (5,
// −5).
TEST(Rotation, TurnsAboutTheSelectionOwnOrGroupCentres) {
  const double pi = 3.141592653589793;
  const auto ligne = [](WDessin& f, double x1, double y1, double x2, double y2) {
    f.Add_Line(x1, y1, x2, y2, 0.25, 7, false, false);
    f.Selectionne_Objet(f.Dim_Liste, false);
    return f.Dim_Liste;
  };
  const auto pointe = [](const WDessin& f, std::int64_t k, Point a, Point b, const char* nom) {
    const auto& p = f.Liste_Objet[std::size_t(k)]->LPoints;
    // A tolerance is needed because the sine and cosine of the rounded angle are not exact.
    EXPECT_NEAR(p[0].x, a.x, 1e-9) << nom;
    EXPECT_NEAR(p[0].y, a.y, 1e-9) << nom;
    EXPECT_NEAR(p[1].x, b.x, 1e-9) << nom;
    EXPECT_NEAR(p[1].y, b.y, 1e-9) << nom;
  };
  {
    FeuilleTest t;
    const auto k = ligne(*t.f, 0, 0, 10, 0);
    DoRotate(*t.f, pi / 2, false, false);
    pointe(*t.f, k, {5, -5}, {5, 5}, "own centre");
  }
  // The second argument must make no difference, so both values are held to the same figures. The
  // selection spans x 0 to 30, so a half turn about 15 sends 0 to 30 and 10 to 20.
  for (bool inutile : {false, true}) {
    FeuilleTest t;
    const auto a = ligne(*t.f, 0, 0, 10, 0), b = ligne(*t.f, 20, 0, 30, 0);
    DoRotate(*t.f, pi, inutile, true);
    pointe(*t.f, a, {30, 0}, {20, 0}, "selection centre");
    pointe(*t.f, b, {10, 0}, {0, 0}, "selection centre");
  }
  {
    FeuilleTest t;
    const auto a = ligne(*t.f, 0, 0, 10, 0), b = ligne(*t.f, 20, 0, 30, 0), c = ligne(*t.f, 0, 10, 10, 10);
    Groupe(*t.f, {a, b}, 3);
    // Lines a and b turn together about x 15, so they exchange places, while c turns about (5, 10)
    // and merely swaps its ends.
    DoRotate(*t.f, pi, false, false);
    pointe(*t.f, a, {30, 0}, {20, 0}, "group centre");
    pointe(*t.f, b, {10, 0}, {0, 0}, "group centre");
    pointe(*t.f, c, {10, 10}, {0, 10}, "own centre");
  }
}

// Rectangles and ovals are held as two box corners, which cannot express a tilt of 30 degrees. The
// rectangle and the flattened oval are therefore replaced, in the same slots, by polygons that
// must inherit the selection and the group. A circle looks the same at any angle, so only its
// position has to change.
TEST(Rotation, ShapesThatCannotTurnBecomePolygonsInTheirGroupAndCirclesStayCircles) {
  FeuilleTest t;
  auto& f = *t.f;
  f.Add_Rect(0, 0, 20, 10, 1, 7, 0, false);    // 1
  f.Add_Oval(40, 0, 60, 20, 1, 7, 0, false);   // 2, a circle
  f.Add_Oval(80, 0, 100, 10, 1, 7, 0, false);  // 3
  for (std::int64_t k : {1, 2, 3}) f.Selectionne_Objet(k, false);
  Groupe(f, {1}, 9);
  DoRotate(f, 3.141592653589793 / 6, false, true);
  const auto* r = dynamic_cast<const Objet_Polygon*>(f.Liste_Objet[1].get());
  ASSERT_NE(r, nullptr) << "the rectangle became a polygon";
  // Four corners and the first repeated to close the outline.
  EXPECT_EQ(r->LPoints.size(), 5u);
  EXPECT_EQ(r->LPoints.front(), r->LPoints.back());
  EXPECT_TRUE(r->Selected);
  EXPECT_TRUE(r->IsGrouped) << "still in its group";
  EXPECT_EQ(r->Num_Group.at(0), 9);
  EXPECT_NE(r->LPoints[1].y, 0) << "turned";
  const Objet_Dessin& c = *f.Liste_Objet[2];
  ASSERT_NE(dynamic_cast<const Objet_Oval*>(&c), nullptr) << "a circle stays an oval";
  EXPECT_NEAR(c.Max_x - c.Min_x, 20, 1e-9);
  EXPECT_NEAR(c.Max_y - c.Min_y, 20, 1e-9);
  EXPECT_NE(dynamic_cast<const Objet_Polygon*>(f.Liste_Objet[3].get()), nullptr);
}

// A unit is a whole group or an ungrouped object. Here objects 2, 3 and 5 form one group with a
// box from 20 to 90, and objects 1 and 4 stand alone, which makes three units. The Ind_ fields
// still name single objects, and on a tie the later object wins: with y equal throughout,
// Ind_Min_y is the last one.
TEST(Distribution, GathersUnitsAndTheObjectsOnEachSide) {
  FeuilleTest t;
  auto& f = *t.f;
  const auto k = Boites(f, {{0, 10}, {20, 30}, {40, 50}, {60, 70}, {80, 90}});
  Groupe(f, {k[1], k[2], k[4]}, 7);
  Rassemblement r = Rassemble(f);
  ASSERT_EQ(r.groupes.size(), 1u);
  EXPECT_EQ(r.groupes[0].first, 7);
  EXPECT_EQ(r.groupes[0].second.Min_x, 20);
  EXPECT_EQ(r.groupes[0].second.Max_x, 90);
  EXPECT_EQ(r.Nb_Unites, 3);
  EXPECT_EQ(r.Ind_Min_x, k[0]);
  EXPECT_EQ(r.Ind_Max_x, k[4]) << "an object, not its group";
  EXPECT_EQ(r.Ind_Min_y, k[4]) << "the last touching the side";

  Groupe(f, {k[0], k[2]}, 4);
  Groupe(f, {k[1], k[3]}, 2);
  // Object 5 keeps its grouped flag from the earlier call, so it counts as a group of its own.
  // Groups come in the order in which their first member is met (4, 2, 0), not sorted by number.
  f.Liste_Objet[std::size_t(k[4])]->Num_Group = {0};
  r = Rassemble(f);
  ASSERT_EQ(r.groupes.size(), 3u);
  EXPECT_EQ(r.groupes[0].first, 4);
  EXPECT_EQ(r.groupes[1].first, 2);
  EXPECT_EQ(r.groupes[2].first, 0) << "group number 0 is a group like any other";
}

// The step is the distance between the same reference on the first and last units, divided by the
// units less one; the position is that reference on the first unit. For mode 2 the centres are at
// 5 and 55, giving 50 / 2 = 25 from position 5. In the last two rows the far unit is wider, so the
// step depends on the edge chosen: (60 − 10) / 2 = 25 by right edges, 40 / 2 = 20 by left edges.
TEST(Distribution, StepsAndAnchors) {
  struct Cas {
    std::vector<std::pair<double, double>> x;
    std::int64_t mode;
    double pas, position;
  } const cas[] = {
      {{{0, 10}, {30, 35}, {50, 60}}, 1, 25, 0},
      {{{0, 10}, {30, 35}, {50, 60}}, 2, 25, 5},
      {{{0, 10}, {30, 35}, {50, 60}}, 3, 25, 10},
      {{{0, 10}, {30, 35}, {40, 60}}, 3, 25, 10},
      {{{0, 10}, {30, 35}, {40, 60}}, 1, 20, 0},
  };
  for (const Cas& c : cas) {
    FeuilleTest t;
    Boites(*t.f, c.x);
    const Rassemblement r = Rassemble(*t.f);
    const Pas_Position p = Espacement(*t.f, r, c.mode);
    EXPECT_DOUBLE_EQ(p.Pas, c.pas) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(p.Position, c.position) << "mode " << c.mode;
  }
}

// The two outer units stay and those between are set at the first reference plus whole steps. By
// centres, the middle object goes to 5 + 25 = 30, so its left side is at 30 − 2.5 = 27.5. A group
// box from 30 to 40 moves to 35 and carries its members to 35 and 41. The far unit is the one
// reaching furthest right: in the wide case it starts at 5, so the step is 5 / 2 = 2.5.
TEST(Distribution, PlacesTheUnitsBetweenTheFirstAndTheLast) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<double, double>> x;
    std::vector<std::int64_t> groupe;  // positions in x forming group 3
    std::int64_t mode;
    std::vector<double> bas;  // Min_x after
  } const cas[] = {
      {"left edges", {{0, 10}, {30, 35}, {50, 60}}, {}, 1, {0, 25, 50}},
      {"centres", {{0, 10}, {30, 35}, {50, 60}}, {}, 2, {0, 27.5, 50}},
      {"right edges", {{0, 10}, {30, 35}, {50, 60}}, {}, 3, {0, 30, 50}},
      {"four objects", {{0, 10}, {20, 25}, {30, 32}, {60, 70}}, {}, 1, {0, 20, 40, 60}},
      {"a group in the middle", {{0, 10}, {30, 34}, {36, 40}, {70, 80}}, {1, 2}, 1, {0, 35, 41, 70}},
      {"two units: nothing moves", {{0, 10}, {30, 34}, {36, 40}}, {1, 2}, 1, {0, 30, 36}},
      {"mode 7 moves nothing", {{0, 10}, {30, 35}, {50, 60}}, {}, 7, {0, 30, 50}},
      // The far unit starts before another: it keeps its place, the other is placed.
      {"a wide last unit", {{0, 10}, {5, 100}, {20, 30}}, {}, 1, {0, 5, 2.5}},
      {"left of the origin", {{-60, -50}, {-30, -25}, {-10, 0}}, {}, 1, {-60, -35, -10}},
  };
  for (const Cas& c : cas) {
    FeuilleTest t;
    const auto k = Boites(*t.f, c.x);
    for (std::int64_t i : c.groupe) Groupe(*t.f, {k[std::size_t(i)]}, 3);
    DoDistribute(*t.f, c.mode);
    for (std::size_t i = 0; i < k.size(); ++i) {
      const auto& o = *t.f->Liste_Objet[std::size_t(k[i])];
      EXPECT_DOUBLE_EQ(o.Min_x, c.bas[i]) << c.nom << ", object " << i;
      EXPECT_EQ(o.Min_y, 0) << c.nom << ": y unchanged";
    }
  }
  // The same rules along y, in modes 4, 5 and 6: the middle top goes to 0 + 25 = 25, the middle
  // centre to 30, hence a top at 27.5, and the middle bottom to 35, hence a top at 35 − 20 = 15.
  struct CasY {
    std::vector<std::pair<double, double>> y;
    std::int64_t mode;
    double haut;  // the middle one's Min_y after
  } const casY[] = {{{{0, 10}, {40, 45}, {50, 60}}, 4, 25},
                    {{{0, 10}, {40, 45}, {50, 60}}, 5, 27.5},
                    {{{0, 10}, {20, 40}, {50, 60}}, 6, 15}};
  for (const CasY& c : casY) {
    FeuilleTest t;
    for (auto [a, b] : c.y) {
      t.f->Add_Rect(0, a, 10, b, 1, 7, 0, false);
      t.f->Selectionne_Objet(t.f->Dim_Liste, false);
    }
    DoDistribute(*t.f, c.mode);
    EXPECT_DOUBLE_EQ(t.f->Liste_Objet[2]->Min_y, c.haut) << "mode " << c.mode;
    EXPECT_EQ(t.f->Liste_Objet[2]->Min_x, 0) << "x unchanged";
  }
}
