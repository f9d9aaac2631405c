// The curves sheets of runs that crowd them, checked with the program's own text measurer: each
// span's texts stand as one block that no curve, axis or support line crosses. Each page is also
// painted (PNG and PDF) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "records/Module1.h"
#include "records/SubDessin.h"
#include "tests/beamdraw/CourbesProjet.h"
#include "tests/beamdraw/LisibiliteCourbes.h"
#include "tests/beamdraw/Lisibilite_Blocs.h"
#include "tests/beamdraw/rendu/Rendu.h"
#include "tests/calc/ProjetsTypes.h"

namespace {

// A fresh project and curves sheet, as the program's start leaves them.
struct Feuille_Courbes {
  explicit Feuille_Courbes(bool paysage) {
    platform::ensureApplication();
    platform::setTextMetrics(&mesure);
    WDModule1::rex = 72 / 2.54;
    WDModule1::Init_Defauts_DRNFL();
    SubDessin::EchM = SubDessin::EchT = 10;
    projets_types::Nouveau_Projet();
    Module1::FDessinCourbe = WDessin::Nouvelle_Feuille(paysage);
  }
  ~Feuille_Courbes() {
    WDModule1::Activ_FDessin = nullptr;
    Module1::FDessinCourbe.reset();
    SubCalcul::FlDessinCourbes = false;
    platform::setTextMetrics(nullptr);
  }
  platform::TextMeasurer mesure;
};

}  // namespace

// On the page of the beam sheets, landscape, and on the program's own at its start, portrait.
TEST(LisibiliteCourbes, NoCurveCrossesASpansTexts) {
  for (const bool paysage : {true, false})
    for (const essais::Run_Courbes& run : essais::Runs_Courbes()) {
      const std::string nom = std::string(run.name) + (paysage ? "" : "-portrait");
      Feuille_Courbes s(paysage);
      run.ajoute();
      essais::Dessine_Courbes_Projet();
      WDessin& w = *Module1::FDessinCourbe;
      // The texts keep 2 points from the curves and the axis, as they do from the lines near them.
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Courbes(w, 2)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Blocs_Sur_Courbes(w)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(w)), "") << nom;
      EXPECT_TRUE(rendu::Peint_Pages(w, "courbes-" + nom + "-")) << nom;
    }
}
