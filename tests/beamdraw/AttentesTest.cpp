// Starter bars standing tall above the beam, with the approximate text measurer: the elevation,
// bars and marks included, stays under the schedule's footer, and the section's texts clear of
// the bars. (The printed measure and the pictures: rendu/RenduAttentesTest.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "beamdraw/Poutre_Elevation_Barres.h"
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

namespace {

// A 5 m span, 0.20 x 0.50, holding starter group a, its elevation laid out at 2 cm a metre and
// its texts held back until they are set together.
TPoutre& Travee_A_Attentes(WDessin& w, const TAttentes& a) {
  TPoutre& t = projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.20, 0.50, 0.20, 0.20, 0.02, 0.01);
  t.Attentes.at(0) = a;
  SubCalcul::Ht = 0.5, SubCalcul::Apg = 0.2;
  SubDessin::E = 2 * 72 / 2.54, SubDessin::Xd = 100, SubDessin::Yd = 300, SubDessin::Hd = 80;
  SubDessin::Attentes_Max = INFINITY;
  SubDessin::nbb = 1;
  SubDessin::Debut_Textes(w);
  SubDessin::Differe = true;
  return t;
}

}  // namespace

// A short group of starter bars among the loops of others and the top bars, whose lines run
// through every place beside its spacing line: its spacing rises over them, clear.
TEST(Attentes, ASpacingAmongOtherBarsRisesClearOfThem) {
  FeuillePoutre s;
  TAttentes a;
  a.Diam = 10, a.xd = 2.0, a.ex = 0.3, a.Nb_ex = 1, a.Lh = 0.3, a.Lb = 0.2;
  TPoutre& t = Travee_A_Attentes(*s.f, a);
  const double yc = SubDessin::Yd - 2.0 / 3.0 * a.Lh * SubDessin::Hd / SubCalcul::Ht;
  for (double x = 60; x <= 400; x += 9)
    s.f->Add_Line(x, yc - 16, x, SubDessin::Yd + 40, 1.25, 7, false, false);
  Elevation_A_Attentes(t, *s.f, true);
  SubDessin::Pose_Textes(*s.f);
  SubDessin::Differe = false;
  EXPECT_TRUE(s.Texte("e=30"));
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "");
}

// The starter group's mark points at its spacing line, whatever the group's width: past the
// line's end its leader would point at nothing, and off the sheet beside a bar at its edge.
TEST(Attentes, TheMarksLeaderEndsOnItsSpacingLine) {
  const struct {
    const char* name;
    int nb_ex;
    double ex;
  } cases[] = {{"lone bar", 0, 0.3}, {"two bars 10 cm apart", 1, 0.1}, {"five bars 30 cm apart", 4, 0.3}};
  for (const auto& c : cases) {
    FeuillePoutre s;
    TAttentes a;
    a.Diam = 10, a.xd = 2.0, a.ex = c.ex, a.Nb_ex = c.nb_ex, a.Lh = 0.3, a.Lb = 0.2;
    TPoutre& t = Travee_A_Attentes(*s.f, a);
    Elevation_A_Attentes(t, *s.f, true);
    SubDessin::Pose_Textes(*s.f);
    SubDessin::Differe = false;
    const double yc = SubDessin::Yd - 2.0 / 3.0 * a.Lh * SubDessin::Hd / SubCalcul::Ht;
    const double x0 = SubDessin::Xd + (SubCalcul::Apg + a.xd) * SubDessin::E, x1 = x0 + a.Nb_ex * a.ex * SubDessin::E;
    int renvois = 0;
    for (std::int64_t i = 1; i <= s.f->Dim_Liste; ++i) {
      const auto* l = dynamic_cast<const Objet_Line*>(s.f->Liste_Objet[std::size_t(i)].get());
      if (!l || !(l->Ep_Trait < 0.3)) continue;
      const Point p = l->LPoints[0], q = l->LPoints[1];
      const Point bout = std::abs(q.y - yc) < 1e-9 && p.y < yc - 10 ? q : p;
      if (!(std::abs(bout.y - yc) < 1e-9) || !(std::max(p.y, q.y) - std::min(p.y, q.y) > 10)) continue;
      ++renvois;
      EXPECT_GE(bout.x, x0 - 1e-9) << c.name;
      EXPECT_LE(bout.x, x1 + 1e-9) << c.name;
    }
    EXPECT_EQ(renvois, 1) << c.name;
  }
}
