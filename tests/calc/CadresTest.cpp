// Shear check, transverse steel and the spacing layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "AnalyseFixture.h"
#include "records/Module1.h"
#include "calc/RecordingCalcDisplay.h"
#include "calc/SubCalcul.h"
#include "calc/SubCalcul_Cadres.h"
#include "calc/CalculProjet.h"
#include "tests/calc/ProjetsTypes.h"

namespace {

// The spacings of a layout text, each group expanded; false when a piece is malformed.
bool Pieces(const std::string& text, std::vector<int>& out) {
  if (text.empty() || text.back() != '-') return false;
  std::stringstream ss(text);
  std::string piece;
  while (std::getline(ss, piece, '-')) {
    if (piece.empty()) return false;
    const auto x = piece.find('x');
    if (x == std::string::npos) {
      out.push_back(std::stoi(piece));
    } else {
      const int n = std::stoi(piece.substr(0, x)), s = std::stoi(piece.substr(x + 1));
      for (int i = 0; i < n; ++i) out.push_back(s);
    }
  }
  return true;
}

// Total of the spacings in cm: the length the layout covers on the elevation; -1 when a
// piece is malformed.
int Somme(const std::string& text) {
  std::vector<int> v;
  if (!Pieces(text, v)) return -1;
  int sum = 0;
  for (int s : v) sum += s;
  return sum;
}

struct CadresTest : ::testing::Test {
  RecordingCalcDisplay display;
  void SetUp() override {
    analyse_test::NewRun();
    SubCalcul::SetDisplay(&display);
    SubCalcul::FlErcal = {};
  }
  void TearDown() override {
    SubCalcul::SetDisplay(nullptr);
    SubCalcul::FlErcal = {};
  }

  // Design shear stress tau at the left support of a 1 m x 1 m section.
  double Verifie(double tau, int fc28, int fis, double ck = 0.5) {
    SubCalcul::Fc28 = fc28;
    Module1::Entet->Fis = fis;
    Module1::Entet->CK = ck;
    SubCalcul::B0 = 1;
    SubCalcul::D = 1;
    SubCalcul::TGC_R = tau;
    SubCalcul::TDC_R = -0.1;
    SubCalcul::FlErcal = {};
    display.Labels[9] = "Cadres";
    double k = -1;
    SubCalcul::Verif_Cisaillement(k);
    return k;
  }
};

TEST_F(CadresTest, ShearLimitsFollowConcreteAndCracking) {
  struct Cas {
    int fc28, fis;
    double li, borne, ul;
  };
  const Cas cases[] = {{25, 0, 3.3325, 3.925, 4.5}, {25, 1, 2.5, 3.5, 4.5}, {25, 2, 2.5, 3.5, 4.5},
                       {50, 0, 5, 6, 7},            {50, 1, 4, 5.5, 7},     {50, 2, 4, 5.5, 7}};
  for (const Cas& c : cases) {
    SCOPED_TRACE(testing::Message() << "fc28 " << c.fc28 << " Fis " << c.fis);
    const double k = Verifie(c.li - 0.01, c.fc28, c.fis);
    EXPECT_NEAR(SubCalcul::Tau_u_li, c.li, 1e-9);
    EXPECT_NEAR(SubCalcul::Tau_u_ul, c.ul, 1e-9);
    EXPECT_EQ(SubCalcul::Ang, 0);
    EXPECT_EQ(k, c.fis == 2 ? 0 : 0.5);
    Verifie(c.li + 0.01, c.fc28, c.fis);
    EXPECT_EQ(SubCalcul::Ang, 0.3927);
    EXPECT_EQ(display.Labels[9], "Cadres  67,5°");
    Verifie(c.borne - 0.001, c.fc28, c.fis);
    EXPECT_EQ(SubCalcul::Ang, 0.3927);
    Verifie(c.borne + 0.001, c.fc28, c.fis);
    EXPECT_EQ(SubCalcul::Ang, 0.7854);
    EXPECT_EQ(display.Labels[9], "Cadres  45°");
    EXPECT_FALSE(SubCalcul::FlErcal[10]);
    Verifie(c.ul, c.fc28, c.fis);
    EXPECT_EQ(SubCalcul::Ang, 0);
    EXPECT_TRUE(SubCalcul::FlErcal[10]);
  }
  // The worked stresses of fc28 25, PP: vertical bars keep the label as it was.
  Verifie(3.0, 25, 0);
  EXPECT_EQ(SubCalcul::Ang, 0);
  EXPECT_EQ(display.Labels[9], "Cadres");
  EXPECT_NEAR(SubCalcul::Tau_ug, 3.0, 1e-12);
  EXPECT_NEAR(SubCalcul::Tau_ud, 0.1, 1e-12);
}

TEST_F(CadresTest, Calcul_EtGivesSteelPerMetre) {
  SubCalcul::Ft28 = 2.1;
  SubCalcul::B0 = 0.2;
  SubCalcul::Afet = 500;
  SubCalcul::Ang = 0;
  EXPECT_NEAR(SubCalcul::Calcul_Et(0, 1), 1.6e-4, 1e-12);
  EXPECT_NEAR(SubCalcul::Calcul_Et(0, 0), 1.6e-4, 1e-12);
  const double vertical = SubCalcul::Calcul_Et(2, 1);
  EXPECT_NEAR(vertical, 7.002e-4, 1e-7);
  // Two legs of 8 mm at that stress.
  const double aset = 2 * std::numbers::pi * 64 / 400;
  EXPECT_EQ(std::floor(SubCalcul::Espacement_Cadres(vertical, aset, 0)), 14);
  SubCalcul::Ang = 0.7854;
  EXPECT_NEAR(SubCalcul::Calcul_Et(2, 1), 4.951e-4, 1e-7);
  // A tensile strength above 3.3 MPa counts as 3.3.
  SubCalcul::Ft28 = 3.6;
  const double haut = SubCalcul::Calcul_Et(3, 1);
  SubCalcul::Ft28 = 3.3;
  EXPECT_EQ(haut, SubCalcul::Calcul_Et(3, 1));
}

TEST_F(CadresTest, RepeatCountOnlyWithFreeSpacingAndBoatBars) {
  EXPECT_EQ(SubCalcul::Repetition_Cadres(8.4, true, true), 4);
  EXPECT_EQ(SubCalcul::Repetition_Cadres(5, true, true), 3);
  EXPECT_EQ(SubCalcul::Repetition_Cadres(8.4, false, true), 1);
  EXPECT_EQ(SubCalcul::Repetition_Cadres(8.4, true, false), 1);
}

// The worked span: 5 m, AMax 2.5 m, smax 25 cm, each set needing floor(12 + 6 min(x, 5 - x)).
SubCalcul::Options_Repartition Travee5m(int repetition) {
  SubCalcul::Options_Repartition o;
  o.Porte = 5;
  o.AMax = 2.5;
  o.D = 0.45;
  o.Repetition = repetition;
  o.smax = 25;
  o.Fi_transversal = 6;
  o.Fi_longitudinal = 12;
  return o;
}
double Besoin5m(double x, int) { return 12 + 6 * std::min(x, 5 - x); }

TEST_F(CadresTest, WorkedLayoutsAsExactText) {
  SubCalcul::Repartition_Cadres(Travee5m(1), Besoin5m, Besoin5m);
  EXPECT_EQ(SubCalcul::Espact,
            "6-3x12-2x14-2x16-2x18-2x20-1x22-2x24-4-2x24-1x22-2x20-2x18-2x16-2x14-3x12-6-");
  EXPECT_EQ(SubCalcul::Ntr, 30);
  // The gap computes to 4.0000000000000036 cm, just above 4, in this order of operations.
  EXPECT_EQ(SubCalcul::rel, 4);
  EXPECT_EQ(Somme(SubCalcul::Espact), 500);

  SubCalcul::Repartition_Cadres(Travee5m(3), Besoin5m, Besoin5m);
  EXPECT_EQ(SubCalcul::Espact, "6-3x12-3x14-3x17-3x20-2x23-18-2x23-3x20-3x17-3x14-3x12-6-");
  EXPECT_EQ(SubCalcul::rel, 18);
  EXPECT_EQ(Somme(SubCalcul::Espact), 500);
}

// Both series are one routine run from each end: on a symmetric span they lay the same sets,
// so the layout reads the same from either end, with the free or the fixed series, the
// seismic spacing and repeated sets.
TEST_F(CadresTest, SymmetricSpanLaysMirroredSeries) {
  struct Cas {
    bool libre, sismique;
    int repetition;
  };
  const Cas cases[] = {{true, false, 1}, {true, false, 3}, {false, false, 1}, {true, true, 1}, {true, true, 3},
                       {false, true, 1}};
  for (const Cas& c : cases) {
    auto o = Travee5m(c.repetition);
    o.FlEspac_libre = c.libre;
    o.Flsismique = c.sismique;
    o.Espact_utilisateur = 9;
    o.Inc_Espact_utilisateur = 4;
    SubCalcul::Repartition_Cadres(o, Besoin5m, Besoin5m);
    std::vector<int> v;
    ASSERT_TRUE(Pieces(SubCalcul::Espact, v)) << SubCalcul::Espact;
    // Pieces match pairwise from both ends up to the middle gap, its spacings and remainder.
    std::size_t i = 0;
    while (2 * i + 1 < v.size() && v[i] == v[v.size() - 1 - i]) ++i;
    int milieu = 0;
    for (std::size_t j = i; j < v.size() - i; ++j) milieu += v[j];
    EXPECT_EQ(milieu, SubCalcul::rel > 0 ? SubCalcul::rel : 0)
        << "free " << c.libre << " seismic " << c.sismique << " repeat " << c.repetition << ": "
        << SubCalcul::Espact;
    EXPECT_EQ(Somme(SubCalcul::Espact), 500) << SubCalcul::Espact;
  }
}

// Short spans whose largest moment lies near the right end: the right series meets the left
// one after its first set. A spacing cut short at AMax stays short instead of merging back
// into the previous one, and a first set that would pass the left series stops where it ends.
TEST_F(CadresTest, CutSpacingNeverCarriesTheLayoutPastTheSpan) {
  struct Cas {
    double l, amax;
    int repetition;
    const char* espact;  // the merge used to give 20-4x40-1x40-20- (240 cm) and 20-1x40-1x40-20- (120 cm)
    int ntr;
  };
  const Cas cases[] = {{2.05, 1.82, 3, "20-4x40-2-1x3-20-", 7}, {0.50, 0.40, 1, "20-1x20-10-", 2}};
  for (const Cas& c : cases) {
    SubCalcul::Options_Repartition o;
    o.Porte = c.l;
    o.AMax = c.amax;
    o.D = 0.45;
    o.Repetition = c.repetition;
    o.smax = 40;
    auto large = [](double, int) { return 60.0; };
    SubCalcul::Repartition_Cadres(o, large, large);
    EXPECT_EQ(SubCalcul::Espact, c.espact) << "l = " << c.l;
    EXPECT_EQ(Somme(SubCalcul::Espact), std::lround(100 * c.l)) << "l = " << c.l;
    EXPECT_EQ(SubCalcul::Ntr, c.ntr) << "l = " << c.l;
  }
}

TEST_F(CadresTest, FirstSetStandsAtHalfTheSpacing) {
  auto quinze = [](double, int) { return 15.0; };
  SubCalcul::Repartition_Cadres(Travee5m(1), quinze, quinze);
  EXPECT_EQ(SubCalcul::Espact.substr(0, 2), "7-");
  EXPECT_EQ(SubCalcul::Espact.substr(SubCalcul::Espact.size() - 3), "-7-");
  EXPECT_EQ(Somme(SubCalcul::Espact), 500);
}

TEST_F(CadresTest, MiddleGapPieces) {
  struct Cas {
    int g;
    const char* text;
    int sets;
  };
  const Cas cases[] = {{47, "2x20-7-", 2}, {31, "20-11-", 1}, {18, "18-", 0},
                       {40, "2x20-0-", 2}, {20, "20-", 0},    {0, "", -1}};
  for (const Cas& c : cases) {
    int sets = 99;
    EXPECT_EQ(SubCalcul::Pieces_Milieu(c.g, 20, sets), c.text) << "g = " << c.g;
    EXPECT_EQ(sets, c.sets) << "g = " << c.g;
  }
}

TEST_F(CadresTest, FixedSeriesStepsUpOnePerSet) {
  auto o = Travee5m(1);
  o.FlEspac_libre = false;
  o.Espact_utilisateur = 10;
  o.Inc_Espact_utilisateur = 5;
  auto large = [](double, int) { return 40.0; };
  SubCalcul::Repartition_Cadres(o, large, large);
  std::vector<int> v;
  ASSERT_TRUE(Pieces(SubCalcul::Espact, v));
  // The step rises once per set from 10: 15 (first set at 7), 20, 25 (smax) and on.
  ASSERT_GE(v.size(), 5u);
  EXPECT_EQ(v[0], 7);
  EXPECT_EQ(v[1], 15);
  EXPECT_EQ(v[2], 20);
  EXPECT_EQ(v[3], 25);
  EXPECT_EQ(Somme(SubCalcul::Espact), 500);
}

TEST_F(CadresTest, SpacingsNeverShrinkAndSmallRisesJoinTheGroup) {
  // Needed 14 near the ends, 15 further in, then 13 near mid-span: the 15s grow by less than
  // 2 cm and the 13s would shrink, so both series stay at 14 throughout.
  auto besoin = [](double x, int) {
    const double a = std::min(x, 5 - x);
    return a < 1 ? 14.0 : a < 2 ? 15.0 : 13.0;
  };
  SubCalcul::Repartition_Cadres(Travee5m(1), besoin, besoin);
  const std::string& e = SubCalcul::Espact;
  EXPECT_EQ(e.substr(0, 8), "7-17x14-") << e;
  EXPECT_EQ(e.substr(e.size() - 9), "-17x14-7-") << e;
  EXPECT_EQ(SubCalcul::Ntr, 2 + 17 + 17);
}

TEST_F(CadresTest, RightFreeEndLaysEverySetFromTheLeft) {
  // AMax = l on a span free at its right end: the right series places nothing.
  auto o = Travee5m(1);
  o.AMax = 5;
  auto quinze = [](double, int) { return 15.0; };
  SubCalcul::Repartition_Cadres(o, quinze, quinze);
  const std::string& e = SubCalcul::Espact;
  ASSERT_EQ(e.substr(0, 8), "7-32x15-") << e;
  EXPECT_EQ(SubCalcul::Ntr, 2 + 32);
  // Only the gap from the last set to the right face follows, no right-hand group.
  const std::string reste = e.substr(8);
  EXPECT_EQ(reste.find('x'), std::string::npos) << e;
  const int gap = std::stoi(reste);
  EXPECT_EQ(7 + 32 * 15 + gap, 500) << e;
  EXPECT_LE(gap, 15) << e;
}

TEST_F(CadresTest, NoSpacingOfZeroOrNotANumberStallsTheLayout) {
  const double zero_values[] = {0.0, -5.0, std::nan(""), 0.4};
  for (double z : zero_values) {
    auto besoin = [z](double, int) { return z; };
    SubCalcul::Repartition_Cadres(Travee5m(1), besoin, besoin);
    std::vector<int> v;
    EXPECT_TRUE(Pieces(SubCalcul::Espact, v)) << SubCalcul::Espact;
    EXPECT_EQ(Somme(SubCalcul::Espact), 500) << "needed " << z;
  }
  // Close spacing near the ends with a first layer of no diameter.
  auto o = Travee5m(1);
  o.Flsismique = true;
  o.Fi_longitudinal = 0;
  SubCalcul::Repartition_Cadres(o, Besoin5m, Besoin5m);
  EXPECT_EQ(Somme(SubCalcul::Espact), 500);
}

// Legs of a set: 2 around a first layer of two bars, 4 with pins around four bars, 6 with
// stirrups. On a web of 0.60 with 6 mm bars and a light load every spacing is the one that
// gives the minimum ratio, a x 0.283 x 500 / (0.4 x 0.60) = 5.89 a cm: 11, 23 and 35 cm.
TEST_F(CadresTest, LegsSetTheSpacingOfALightlyLoadedSpan) {
  struct Cas {
    int barres;
    bool etriers;
    int interieur, genre;
    const char* espact;
  };
  const Cas cases[] = {
      {1, false, 0, 4, "5-22x11-6-22x11-5-"},  // one bar still gets a set of two legs
      {2, false, 0, 4, "5-22x11-6-22x11-5-"},
      {4, false, 6, 4, "11-10x23-18-10x23-11-"},
      {4, true, 6, 3, "17-6x35-35-11-6x35-17-"},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(testing::Message() << c.barres << " bars, stirrups " << c.etriers);
    analyse_test::NewRun();
    TPoutre& t = analyse_test::AddSpan(1, 0, 0, 5.0, 0.004, 0.002);
    ASSERT_TRUE(analyse_test::AnalyseSpan(0));
    Module1::Entet->Cht = 6;
    Module1::Entet->FlEtriers = c.etriers;
    SubCalcul::D = 0.45;
    SubCalcul::B0 = 0.60;
    SubCalcul::AI.Clear();
    SubCalcul::AI(0, 0) = c.barres;
    SubCalcul::AI(0, 1) = 12;
    SubCalcul::Nli = 1;
    SubCalcul::IndC = false;
    t.Cadres();
    EXPECT_EQ(SubCalcul::T[1][1], 6);
    EXPECT_EQ(SubCalcul::T[2][1], c.interieur);
    EXPECT_EQ(SubCalcul::T[2][2], c.genre);
    EXPECT_EQ(SubCalcul::Espact, c.espact);
  }
}

// Near the ends the seismic option holds a spacing to 24 transverse diameters, 8 diameters of
// the first layer and d/4, whichever is least; each one decides in turn here.
TEST_F(CadresTest, SeismicCloseSpacingTakesTheLeastOfThreeCaps) {
  struct Cas {
    double d;
    int fit, fil, serre;
  };
  const Cas cases[] = {
      {0.60, 6, 20, 14},  // 24 x 6 = 14.4; 8 x 20 = 16; 60 / 4 = 15
      {0.60, 8, 16, 12},  // 19.2; 12.8; 15
      {0.45, 8, 20, 11},  // 19.2; 16; 11.25
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(testing::Message() << "d " << c.d << ", " << c.fit << " and " << c.fil << " mm");
    auto o = Travee5m(1);
    o.Flsismique = true;
    o.D = c.d;
    o.Fi_transversal = c.fit;
    o.Fi_longitudinal = c.fil;
    o.smax = 30;
    auto large = [](double, int) { return 60.0; };
    SubCalcul::Repartition_Cadres(o, large, large);
    std::vector<int> v;
    ASSERT_TRUE(Pieces(SubCalcul::Espact, v));
    EXPECT_EQ(v.front(), c.serre / 2) << SubCalcul::Espact;
    EXPECT_EQ(v[1], c.serre) << SubCalcul::Espact;
    EXPECT_EQ(v[v.size() - 2], c.serre) << SubCalcul::Espact;
    EXPECT_EQ(Somme(SubCalcul::Espact), 500);
  }
}

// A designed span: 5 m, web 0.20 x 0.50, uniform load, three bars of 12 in the first layer.
struct CadresPoutre : CadresTest {
  TPoutre* t = nullptr;
  void SetUp() override {
    CadresTest::SetUp();
    t = &analyse_test::AddSpan(1, 0, 0, 5.0, 0.02, 0.01);
    Analyse();
  }
  // The analysis of the span, then the section and bars the design would give it.
  void Analyse() {
    ASSERT_TRUE(analyse_test::AnalyseSpan(0));
    SubCalcul::D = 0.45;
    SubCalcul::B0 = 0.2;
    SubCalcul::AI.Clear();
    SubCalcul::AI(0, 0) = 3;
    SubCalcul::AI(0, 1) = 12;
    SubCalcul::Nli = 1;
    SubCalcul::IndC = false;
    SubCalcul::S2 = 8;
  }
};

TEST_F(CadresPoutre, LayoutCoversTheSpan) {
  t->Cadres();
  EXPECT_EQ(Somme(SubCalcul::Espact), 500) << SubCalcul::Espact;
  EXPECT_GT(SubCalcul::Ntr, 2);
  EXPECT_EQ(SubCalcul::T[1][1], 6);
  EXPECT_EQ(SubCalcul::T[1][2], 1);  // no floor: closed frame
  EXPECT_EQ(SubCalcul::T[2][1], 6);  // three bars: a pin for the middle one
  EXPECT_EQ(SubCalcul::T[2][2], 4);
  EXPECT_EQ(SubCalcul::Coef_G, 1.35);
  EXPECT_EQ(SubCalcul::Coef_Q, 1.5);
  EXPECT_FALSE(SubCalcul::FlErcal[10]);
}

TEST_F(CadresPoutre, SeismicOptionHoldsSpacingsToHalfTheDepth) {
  Module1::Entet->Flsismique = true;
  t->Cadres();
  std::vector<int> v;
  ASSERT_TRUE(Pieces(SubCalcul::Espact, v)) << SubCalcul::Espact;
  EXPECT_LE(*std::max_element(v.begin(), v.end()), 22) << SubCalcul::Espact;
  // Within 1.5 d of the ends: at most 8 diameters of 12 mm.
  EXPECT_LE(v[1], 9);
  EXPECT_LE(v[v.size() - 2], 9);
  EXPECT_EQ(Somme(SubCalcul::Espact), 500);
}

TEST_F(CadresPoutre, SetStrengthenedUntilTheSupportSpacingReachesEightCentimetres) {
  // Free spacing, cracking P, fc28 25: tau sets the steel per metre at the support; the set
  // goes 6 mm, 8 mm, 8 mm with stirrups for the pins, 10 mm, and keeps the last state tried.
  struct Cas {
    double tau;
    int barres, cht, fi, interieur, genre;
  };
  const Cas cases[] = {
      {2, 3, 0, 6, 6, 4},    // 6 mm pins give 8.3 -> 8 cm
      {3, 3, 0, 8, 8, 4},    // 6 mm: 7.2 -> 7; 8 mm: 12.8
      {5, 3, 0, 8, 8, 3},    // 8 mm pins: 5.9; stirrups: 7.87 -> 8
      {6, 3, 0, 10, 10, 3},  // 8 mm stirrups: 6.6 -> 7; 10 mm: 10.2
      {9, 3, 0, 10, 10, 3},  // 10 mm stirrups still 6.8: kept
      {5, 2, 0, 10, 0, 4},   // two bars, no pins to turn into stirrups: 8 mm, then 10 mm
      {5, 3, 8, 8, 8, 3},    // the user's 8 mm: pins become stirrups, nothing more
      {2, 3, 8, 8, 8, 4},    // the user's 8 mm, wide enough with pins
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(testing::Message() << "tau " << c.tau << " bars " << c.barres << " Cht " << c.cht);
    Module1::Entet->Cht = c.cht;
    SubCalcul::AI(0, 0) = c.barres;
    SubCalcul::TGC_R = c.tau * 0.2 * 0.45;
    t->Cadres();
    EXPECT_EQ(SubCalcul::T[1][1], c.fi);
    EXPECT_EQ(SubCalcul::T[2][1], c.interieur);
    EXPECT_EQ(SubCalcul::T[2][2], c.genre);
  }
}

TEST_F(CadresPoutre, DiameterCappedByTheHeight) {
  SubCalcul::Ht = 0.30;
  Module1::Entet->Cht = 10;
  t->Cadres();
  EXPECT_EQ(SubCalcul::T[1][1], 8);
  EXPECT_EQ(SubCalcul::T[2][1], 8);
}

TEST_F(CadresPoutre, KindsFromFloorsAndBars) {
  t->Don[5] = 0.16;  // flush floor on the left only
  t->Cadres();
  EXPECT_EQ(SubCalcul::T[1][2], 2);
  Module1::Entet->FlCadre = true;
  t->Cadres();
  EXPECT_EQ(SubCalcul::T[1][2], 1);
  Module1::Entet->FlCadre = false;
  SubCalcul::AI(0, 0) = 2;
  t->Cadres();
  EXPECT_EQ(SubCalcul::T[2][1], 0);
  SubCalcul::AI(0, 0) = 4;
  Module1::Entet->FlEtriers = true;
  t->Cadres();
  EXPECT_EQ(SubCalcul::T[2][2], 3);
}

TEST_F(CadresPoutre, ShearBeyondTheLimitFlagsAndStillLaysOut) {
  SubCalcul::TGC_R = 1.0;  // 11 MPa on 0.20 x 0.45
  t->Cadres();
  EXPECT_TRUE(SubCalcul::FlErcal[10]);
  EXPECT_EQ(SubCalcul::Ang, 0);
  EXPECT_EQ(Somme(SubCalcul::Espact), 500);
}

// The share Don(13) of the load hung from the underside adds 1.15 w / fet to the steel per
// metre: with all of 1.35 x 0.02 + 1.5 x 0.01 = 0.042 MN/m hung, the sets near mid-span (at
// the minimum ratio, 1.6 cm2/m) need 0.01 / ((1.6e-4 + 0.966e-4) / 0.848) = 33.05 cm, where
// they would otherwise stand at smax, 40 cm.
TEST_F(CadresPoutre, LoadHungFromTheUndersideTightensTheSets) {
  auto plus_large = [] {
    std::vector<int> v;
    EXPECT_TRUE(Pieces(SubCalcul::Espact, v)) << SubCalcul::Espact;
    int m = 0;
    std::stringstream ss(SubCalcul::Espact);
    std::string piece;
    while (std::getline(ss, piece, '-'))
      if (piece.find('x') != std::string::npos) m = std::max(m, std::stoi(piece.substr(piece.find('x') + 1)));
    return m;
  };
  t->Cadres();
  EXPECT_EQ(plus_large(), 40) << SubCalcul::Espact;
  t->Don[13] = 1.0;
  t->Cadres();
  EXPECT_EQ(plus_large(), 33) << SubCalcul::Espact;
  EXPECT_EQ(Somme(SubCalcul::Espact), 500);
}

// A secondary beam (0.20 wide, 0.40 high, 0.05 + 0.03 MN at 1 m) hangs 0.40 / 0.50 of its
// factored load on the sets within 0.20 + 2 x 0.50 = 1.2 m around it: at least
// 0.4 x 0.1125 / 0.5 / 1.2 = 0.075 MN/m, so no spacing from 0.4 to 1.6 m exceeds
// 0.01 / ((1.6e-4 + 1.15 x 0.075 / 500) / 0.848) = 25.5 cm, where the shear alone (the same
// load brought with no height) allows up to 40. Boat bars carry it instead.
TEST_F(CadresPoutre, SecondaryBeamHangsOnTheSetsAroundIt) {
  t->Ch[1][1] = 0.05;
  t->Ch[1][2] = 0.03;
  t->Ch[1][3] = 1.0;
  t->Ch[1][4] = 0.20;
  Analyse();
  auto plus_large_dans_la_zone = [] {
    std::vector<int> v;
    EXPECT_TRUE(Pieces(SubCalcul::Espact, v)) << SubCalcul::Espact;
    int m = 0, x = 0;
    for (int s : v) {
      if (x > 40 && x + s < 160) m = std::max(m, s);
      x += s;
    }
    return m;
  };
  t->Cadres();
  EXPECT_GT(plus_large_dans_la_zone(), 25) << SubCalcul::Espact;
  t->Ch[1][5] = 0.40;
  t->Cadres();
  EXPECT_LE(plus_large_dans_la_zone(), 25) << SubCalcul::Espact;
  EXPECT_EQ(Somme(SubCalcul::Espact), 500);
  t->Fl_BarresBateaux = true;
  t->Cadres();
  EXPECT_GT(plus_large_dans_la_zone(), 25) << SubCalcul::Espact;
}

TEST_F(CadresPoutre, HangingZoneShorterThanTheSpacingStaysFinite) {
  // A secondary beam of almost no width on a shallow calculation height: the zone less the
  // spacing in force is not positive.
  t->Ch[1][1] = 0.05;
  t->Ch[1][2] = 0.03;
  t->Ch[1][3] = 2.0;
  t->Ch[1][4] = 0.01;
  t->Ch[1][5] = 0.3;
  SubCalcul::Ht = 0.1;
  t->Cadres();
  std::vector<int> v;
  EXPECT_TRUE(Pieces(SubCalcul::Espact, v)) << SubCalcul::Espact;
  EXPECT_EQ(Somme(SubCalcul::Espact), 500) << SubCalcul::Espact;
}

// Every layout adds up to its span, to the centimetre: the draughtsman lays its pieces end to
// end on the elevation. Spans of 1.5 to 9 m on two supports, light and heavy loads, without
// hung loads, with a share hung from the underside and with a secondary beam hung up by the
// stirrups; free and fixed spacing, seismic spacing, boat bars.
TEST(CadresPropriete, EveryLayoutAddsUpToItsSpan) {
  struct Charge {
    double G, Q;
  };
  const Charge charges[] = {{0.008, 0.004}, {0.045, 0.030}};
  enum Pendu { Rien, Dessous, Poutre_Secondaire, Bateau, Charge_Droite };
  for (int cm = 150; cm <= 900; cm += 5) {
    const double l = cm / 100.0;
    for (const Charge& c : charges)
      for (Pendu pendu : {Rien, Dessous, Poutre_Secondaire, Bateau, Charge_Droite})
        for (int option = 0; option < 6; ++option) {
          projets_types::Nouveau_Projet();
          TEntet& e = *Module1::Entet;
          e.Flsismique = option % 3 == 1;
          e.FlEspac_cadre_libre = option % 3 != 2;
          e.Espact_utilisateur = 10;
          e.Inc_Espact_utilisateur = 5;
          const double h = option < 3 ? std::max(0.30, std::round(100 * l / 12) / 100) : 0.55;
          TPoutre& t = projets_types::Ajoute_Travee(1, 0, 0, l, 0.22, h, 0.20, 0.20, c.G, c.Q);
          if (pendu == Dessous) t.Don[13] = 0.5;
          if (pendu == Poutre_Secondaire || pendu == Bateau) {
            t.Ch[1][1] = 4 * c.G;
            t.Ch[1][2] = 4 * c.Q;
            t.Ch[1][3] = l / 3;
            t.Ch[1][4] = 0.20;
            t.Ch[1][5] = 0.8 * h;
            t.Fl_BarresBateaux = pendu == Bateau;
          }
          if (pendu == Charge_Droite) {
            // Moves the largest moment towards the right end; boat bars repeat the sets.
            t.Ch[1][1] = 20 * c.G;
            t.Ch[1][2] = 20 * c.Q;
            t.Ch[1][3] = 0.9 * l;
            t.Fl_BarresBateaux = true;
          }
          const std::vector<SubCalcul::Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
          ASSERT_EQ(rs.size(), 1u);
          EXPECT_EQ(Somme(rs[0].Espact), cm) << "l = " << l << " G = " << c.G << " hung " << pendu
                                             << " option " << option << ": " << rs[0].Espact;
        }
  }
}

}  // namespace

namespace {
// Six spans, Caquot coefficient 8.5: span 4, short between two long ones, has its largest
// moment just outside it, 0.025 m left of its left face.
void Six_Travees() {
  projets_types::Nouveau_Projet();
  Module1::Entet->Caq = 8.5;
  struct Ponctuelle {
    int i;
    double G, Q, x;
  };
  struct T {
    double l, b0, h, ag, ad, G, Q;
    std::vector<Ponctuelle> p;
    TTrapeze z;
  } travees[] = {
      {2.59, 0.30, 0.45, 0.40, 0.40, 0.0351, 0.0188,
       {{9, 0.0321, 0.0016, 1.82}, {4, 0.0488, 0.0203, 2.40}, {5, 0.0175, 0.0267, 1.14}}, {}},
      {1.79, 0.22, 0.80, 0.40, 0.20, 0.0344, 0.0274, {{3, 0.0182, 0.0037, 0.41}},
       {0.46, 0.60, 0.0027, 0.0185, 0.0011, 0.0004}},
      {5.38, 0.22, 0.90, 0.20, 0.40, 0.0441, 0.0243,
       {{9, 0.0018, 0.0221, 4.79}, {8, 0.0252, 0.0195, 5.09}, {5, 0.0132, 0.0078, 4.42}},
       {0.08, 3.13, 0.0073, 0.0196, 0.0054, 0.0004}},
      {2.39, 0.30, 0.45, 0.40, 0.15, 0.0313, 0.0175, {}, {}},
      {8.47, 0.25, 0.50, 0.15, 0.20, 0.0357, 0.0209,
       {{4, 0.0124, 0.0232, 6.03}, {8, 0.0205, 0.0263, 2.07}}, {}},
      {1.93, 0.40, 0.30, 0.20, 0, 0.0120, 0.0145,
       {{1, 0.0454, 0.0045, 1.75}, {4, 0.0426, 0.0295, 0.48}}, {}},
  };
  int n = 0;
  for (const T& d : travees) {
    ++n;
    TPoutre& t = projets_types::Ajoute_Travee(n, n - 1, n < 6 ? n + 1 : 0, d.l, d.b0, d.h, d.ag,
                                              d.ad, d.G, d.Q);
    for (const Ponctuelle& p : d.p) {
      t.Ch[p.i][1] = p.G;
      t.Ch[p.i][2] = p.Q;
      t.Ch[p.i][3] = p.x;
    }
    t.ChTrapeze[1] = d.z;
    t.Decompose_ChTrapeze();
  }
}
}  // namespace

// The length the elevation lays out: as Somme, an empty group (a series that laid no set)
// counting for nothing, as the elevation reads it.
int Somme_Elevation(const std::string& text) {
  std::string t;
  std::stringstream ss(text);
  std::string piece;
  while (std::getline(ss, piece, '-'))
    if (!piece.empty()) t += piece + "-";
  return text.empty() || text.back() != '-' ? -1 : Somme(t);
}

// Span 4 had its largest moment 0.025 m left of its left face, and its layout
// "-4x12-6x10-16x8-4-" ran 1 cm past the span.
TEST(CadresPropriete, LargestMomentOutsideAShortSpan) {
  Six_Travees();
  const std::vector<SubCalcul::Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
  ASSERT_EQ(rs.size(), 6u);
  const int portees[] = {259, 179, 538, 239, 847, 193};
  for (std::size_t i = 0; i < rs.size(); ++i)
    EXPECT_EQ(Somme_Elevation(rs[i].Espact), portees[i]) << "span " << i + 1 << ": " << rs[i].Espact;
  EXPECT_EQ(rs[3].Espact, "-11-3x12-6x10-16x8-4-");
}

TEST(CadresPropriete, SeriesAimedOutsideTheSpanStayInIt) {
  for (double amax : {-0.5, -0.025, -0.004, 5.004, 5.025, 0.5 + 5}) {
    for (int repetition : {1, 3}) {
      auto o = Travee5m(repetition);
      o.AMax = amax;
      SubCalcul::Repartition_Cadres(o, Besoin5m, Besoin5m);
      EXPECT_EQ(Somme_Elevation(SubCalcul::Espact), 500)
          << "AMax " << amax << " x" << repetition << ": " << SubCalcul::Espact;
    }
  }
}
