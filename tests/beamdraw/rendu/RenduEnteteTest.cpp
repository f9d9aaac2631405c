// Each beam of the samples painted alone (its own layer), so that its title block and bar
// schedule can be looked at without the other beams drawn over them: PNG and PDF in
// $CORVANE_RENDU. The checks are only that the schedule's header and the title block are inked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "beamdraw/Dessin_Poutre.h"
#include "calc/CalculProjet.h"
#include "drawing/model/Layer.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "platform/core/TextMetrics.h"
#include "project/Fichier.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/rendu/Rendu.h"

namespace {

bool Encre(const QImage& img, QRect r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
  return false;
}

TEST(RenduEntete, EachBeamOfTheSamplesOnItsOwn) {
  platform::ensureApplication();
  platform::TextMeasurer mesure;
  platform::setTextMetrics(&mesure);
  for (const char* nom : {"poutre-continue-3-travees", "poutre-prefa"}) {
    FeuillePoutre s;
    ASSERT_TRUE(Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom + ".CRVN").ok);
    SubCalcul::CalculProjet run({}, [](TPoutre& t) { Dessine_Poutre(t); });
    run.Demarre();
    while (!run.Termine()) run.Poutre_suivante();
    run.Ferme();
    auto& calques = s.f->Tab_Layers;
    ASSERT_EQ(calques.size(), std::size_t(Module1::NBPoutre)) << nom;
    for (std::size_t k = 0; k < calques.size(); ++k) {
      for (std::size_t j = 0; j < calques.size(); ++j) calques[j]->Fl_Visible = j == k;
      QImage img;
      const auto png = rendu::Peint(*s.f, std::string("entete-") + nom + "-" + std::to_string(k + 1), &img);
      const int O = 2 * (std::abs(s.f->MyPSetup->pageLeft()) + 6);
      const int T = 2 * (std::abs(s.f->MyPSetup->pageTop()) + 2);
      EXPECT_TRUE(Encre(img, QRect(O, T, 928, 40))) << png << ": schedule header";
      EXPECT_TRUE(Encre(img, QRect(img.width() - O - 200, img.height() - 140, 200, 140))) << png << ": title";
    }
  }
  platform::setTextMetrics(nullptr);
}

}  // namespace
