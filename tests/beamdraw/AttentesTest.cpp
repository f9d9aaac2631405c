// Starter bars standing tall above the beam, with the approximate text measurer: the elevation,
// bars and marks included, stays under the schedule's footer, and the section's texts clear of
// the bars. (The printed measure and the pictures: rendu/RenduAttentesTest.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "tests/beamdraw/Attentes.h"
#include "tests/beamdraw/ToutesFamilles.h"

TEST(Attentes, TallStartersOfEveryBarFamilyStayUnderTheFooter) {
  for (double h : {0.3, 1.0, 2.5}) {
    FeuillePoutre s;
    toutes_familles::Tout_Dessine(*s.f, h);
    attentes::Verifie(*s.f, "starters " + std::to_string(h) + " m");
  }
}

TEST(Attentes, LoweredStirrupsDepthClearOfTheStarters) {
  FeuillePoutre s;
  attentes::Etriers_Abaisses(1.2, [&](int n) {
    EXPECT_TRUE(s.Texte("5.0")) << n;
    attentes::Verifie(*s.f, "span " + std::to_string(n));
  });
}
