/*
 * Draws whole beams onto a sheet and checks what is left behind: layers, progress labels, shared
 * drawing state and, on failure, the crash report. Each test builds its sheet first, then adds a
 * span. Where drawing is meant to succeed, Etat_Travee(p) comes before Dessine_Poutre(p). Much of
 * the state is static in SubCalcul and SubDessin, so it outlives a single test.
 */
#include "beamdraw/Dessin_Poutre.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "base/Error_Crash.h"
#include "beamdraw/SubDessin.h"
#include "calc/RecordingCalcDisplay.h"
#include "drawing/model/Layer.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/DossierEssai.h"

namespace {
struct Pilote : FeuillePoutre {
  Pilote() { SubCalcul::SetDisplay(&affichage); }
  // The display is unhooked in the destructor body, which runs before affichage is destroyed, so
  // SubCalcul is never left pointing at a dead member.
  ~Pilote() { SubCalcul::SetDisplay(nullptr); }
  // The names of the sheet's layers and the index of the active ones.
  std::vector<std::string> Noms() const {
    std::vector<std::string> r;
    for (const auto& l : f->Tab_Layers) r.push_back(l->Name);
    return r;
  }
  std::vector<std::size_t> Actifs() const {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < f->Tab_Layers.size(); ++i)
      if (f->Tab_Layers[i]->Fl_Actif) r.push_back(i);
    return r;
  }
  RecordingCalcDisplay affichage;
};
}  // namespace

TEST(Dessine_Poutre, EachBeamAfterTheFirstOnANewActiveLayer) {
  Pilote s;
  TPoutre& p1 = exemples::Ajoute_Travee(1, 0, 2, 4, 0.2, 0.4, 0.2, 0.2, 0.01, 0.01);
  TPoutre& p2 = exemples::Ajoute_Travee(2, 1, 0, 5, 0.2, 0.4, 0.2, 0.2, 0.01, 0.01);
  Etat_Travee(p1);
  Dessine_Poutre(p1);
  EXPECT_EQ(s.Noms(), (std::vector<std::string>{"Poutre 1"}));
  EXPECT_GT(s.f->Dim_Liste, 0);
  Etat_Travee(p2);
  Dessine_Poutre(p2);
  ASSERT_EQ(s.f->Tab_Layers.size(), 2u);
  EXPECT_EQ(s.Noms()[1], "Poutre 2");
  EXPECT_EQ(s.Actifs(), (std::vector<std::size_t>{1}));
  EXPECT_EQ(s.f->Actif_Layer, 1);
  EXPECT_EQ(s.f->Liste_Objet.back()->Num_Layer, 1);
  EXPECT_EQ(WDModule1::Activ_FDessin, s.f.get());
}

TEST(Dessine_Poutre, LayerNamedWithTheElementWord) {
  // Values 0 to 2 choose a word; 7 and -1 lie outside them on either side and leave the number
  // alone, with no leading space.
  const std::pair<int, const char*> cases[] = {
      {0, "Poutre 2"}, {1, "Longrine 2"}, {2, "Linteau 2"}, {7, "2"}, {-1, "2"}};
  for (auto [intitule, nom] : cases) {
    Pilote s;
    SubCalcul::Intitule_elements = intitule;
    TPoutre& p = exemples::Ajoute_Travee(2, 0, 0, 4, 0.2, 0.4, 0.2, 0.2, 0.01, 0.01);
    Etat_Travee(p);
    Dessine_Poutre(p);
    EXPECT_EQ(s.f->Tab_Layers[0]->Name, nom) << intitule;
  }
  // Static, so the last case's -1 would otherwise carry over into later tests.
  SubCalcul::Intitule_elements = 0;
}

TEST(Dessine_Poutre, StepsShownInLabelNineAndTheRealHeightKept) {
  Pilote s;
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.4, 0.2, 0.2, 0.01, 0.01);
  p.FlCoupe = false;
  p.Don[8] = 0.6;  // notional height of the design
  Etat_Travee(p);
  // Assigned after Etat_Travee so that call cannot replace it; the 0.4 expected below is the
  // height passed to Ajoute_Travee.
  SubCalcul::Ht = 0.6;
  Dessine_Poutre(p);
  const std::vector<std::pair<int, std::string>> etapes = {
      {9, "Entête"}, {9, "Elévation"}, {9, "Coupe"}};
  EXPECT_EQ(s.affichage.Redrawn, etapes);
  EXPECT_EQ(s.affichage.Labels[9], "Coupe");
  EXPECT_DOUBLE_EQ(SubCalcul::Ht, 0.4);
  EXPECT_EQ(SubDessin::Ece, 2);
  EXPECT_DOUBLE_EQ(s.f->Echelle, 50);
}

TEST(Dessine_Poutre, AFailureEndsInTheCrashReportUnderItsLabel) {
  const essais::DossierEssai journal;  // the child's crash report
  // The block runs in a child process, so the reset header and replaced handlers never reach other
  // tests. The message goes to stderr because that is where the pattern is matched.
  EXPECT_EXIT(
      {
        Error_Crash::LogFolder = journal.chemin().string();
        Error_Crash::ShowMessage = [](const std::string& t) { std::fprintf(stderr, "%s", t.c_str()); };
        Pilote s;
        TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 4, 0.2, 0.4, 0.2, 0.2, 0.01, 0.01);
        Module1::Entet.reset();  // the views read the project header
        Dessine_Poutre(p);
      },
      ::testing::ExitedWithCode(1), "NilObjectException.*TPoutre:Dessine_Poutre");
}
