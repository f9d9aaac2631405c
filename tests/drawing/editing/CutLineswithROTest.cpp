/*
 * Runs the line cut on small sheets and checks what it leaves in the object list. The first
 * selected shape acts as the cutter: a line crossing it keeps its first outer part in place and
 * gets its second outer part appended as a copy, while a line lying inside it is marked for
 * removal. Removal fills the freed slot with the last object, so the indexes expected after a call
 * differ from those at insertion. Index 0 holds an object that the cut leaves alone, and drawing
 * objects count from 1.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "drawing/editing/Coupe_Lignes.h"
#include "drawing/geometry/Geometrie_Polygone.h"
#include "platform/core/Services.h"
#include "tests/drawing/editing/FeuilleCoupe.h"
#include "tests/DossierEssai.h"

using namespace coupe_test;

namespace {

// Avant copies the shared pointers, so comparing two results checks that the same objects sit in
// the same slots, not that their points are equal.
struct CutLineswithRO_ : ::testing::Test, FeuilleCoupe {
  std::vector<std::shared_ptr<Objet_Dessin>> Avant() const { return f->Liste_Objet; }
};

}  // namespace

TEST_F(CutLineswithRO_, WithoutACutterNothingChangesNotEvenTheSelection) {
  Ligne({-5, 5, 15, 5});
  f->Add_String("abc", 0, 0, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);
  CutLineswithRO(*f, true, true, false, false, 0);  // nothing selected
  EXPECT_TRUE(Proche(S(1), {-5, 5, 15, 5}));
  // The selection holds a line and a text, neither of which can cut; the rectangle could, but it
  // is not selected.
  f->Selectionne_Objet(1, false);
  f->Selectionne_Objet(2, false);
  const auto avant = Avant();
  CutLineswithRO(*f, true, true, false, false, 0);
  EXPECT_EQ(Avant(), avant);
  EXPECT_EQ(f->NbSelected, 2);
  EXPECT_TRUE(O(1).Selected);
  EXPECT_TRUE(Proche(S(1), {-5, 5, 15, 5}));
}

TEST_F(CutLineswithRO_, AllLinesFromTheLastDownTheFirstSelectedShapeCutting) {
  Ligne({-5, 5, 15, 5});   // 1: split, its copy appended
  f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);  // 2
  f->Add_Oval(0, 0, 10, 10, 1, 7, 0, false);  // 3
  Ligne({3, 5, 7, 5});     // 4: inside, removed
  Ligne({5, -5, 5, 15});   // 5: split
  f->Selectionne_Objet(2, false);
  f->Selectionne_Objet(3, false);
  const auto zero = f->Liste_Objet[0];
  CutLineswithRO(*f, true, true, false, false, 0);
  EXPECT_EQ(f->Liste_Objet[0], zero);
  EXPECT_EQ(f->NbSelected, 0);
  // Entry 0 of Liste_Selected is not a selection, so an empty selection has size 1.
  EXPECT_EQ(f->Liste_Selected.size(), 1u);
  // The rectangle cut (the oval would give other crossings on the vertical line). Line 5 was
  // cut first (its copy 6), then line 1 (its copy 7); line 4 went, the last object taking its slot.
  ASSERT_EQ(f->Dim_Liste, 6);
  EXPECT_TRUE(Proche(S(1), {-5, 5, 0, 5}));
  EXPECT_TRUE(Proche(S(5), {5, -5, 5, 0}));
  EXPECT_TRUE(Proche(S(6), {5, 10, 5, 15}));  // line 5's copy
  EXPECT_TRUE(Proche(S(4), {10, 5, 15, 5}));  // line 1's copy, moved down
  for (std::int64_t i = 1; i <= f->Dim_Liste; ++i) EXPECT_FALSE(O(i).Selected) << i;
}

TEST_F(CutLineswithRO_, SelectedLinesOnlyAndTheRemovalBound) {
  f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);  // 1
  Ligne({-5, 20, 15, 20});  // 2: not selected, never cut
  Ligne({3, 5, 7, 5});      // 3: inside, marked, below the bound
  f->Add_String("abc", 0, 0, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);  // 4
  Ligne({-5, 5, 15, 5});    // 5: split
  for (int i = 6; i <= 8; ++i) Ligne({100, 100, 110, 100});
  Ligne({4, 4, 6, 6});      // 9: inside, marked, removed
  for (std::int64_t i : {1, 3, 4, 5, 9}) f->Selectionne_Objet(i, false);
  CutLineswithRO(*f, false, true, true, false, 5);
  // Line 9 went (the copy of line 5, appended as 10, took its slot); line 3 stays, unmarked.
  ASSERT_EQ(f->Dim_Liste, 9);
  EXPECT_TRUE(Proche(S(9), {10, 5, 15, 5}));
  EXPECT_TRUE(Proche(S(5), {-5, 5, 0, 5}));
  EXPECT_TRUE(Proche(S(3), {3, 5, 7, 5}));
  EXPECT_TRUE(Proche(S(2), {-5, 20, 15, 20}));  // missed, but not selected
  for (std::int64_t i = 1; i <= f->Dim_Liste; ++i) EXPECT_FALSE(O(i).Selected) << i;
  EXPECT_EQ(f->NbSelected, 0);
}

TEST_F(CutLineswithRO_, MarkedObjectsGoTheLastFillingTheirSlots) {
  Ligne({3, 5, 7, 5});       // 1 A: inside, marked
  Ligne({-5, 20, 15, 20});   // 2 B: missed
  f->Add_Rect(0, 0, 10, 10, 1, 7, 0, false);  // 3 C
  // These pointers identify the objects after the slots move: A leaves slot 1, C comes down from
  // slot 3 to fill it, and B stays in 2.
  auto c = f->Liste_Objet[3], b = f->Liste_Objet[2];
  f->Selectionne_Objet(3, false);
  CutLineswithRO(*f, true, true, false, false, 0);
  ASSERT_EQ(f->Dim_Liste, 2);
  EXPECT_EQ(f->Liste_Objet[1], c);
  EXPECT_EQ(f->Liste_Objet[2], b);
}

TEST_F(CutLineswithRO_, APolygonCutterBuildsAndEmptiesTheEdgeTable) {
  Polygone({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  f->Selectionne_Objet(1, false);
  // Leftover entries are put in the shared edge table first, so finding it empty afterwards shows
  // that the call cleared it.
  Geometrie::Tab_EquaDroite.resize(3);
  CutLineswithRO(*f, true, true, false, false, 0);
  EXPECT_TRUE(Geometrie::Tab_EquaDroite.empty());
  EXPECT_EQ(f->NbSelected, 0);
  EXPECT_FALSE(O(1).Selected);
}

TEST_F(CutLineswithRO_, TheCutSheetWritesAsManyObjectsAsItHolds) {
  struct Bureau : platform::Services {
    // scratch must be declared before dossier, whose initialiser reads its path.
    essais::DossierEssai scratch;
    std::filesystem::path dossier = scratch.chemin();
    std::filesystem::path documentsFolder() override { return dossier; }
  } bureau;
  platform::setServices(&bureau);
  f->Add_Arc(50, 50, 10, 45, 270, 1, 7, 0, false);
  Ligne({56, 30, 54, 70});
  Ligne({20, 52, 30, 52});
  f->Selectionne_Objet(1, false);
  CutLineswithRO(*f, true, true, false, false, 0);
  ASSERT_EQ(f->Dim_Liste, 5);
  f->Enregistre_Fichier("Temp_Dessin.DRNF", "");
  std::ifstream in(bureau.dossier / "Durnafel" / "Temp_Dessin.DRNF");
  std::string l0, l1, l2;
  std::getline(in, l0);
  // The second line is read only to reach the third, which holds the object count.
  std::getline(in, l1);
  std::getline(in, l2);
  EXPECT_EQ(l0, "DRNF");
  EXPECT_EQ(l2, "5");
  platform::setServices(nullptr);
}
