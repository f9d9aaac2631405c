/*
 * Checks a sheet's state from its creation to its closing: what a fresh or reset sheet holds, how
 * layers are named, how deletion renumbers objects and selection, what a redraw leaves out, and
 * which sheet is the active one. Drawn objects are numbered from 1 to Dim_Liste, with the
 * selection rectangle in slot 0, so deleting one shifts the later indexes and the selection list
 * must follow. The active sheet is the shared pointer WDModule1::Activ_FDessin, which must not
 * outlive the sheet it names.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Picture.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/Objet_Texture.h"
#include "platform/core/RecordingGraphics.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace {

class WDessinTest : public ::testing::Test, protected FeuilleTest {
 protected:
  // n unselected lines; line i runs from (10 i, 0) to (10 i, 5).
  void Lignes(int n) {
    // The x of 10 i records each line's first number, so a test can still tell which line it was
    // after a deletion has renumbered it.
    for (int i = 1; i <= n; ++i) f->Add_Line(10.0 * i, 0, 10.0 * i, 5, 1, 7, false, false);
  }
  // Both at() calls throw on a bad index, so a wrong renumbering fails the test instead of reading
  // past the end.
  double X(std::int64_t k) const { return f->Liste_Objet.at(k)->LPoints.at(0).x; }
  // Leaves out slot 0, which names no object; the list must therefore never be wholly empty here.
  std::vector<std::int64_t> Selection() const {
    return {f->Liste_Selected.begin() + 1, f->Liste_Selected.end()};
  }
};

}  // namespace

TEST_F(WDessinTest, AFreshSheetHoldsOnlyItsDottedSelectionRectangleOnLayer0) {
  ASSERT_EQ(f->Dim_Liste, 0);
  ASSERT_EQ(f->Liste_Objet.size(), 1u);
  auto* r = dynamic_cast<Objet_Rect*>(f->Liste_Objet[0].get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->LPoints[0], (Point{0, 0}));
  EXPECT_EQ(r->LPoints[1], (Point{0, 0}));
  EXPECT_EQ(r->CLine, 250);
  EXPECT_EQ(r->Num_Layer, 0);
  ASSERT_TRUE(r->IsPointille);
  EXPECT_EQ(r->SPointille->dl1, 10);
  EXPECT_EQ(r->SPointille->de1, 10);
  EXPECT_EQ(r->SPointille->dl2, 0);
  EXPECT_EQ(r->SPointille->de2, 0);
  EXPECT_EQ(f->NbSelected, 0);
  EXPECT_EQ(f->Liste_Selected.size(), 1u);
  ASSERT_EQ(f->Tab_Layers.size(), 1u);
  EXPECT_EQ(f->Tab_Layers[0]->Name, "Layer0");
  EXPECT_TRUE(f->Tab_Layers[0]->Fl_Actif);
  EXPECT_TRUE(f->Tab_Layers[0]->Fl_Visible);
  // The style's settings and the page.
  EXPECT_EQ(f->Echelle, 50);
  EXPECT_EQ(f->Unite_Angle, 2);
  EXPECT_EQ(f->Coef_Zoom, 1);
  EXPECT_EQ(f->Activ_Layout, -1);
  EXPECT_TRUE(f->Layers_Layout.empty());
  // Compared with the page setup rather than with fixed numbers, so the test holds for any paper
  // size.
  EXPECT_EQ(f->Largeur_Dessin, f->MyPSetup->width());
  EXPECT_EQ(f->Hauteur_Dessin_initiale, f->MyPSetup->height());
  EXPECT_EQ(WDModule1::Activ_FDessin, f.get());
}

TEST_F(WDessinTest, InitDessinKeepsLayer0AsItStandsAndLeavesScaleAndZoom) {
  Lignes(2);
  f->New_Layer();
  f->New_Layer();
  f->Tab_Layers[0]->Name = "Poutre 1";
  // The layer's scale, 20, and the sheet's, 25, differ so that the checks below can tell which one
  // is used.
  f->Tab_Layers[0]->Scale = 20;
  f->Actif_Layer = 2;
  f->Echelle = 25;
  f->Coef_Zoom = 3;
  f->deltax = -40;
  f->Selectionne_Objet(1, false);
  f->Init_Dessin();
  EXPECT_EQ(f->Dim_Liste, 0);
  ASSERT_EQ(f->Tab_Layers.size(), 1u);
  EXPECT_EQ(f->Tab_Layers[0]->Name, "Poutre 1");
  EXPECT_EQ(f->Tab_Layers[0]->Scale, 20);
  EXPECT_TRUE(f->Tab_Layers[0]->Fl_Actif);
  EXPECT_EQ(f->Actif_Layer, 0);
  EXPECT_EQ(f->Echelle, 25);
  EXPECT_EQ(f->Coef_Zoom, 3);
  EXPECT_EQ(f->deltax, 0);
  EXPECT_EQ(f->NbSelected, 0);
  // The selection rectangle is made anew and takes the sheet's scale, not layer 0's.
  EXPECT_EQ(f->Liste_Objet[0]->Ech_Obj, 25);
}

// The search starts at the number of layers already there, not at 0: with "Layer0" and "Layer2" it
// starts at 2, finds it taken and settles on 3. With "Layer0", "Layer5", "Layer4" and "x" it
// starts at 4, goes to 5, and must look again at the earlier "Layer5" to reach 6. The number with
// 23 digits does not fit 64 bits and must simply not match.
TEST_F(WDessinTest, NewLayerTakesTheFirstNumberNoLayerBears) {
  struct Cas {
    std::vector<std::string> noms;
    std::string attendu;
  };
  const Cas cas[] = {
      {{"Layer0", "Layer1"}, "Layer2"},
      {{"Layer0", "Layer2"}, "Layer3"},
      {{"Layer2", "Layer2"}, "Layer4"},  // raised once for each layer bearing the name
      {{"Layer0", "LAYER2", "layer3"}, "Layer4"},  // letter case ignored
      {{"Layer0", "Layer5", "Layer4", "x"}, "Layer6"},  // each number taken leads to the next
      // Names that only look like the number: no leading zero, no space, digits only.
      {{"Layer0", "Layer02"}, "Layer2"},
      {{"Layer0", "Layer 2"}, "Layer2"},
      {{"Layer0", "Layer2b"}, "Layer2"},
      {{"Layer0", "Layer"}, "Layer2"},
      {{"Layer0", "Layer99999999999999999999999"}, "Layer2"},
  };
  for (const Cas& c : cas) {
    f->Init_Dessin();
    // Init_Dessin keeps layer 0's name, so the name left by the previous case has to be replaced.
    f->Tab_Layers[0]->Name = c.noms[0];
    for (std::size_t i = 1; i < c.noms.size(); ++i) {
      // New_Layer picks a name of its own, so the wanted one is written over it afterwards.
      f->New_Layer();
      f->Tab_Layers[i]->Name = c.noms[i];
    }
    // The new layer takes its scale from the sheet, which the check on Scale below confirms.
    f->Echelle = 20;
    f->New_Layer();
    const Layer& l = *f->Tab_Layers.back();
    EXPECT_EQ(l.Name, c.attendu) << c.noms[1];
    EXPECT_EQ(l.Scale, 20);
    EXPECT_EQ(l.Couleur, 7);
    EXPECT_TRUE(l.Fl_Visible);
    EXPECT_FALSE(l.Fl_Actif);
    // Adding a layer does not switch to it: layer 0 remains the active one.
    EXPECT_EQ(f->Actif_Layer, 0);
    EXPECT_TRUE(f->Tab_Layers[0]->Fl_Actif);
  }
}

TEST_F(WDessinTest, DeletingASelectedObjectKeepsTheListNamingTheSelectedObjects) {
  Lignes(5);
  f->Selectionne_Objet(4, false);
  f->Selectionne_Objet(2, false);
  f->Selectionne_Objet(5, false);
  // The argument is an object index, unlike that of Deselectionne_Objet, which is a position in
  // the selection.
  f->Delete_Objet(2);
  EXPECT_EQ(f->Dim_Liste, 4);
  EXPECT_EQ(f->Liste_Objet.size(), 5u);
  EXPECT_EQ(f->NbSelected, 2);
  // Objects 4 and 5 are now 3 and 4, listed in index order.
  EXPECT_EQ(Selection(), (std::vector<std::int64_t>{3, 4}));
  EXPECT_EQ(X(3), 40);
  EXPECT_EQ(X(4), 50);
}

// Whatever order and repeats the list held, deleting a selected object leaves it naming the
// selected objects once each, in index order, at their new indexes.
TEST_F(WDessinTest, DeletingASelectedObjectRewritesTheListInIndexOrder) {
  struct Cas {
    const char* name;
    std::vector<std::int64_t> liste;
    std::int64_t supprime;
    std::vector<std::int64_t> attendu;
  };
  // In "repeats", objects 1, 2 and 5 are selected; with 2 gone, 1 keeps its index and 5 becomes 4,
  // each listed once.
  const Cas cas[] = {
      {"reversed", {5, 4, 2, 1}, 2, {1, 3, 4}},
      {"repeats", {5, 2, 5, 1, 1}, 2, {1, 4}},
      {"the last object", {3, 5, 1}, 5, {1, 3}},
      {"the first object", {1, 2}, 1, {1}},
  };
  for (const Cas& c : cas) {
    f->Init_Dessin();
    Lignes(5);
    // The list is filled by hand because Selectionne_Objet never lists an object twice; slot 0 is
    // put back first.
    f->Liste_Selected.assign(1, 0);
    for (std::int64_t k : c.liste) {
      f->Liste_Objet[std::size_t(k)]->Selected = true;
      f->Liste_Selected.push_back(k);
    }
    // Repeats are counted too, so NbSelected starts at 5 in "repeats" and must come down to 2.
    f->NbSelected = std::int64_t(c.liste.size());
    f->Delete_Objet(c.supprime);
    EXPECT_EQ(Selection(), c.attendu) << c.name;
    EXPECT_EQ(f->NbSelected, std::int64_t(c.attendu.size())) << c.name;
    // Every object is checked, so a flag left on an unlisted object fails as well as one lost from
    // a listed object.
    for (std::int64_t i = 1; i <= f->Dim_Liste; ++i)
      EXPECT_EQ(f->Liste_Objet[std::size_t(i)]->Selected,
                std::find(c.attendu.begin(), c.attendu.end(), i) != c.attendu.end())
          << c.name << ", object " << i;
  }
}

TEST_F(WDessinTest, DeletingTheOnlySelectedObjectEmptiesTheSelection) {
  Lignes(3);
  f->Selectionne_Objet(2, false);
  f->Delete_Objet(2);
  EXPECT_EQ(f->NbSelected, 0);
  EXPECT_EQ(f->Liste_Selected.size(), 1u);
  EXPECT_EQ(X(2), 30);
}

TEST_F(WDessinTest, DeletingAnUnselectedObjectMovesTheLaterSelectedIndexesDown) {
  Lignes(5);
  f->Selectionne_Objet(5, false);
  f->Selectionne_Objet(1, false);
  f->Delete_Objet(3);
  // The order of selection survives here, 5 becoming 4 ahead of 1, whereas deleting a selected
  // object puts the list in index order.
  EXPECT_EQ(Selection(), (std::vector<std::int64_t>{4, 1}));
  EXPECT_EQ(X(4), 50);
  EXPECT_TRUE(f->Liste_Objet[4]->Selected);
}

TEST_F(WDessinTest, DeletingTheLastObjectEmptiesTheSelection) {
  Lignes(1);
  f->Selectionne_Objet();
  f->Delete_Objet(1);
  EXPECT_EQ(f->Dim_Liste, 0);
  EXPECT_EQ(f->NbSelected, 0);
  // Slot 0 stays even when no object is left.
  EXPECT_EQ(f->Liste_Selected.size(), 1u);
}

TEST_F(WDessinTest, ReturnTypeObjetNamesEachClass) {
  const std::pair<std::shared_ptr<Objet_Dessin>, const char*> cas[] = {
      {std::make_shared<Objet_Line>(), "O_Line"},       {std::make_shared<Objet_Rect>(), "O_Rect"},
      {std::make_shared<Objet_Oval>(), "O_Oval"},       {std::make_shared<Objet_RRect>(), "O_RRect"},
      {std::make_shared<Objet_String>(), "O_String"},   {std::make_shared<Objet_Arc>(), "O_Arc"},
      {std::make_shared<Objet_Polygon>(), "O_Polygon"}, {std::make_shared<Objet_Spline>(), "O_Spline"},
      {std::make_shared<Objet_Picture>(), "O_Picture"}, {std::make_shared<Objet_Texture>(), "O_Texture"},
      {nullptr, ""}};
  // The null pointer in the last case must give an empty code instead of being followed.
  for (const auto& [o, code] : cas) EXPECT_EQ(f->Return_Type_Objet(o), code);
}

TEST_F(WDessinTest, RedrawCullsByLayerAndVisibleArea) {
  // With deltax -100 and zoom 2, a context 200 wide shows x from 100 to 200.
  f->deltax = -100;
  f->Coef_Zoom = 2;
  f->Add_Line(50, 10, 99, 20, 0.25, 7, false, false);    // wholly left of the area
  f->Add_Line(50, 10, 100, 20, 0.25, 7, false, false);   // touches its left edge
  f->Add_Line(200, 10, 250, 20, 0.25, 7, false, false);  // touches its right edge
  f->Add_Line(201, 10, 250, 20, 0.25, 7, false, false);  // wholly right of it
  f->New_Layer();
  f->Actif_Layer = 1;
  f->Add_Line(150, 10, 160, 20, 0.25, 7, false, false);  // inside, on a layer made hidden
  f->Tab_Layers[1]->Fl_Visible = false;
  f->Liste_Objet[0]->LPoints[1] = {500, 500};  // object 0 would be seen if it were drawn
  f->Liste_Objet[0]->Min_Max();
  platform::RecordingGraphics g(200, 100);
  f->Dessine_All(g);
  const auto boites = g.named("drawLine");
  // Only the two lines touching an edge are left, so the limits of the visible area count as seen.
  ASSERT_EQ(boites.size(), 2u);
  // A line that is partly visible is drawn whole, here from -100, off the context's left side.
  EXPECT_EQ(boites[0].args[0], (50 - 100) * 2);
  EXPECT_EQ(boites[1].args[0], (200 - 100) * 2);
}

TEST_F(WDessinTest, ClosingEmptiesTheSheetAndClearsTheActiveSheet) {
  Lignes(2);
  WDessin autre;
  autre.MyPSetup = f->MyPSetup;
  autre.Init_Dessin();
  EXPECT_EQ(WDModule1::Activ_FDessin, &autre);
  f->Event_Activated();
  EXPECT_EQ(WDModule1::Activ_FDessin, f.get());
  // Closing removes even the selection rectangle and layer 0, which Init_Dessin keeps or makes
  // anew.
  f->Event_Closing();
  EXPECT_EQ(WDModule1::Activ_FDessin, nullptr);
  EXPECT_TRUE(f->Liste_Objet.empty());
  EXPECT_TRUE(f->Tab_Layers.empty());
  EXPECT_EQ(f->Dim_Liste, 0);
  // The other sheet is made active first, so that destroying f must compare the pointer with
  // itself before clearing it.
  autre.Event_Activated();
  f.reset();  // dropping another sheet leaves the active one alone
  EXPECT_EQ(WDModule1::Activ_FDessin, &autre);
}

TEST_F(WDessinTest, DroppingTheActiveSheetLeavesNoDanglingActiveSheet) {
  // Event_Closing is not called, so destroying the sheet has to clear the pointer by itself.
  f.reset();
  EXPECT_EQ(WDModule1::Activ_FDessin, nullptr);
}
