// Starter bars standing tall above the beam, with the approximate text measurer: the elevation,
// bars and marks included, stays under the schedule's footer, and the section's texts clear of
// the bars. (The printed measure and the pictures: rendu/RenduAttentesTest.cpp.)
#include <gtest/gtest.h>

#include <cmath>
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

// Past a point the beam is no longer drawn lower to make room for its starter bars: it would
// not hold its own marks and dimensions. The bars are drawn broken instead; the schedule writes
// the length the break hides.
TEST(Attentes, TallStartersAreDrawnBrokenOverABeamThatKeepsItsHeight) {
  const struct {
    double h;
    bool rompues;
  } cases[] = {{0.3, false}, {1.0, false}, {1.5, true}, {2.5, true}};
  for (const auto& c : cases) {
    FeuillePoutre s;
    toutes_familles::Tout_Dessine(*s.f, c.h);
    EXPECT_GE(SubDessin::Hd, 60) << c.h;
    EXPECT_EQ(std::isfinite(SubDessin::Attentes_Max), c.rompues) << c.h;
    EXPECT_TRUE(s.Texte(Module1::rtoa(c.h * 100, 0))) << c.h;
  }
}

TEST(Attentes, LoweredStirrupsDepthClearOfTheStarters) {
  FeuillePoutre s;
  attentes::Etriers_Abaisses(1.2, [&](int n) {
    EXPECT_TRUE(s.Texte("5.0")) << n;
    attentes::Verifie(*s.f, "span " + std::to_string(n));
  });
}
