/*
 * Checks the deflection calculation of a beam span against hand-worked figures, rebuilt formulas
 * and inputs it must refuse. Each test starts from one reference span, changes a few fields and
 * passes it to Calcul_Fleche. The results mean something only when Calculee is true. Lengths are
 * in metres, forces in MN and stresses in MPa, but steel sections go in as cm² and come out as m².
 */
#include <gtest/gtest.h>

#include <cmath>

#include "beamdraw/NoteCalcul.h"
#include "records/Module1.h"

using NoteCalcul::Calcul_Fleche;
using NoteCalcul::Donnees_Fleche;

namespace {

// Two supports, 0.20 x 0.50, d 0.45, 3 HA16 (6.0319 cm²), MMax 0.13125, Gamma 1.4,
// G 20 kN/m, Q 10 kN/m, span 5 m, fc28 25.
Donnees_Fleche Exemple() {
  Donnees_Fleche d;
  d.Apg = d.Apd = 0.2;
  d.B0 = d.BT = 0.20;
  d.H0 = 0;
  d.Ht = 0.50;
  d.D = 0.45;
  d.Enro = 0.03;
  d.SMO = SubCalcul::Section_Barres(3, 16);  // 6.0319 cm²
  d.IndC = false;
  // Consistent with the loads: (20 + 10) x 5² / 8 = 93.75 kN·m in service, times Gamma = (1.35 x
  // 20 + 1.5 x 10) / 30 = 1.4, gives 131.25 kN·m. Change one of them alone and the example no
  // longer describes a real span.
  d.MMax = 0.13125;
  d.Gamma = 1.4;
  d.G = 0.02;
  d.Q = 0.01;
  d.Porte = 5;
  d.Fc28 = 25;
  d.Ft28 = 0.6 + 0.06 * 25;
  return d;
}

}  // namespace

TEST(Fleche, WorkedExampleOnTwoSupports) {
  const auto f = Calcul_Fleche(Exemple());
  ASSERT_TRUE(f.Calculee);
  EXPECT_EQ(f.k, 10);
  EXPECT_EQ(Module1::rtoa(100 * f.y1, 2), "16.15");
  EXPECT_EQ(Module1::rtoa(1e8 * f.I, 0), "103389");
  EXPECT_NEAR(f.Ei, 32162.57, 0.005);
  EXPECT_NEAR(f.Ev, 10817.91, 0.005);
  EXPECT_NEAR(100 * f.fgv, 0.95, 0.005);
  EXPECT_NEAR(100 * f.fji, 0.45, 0.005);
  EXPECT_NEAR(100 * f.fpi, 0.88, 0.005);
  EXPECT_NEAR(100 * f.fgi, 0.52, 0.005);
  // The total is fgv - fji + fpi - fgi on unrounded terms; the rounded ones above would give 0.86.
  EXPECT_NEAR(100 * f.Total(), 0.85, 0.005);
}

TEST(Fleche, SupportsLoadsAndSteelChooseTheTerms) {
  // Diameters are in mm: pi d² / 400 is in cm², and the further 10000 brings it to m².
  const double aire16 = 3 * M_PI * 16 * 16 / 400 / 10000;
  struct Cas {
    const char* name;
    // A plain function pointer suffices because the lambdas capture nothing.
    void (*change)(Donnees_Fleche&);
    double k, A, A2, Mser, r;
  };
  const Cas cas[] = {
      {"two supports, top bars in compression", [](Donnees_Fleche& d) { d.IndC = true, d.S1 = 2, d.S2 = 10; },
       10, SubCalcul::Section_Barres(3, 16) / 1e4, 2 * M_PI * 100 / 400 / 10000, 0.13125 / 1.4, 2.0 / 3},
      {"no left support", [](Donnees_Fleche& d) { d.Apg = 0, d.MDCC = -0.07, d.SMA = 4.62, d.IndC = true, d.S1 = 2, d.S2 = 10; },
       4, 4.62e-4, 0, 0.05, 2.0 / 3},
      {"no right support: the left support's layers", [](Donnees_Fleche& d) {
         // Each row of AG is a layer, bar count then diameter, so two rows of 3 HA16 give twice
         // aire16. The span is now a cantilever: k falls from 10 to 4 and the service moment is
         // 0.07 / 1.4 = 0.05.
         d.Apd = 0, d.MGCC = -0.07, d.Nlg = 2, d.AG(0, 0) = 3, d.AG(0, 1) = 16, d.AG(1, 0) = 3, d.AG(1, 1) = 16;
       },
       4, 2 * aire16, 0, 0.05, 2.0 / 3},
      {"permanent loads only", [](Donnees_Fleche& d) { d.Q = 0, d.Gamma = 1.35; }, 10, SubCalcul::Section_Barres(3, 16) / 1e4, 0, 0.13125 / 1.35, 1},
      {"point loads only: the share from Gamma", [](Donnees_Fleche& d) { d.G = d.Q = 0, d.Gamma = 1.41; },
       10, SubCalcul::Section_Barres(3, 16) / 1e4, 0, 0.13125 / 1.41, 0.6},
  };
  // With no G or Q to divide, r is solved from Gamma = 1.35 r + 1.5 (1 - r): 1.41 gives 0.09 /
  // 0.15 = 0.6.
  for (const Cas& c : cas) {
    Donnees_Fleche d = Exemple();
    c.change(d);
    const auto f = Calcul_Fleche(d);
    EXPECT_TRUE(f.Calculee) << c.name;
    EXPECT_EQ(f.k, c.k) << c.name;
    EXPECT_NEAR(f.A, c.A, 1e-12) << c.name;
    EXPECT_NEAR(f.A2, c.A2, 1e-12) << c.name;
    EXPECT_NEAR(f.Mser, c.Mser, 1e-12) << c.name;
    EXPECT_NEAR(f.r, c.r, 1e-12) << c.name;
    EXPECT_NEAR(f.Mj, 0.9 * c.r * c.Mser, 1e-12) << c.name;
  }
}

TEST(Fleche, VariableLoadsOnlyLeaveTheInstantaneousDeflection) {
  Donnees_Fleche d = Exemple();
  d.G = 0;
  d.Gamma = 1.5;
  const auto f = Calcul_Fleche(d);
  // Without G the permanent share r is 0, so both permanent moments vanish and these zeros are
  // exact.
  EXPECT_EQ(f.fgv, 0);
  EXPECT_EQ(f.fgi, 0);
  EXPECT_EQ(f.fji, 0);
  EXPECT_GT(f.fpi, 0);
  EXPECT_EQ(f.Total(), f.fpi);
}

TEST(Fleche, ALowSteelStressTakesTheWholeUncrackedInertia) {
  // A moment so small that every mu is clamped to 0: each fictitious inertia is 1.1 I0.
  Donnees_Fleche d = Exemple();
  d.MMax = 0.001;
  const auto f = Calcul_Fleche(d);
  ASSERT_TRUE(f.Calculee);
  // 25 is the span squared and 10 is k.
  EXPECT_NEAR(f.fpi, f.Mser * 25 / (10 * f.Ei * 1.1 * f.I0), 1e-15);
  EXPECT_NEAR(f.fgv, f.Mg * 25 / (10 * f.Ev * 1.1 * f.I0), 1e-15);
}

TEST(Fleche, WithoutTensionSteelOrSectionNothingIsComputed) {
  struct Cas {
    const char* name;
    void (*change)(Donnees_Fleche&);
  };
  const Cas cas[] = {
      {"no bottom bars", [](Donnees_Fleche& d) { d.SMO = 0; }},
      {"no web", [](Donnees_Fleche& d) { d.B0 = d.BT = 0; }},
      {"no depth", [](Donnees_Fleche& d) { d.D = 0; }},
      {"no concrete", [](Donnees_Fleche& d) { d.Fc28 = 0, d.Ft28 = 0.6; }},
      {"never designed", [](Donnees_Fleche& d) { d.Gamma = 0; }},
  };
  // Each case removes one quantity the calculation needs, such as Gamma, which divides the moment.
  for (const Cas& c : cas) {
    Donnees_Fleche d = Exemple();
    c.change(d);
    EXPECT_FALSE(Calcul_Fleche(d).Calculee) << c.name;
  }
}

TEST(Fleche, AFlangeAboveTheNeutralAxisIsTakenOff) {
  Donnees_Fleche d = Exemple();
  d.BT = 0.8;
  d.H0 = 0.05;  // the neutral axis falls below the flange
  const auto t = Calcul_Fleche(d);
  ASSERT_GT(t.y1, d.H0);
  const double A = SubCalcul::Section_Barres(3, 16) / 1e4;
  EXPECT_NEAR(t.I, 0.8 * std::pow(t.y1, 3) / 3 + 15 * A * std::pow(0.45 - t.y1, 2) - 0.6 * std::pow(t.y1 - 0.05, 3) / 3,
              1e-15);
  d.H0 = 0.15;  // the neutral axis inside the flange: no correction
  const auto u = Calcul_Fleche(d);
  ASSERT_LE(u.y1, d.H0);
  EXPECT_NEAR(u.I, 0.8 * std::pow(u.y1, 3) / 3 + 15 * A * std::pow(0.45 - u.y1, 2), 1e-15);
}

TEST(Fleche, AHoggingSpanTakesTheMagnitudeOfTheSteelStress) {
  // A short span between long ones: its largest span moment is negative. The coefficients
  // come from |sigma| (mu j, g, p = 0.605, 0.637, 0.740), and every term keeps the sign of
  // its moment.
  Donnees_Fleche d = Exemple();
  d.MMax = -0.15;
  d.SMO = 6;
  const auto f = Calcul_Fleche(d);
  ASSERT_TRUE(f.Calculee);
  EXPECT_EQ(Module1::rtoa(100 * f.fgv, 2), "-1.12");
  EXPECT_EQ(Module1::rtoa(100 * f.fji, 2), "-0.55");
  EXPECT_EQ(Module1::rtoa(100 * f.fpi, 2), "-1.04");
  EXPECT_EQ(Module1::rtoa(100 * f.fgi, 2), "-0.63");
  EXPECT_EQ(Module1::rtoa(100 * f.Total(), 2), "-0.99");
  // The same span sagging gives the same figures with the opposite sign.
  d.MMax = 0.15;
  const auto g = Calcul_Fleche(d);
  EXPECT_DOUBLE_EQ(g.Total(), -f.Total());
  EXPECT_DOUBLE_EQ(g.fgv, -f.fgv);
}
