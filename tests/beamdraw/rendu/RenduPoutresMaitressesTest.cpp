// Floor girders carrying eight to ten secondary beams on boat bars, with the program's own text
// measurer: each drawn whole on a landscape and a portrait page, nothing past the page's edge.
// The first, 10 m long with nine, is painted on both pages to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/beamdraw/Lisibilite_Page.h"
#include "tests/beamdraw/PagesTenues.h"
#include "tests/beamdraw/Poutres_Maitresses.h"
#include "tests/beamdraw/rendu/Rendu.h"

using namespace pages_tenues;

namespace {

struct RenduPoutresMaitresses : sorties::Sorties {
  RenduPoutresMaitresses() {
    platform::ensureApplication();
    platform::setTextMetrics(&mesure);
    Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
  }
  ~RenduPoutresMaitresses() override {
    Module1::FDessinP.reset();
    platform::setTextMetrics(nullptr);
  }
  platform::TextMeasurer mesure;
};

}  // namespace

TEST_F(RenduPoutresMaitresses, GirdersCarryingEightToTenSecondaryBeamsAreDrawnWholeOnBothPages) {
  const std::vector<poutres_maitresses::Maitresse> maitresses = poutres_maitresses::Maitresses();
  for (const bool paysage : {true, false})
    for (std::size_t k = 0; k < maitresses.size(); ++k) {
      const std::string nom = std::string(maitresses[k].name) + (paysage ? ", landscape" : ", portrait");
      poutres_maitresses::Projet(maitresses[k]);
      Module1::FDessinP->MyPSetup->setLandscape(paysage);
      Module1::FDessinP->Init_Dessin();
      const Tenue t = Dessine_Projet();
      EXPECT_EQ(t.refus, std::vector<std::string>{}) << nom;
      EXPECT_EQ(t.dessinees, 1) << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*Module1::FDessinP)), "") << nom;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Lus_Avec_Coins(*Module1::FDessinP)), "") << nom;
      if (k == 0) rendu::Peint(*Module1::FDessinP, std::string("poutre-maitresse-9-secondaires-") + (paysage ? "paysage" : "portrait"));
    }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}
