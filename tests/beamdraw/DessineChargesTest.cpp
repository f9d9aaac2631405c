/*
 * Calls DessineCharges directly on a span of known geometry and compares the lines it adds, in
 * drawing order, with coordinates worked out by hand. Travee fills the static layout in SubDessin,
 * and X turns metres along the span into sheet points from that same layout, so Travee must run
 * before X.
 */
#include <gtest/gtest.h>

#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/SubDessin.h"
#include "tests/beamdraw/FeuillePoutre.h"

namespace {
// The preview's layout: left end at 20, top at 80, 50 high, 2 cm a metre; supports 0.2.
TPoutre& Travee() {
  TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, 6, 0.2, 0.5, 0.2, 0.2, 0, 0);
  SubDessin::E = 2 * 72 / 2.54;
  SubDessin::Xd = 20;
  SubDessin::Yd = 80;
  SubDessin::Hd = 50;
  SubDessin::Ld = 6.4 * SubDessin::E;
  Etat_Travee(p);
  return p;
}
double X(double a) { return std::trunc(20 + std::round((a + 0.2) * SubDessin::E)); }
}  // namespace

TEST(DessineCharges, NoLoadsNoObjects) {
  FeuillePoutre s;
  TPoutre& p = Travee();
  p.Ch[3][3] = 2;  // a position without values
  p.ChTrapeze[1].G1 = 0.01;  // values without a length
  DessineCharges(p, *s.f);
  EXPECT_EQ(s.f->Dim_Liste, 0);
}

TEST(DessineCharges, BandAndArrowsOnTheirFaces) {
  FeuillePoutre s;
  TPoutre& p = Travee();
  p.G = 0.01;
  p.Ch[1][1] = 0.01, p.Ch[1][3] = 1, p.Ch[1][4] = 0.005;  // small L: on the top face
  p.Ch[2][2] = 0.01, p.Ch[2][3] = 3, p.Ch[2][4] = 0.02;   // a secondary beam: underside
  p.Ch[15][1] = 0.05, p.Ch[15][3] = 4;                    // generated rows never drawn
  DessineCharges(p, *s.f);
  const auto l = s.Lignes();
  // Three lines for the band and three for each of two arrows; row 15 adds none. The underside
  // arrow starts at 80 + 50 = 130.
  ASSERT_EQ(l.size(), 9u);
  const double x1 = X(0), x2 = std::trunc(20 + 6.4 * SubDessin::E - std::round(0.2 * SubDessin::E));
  Attendu(l[0], x1, 80, x1, 70);
  Attendu(l[1], x1, 70, x2, 70);
  Attendu(l[2], x2, 70, x2, 80);
  Attendu(l[3], X(1), 80, X(1), 60);
  Attendu(l[4], X(1), 80, X(1) - 5, 75);
  Attendu(l[5], X(1), 80, X(1) + 5, 75);
  Attendu(l[6], X(3), 130, X(3), 110);
  for (const auto& t : l) EXPECT_DOUBLE_EQ(t.ep, 1);
}

// The base line lies at 50, 30 points above the beam's top. With one end at zero the other rises
// 20 points; with both loaded the larger rises 40. An end at zero gets no upright, so those cases
// have one line fewer.
TEST(DessineCharges, TrapezoidsTwentyAndFortyPointsHigh) {
  struct Cas {
    const char* name;
    double s, e;
    std::vector<Trait> lignes;  // after the base line, d = 0, l = 100 relative
  } cases[] = {
      {"rising from zero", 0, 0.02, {{0, 50, 100, 30}, {100, 30, 100, 50}}},
      {"falling to zero", 0.02, 0, {{0, 50, 0, 30}, {0, 30, 100, 50}}},
      {"rising", 0.01, 0.02, {{0, 50, 0, 30}, {0, 30, 100, 10}, {100, 10, 100, 50}}},
      {"falling", 0.02, 0.01, {{0, 50, 0, 10}, {0, 10, 100, 30}, {100, 30, 100, 50}}},
      {"even", 0.02, 0.02, {{0, 50, 0, 10}, {0, 10, 100, 10}, {100, 10, 100, 50}}},
      {"all zero", 0, 0, {{0, 50, 100, 50}}},
  };
  for (const auto& c : cases) {
    FeuillePoutre s;
    TPoutre& p = Travee();
    // Dividing by the scale makes the load exactly 100 points long, so it runs from X(1) = 88 to
    // 188.
    const double l = 100 / SubDessin::E;  // 100 points long
    p.ChTrapeze[2] = TTrapeze{1, l, c.s, c.e, 0, 0};
    DessineCharges(p, *s.f);
    const auto t = s.Lignes();
    ASSERT_EQ(t.size(), c.lignes.size() + 1) << c.name;
    const double d = X(1);
    // The base line is drawn first, from right to left. It appears even when both values are zero,
    // since the load still has a length.
    Attendu(t[0], d + 100, 50, d, 50);
    for (std::size_t i = 0; i < c.lignes.size(); ++i) {
      SCOPED_TRACE(std::string(c.name) + " line " + std::to_string(i + 1));
      const auto& a = c.lignes[i];
      Attendu(t[i + 1], d + a.x1, a.y1, d + a.x2, a.y2);
    }
  }
}
