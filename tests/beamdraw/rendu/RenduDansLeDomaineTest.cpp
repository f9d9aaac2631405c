// Beams within the domain that the drawing check took off a page, with the program's own text
// measurer: girders under long schedules, a failed span drawn at "Dessiner" under its list of
// errors, and precast spans set back from their supports to the bound. Each is drawn whole on a
// landscape and a portrait page, nothing past the page's edge and no text over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/Erreurs_Calcul.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/beamdraw/Lisibilite_Coins.h"
#include "tests/beamdraw/Lisibilite_Page.h"
#include "tests/beamdraw/PagesTenues.h"
#include "tests/beamdraw/Poutres_Maitresses.h"
#include "tests/beamdraw/rendu/Feuille_Reelle.h"
#include "tests/beamdraw/rendu/Rendu.h"

using namespace pages_tenues;

namespace {

struct RenduDansLeDomaine : Sorties_Reelles {};

// A girder of the floor's girders (Poutres_Maitresses.h), under a slab `dalle` m thick where
// there is one.
void Maitresse(double portee, double largeur, double hauteur, int secondaires, double dalle) {
  poutres_maitresses::Projet({"", portee, largeur, hauteur, secondaires});
  if (dalle > 0) Module1::Poutre[0]->Don[5] = Module1::Poutre[0]->Don[6] = dalle;
}

// Twelve spans of 5 m, 0.25 x 0.50, the sixth a girder of 10 m, 0.40 x 1.00, carrying nine
// secondary beams on boat bars, each bringing 120 kN permanent and 72 variable: its design fails
// (compression steel in the span among six errors), and its elevation, under 23 rows and the
// list of errors, ran 20 points past a landscape page's foot.
void Douze_Travees() {
  projets_types::Nouveau_Projet();
  for (int n = 1; n <= 12; ++n) {
    const bool maitresse = n == 6;
    TPoutre& p = projets_types::Ajoute_Travee(n, n - 1, n == 12 ? 0 : n + 1, maitresse ? 10 : 5, maitresse ? 0.40 : 0.25,
                                              maitresse ? 1.00 : 0.50, 0.30, 0.30, 0.010, 0.005, "P" + std::to_string(n),
                                              "P" + std::to_string(n + 1));
    p.FlCoupe = true;
    if (!maitresse) continue;
    p.Fl_BarresBateaux = true;
    for (int r = 1; r <= 9; ++r) {
      p.Ch[r][1] = 0.12;
      p.Ch[r][2] = 0.072;
      p.Ch[r][3] = r;
      p.Ch[r][4] = 0.20;
      p.Ch[r][5] = 0.40;
    }
  }
}

// Generated project `projet` of seed `graine` (PagesTenues.h), its precast elements set back
// `apprefa` cm from their supports.
void Genere(std::uint32_t graine, int projet, double apprefa) {
  Projets_Generes(graine, projet + 1, [](int) {});
  Module1::Entet->Apprefa = apprefa;
}

}  // namespace

// The girders of 12.24 m, 0.25 x 1.30, under a slab, and of 13.26 m, 0.25 x 1.05, each with ten
// secondary beams on boat bars, whose elevation under the schedule's 23 rows ran past a
// landscape page's foot. The twelve spans whose sixth fails its design, answered "Dessiner":
// its errors set in columns across the schedule's width give the elevation their lines. Three
// generated projects whose failed spans, at "Dessiner", hang their loads by U-bars anchored
// longer than the span: the bars ran past the page's side, the U-bars' legs and a precast
// lowest layer's set-back being left out of what the scale and the elevation's place keep on
// the sheet (seed 17 project 116 and seed 23 project 182 set back the bound's 100 cm, their
// portrait page alone taken off; seed 5 project 211, whose third beam is precast, on both).
TEST_F(RenduDansLeDomaine, ABeamWithinItsBoundsIsDrawnWholeOnEitherPage) {
  const struct {
    const char* name;
    std::function<void()> projet;
    const char* erreur;  // one of the design errors of the span drawn at "Dessiner", else none
    const char* png;
  } cas[] = {
      {"12.24 m girder under a slab, ten", [] { Maitresse(12.24, 0.25, 1.30, 10, 0.20); }, nullptr, "maitresse-12m24-dalle-"},
      {"13.26 m girder, ten", [] { Maitresse(13.26, 0.25, 1.05, 10, 0); }, nullptr, "maitresse-13m26-"},
      {"twelve spans, the sixth failed", Douze_Travees, "- Aciers comprimés en travée", "douze-travees-sixieme-dessiner-"},
      {"seed 17, project 116, set back 100 cm", [] { Genere(17, 116, -100); }, "- Bétonnage incorrect", "genere-17-116-prefa-100-"},
      {"seed 23, project 182, set back 100 cm", [] { Genere(23, 182, -100); }, "- Bétonnage incorrect", "genere-23-182-prefa-100-"},
      {"seed 5, project 211, set back 100 cm", [] { Genere(5, 211, -100); }, "- Bétonnage incorrect", "genere-5-211-prefa-100-"},
  };
  for (const auto& c : cas)
    for (const bool paysage : {true, false}) {
      const std::string nom = std::string(c.name) + (paysage ? ", landscape" : ", portrait");
      c.projet();
      bool erreur = false;
      const Tenue t = Dessine_Projet_Dessiner(paysage, [&](const TPoutre&) {
        const std::vector<std::string> e = SubCalcul::Textes_Erreurs();
        erreur = erreur || (c.erreur && std::find(e.begin(), e.end(), c.erreur) != e.end());
      });
      EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
      EXPECT_EQ(t.dessinees, int(Module1::Poutre.size())) << nom;
      EXPECT_EQ(erreur, c.erreur != nullptr) << nom << ": " << (c.erreur ? c.erreur : "no error");
      EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinP)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*Module1::FDessinP)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Lus_Avec_Coins(*Module1::FDessinP)), "") << nom;
      rendu::Peint_Pages(*Module1::FDessinP, std::string(c.png) + (paysage ? "paysage-" : "portrait-"));
    }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}
