// Starter bars standing tall above the beam, measured as printed: the elevation, bars and marks
// included, stays under the schedule's footer; the section's texts stay clear of the bars. Each
// sheet is painted to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "tests/beamdraw/Attentes.h"
#include "tests/beamdraw/ToutesFamilles.h"
#include "tests/beamdraw/rendu/Rendu.h"

namespace {

struct Mesure {
  Mesure() { platform::ensureApplication(); }
  ~Mesure() { platform::setTextMetrics(nullptr); }
  platform::TextMeasurer mesure;
};

TEST(RenduAttentes, TallStartersOfEveryBarFamilyStayUnderTheFooter) {
  Mesure m;
  for (double h : {0.3, 0.6, 1.0, 1.5, 2.5}) {
    FeuillePoutre s;
    platform::setTextMetrics(&m.mesure);  // the sheet starts with the approximate one
    toutes_familles::Tout_Dessine(*s.f, h);
    const std::string nom = "attentes-toutes-familles-" + std::to_string(int(h * 100));
    attentes::Verifie(*s.f, nom);
    rendu::Peint(*s.f, nom);
  }
}

TEST(RenduAttentes, LoweredStirrupsDepthClearOfTheStarters) {
  Mesure m;
  for (double h : {0.5, 1.2}) {
    FeuillePoutre s;
    platform::setTextMetrics(&m.mesure);
    const std::string nom = "attentes-etriers-abaisses-" + std::to_string(int(h * 100)) + "-";
    attentes::Etriers_Abaisses(h, [&](int n) {
      EXPECT_TRUE(s.Texte("5.0")) << nom << n;
      attentes::Verifie(*s.f, nom + std::to_string(n));
    });
    EXPECT_TRUE(rendu::Peint_Pages(*s.f, nom)) << nom;
  }
}

}  // namespace
