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
#include "tests/beamdraw/rendu/Rendu.h"
#include "tests/calc/ProjetsTypes.h"

namespace {

// A fresh project and curves sheet, as the program's start leaves them.
struct Feuille_Courbes {
  Feuille_Courbes() {
    platform::ensureApplication();
    platform::setTextMetrics(&mesure);
    WDModule1::rex = 72 / 2.54;
    WDModule1::Init_Defauts_DRNFL();
    SubDessin::EchM = SubDessin::EchT = 10;
    projets_types::Nouveau_Projet();
    Module1::FDessinCourbe = WDessin::Nouvelle_Feuille(true);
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

TEST(LisibiliteCourbes, NoCurveCrossesASpansTexts) {
  for (const essais::Run_Courbes& run : essais::Runs_Courbes()) {
    Feuille_Courbes s;
    run.ajoute();
    essais::Dessine_Courbes_Projet();
    WDessin& w = *Module1::FDessinCourbe;
    // The texts keep 2 points from the curves and the axis, as they do from the lines near them.
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Courbes(w, 2)), "") << run.name;
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(w)), "") << run.name;
    EXPECT_TRUE(rendu::Peint_Pages(w, std::string("courbes-") + run.name + "-")) << run.name;
  }
}
