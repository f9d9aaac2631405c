/*
 * Checks how a sheet keeps its selection when objects are picked by index, by whole group, by
 * layer or by a rectangle. The selection is held twice, as the Selected flag of each object and as
 * the ordered list Liste_Selected, so the tests read both through Drapeaux and Liste. Slot 0 of
 * that list names no object, which makes it one longer than NbSelected. Object 0 is the selection
 * rectangle: Cadre shapes it before Select_In_Rect(0), and Calcul_RectSelect writes the bounds of
 * the selection into its points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drawing/model/Objet_Arc.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace {

// Objects 1 to 5: squares of side 10, square i with its top-left corner at (20 i, 0).
class WDessinSelectionTest : public ::testing::Test, protected FeuilleTest {
 protected:
  WDessinSelectionTest() {
    // Square 3 spans x 60 to 70 and square 4 x 80 to 90, with gaps of 10 between neighbours; the
    // frames in the tests are chosen from these numbers.
    for (int i = 1; i <= 5; ++i) f->Add_Rect(20.0 * i, 0, 20.0 * i + 10, 10, 1, 7, 0, false);
  }
  std::vector<std::int64_t> Liste() const {
    // A list that disagrees with NbSelected fails here, whichever test asked; slot 0 must exist,
    // or begin() + 1 would run past the end.
    EXPECT_EQ(f->Liste_Selected.size(), static_cast<std::size_t>(f->NbSelected) + 1);
    return {f->Liste_Selected.begin() + 1, f->Liste_Selected.end()};
  }
  std::vector<std::int64_t> Drapeaux() const {
    std::vector<std::int64_t> v;
    // The scan starts at 0, so a flag wrongly set on the selection rectangle shows up too.
    for (std::int64_t i = 0; i <= f->Dim_Liste; ++i)
      if (f->Liste_Objet[i]->Selected) v.push_back(i);
    return v;
  }
  // Marks the objects directly, without selecting them; only the first group number, Num_Group[0],
  // is written.
  void Groupe(std::initializer_list<int> membres, std::int64_t g) {
    for (int i : membres) {
      f->Liste_Objet[i]->IsGrouped = true;
      f->Liste_Objet[i]->Num_Group[0] = g;
    }
  }
  // Object 0's box set to (x1, y1)-(x2, y2), as a caller of the rectangle selection does.
  void Cadre(double x1, double y1, double x2, double y2) {
    auto& c = *f->Liste_Objet[0];
    c.LPoints[0] = {x1, y1};
    c.LPoints[1] = {x2, y2};
    // The points were written directly, so the stored box has to be brought up to date before the
    // selection compares against it.
    c.Min_Max();
  }
};

}  // namespace

TEST_F(WDessinSelectionTest, SelectingByIndexKeepsTheOrderOfSelection) {
  f->Selectionne_Objet(3, false);
  f->Selectionne_Objet(1, false);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{3, 1}));
  // Selecting again lists nothing twice.
  f->Selectionne_Objet(3, false);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{3, 1}));
  EXPECT_EQ(f->NbSelected, 2);
}

TEST_F(WDessinSelectionTest, SelectingAGroupMemberSelectsTheGroupInIndexOrder) {
  Groupe({2, 4, 5}, 7);
  f->Selectionne_Objet(4, false);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{2, 4, 5}));
  // Object 5 came in with its group, so picking it adds nothing and moves nothing.
  f->Selectionne_Objet(5, false);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{2, 4, 5}));
}

TEST_F(WDessinSelectionTest, SelectingTheLastObjectTwiceListsItOnce) {
  // Without an index the call picks the last object, here 5.
  f->Selectionne_Objet();
  f->Selectionne_Objet();
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{5}));
}

TEST_F(WDessinSelectionTest, DeselectingByPositionTakesOutTheObjectOrItsWholeGroup) {
  for (int k : {3, 1, 4}) f->Selectionne_Objet(k, false);
  // The argument is a position in the list, counted from 1, not an object index: position 1 holds
  // object 3, so 3 leaves and 1 stays.
  f->Deselectionne_Objet(1);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{1, 4}));
  EXPECT_FALSE(f->Liste_Objet[3]->Selected);

  f->Deselect_All();
  Groupe({2, 5}, 3);
  f->Selectionne_Objet(1, false);
  f->Selectionne_Objet(5, false);  // enters 2 and 5
  f->Selectionne_Objet(4, false);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{1, 2, 5, 4}));
  f->Deselectionne_Objet(3);  // object 5: its group leaves, wherever it stands
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{1, 4}));
  EXPECT_EQ(Drapeaux(), (std::vector<std::int64_t>{1, 4}));
}

TEST_F(WDessinSelectionTest, SelectAllTakesTheVisibleLayersAndClearsTheRest) {
  f->New_Layer();
  f->New_Layer();
  f->Tab_Layers[1]->Fl_Visible = false;  // hidden
  f->Tab_Layers[2]->Fl_Actif = false;    // visible, not active
  f->Liste_Objet[2]->Num_Layer = 1;
  f->Liste_Objet[3]->Num_Layer = 2;
  // Only the flag is set, not the list, so Select_All has to clear flags the list knows nothing
  // of.
  f->Liste_Objet[2]->Selected = true;  // selected before, not eligible now
  f->Select_All();
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{1, 3, 4, 5}));
  EXPECT_EQ(Drapeaux(), (std::vector<std::int64_t>{1, 3, 4, 5}));
  // With the flag off, a visible layer must also be active, so object 3 on layer 2 drops out.
  f->Fl_SelectWALayers = false;
  f->Select_All();
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{1, 4, 5}));
  EXPECT_EQ(Drapeaux(), (std::vector<std::int64_t>{1, 4, 5}));
}

TEST_F(WDessinSelectionTest, DeselectAllResetsTheScaleOnlyWhenSomethingWasSelected) {
  f->Tab_Layers[0]->Scale = 50;
  f->Echelle = 20;
  // With nothing selected, the scale stays at 20 although layer 0 has 50.
  f->Deselect_All();
  EXPECT_EQ(f->Echelle, 20);
  f->Selectionne_Objet(2, false);
  f->Deselect_All();
  EXPECT_EQ(f->Echelle, 50);
  EXPECT_EQ(f->Liste_Selected.size(), 1u);
  EXPECT_TRUE(Drapeaux().empty());
}

TEST_F(WDessinSelectionTest, SelectionBoundsGoToObject0sPointsFromTheFirstSelectedBox) {
  const Objet_Dessin& cadre = *f->Liste_Objet[0];
  // Kept to show that only the points of object 0 change, not its stored box.
  const double boite[] = {cadre.Min_x, cadre.Min_y, cadre.Max_x, cadre.Max_y};
  f->Calcul_RectSelect();
  EXPECT_EQ(cadre.LPoints[0], (Point{0, 0}));
  EXPECT_EQ(cadre.LPoints[1], (Point{0, 0}));

  auto boiteDe = [&](std::int64_t k, double x1, double y1, double x2, double y2) {
    auto& o = *f->Liste_Objet[k];
    o.Min_x = x1, o.Min_y = y1, o.Max_x = x2, o.Max_y = y2;  // as stored, not recomputed
  };
  // Square 1 really lies at (20, 0)-(30, 10); the different box proves that the bounds come from
  // the stored values.
  boiteDe(1, 10, 20, 30, 40);
  f->Selectionne_Objet(1, false);
  f->Calcul_RectSelect();
  EXPECT_EQ(cadre.LPoints[0], (Point{10, 20}));
  EXPECT_EQ(cadre.LPoints[1], (Point{30, 40}));

  f->Deselect_All();
  boiteDe(2, -50, -40, -10, -5);
  boiteDe(3, -30, -60, -20, -15);
  f->Selectionne_Objet(2, false);
  f->Selectionne_Objet(3, false);
  // The smallest and largest sides are taken from both boxes: x from -50 to -10, y from -60 to -5.
  // Bounds started at 0 would give 0 for both maxima.
  f->Calcul_RectSelect();
  // Wholly left of and above the origin: the box does not stretch to it.
  EXPECT_EQ(cadre.LPoints[0], (Point{-50, -60}));
  EXPECT_EQ(cadre.LPoints[1], (Point{-10, -5}));
  EXPECT_EQ(cadre.Min_x, boite[0]);
  EXPECT_EQ(cadre.Max_y, boite[3]);
}

TEST_F(WDessinSelectionTest, RectangleInvertsTheObjectsWhollyInsideIt) {
  Cadre(15, -5, 75, 10);  // holds squares 1 to 3 (square 3 on its right edge), not 4
  f->Selectionne_Objet(5, false);
  // The squares end at y 10, exactly on the frame's bottom, so touching an edge counts as inside.
  // The list comes out in index order, although 5 was selected first.
  f->Select_In_Rect(0);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{1, 2, 3, 5}));
  f->Select_In_Rect(0);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{5}));
  Cadre(15, -5, 69.999, 10);  // square 3 pokes out by a hair
  f->Select_In_Rect(0);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{1, 2, 5}));
}

TEST_F(WDessinSelectionTest, RectangleFollowsTheLayerRules) {
  f->New_Layer();
  f->New_Layer();
  f->Tab_Layers[1]->Fl_Visible = false;  // hidden, not active
  f->Liste_Objet[1]->Num_Layer = 1;
  f->Liste_Objet[2]->Num_Layer = 2;       // visible, not active
  // The frame holds all five squares, so only the layers decide which are taken.
  Cadre(0, -5, 200, 20);
  f->Select_In_Rect(0);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{2, 3, 4, 5}));
  f->Deselect_All();
  f->Fl_SelectWALayers = false;
  f->Select_In_Rect(0);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{3, 4, 5}));
}

TEST_F(WDessinSelectionTest, RectangleKeepsGroupsWholeOrOut) {
  Groupe({1, 2, 3}, 1);
  Groupe({4, 5}, 2);
  Cadre(15, -5, 95, 10);  // all of group 1, only square 4 of group 2
  // Entering needs every member inside: square 5 starts at x 100, beyond the frame's 95, so square
  // 4 stays out too. Leaving, tested below, needs just one member.
  f->Select_In_Rect(0);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(Drapeaux(), (std::vector<std::int64_t>{1, 2, 3}));
  Cadre(15, -5, 35, 10);  // only square 1 of the selected group: the group leaves
  f->Select_In_Rect(0);
  EXPECT_TRUE(Liste().empty());
  EXPECT_TRUE(Drapeaux().empty());
}

TEST_F(WDessinSelectionTest, AnArcIsInsideOnlyWithItsFullCircle) {
  f->Add_Arc(100, 100, 10, 180, 90, 1, 7, 0, false);  // a quarter, up and left of the centre
  // The full circle runs from 90 to 110 both ways and passes the frame's 105, while the quarter
  // ends at 100.
  Cadre(85, 85, 105, 105);  // holds the quarter but not the whole circle
  f->Select_In_Rect(0);
  EXPECT_TRUE(Liste().empty());
}

TEST_F(WDessinSelectionTest, ARectangleObjectUsedByItsOwnIndexInvertsItself) {
  // The frame is square 2 itself, whose box lies within its own edges, so it is selected like any
  // other object.
  f->Select_In_Rect(2);
  EXPECT_EQ(Liste(), (std::vector<std::int64_t>{2}));
}
