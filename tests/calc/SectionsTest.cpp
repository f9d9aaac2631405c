// Section design: steel areas at the two limit states, bar choice, effective depth, T flange,
// concreting check and the user's edited span bars.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "records/Module1.h"
#include "base/NumberFormat.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/RecordingCalcDisplay.h"
#include "calc/SubCalcul.h"
#include "calc/SubCalcul_Sections.h"
#include "tests/Restaure.h"

namespace {

constexpr double Pi = 3.141592653589793;

// The section of the worked examples: b 0.20, d 0.45, d' 0.05, fc28 25, fe 500, gamma 1.40,
// mu_lu 0.2952, every diameter available, default header, no flag, a recording display.
class Sections : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& row : SubCalcul::Tab) row[1] = 1;
    Module1::Entet = std::make_shared<TEntet>();
    Module1::Entet->Fis = 0;
    Module1::Poutre.clear();
    Module1::PoutreEditee = -1;
    NumberFormat::DecimalSeparator = '.';
    using namespace SubCalcul;
    FlErcal = {};
    B0 = 0.20;
    D = 0.45;
    Dpr = 0.05;
    Fc28 = 25;
    Fbu = 25 * 0.85 / 1.5;
    SS = 500 / 1.15;
    SB = 15;
    Ft28 = 2.1;
    Gamma = 1.40;
    Mulu = 0.2952;
    Sigma_st_Ad = SS;
    Barmini = Limini = 0;
    Apg = Apd = 0.2;
    AI.Clear();
    AD.Clear();
    E_AI.Clear();
    Nli = Nls = 0;
    S1 = S2 = 0;
    IndC = false;
    T = {};
    SetDisplay(&display_);
  }
  void TearDown() override {
    SubCalcul::SetDisplay(nullptr);
  }
  static void Forbid(int d) { SubCalcul::Tab[static_cast<size_t>(Module1::Index_Acier(d))][1] = 0; }
  static double Rows(const TabAcier& t) {
    double s = 0;
    for (int i = 0; i <= 3; ++i) s += t(i, 0) * Pi * t(i, 1) * t(i, 1) / 400;
    return s;
  }
  static bool AnyFlag() {
    for (int i = 1; i <= 12; ++i)
      if (SubCalcul::FlErcal[static_cast<size_t>(i)]) return true;
    return false;
  }

  essais::Restaure restaure_{SubCalcul::Tab,     Module1::Entet,    Module1::Poutre,
                            Module1::PoutreEditee, SubCalcul::Limini, SubCalcul::Barmini,
                            SubCalcul::FChap};
  RecordingCalcDisplay display_;
};

// ---------- steel areas ----------

TEST_F(Sections, CalcAcierMatchesTheWorkedExamples) {
  struct Case {
    double M;
    int fis;
    double sigmaSt;  // allowed steel service stress
    double mu, be, a, ap, sbc, sst;
  };
  const Case cases[] = {
      // not harmful: PaComp and one service check only
      {0.10, 0, 434.7826, 0.174, 0.904, 5.657, 0.000, 11.407, 317.676},
      // Comp then FPN_ELS; the stresses stay those of the Comp section
      {0.20, 0, 434.7826, 0.349, 0.820, 14.900, 3.178, 16.653, 302.234},
      // M below Mlu = 0.16937 yet over the service limit: Comp leaves a negative compression
      // area, the second check uses it as it is (15.54 > 15), FPN_ELS runs, and only the end
      // of CalcAcier brings the compression area back to 0
      {0.16, 0, 434.7826, 0.279, 0.820, 12.053, 0.000, 15.542, 297.401},
      // harmful 250 MPa: descent from 0.898 to 0.868
      {0.10, 1, 250, 0.174, 0.868, 7.315, 0.000, 11.407, 317.676},
      // very harmful 200 MPa: one step from 0.858
      {0.10, 2, 200, 0.174, 0.856, 9.272, 0.000, 11.407, 317.676},
      // harmful 250 MPa after Comp and FPN_ELS: Elser needs compression steel (sigma_bc
      // 17.35 > 15) and raises the tension area from 14.900 to 14.959; its 3.149 cm2 of
      // compression steel stay below the 3.178 already found
      {0.20, 1, 250, 0.349, 0.830, 14.959, 3.178, 16.653, 302.234},
      {0.00, 0, 434.7826, 0.000, 1.000, 0.001, 0.000, 0.000, 0.000},
      {0.00, 1, 250, 0.000, 0.988, 0.001, 0.000, 0.000, 0.000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "M = " << c.M << ", Fis = " << c.fis);
    SubCalcul::FlErcal = {};
    Module1::Entet->Fis = c.fis;
    SubCalcul::Sigma_st_Ad = c.sigmaSt;
    SubCalcul::CalcAcier(c.M);
    EXPECT_NEAR(SubCalcul::Mu, c.mu, 0.0005);
    EXPECT_NEAR(SubCalcul::Be, c.be, 0.0005);
    EXPECT_NEAR(SubCalcul::CAinf, c.a, 0.0005);
    EXPECT_NEAR(SubCalcul::CAsup, c.ap, 0.0005);
    EXPECT_NEAR(SubCalcul::CSbc, c.sbc, 0.0005);
    EXPECT_NEAR(SubCalcul::CSst, c.sst, 0.0005);
    EXPECT_NEAR(SubCalcul::Ms, c.M / 1.40, 1e-12);
    EXPECT_FALSE(AnyFlag());
  }
}

TEST_F(Sections, CompGivesTheIntermediateSectionAndFlagsALargeRest) {
  // M = 0.20 without compression steel first: the service check finds the concrete at 17.54
  // MPa, above its 15, which is what sends the design to Comp.
  SubCalcul::Mu = 0.20 / (0.20 * 0.45 * 0.45 * SubCalcul::Fbu);
  SubCalcul::PaComp(0.20);
  SubCalcul::Verif_ELS(0.20 / 1.40);
  EXPECT_NEAR(SubCalcul::CSbc, 17.54, 0.005);

  SubCalcul::Comp(0.20);
  EXPECT_NEAR(SubCalcul::CAinf, 12.318, 0.0005);
  EXPECT_NEAR(SubCalcul::CAsup, 1.761, 0.0005);
  EXPECT_NEAR(SubCalcul::Be, 0.820, 0.0005);
  EXPECT_FALSE(SubCalcul::FlErcal[7]);

  // Mlu = 0.16937: at 0.28 the rest 0.1106 is under 0.112, at 0.30 the rest 0.1306 is over 0.12.
  SubCalcul::Comp(0.28);
  EXPECT_FALSE(SubCalcul::FlErcal[7]);
  SubCalcul::Comp(0.30);
  EXPECT_TRUE(SubCalcul::FlErcal[7]);
  EXPECT_GT(SubCalcul::CAsup, 0);
  EXPECT_GT(SubCalcul::CAinf, SubCalcul::CAsup);
}

// Elser with the steel at 150 MPa: y1 = 0.45 x 225 / 375 = 0.27 m, the concrete force
// Fc = 0.27 x 0.20 x 15 / 2 = 0.405 MN, the compression steel at 225 x (0.27 - 0.05) / 0.27 =
// 183.3 MPa, above 150 (flag 5); dM = Ms - 0.405 x (0.45 - 0.09), A' = dM / 183.3 / 0.40 and
// A = (dM / 0.40 + 0.405) / 150. Below the concrete limit no compression steel is added.
TEST_F(Sections, ElserCompressionSteelAndItsFlags) {
  struct Case {
    double Ms, sigma, a, ap;
    std::vector<int> flags;
  };
  const Case cases[] = {
      {0.20, 150, 36.033, 7.391, {5}},     // dM 0.0542, under 0.4 Ms
      {0.25, 150, 44.367, 14.209, {5, 6}},  // dM 0.1042 > 0.10
      {0.10 / 1.40, 250, 7.315, 0, {}},     // the worked harmful case: sigma_bc under 15
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Ms = " << c.Ms << ", sigma_s = " << c.sigma);
    SubCalcul::FlErcal = {};
    SubCalcul::Sigma_st_Ad = c.sigma;
    SubCalcul::CAinf = SubCalcul::CAsup = 0;
    SubCalcul::Elser(c.Ms);
    EXPECT_NEAR(SubCalcul::CAinf, c.a, 0.0005);
    EXPECT_NEAR(SubCalcul::CAsup, c.ap, 0.0005);
    std::vector<int> flags;
    for (int i = 1; i <= 12; ++i)
      if (SubCalcul::FlErcal[static_cast<size_t>(i)]) flags.push_back(i);
    EXPECT_EQ(flags, c.flags);
  }
  // Larger areas found before it stay.
  SubCalcul::CAinf = 50;
  SubCalcul::CAsup = 20;
  SubCalcul::Elser(0.20);
  EXPECT_EQ(SubCalcul::CAinf, 50);
  EXPECT_EQ(SubCalcul::CAsup, 20);
}

// Elser's lever arm ratio steps down by 0.002 from the value its reduced moment picks until
// f(Be) reaches that moment. The walk is run here as written, for reduced moments on, just
// below and just above every value of f it meets from each start, and Elser must stop on the
// very same Be.
TEST_F(Sections, ElserStopsWhereTheStepByStepWalkStops) {
  auto marche = [](double mu1) {
    double Be = 0.99;
    if (mu1 > 0.0003) Be = 0.97;
    if (mu1 > 0.001) Be = 0.94;
    if (mu1 > 0.004) Be = 0.898;
    if (mu1 > 0.0087) Be = 0.858;
    if (mu1 > 0.024) Be = 0.798;
    if (mu1 > 0.071) Be = 0.736;
    std::vector<double> fs;
    for (;;) {
      const double f = (3 * Be * Be - 6 * Be + 3) / (30 - 20 / Be);
      fs.push_back(f);
      Be -= 0.002;
      if (f >= mu1 || Be < 0.669) break;
    }
    return std::pair(Be, fs);
  };
  // B0 = D = 1 and 1 MPa of steel stress: the reduced moment is Ms itself.
  SubCalcul::B0 = 1;
  SubCalcul::D = 1;
  SubCalcul::Sigma_st_Ad = 1;
  std::vector<double> mus = {0, 1e-9, 0.0003, 0.001, 0.004, 0.0087, 0.024, 0.071, 0.3, 0.522, 0.6};
  for (double mu : std::vector<double>(mus)) {
    for (double f : marche(mu).second) {
      mus.push_back(f);
      mus.push_back(std::nextafter(f, 0.0));
      mus.push_back(std::nextafter(f, 1.0));
    }
  }
  for (double mu : {0.0003, 0.001, 0.004, 0.0087, 0.024, 0.071}) mus.push_back(std::nextafter(mu, 1.0));
  for (double mu : mus) {
    SubCalcul::CAinf = SubCalcul::CAsup = 0;
    SubCalcul::Elser(mu);
    ASSERT_EQ(SubCalcul::Be, marche(mu).first) << "mu1 = " << mu;
  }
}

TEST_F(Sections, ServiceCheckUsesNegativeAreasAsTheyAre) {
  // 1 cm2 of tension steel and -50 cm2 of compression steel give a negative inertia; the
  // stresses are those of the formulas, not zero.
  SubCalcul::CAinf = 1;
  SubCalcul::CAsup = -50;
  SubCalcul::Verif_ELS(0.05);
  EXPECT_NEAR(SubCalcul::CSbc, -3.953, 0.0005);
  EXPECT_NEAR(SubCalcul::CSst, 20.651, 0.0005);

  // No steel at all: no inertia, no stress.
  SubCalcul::CAinf = 0;
  SubCalcul::CAsup = 0;
  SubCalcul::Verif_ELS(0.05);
  EXPECT_EQ(SubCalcul::CSbc, 0);
  EXPECT_EQ(SubCalcul::CSst, 0);
}

TEST_F(Sections, ServiceDesignPastItsRootIsFlaggedAndFinite) {
  // mu_s = 17/18 x 0.45 / 1.0 = 0.425 > 3/8: the root of FPN_ELS has no real value.
  SubCalcul::Mulu = 0.45;
  SubCalcul::Gamma = 1.0;
  SubCalcul::CAinf = 5;
  SubCalcul::FPN_ELS(0.30);
  EXPECT_TRUE(SubCalcul::FlErcal[9]);
  EXPECT_TRUE(std::isfinite(SubCalcul::CAinf));
  EXPECT_TRUE(std::isfinite(SubCalcul::CAsup));

  // Mser = 17/18 x 0.2952 / 1.40 x 0.20 x 0.45² x 15 = 0.1210: Ms = 0.25 leaves 0.129 to the
  // compression steel, more than 0.4 Ms (flag 8); Ms = 0.20 / 1.40 leaves 0.022 (no flag).
  SubCalcul::FlErcal = {};
  SubCalcul::Mulu = 0.2952;
  SubCalcul::Gamma = 1.40;
  SubCalcul::FPN_ELS(0.25);
  EXPECT_TRUE(SubCalcul::FlErcal[8]);

  // The same with an ordinary limit moment leaves flag 9 alone.
  SubCalcul::FlErcal = {};
  SubCalcul::Mulu = 0.2952;
  SubCalcul::Gamma = 1.40;
  SubCalcul::FPN_ELS(0.20 / 1.40);
  EXPECT_FALSE(SubCalcul::FlErcal[9]);
  EXPECT_FALSE(SubCalcul::FlErcal[8]);
  EXPECT_NEAR(SubCalcul::CAinf, 14.900, 0.0005);
  EXPECT_NEAR(SubCalcul::CAsup, 3.178, 0.0005);
}

TEST_F(Sections, ReducedMomentAboveTheLimitsRaisesFlagsAndStaysFinite) {
  const double unit = 0.20 * 0.45 * 0.45 * SubCalcul::Fbu;  // moment giving Mu = 1
  struct Case {
    double mu;
    int fis;
    bool flag9;
  };
  // 0.47 and 0.49 straddle the 0.48 limit; 0.61 and 1.5 are past the end of the diagram,
  // where the ultimate formula has no real root; 50 with very harmful cracking runs the
  // service descent past the end of its table.
  const Case cases[] = {{0.47, 0, false}, {0.49, 0, true}, {0.61, 0, true}, {1.5, 0, true},
                        {1.5, 1, true},   {50.0, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Mu = " << c.mu << ", Fis = " << c.fis);
    SubCalcul::FlErcal = {};
    Module1::Entet->Fis = c.fis;
    SubCalcul::Sigma_st_Ad = c.fis == 0 ? SubCalcul::SS : 200;
    SubCalcul::CalcAcier(c.mu * unit);
    EXPECT_NEAR(SubCalcul::Mu, c.mu, 1e-9);
    EXPECT_EQ(SubCalcul::FlErcal[9], c.flag9);
    for (double v : {SubCalcul::CAinf, SubCalcul::CAsup, SubCalcul::Be, SubCalcul::CSbc, SubCalcul::CSst})
      EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(SubCalcul::CAinf, 0);
    EXPECT_GE(SubCalcul::CAsup, 0);
    if (c.fis > 0) {
      EXPECT_GT(SubCalcul::Be, 2.0 / 3.0);  // the descent stops at the end of its table
    }
  }
  EXPECT_TRUE(SubCalcul::FlErcal[4]);  // the last case is beyond the service table

  // Past Mu = 0.5 the stress block is held at its end (lever-arm ratio 0.5), not NaN.
  SubCalcul::Mu = 0.61;
  SubCalcul::PaComp(0.61 * unit);
  EXPECT_DOUBLE_EQ(SubCalcul::Be, 0.5);
  EXPECT_NEAR(SubCalcul::CAinf, 0.61 * unit / 0.5 / 0.45 / SubCalcul::SS * 10000, 1e-9);
}

TEST_F(Sections, DegenerateSectionsAreFlaggedWithFiniteResults) {
  struct Case {
    double b0, d, sigma, M;
    int fis, flag;
  };
  // no width, no depth, no allowed steel stress (the service descent would never end),
  // compression steel needed with no room above the tension steel
  const Case cases[] = {{0, 0.45, 250, 0.10, 0, 9},
                        {0.2, 0, 250, 0.10, 0, 9},
                        {0.2, 0.45, 0, 0.10, 1, 4},
                        {0.2, 0.05, 250, 0.002, 0, 7},
                        // harmful cracking, d 0.09: the neutral axis (0.0426) lies above the
                        // compression steel (d' 0.05), which therefore cannot work
                        {0.2, 0.09, 250, 0.02, 1, 4}};
  for (const Case& c : cases) {
    SubCalcul::FlErcal = {};
    SubCalcul::B0 = c.b0;
    SubCalcul::D = c.d;
    SubCalcul::Sigma_st_Ad = c.sigma;
    Module1::Entet->Fis = c.fis;
    SubCalcul::CalcAcier(c.M);
    EXPECT_TRUE(SubCalcul::FlErcal[static_cast<size_t>(c.flag)]) << c.b0 << " " << c.d;
    for (double v : {SubCalcul::CAinf, SubCalcul::CAsup, SubCalcul::Mu, SubCalcul::Be, SubCalcul::CSbc})
      EXPECT_TRUE(std::isfinite(v));
  }
}

TEST_F(Sections, SpanWithoutLoadRatioTakesTheServiceMomentEqualToTheUltimate) {
  for (double g : {0.0, -1.0, std::nan("")}) {
    SubCalcul::Gamma = g;
    SubCalcul::CalcAcier(0.10);
    EXPECT_DOUBLE_EQ(SubCalcul::Ms, 0.10) << g;
    EXPECT_GE(SubCalcul::CAinf, 5.657) << g;  // never below the ultimate section
    EXPECT_TRUE(std::isfinite(SubCalcul::CAinf)) << g;
    EXPECT_TRUE(std::isfinite(SubCalcul::CSbc)) << g;
  }
}

TEST_F(Sections, CalcAcierNeverClearsARaisedFlag) {
  SubCalcul::FlErcal[9] = true;
  SubCalcul::FlErcal[12] = true;
  SubCalcul::CalcAcier(0.05);
  EXPECT_TRUE(SubCalcul::FlErcal[9]);
  EXPECT_TRUE(SubCalcul::FlErcal[12]);
}

// ---------- bar choice ----------

TEST_F(Sections, FirstCountFollowsTheWebWidth) {
  const std::pair<double, int> cases[] = {{0.26, 3}, {0.20, 2}};
  for (auto [b0, n] : cases) {
    SubCalcul::B0 = b0;
    int L = -7;
    SubCalcul::ChoixAcier(0, 0, 1.0, L, SubCalcul::AI);
    EXPECT_EQ(SubCalcul::AI(0, 0), n) << "b0 = " << b0;
    EXPECT_EQ(L, 1);
  }
}

TEST_F(Sections, DefaultLimitsGiveTwoRowsOfTwoHA14) {
  int L = 0;
  SubCalcul::ChoixAcier(0, 1.0, 5.657, L, SubCalcul::AI);
  EXPECT_EQ(L, 2);
  EXPECT_EQ(SubCalcul::AI(0, 0), 2);
  EXPECT_EQ(SubCalcul::AI(0, 1), 14);
  EXPECT_EQ(SubCalcul::AI(1, 0), 2);
  EXPECT_EQ(SubCalcul::AI(1, 1), 14);
  EXPECT_EQ(SubCalcul::AI(2, 0), 0);
  EXPECT_GE(Rows(SubCalcul::AI), 5.657);
}

// Rows worked by hand through the steps of the bar choice (default header: 2 preferred
// layers, diameters 10 to 20 mm; fit is the count that goes across the web).
TEST_F(Sections, FireMinimumsForEachDurationOfTheMenu) {
  struct Cas {
    double heures;
    int mini;
    double chapeau;
  } const table[] = {{0, 0, 0},   {0.5, 2, 0.25}, {1, 2, 0.3},  {1.5, 2, 0.4},
                     {2, 3, 0.5}, {3, 3, 0.55},   {4, 4, 0.6}};
  for (int i : {3, 0, 6, 1, 5, 2, 4}) {
    SubCalcul::Minimums_Feu(i);
    EXPECT_EQ(SubCalcul::Durees_Feu[static_cast<size_t>(i)], table[i].heures) << i;
    EXPECT_EQ(SubCalcul::Limini, table[i].mini) << i;
    EXPECT_EQ(SubCalcul::Barmini, table[i].mini) << i;
    EXPECT_EQ(SubCalcul::FChap, table[i].chapeau) << i;
  }
  for (int hors : {-1, 7}) {
    SubCalcul::Minimums_Feu(hors);
    EXPECT_EQ(SubCalcul::Limini, 3) << hors;
    EXPECT_EQ(SubCalcul::FChap, 0.5) << hors;
  }
}

TEST_F(Sections, ChoixAcierLayersAndFire) {
  struct Rang {
    int n, d;
  };
  struct Cas {
    const char* quoi;
    double b0, a, b, c;
    double feu;
    int minimum;           // Barmini = Limini
    int lipref;            // 0: the header's 2
    bool isolee;           // the span has no neighbour
    std::vector<int> sans; // diameters the steel table lacks
    std::vector<Rang> rangs;
  };
  const Cas cases[] = {
      // A = a = 3: 2 bars (b0 0.20), 20 sqrt(3/4/pi) = 9.8 -> 10; 1.43 cm2 left for a second row.
      {"largest of a, b, c", 0.20, 3.0, 1.0, 0.5, 0, 0, 0, false, {}, {{2, 10}, {2, 10}}},
      // b = 3 on the first row: 10 (1.57) -> 12 (2.26) -> 14 (3.08), nothing left over.
      {"b raises the first row", 0.20, 0, 3.0, 0.5, 0, 0, 0, false, {}, {{2, 14}}},
      // fit = 2: the layers grow to 4 (36 -> 40, 30 -> 32, 26 -> 28 mm) and the count cannot;
      // 27.7 cm2 left go to two rows of 28 (26 -> 28) and 3.06 cm2 to a last row of 14.
      {"layers grow to four", 0.20, 0, 0, 40.0, 0, 0, 0, false, {}, {{2, 28}, {2, 28}, {2, 28}, {2, 14}}},
      // b0 0.40: 4 bars, fit 6; four layers still need 22 mm, so a fifth bar: 19.5 -> 20.
      {"then the count grows", 0.40, 0, 0, 60.0, 0, 0, 0, false, {}, {{5, 20}, {5, 20}, {5, 20}, {5, 20}}},
      // b0 0.30: 3 bars, fit 4; b = 10 takes 16, 18, 20 (9.42) and then a fourth bar of 20.
      {"b past the largest diameter adds a bar", 0.30, 0, 10.0, 10.0, 0, 0, 0, false, {}, {{4, 20}}},
      // Two hours of fire: three layers of three bars of the smallest diameter for 2 cm2.
      {"fire minimum", 0.30, 0, 1.0, 2.0, 2, 3, 0, false, {}, {{3, 10}, {3, 10}, {3, 10}}},
      // Three hours on a span without neighbours: U = 3 + 1 = 4 bars a layer.
      {"isolated span, one bar more", 0.30, 0, 1.0, 2.0, 3, 3, 0, true, {}, {{4, 10}, {4, 10}, {4, 10}}},
      {"with neighbours, the fire minimum", 0.30, 0, 1.0, 2.0, 3, 3, 0, false, {}, {{3, 10}, {3, 10}, {3, 10}}},
      // Fire, four layers, 12 to 18 mm missing: row 0 takes 3 x 20 (14.1 -> 16 -> 20); the
      // 9.28 cm2 left over three rows need 11.5 -> 12 -> 20 mm, so the first of them already
      // covers it, and the rows after it fall to the smallest diameter, 10 mm.
      {"fire rows past the area take the smallest diameter", 0.30, 0, 1.0, 18.7, 2, 3, 4, false,
       {12, 14, 16, 18}, {{3, 20}, {3, 20}, {3, 10}, {3, 10}}},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.quoi);
    for (auto& row : SubCalcul::Tab) row[1] = 1;
    for (int d : c.sans) Forbid(d);
    SubCalcul::B0 = c.b0;
    Module1::Entet->Feu = c.feu;
    Module1::Entet->Lipref_utilisateur = c.lipref != 0 ? c.lipref : 2;
    SubCalcul::Barmini = SubCalcul::Limini = c.minimum;
    auto p = std::make_shared<TPoutre>();
    p->Num = {1, 0, c.isolee ? 0 : 2};
    Module1::Poutre = {p};
    Module1::PoutreEditee = 0;
    int L = -1;
    SubCalcul::ChoixAcier(c.a, c.b, c.c, L, SubCalcul::AI);
    ASSERT_EQ(L, static_cast<int>(c.rangs.size()));
    for (int i = 0; i <= 3; ++i) {
      const Rang r = i < L ? c.rangs[static_cast<std::size_t>(i)] : Rang{0, 0};
      EXPECT_EQ(SubCalcul::AI(i, 0), r.n) << "row " << i;
      if (i < L) {
        EXPECT_EQ(SubCalcul::AI(i, 1), r.d) << "row " << i;
      }
    }
  }
}

TEST_F(Sections, CalcASupCases) {
  SubCalcul::AI(0, 0) = 2;
  struct Case {
    int chm, fimin;
    double sac;
    bool indc, cantilever;
    int s1, s2;
  };
  const Case cases[] = {
      {0, 10, 0.0, false, false, 2, 10},  // even-step of 0 is 2, raised to the smallest allowed
      {8, 10, 0.0, false, false, 2, 8},   // the user's diameter
      {0, 6, 0.5, false, false, 2, 8},    // Round(5.64) = 6 -> 8
      {0, 6, 0.5, true, false, 2, 10},    // compression steel: at least 10 mm
      {0, 10, 3.0, false, false, 2, 16},  // Round(13.82) = 14 -> 16
      {0, 10, 3.0, false, true, 0, 0},    // a free end: no assembly bars
  };
  for (const Case& c : cases) {
    Module1::Entet->Chm = c.chm;
    Module1::Entet->Fimin_utilisateur = c.fimin;
    SubCalcul::SAC = c.sac;
    SubCalcul::IndC = c.indc;
    SubCalcul::Apd = c.cantilever ? 0 : 0.2;
    SubCalcul::Calc_A_Sup();
    EXPECT_EQ(SubCalcul::S1, c.s1) << "SAC " << c.sac;
    EXPECT_EQ(SubCalcul::S2, c.s2) << "SAC " << c.sac << " chm " << c.chm;
  }
  EXPECT_EQ(display_.Labels[9], "ChxASup");
  ASSERT_FALSE(display_.Redrawn.empty());
  EXPECT_EQ(display_.Redrawn.back(), std::make_pair(9, std::string("ChxASup")));

  // No first layer: a section for one bar rather than a division by zero.
  SubCalcul::Apd = 0.2;
  SubCalcul::AI(0, 0) = 0;
  SubCalcul::SAC = 3.0;
  SubCalcul::Calc_A_Sup();
  EXPECT_EQ(SubCalcul::S1, 0);
  EXPECT_GE(SubCalcul::S2, 10);
}

// Each of these inputs would keep the bar choice turning forever or write past row 3.
TEST_F(Sections, ChoixAcierAlwaysEndsWithinFourRows) {
  struct Case {
    const char* what;
    double b0, b, c;
    int fimin, fimax, lipref;
    double feu;
    int limini;
  };
  const Case cases[] = {
      {"equal limits, layers alternate", 0.20, 0, 9.0, 16, 16, 3, 0, 0},
      {"equal limits with fire", 0.20, 1.0, 9.0, 16, 16, 3, 1, 2},
      {"web narrower than one bar", 0.05, 1.0, 8.0, 10, 20, 2, 0, 0},
      {"narrow web, b too large for any bar", 0.05, 30.0, 30.0, 10, 20, 2, 0, 0},
      {"six preferred layers", 0.20, 1.0, 30.0, 10, 20, 6, 0, 0},
      {"six preferred layers with fire", 0.30, 1.0, 30.0, 10, 20, 6, 4, 6},
      {"huge area", 0.20, 1.0, 400.0, 10, 20, 2, 0, 0},
      {"no area at all", 0.20, 0, 0, 10, 20, 2, 0, 0},
      {"largest wanted 0 mm", 0.20, 1.0, 5.0, 10, 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SubCalcul::B0 = c.b0;
    Module1::Entet->Fimin_utilisateur = c.fimin;
    Module1::Entet->Fimax_utilisateur = c.fimax;
    Module1::Entet->Lipref_utilisateur = c.lipref;
    Module1::Entet->Feu = c.feu;
    SubCalcul::Limini = SubCalcul::Barmini = c.limini;
    int L = 0;
    ASSERT_NO_THROW(SubCalcul::ChoixAcier(0, c.b, c.c, L, SubCalcul::AI));
    EXPECT_GE(L, 1);
    EXPECT_LE(L, 4);
    EXPECT_GE(SubCalcul::AI(0, 0), 1);
    EXPECT_GE(Rows(SubCalcul::AI), std::max(c.b, c.c) - 1e-9) << "the area is placed";
    for (int i = 0; i < L; ++i) EXPECT_GT(SubCalcul::AI(i, 1), 0) << "row " << i;
  }
}

TEST(SectionBarres, GivesTheAreasOfTheSteelTables) {
  EXPECT_NEAR(SubCalcul::Section_Barres(3, 12), 3.39, 0.005);
  EXPECT_NEAR(SubCalcul::Section_Barres(4, 20), 12.57, 0.005);
  EXPECT_NEAR(SubCalcul::Section_Barres(1, 40), 12.57, 0.005);
  EXPECT_EQ(SubCalcul::Section_Barres(0, 16), 0);
}

TEST(DiametreStandard, KnowsOnlyTheThirteenDiametersOfTheSteelTable) {
  const std::pair<int, bool> cases[] = {{6, true},   {8, true},  {25, true}, {40, true}, {0, false},
                                        {-6, false}, {7, false}, {24, false}, {41, false}};
  for (auto [d, standard] : cases) EXPECT_EQ(SubCalcul::Diametre_Standard(d), standard) << "d = " << d;
}

TEST_F(Sections, NoAllowedDiameterIsFlaggedByTheConcretingCheck) {
  // Nothing above 20 mm in the steel table: the bars needed are above 40 mm, which no
  // schedule can book; the span is flagged instead of drawn as it stands.
  for (int d : {22, 25, 28, 32, 40}) Forbid(d);
  Module1::Entet->Fimax_utilisateur = 32;
  int L = 0;
  SubCalcul::ChoixAcier(0, 1.0, 60.0, L, SubCalcul::AI);
  SubCalcul::Nli = L;
  bool tooLarge = false;
  for (int i = 0; i < L; ++i) tooLarge = tooLarge || SubCalcul::AI(i, 1) > 40;
  ASSERT_TRUE(tooLarge);
  SubCalcul::T[1][1] = 6;
  SubCalcul::Enro = 0.06;  // a cover larger than the bar: only the diameter is wrong
  SubCalcul::B0 = 2.0;
  TPoutre().Verif_Betonnage();
  EXPECT_TRUE(SubCalcul::FlErcal[12]);

  // The same layers in available diameters pass.
  for (int i = 0; i <= 3; ++i) SubCalcul::AI(i, 1) = 20;
  TPoutre().Verif_Betonnage();
  EXPECT_FALSE(SubCalcul::FlErcal[12]);

  // Top bars over the support and assembly bars of a missing diameter as well.
  SubCalcul::AD(0, 0) = 2;
  SubCalcul::AD(0, 1) = 44;
  SubCalcul::Nls = 1;
  TPoutre().Verif_Betonnage();
  EXPECT_TRUE(SubCalcul::FlErcal[12]);
  SubCalcul::Nls = 0;
  SubCalcul::S1 = 2;
  SubCalcul::S2 = 41;
  TPoutre().Verif_Betonnage();
  EXPECT_TRUE(SubCalcul::FlErcal[12]);
}

// ---------- effective depth ----------

TEST_F(Sections, VerifDFollowsTheLayers) {
  struct Layer {
    int n, phi;
  };
  struct Case {
    std::vector<Layer> layers;
    double dReel;
  };
  const Case cases[] = {
      {{{3, 16}}, 0.454},
      {{{3, 20}, {3, 16}}, 0.445},
      {{{3, 20}, {3, 20}, {3, 16}}, 0.429},
      {{{3, 20}, {3, 20}, {3, 32}}, 0.404},
  };
  for (const Case& c : cases) {
    SubCalcul::AI.Clear();
    for (size_t i = 0; i < c.layers.size(); ++i) {
      SubCalcul::AI(static_cast<int>(i), 0) = c.layers[i].n;
      SubCalcul::AI(static_cast<int>(i), 1) = c.layers[i].phi;
    }
    SubCalcul::Nli = static_cast<int>(c.layers.size());
    SubCalcul::Ht = 0.50;
    SubCalcul::Enro = 0.03;
    SubCalcul::T[1][1] = 8;
    SubCalcul::D = 0.46;
    EXPECT_FALSE(SubCalcul::Verif_d());
    EXPECT_NEAR(SubCalcul::d_reel, c.dReel, 1e-12);
    EXPECT_DOUBLE_EQ(SubCalcul::D, SubCalcul::d_reel);
    EXPECT_TRUE(SubCalcul::Verif_d()) << "the next pass with the same bars";
  }
  // No layer: the assumed depth stands.
  SubCalcul::Nli = 0;
  SubCalcul::D = 0.46;
  EXPECT_TRUE(SubCalcul::Verif_d());
  EXPECT_DOUBLE_EQ(SubCalcul::D, 0.46);
  EXPECT_DOUBLE_EQ(SubCalcul::d_reel, 0.46);
}

// ---------- T flange ----------

class Table : public Sections {
 protected:
  void SetUp() override {
    Sections::SetUp();
    using namespace SubCalcul;
    MMax = 0.35;
    D = 0.50;
    Mulu = 0.30;
    B0 = 0.20;
    TGC = 0.25;
    TDC = -0.10;
    H0 = -1;
    Mu = -1;
    Chaine_table.clear();
    p_.Don[5] = 0.12;
    p_.Don[6] = 0.15;
  }
  TPoutre p_;
};

TEST_F(Table, TwoSidedFlangeWorkedExample) {
  p_.LargeTable();
  EXPECT_DOUBLE_EQ(SubCalcul::BT, 0.49);
  EXPECT_DOUBLE_EQ(SubCalcul::H0, 0.12);
  EXPECT_NEAR(SubCalcul::Mu, 0.35 / (0.2 * 0.25 * SubCalcul::Fbu), 1e-12);
  EXPECT_NEAR(SubCalcul::Alt, 3.78, 0.005);
  EXPECT_EQ(SubCalcul::Chaine_table,
            "L.T. = 49 cm    Alt = 3.78 cm2/ml   ( 0.05 * Fc28 < Tau = 1.37 < 0.10 * Fc28 )");
  EXPECT_EQ(display_.Labels[10], "L.T. = 49");
  EXPECT_TRUE(display_.Redrawn.empty());

  // The width for mu_lu decides when it is the larger: 0.35 / (0.30 * 0.25 * Fbu) = 0.3294.
  SubCalcul::Mulu = 0.10;  // now 0.988 > 0.4679
  p_.LargeTable();
  EXPECT_DOUBLE_EQ(SubCalcul::BT, std::round((0.35 / (0.1 * 0.25 * SubCalcul::Fbu)) * 100 + 2) / 100);
}

TEST_F(Table, UserWidthAndFlangeKinds) {
  struct Case {
    const char* what;
    double don5, don6, don7, don9, mmax, apd;
    double bt, h0;  // h0 -1: not written
    bool text;
  };
  const Case cases[] = {
      {"given 0.60 wider", 0.12, 0.15, 0.60, 0, 0.35, 0.2, 0.60, 0.12, true},
      {"given 0.40 narrower", 0.12, 0.15, 0.40, 0, 0.35, 0.2, 0.49, 0.12, true},
      {"given flange, left floor only", 0.15, 0, 0.60, 0, 0.01, 0.2, 0.60, 0.15, true},
      {"one floor offset, no width", 0.12, 0.15, 0, 0.05, 0.35, 0.2, 0.20, -1, false},
      {"flush floors, small moment", 0.12, 0.15, 0, 0, 0.10, 0.2, 0.20, 0.12, false},
      {"cantilever", 0.12, 0.15, 0.60, 0, 0.35, 0, 0.20, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SubCalcul::H0 = -1;
    SubCalcul::Chaine_table.clear();
    SubCalcul::MMax = c.mmax;
    SubCalcul::Apd = c.apd;
    p_.Don[5] = c.don5;
    p_.Don[6] = c.don6;
    p_.Don[7] = c.don7;
    p_.Don[9] = c.don9;
    p_.LargeTable();
    EXPECT_DOUBLE_EQ(SubCalcul::BT, c.bt);
    EXPECT_DOUBLE_EQ(SubCalcul::H0, c.h0);
    EXPECT_EQ(SubCalcul::Chaine_table.empty(), !c.text);
    if (!c.text) {
      EXPECT_EQ(SubCalcul::Alt, 0);
    }
  }
}

TEST_F(Table, ShearClassesAndConnectionSteel) {
  // k = 0: Alt = tau H0 10000 / SS; k = 1 lowers it by 0.3 ft28 H0 10000 / SS.
  p_.Don[7] = 0.60;
  p_.Don[6] = 0;
  p_.Don[5] = 0.12;
  struct Case {
    double v;
    const char* cls;
  };
  // tau = 0.4 V / (2 0.9 0.5 0.6 0.12) = 6.1728 V
  const Case cases[] = {{0.05, "( Tau = 0.31 < 0.025 * Fc28 )"},
                        {0.15, "( 0.025 * Fc28 < Tau = 0.93 < 0.05 * Fc28 )"},
                        {0.30, "( 0.05 * Fc28 < Tau = 1.85 < 0.10 * Fc28 )"},
                        {0.50, "( Tau = 3.09 > 0.10 * Fc28 )"}};
  for (const Case& c : cases) {
    SubCalcul::TGC = 0.01;
    SubCalcul::TDC = -c.v;  // the larger shear in magnitude is used
    p_.LargeTable();
    const double tau = 0.4 * c.v / (2 * 0.9 * 0.5 * 0.6 * 0.12);
    EXPECT_NEAR(SubCalcul::Alt, tau * 0.12 / SubCalcul::SS * 10000, 1e-9);
    const std::string& s = SubCalcul::Chaine_table;
    EXPECT_EQ(s.substr(s.size() - std::string(c.cls).size()), c.cls);
  }
  Module1::Entet->k_Table_Nervure = 1;
  p_.LargeTable();
  const double tau = 0.4 * 0.5 / (2 * 0.9 * 0.5 * 0.6 * 0.12);
  EXPECT_NEAR(SubCalcul::Alt, (tau - 0.3 * 2.1) * 0.12 / SubCalcul::SS * 10000, 1e-9);
}

TEST_F(Table, SlabThickerThanTwiceTheDepthKeepsTheWeb) {
  p_.Don[5] = 1.2;
  p_.Don[6] = 1.5;
  SubCalcul::MMax = 2.0;
  p_.LargeTable();
  EXPECT_DOUBLE_EQ(SubCalcul::BT, 0.20);
  EXPECT_TRUE(std::isfinite(SubCalcul::Alt));
  EXPECT_TRUE(SubCalcul::Chaine_table.empty());
}

// ---------- concreting ----------

TEST_F(Sections, VerifBetonnageCases) {
  struct Layer {
    int n, phi;
  };
  struct Case {
    const char* what;
    double cover;
    std::vector<Layer> layers;
    bool flag;
  };
  const Case cases[] = {
      {"3HA16 + 2HA12: gap 0.040", 0.03, {{3, 16}, {2, 12}}, false},
      {"4HA16: gap 0.0213", 0.03, {{4, 16}, {2, 12}}, true},
      {"3HA20: gap 0.034", 0.03, {{3, 20}, {2, 12}}, true},
      {"2HA32, cover 0.02: bar thicker than the cover, gap 0.072", 0.02, {{2, 32}}, true},
      {"equal diameters: the lower layer is tested", 0.03, {{3, 16}, {5, 16}}, false},
      {"one bar that fits", 0.03, {{1, 16}}, false},
      {"no bar", 0.03, {{0, 16}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SubCalcul::AI.Clear();
    for (size_t i = 0; i < c.layers.size(); ++i) {
      SubCalcul::AI(static_cast<int>(i), 0) = c.layers[i].n;
      SubCalcul::AI(static_cast<int>(i), 1) = c.layers[i].phi;
    }
    SubCalcul::Nli = static_cast<int>(c.layers.size());
    SubCalcul::Enro = c.cover;
    SubCalcul::T[1][1] = 6;
    SubCalcul::B0 = 0.20;
    SubCalcul::FlErcal[12] = !c.flag;  // cleared or set by the check itself
    TPoutre().Verif_Betonnage();
    EXPECT_EQ(SubCalcul::FlErcal[12], c.flag);
  }
  // A single bar with the two covers wider than the web.
  SubCalcul::AI(0, 0) = 1;
  SubCalcul::AI(0, 1) = 16;
  SubCalcul::Enro = 0.03;
  SubCalcul::B0 = 0.08;
  TPoutre().Verif_Betonnage();
  EXPECT_TRUE(SubCalcul::FlErcal[12]);
}

// ---------- edited span bars ----------

class EditedBars : public Sections {
 protected:
  void SetUp() override {
    Sections::SetUp();
    Reset();
  }
  static void Reset() {
    using namespace SubCalcul;
    // never confirmed, as the span set-up leaves it
    for (int i = 0; i <= 3; ++i) {
      E_AI(i, 0) = -1;
      E_AI(i, 1) = 1;
    }
    E_S1 = E_S2 = 0;
    AI.Clear();
    E_IndC = false;
    AI(0, 0) = 2;
    AI(0, 1) = 14;
    AI(0, 2) = 0.5;  // a cut-off, never touched here
    Nli = 1;
    S1 = 2;
    S2 = 8;
  }
  static void Edit(std::initializer_list<std::pair<int, int>> rows, int s1, int s2, bool indc) {
    using namespace SubCalcul;
    int i = 0;
    for (int r = 0; r <= 3; ++r) E_AI(r, 0) = 0, E_AI(r, 1) = 0;
    for (auto [n, phi] : rows) {
      E_AI(i, 0) = n;
      E_AI(i, 1) = phi;
      ++i;
    }
    E_AI(0, 2) = 9.9;
    E_S1 = s1;
    E_S2 = s2;
    E_IndC = indc;
  }
  TPoutre p_;
};

TEST_F(EditedBars, NeverConfirmedEditAlwaysRefuses) {
  for (double sai : {0.0, -1.0, -100.0}) {
    SubCalcul::SAI = sai;
    SubCalcul::SAC = -1;
    EXPECT_FALSE(p_.Test_Sec_E_Aciers()) << "SAI " << sai;
  }
  EXPECT_EQ(SubCalcul::AI(0, 1), 14);
  EXPECT_EQ(SubCalcul::S2, 8);
}

TEST_F(EditedBars, AcceptAndRefuse) {
  const double a2x16 = 2 * Pi * 16 * 16 / 400, a2x10 = 2 * Pi * 10 * 10 / 400;
  struct Case {
    const char* what;
    double sai, sac;
    bool indcComputed, editIndc;
    bool accepted, indcAfter;
  };
  const Case cases[] = {
      {"exactly the required sections", 2 * a2x16, a2x10, false, false, true, false},
      {"bottom short", 2 * a2x16 + 0.01, a2x10, false, false, false, false},
      {"assembly bars short", 2 * a2x16, a2x10 + 0.01, false, false, false, false},
      {"computed compression stays", 1, 0, true, false, true, true},
      {"user's compression taken", 1, 0, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    Edit({{2, 16}, {2, 16}}, 2, 10, c.editIndc);
    SubCalcul::SAI = c.sai;
    SubCalcul::SAC = c.sac;
    SubCalcul::IndC = c.indcComputed;
    EXPECT_EQ(p_.Test_Sec_E_Aciers(), c.accepted);
    EXPECT_EQ(SubCalcul::IndC, c.indcAfter);
    if (c.accepted) {
      EXPECT_EQ(SubCalcul::Nli, 2);
      EXPECT_EQ(SubCalcul::AI(1, 1), 16);
      EXPECT_EQ(SubCalcul::AI(2, 0), 0);
      EXPECT_EQ(SubCalcul::S1, 2);
      EXPECT_EQ(SubCalcul::S2, 10);
      EXPECT_EQ(SubCalcul::AI(0, 2), 0.5);  // cut-offs are not copied
    } else {
      EXPECT_EQ(SubCalcul::Nli, 1);
      EXPECT_EQ(SubCalcul::AI(0, 1), 14);
      EXPECT_EQ(SubCalcul::S2, 8);
    }
  }
}

TEST_F(EditedBars, EditAciersOpensTheDialogOnce) {
  p_.Edit_Aciers();
  EXPECT_EQ(display_.EditAcierCalls, 1);
}

}  // namespace
