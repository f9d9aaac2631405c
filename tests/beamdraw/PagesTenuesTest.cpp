// Beams whose every value lies within the domain keep to their page: the drawing check, the net
// behind the layouts, takes none of them off. With the approximate text measurer, so that the
// sanitizer build runs them; tests/beamdraw/rendu runs the same with the program's measurer.
#include <gtest/gtest.h>

#include <string>

#include "beamdraw/Controle_Dessin.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/beamdraw/PagesTenues.h"

using namespace sorties;
using namespace pages_tenues;

namespace {

struct PagesTenues : Sorties {
  PagesTenues() { Module1::FDessinP = WDessin::Nouvelle_Feuille(true); }
  ~PagesTenues() override { Module1::FDessinP.reset(); }
};

// Every object of the sheet finite and within the page's margin.
void Sain(WDessin& w, const std::string& nom) {
  EXPECT_EQ(Controle::Verifie(w, Controle::Repere{}, "tout", "tout"), "") << nom;
}

}  // namespace

TEST_F(PagesTenues, ASpanBesideOneThatFailedItsDesignIsDrawnOnItsPage) {
  struct Cas {
    const char* name;
    double appui_gauche;
    int dessinees;
  };
  // Without the first support the first span fails its design; its neighbour's 0.15 M0 bar,
  // which the cut-off search runs over its whole span, was drawn out past the sheet's edge.
  const Cas cas[] = {{"first span free at its left end", 0, 1}, {"first span on a 0.20 m support", 0.20, 2}};
  for (const Cas& c : cas) {
    Deux_Travees(c.appui_gauche);
    Module1::FDessinP->Init_Dessin();
    const Tenue t = Dessine_Projet();
    ASSERT_EQ(t.resultats.size(), 2u) << c.name;
    EXPECT_EQ(t.resultats[0].Ok, c.appui_gauche > 0) << c.name;
    EXPECT_TRUE(t.resultats[1].Ok) << c.name;
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << c.name;
    EXPECT_EQ(t.dessinees, c.dessinees) << c.name;
    Sain(*Module1::FDessinP, c.name);
  }
}

TEST_F(PagesTenues, ASupportNameOfOneLongWordIsBrokenInsideItNeverLost) {
  for (const std::size_t n : {80u, 120u, 400u}) {
    projets_types::Nouveau_Projet();
    const std::string nom = Mot(n);
    projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010, nom, nom);
    Module1::FDessinP->Init_Dessin();
    const Tenue t = Dessine_Projet();
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << n;
    EXPECT_EQ(t.dessinees, 1) << n;
    Sain(*Module1::FDessinP, std::to_string(n));
    // Both names whole: the pieces of each, drawn one after the other, make it up again, none
    // cut short with "…".
    EXPECT_EQ(Ecrits_En_Morceaux(*Module1::FDessinP, nom), 2) << n;
  }
}

TEST_F(PagesTenues, TheCheckNamesTheViewThatLeftTheSheetWhenTheDataAreSound) {
  struct Cas {
    const char* name;
    bool admises;
    double x;
    const char* raison;
  };
  const Cas cas[] = {
      {"within the domain", true, 2000, "Poutre 4, dessin : rien n'est dessiné, le tracé de l'élévation sortirait de la feuille."},
      {"within the domain, not finite", true, NAN,
       "Poutre 4, dessin : rien n'est dessiné, le tracé de l'élévation mène à un nombre non fini."},
      {"outside the domain", false, 2000, "Poutre 4, dessin : rien n'est dessiné, ses données mènent le tracé hors de la feuille."},
  };
  for (const Cas& c : cas) {
    WDessin& w = *Module1::FDessinP;
    w.Init_Dessin();
    const Controle::Repere r = Controle::Marque(w);
    Controle::Vue(w, "du cartouche et de la nomenclature");
    w.Add_Line(10, 10, 20, 20, 1, 7, false, false);
    Controle::Vue(w, "de l'élévation");
    w.Add_Line(10, 10, c.x, 20, 1, 7, false, false);
    Controle::Vue(w, "de la coupe");
    w.Add_Line(10, 10, 3000, 20, 1, 7, false, false);
    EXPECT_EQ(Controle::Verifie(w, r, "Poutre 4", "dessin", c.admises), c.raison) << c.name;
    EXPECT_EQ(w.Dim_Liste, 0) << c.name;
  }
  // A beam the domain admits is judged so by the run's own check.
  projets_types::Poutre_Simple();
  Module1::FDessinP->Init_Dessin();
  const std::string r = Controle::Dessine(Module1::FDessinP.get(), *Module1::Poutre[0], "dessin", [] {
    Controle::Vue(*Module1::FDessinP, "de la coupe");
    Module1::FDessinP->Add_Line(0, 0, 5000, 0, 1, 7, false, false);
  });
  EXPECT_EQ(r, "Poutre 1, dessin : rien n'est dessiné, le tracé de la coupe sortirait de la feuille.");
}

// Projects drawn over the whole domain, kept when the domain admits them: every beam whose
// design allows it is drawn, and on its page, and so are the curves of every span the run keeps,
// on a landscape page and a portrait one in turn.
TEST_F(PagesTenues, GeneratedProjectsWithinTheDomainAreDrawnOnTheirPages) {
  int dessinees = 0, avec_courbes = 0;
  Projets_Generes(20261218, 300, [&](int i) {
    Module1::FDessinP->Init_Dessin();
    Module1::FDessinCourbe->MyPSetup->setLandscape(i % 2 == 0);
    Module1::FDessinCourbe->Init_Dessin();
    const Tenue t = Dessine_Projet();
    EXPECT_EQ(t.refus, std::vector<std::string>{}) << "project " << i;
    EXPECT_EQ(Dessine_Courbes_Projet(), std::vector<std::string>{}) << "project " << i;
    Sain(*Module1::FDessinP, "project " + std::to_string(i));
    Sain(*Module1::FDessinCourbe, "curves of project " + std::to_string(i));
    dessinees += t.dessinees;
    if (Module1::FDessinCourbe->Dim_Liste > 0) ++avec_courbes;
  });
  EXPECT_GT(avec_courbes, 100);
  // The generated projects reach the drawing, not only the design's refusals.
  EXPECT_GT(dessinees, 100);
}
