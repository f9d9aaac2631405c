// Span set-up and the analysis run over a run of spans.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/RecordingCalcDisplay.h"
#include "tests/calc/AnalyseFixture.h"

using namespace analyse_test;
namespace SC = SubCalcul;

namespace {
struct AnalyseRun : ::testing::Test {
  RecordingCalcDisplay ecran;
  void SetUp() override {
    NewRun();
    SC::SetDisplay(&ecran);
  }
  void TearDown() override { SC::SetDisplay(nullptr); }

  std::vector<std::string> Label9() const {
    std::vector<std::string> v;
    for (const auto& [i, text] : ecran.History)
      if (i == 9) v.push_back(text);
    return v;
  }
};
}  // namespace

TEST(CalcDisplay, WithoutAWindowTheRunIsSilentAndTheErrorListAnswersSuivante) {
  SC::SetDisplay(nullptr);
  CalcDisplay& d = SC::Display();
  d.StaticTextCalcul(9, "Poutriso", true);
  d.EditAcier();
  d.EditAcier2();
  EXPECT_FALSE(d.ListeErreurs());
  RecordingCalcDisplay r;
  r.AnswerDessiner = true;
  SC::SetDisplay(&r);
  EXPECT_TRUE(SC::Display().ListeErreurs());
  SC::SetDisplay(nullptr);
  EXPECT_NE(&SC::Display(), &r);
}

TEST(InitCalcul, TakesTheCalculationHeightAndEffectiveDepth) {
  struct Case {
    double h, fictive, Ht, D;
  };
  const Case cases[] = {{0.60, 0, 0.60, 0.56}, {0.60, 0.50, 0.50, 0.46}, {0.60, -0.2, 0.60, 0.56}};
  for (const Case& c : cases) {
    NewRun();
    TPoutre& t = AddSpan(1, 0, 0, 5);
    t.Don[2] = c.h;
    t.Don[8] = c.fictive;
    Module1::PoutreEditee = 0;
    t.InitCalcul();
    EXPECT_NEAR(SC::Ht, c.Ht, 1e-12) << "Don(8) " << c.fictive;
    EXPECT_NEAR(SC::D, c.D, 1e-12);
    EXPECT_NEAR(SC::d_reel, c.D, 1e-12);
    EXPECT_NEAR(SC::Dpr, 0.05, 1e-12);
    EXPECT_EQ(SC::Porte, 5);
    EXPECT_EQ(SC::B0, 0.2);
  }
}

TEST(InitCalcul, ClearsTheSpanBarsAndCarriesTheTopBarsOfTheSharedSupport) {
  NewRun();
  TPoutre& t = AddSpan(2, 1, 0, 5);
  SC::AI(2, 3) = 4;
  SC::E_AI(1, 2) = 7;
  SC::S1 = SC::S2 = SC::E_S1 = SC::E_S2 = 3;
  SC::E_IndC = true;
  SC::Nls = 2;
  for (int k = 0; k < 4; ++k)
    for (int l = 0; l < 5; ++l) {
      SC::AD(k, l) = 10 * k + l + 1;
      SC::AG(k, l) = -(10 * k + l + 1);
    }
  Module1::PoutreEditee = 0;
  t.InitCalcul();

  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(SC::E_AI(j, 0), -1);
    EXPECT_EQ(SC::E_AI(j, 1), 1);
    for (int c = 2; c < 5; ++c) EXPECT_EQ(SC::E_AI(j, c), 0);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(SC::AI(j, c), 0);
  }
  EXPECT_EQ(SC::S1 + SC::S2 + SC::E_S1 + SC::E_S2, 0);
  EXPECT_FALSE(SC::E_IndC);
  EXPECT_EQ(SC::Nlg, 2);
  for (int k = 0; k < 4; ++k)
    for (int l = 0; l < 5; ++l) {
      const double ad = 10 * k + l + 1;
      const bool moved = k < 2 && l <= 2;
      EXPECT_EQ(SC::AG(k, l), moved ? ad : -ad) << k << "," << l;
      EXPECT_EQ(SC::AD(k, l), moved ? 0 : ad) << k << "," << l;
    }
}

TEST(InitCalcul, RemembersThatThePreviousSpanHadNoLeftSupport) {
  NewRun();
  TPoutre& a = AddSpan(1, 0, 2, 2);
  a.Don[3] = 0;
  TPoutre& b = AddSpan(2, 1, 0, 5);
  Module1::PoutreEditee = 0;
  a.InitCalcul();
  Module1::PoutreEditee = 1;
  b.InitCalcul();
  EXPECT_EQ(SC::PF, 1);
  b.InitCalcul();
  EXPECT_EQ(SC::PF, 0);
}

TEST_F(AnalyseRun, ShowsTheCarriedMomentsInTheUsersUnit) {
  AddSpan(2, 1, 0, 5);
  SC::MDCC = -0.0523;
  SC::MDCD = -0.04;
  SC::MDDC = -0.03;
  EXPECT_TRUE(AnalyseSpan(0));
  EXPECT_EQ(ecran.Labels[1], "-52.30");
  EXPECT_EQ(ecran.Labels[2], "-30.00");
  EXPECT_EQ(ecran.Labels[3], "-40.00");
  EXPECT_EQ(ecran.Labels[4], "0.00");
  EXPECT_EQ(ecran.Labels[5], "0.00");
  EXPECT_EQ(ecran.Labels[6], "0.00");
  EXPECT_EQ(ecran.Labels[7], Module1::rtoa(1000 * SC::MMin, 2));
  EXPECT_EQ(ecran.Labels[8], Module1::rtoa(1000 * SC::MMax, 2));
  EXPECT_EQ(Label9(), (std::vector<std::string>{"Poutriso", "Momtrave", "Momtrave"}));
  ASSERT_EQ(ecran.Redrawn.size(), 1u);
  EXPECT_EQ(ecran.Redrawn[0], (std::pair<int, std::string>{9, "Momtrave"}));
  EXPECT_EQ(SC::Nls, 0);
}

TEST_F(AnalyseRun, NamesTheSupportStepWhenAnotherSpanFollows) {
  AddSpan(1, 0, 2, 5);
  AddSpan(2, 1, 0, 5);
  EXPECT_TRUE(AnalyseSpan(0));
  EXPECT_EQ(Label9(), (std::vector<std::string>{"Poutriso", "Momappui", "Momtrave", "Momtrave"}));
}

TEST_F(AnalyseRun, CantileverSpansHaveNoSpanMoment) {
  struct Case {
    double apg, apd, amax;
  };
  const Case cases[] = {{0.2, 0, 3}, {0, 0.2, 0}, {0, 0, 3}};
  for (const Case& c : cases) {
    NewRun();
    TPoutre& t = AddSpan(1, 0, 0, 3);
    t.Don[3] = c.apg;
    t.Don[4] = c.apd;
    EXPECT_TRUE(AnalyseSpan(0));
    EXPECT_EQ(SC::MMax, 0);
    EXPECT_EQ(SC::MMin, 0);
    EXPECT_EQ(SC::AMax, c.amax) << c.apg << " " << c.apd;
    EXPECT_EQ(SC::AMin, c.amax);
    EXPECT_EQ(ecran.Labels[7], "0.00");
    EXPECT_EQ(ecran.Labels[8], "0.00");
  }
}

// Three continuous spans of 5 m, then a one-span beam: the moments and the top bars of each
// shared support pass from one span to the next, and a new beam starts clean.
TEST_F(AnalyseRun, ThreeSpansCarryTheSupportMomentsAndTheLeftSupportBars) {
  const double l = 5, p = pC(0.02, 0.01), pd = pD(0.02);
  AddSpan(1, 0, 2, l);
  AddSpan(2, 1, 3, l);
  AddSpan(3, 2, 0, l);
  AddSpan(4, 0, 0, l);

  // First span: end span (lw = l), next span inner (le = 0.8 l), r = 0.8.
  ASSERT_TRUE(AnalyseSpan(0));
  const double r1 = 0.8;
  const double m1 = -(p * l * l + p * r1 * 0.64 * l * l) / (8.5 * (1 + r1));
  EXPECT_NEAR(SC::MDCC, m1, 1e-12);
  EXPECT_NEAR(SC::MDCD, -(p * l * l + pd * r1 * 0.64 * l * l) / (8.5 * (1 + r1)), 1e-12);
  EXPECT_NEAR(SC::MDDC, -(pd * l * l + p * r1 * 0.64 * l * l) / (8.5 * (1 + r1)), 1e-12);
  EXPECT_EQ(SC::MGCC, 0);
  EXPECT_EQ(ecran.Labels[4], Module1::rtoa(1000 * m1, 2));
  const double d1[3] = {SC::MDCC, SC::MDCD, SC::MDDC};
  // What the design run leaves over the right support: two rows of top bars.
  SC::Nls = 2;
  SC::AD(0, 0) = 3, SC::AD(0, 1) = 12, SC::AD(0, 2) = 1.1;
  SC::AD(1, 0) = 2, SC::AD(1, 1) = 10, SC::AD(1, 2) = 0.8;

  // Middle span: inner (lw = 0.8 l), next span ends the beam (le = l); mirror of the first.
  ASSERT_TRUE(AnalyseSpan(1));
  EXPECT_EQ(SC::MGCC, d1[0]);
  EXPECT_EQ(SC::MGCD, d1[1]);
  EXPECT_EQ(SC::MGDC, d1[2]);
  EXPECT_NEAR(SC::MDCC, m1, 1e-12);
  EXPECT_NEAR(SC::MDCD, d1[2], 1e-12);
  EXPECT_NEAR(SC::MDDC, d1[1], 1e-12);
  EXPECT_EQ(SC::Nlg, 2);
  EXPECT_EQ(SC::AG(0, 0), 3);
  EXPECT_EQ(SC::AG(0, 1), 12);
  EXPECT_EQ(SC::AG(1, 2), 0.8);
  EXPECT_EQ(SC::AD(0, 0), 0);
  EXPECT_NEAR(SC::AMax, l / 2, 0.02);  // symmetric arrangement
  EXPECT_NEAR(SC::MMax, SC::MC + SC::MGDC, 1e-4);
  EXPECT_LT(SC::MMin, SC::MMax);
  EXPECT_NEAR(SC::TGC, (SC::MDCD - SC::MGCC) / l + SC::RGC, 1e-12);
  const double d2[3] = {SC::MDCC, SC::MDCD, SC::MDDC};
  SC::Nls = 1;
  SC::AD(0, 0) = 4;

  // Last span: the right support is an end support.
  ASSERT_TRUE(AnalyseSpan(2));
  EXPECT_EQ(SC::MGCC, d2[0]);
  EXPECT_EQ(SC::MGCD, d2[1]);
  EXPECT_EQ(SC::MGDC, d2[2]);
  EXPECT_EQ(SC::MDCC + SC::MDCD + SC::MDDC, 0);
  EXPECT_EQ(SC::Nlg, 1);
  EXPECT_EQ(SC::AG(0, 0), 4);
  EXPECT_EQ(SC::Nls, 0);
  EXPECT_EQ(SC::AA, 0);
  EXPECT_EQ(SC::SMA, 0);
  EXPECT_EQ(ecran.Labels[1], Module1::rtoa(1000 * d2[0], 2));
  EXPECT_EQ(ecran.Labels[6], "0.00");

  // The next beam starts with nothing on its left support.
  ASSERT_TRUE(AnalyseSpan(3));
  EXPECT_EQ(SC::Nlg, 0);
  EXPECT_EQ(SC::MGCC + SC::MGCD + SC::MGDC, 0);
  EXPECT_NEAR(SC::MMax, SC::MC, 1e-4);
  EXPECT_NEAR(SC::MC, p * l * l / 8, 1e-12);
}

// A span that names a next span the project does not hold, or has no length, gives an
// error value and zeros, never an out-of-range access or a NaN.
TEST_F(AnalyseRun, UnusableSpansAreRefusedWithFiniteResults) {
  AddSpan(1, 0, 2, 5);  // announces span 2, which is missing
  EXPECT_FALSE(AnalyseSpan(0));
  EXPECT_EQ(SC::MDCC + SC::MDCD + SC::MDDC, 0);
  EXPECT_EQ(SC::Nls, 0);
  EXPECT_TRUE(std::isfinite(SC::MMax));

  NewRun();
  AddSpan(1, 0, 2, 5);
  AddSpan(2, 1, 3, 5);  // announces span 3, missing: the first span cannot know le
  EXPECT_FALSE(AnalyseSpan(0));
  EXPECT_EQ(SC::MDCC, 0);

  NewRun();
  AddSpan(1, 0, 2, 0);  // no length
  AddSpan(2, 1, 0, 5);
  SC::MDCC = -0.02;     // left by an earlier beam
  EXPECT_FALSE(AnalyseSpan(0));
  EXPECT_EQ(SC::MGCC, -0.02);
  for (double v : {SC::RGC, SC::RDC, SC::MC, SC::MD, SC::MMax, SC::MMin, SC::TGC, SC::TDC,
                   SC::TGC_R, SC::TDC_R, SC::MDCC, SC::MDCD, SC::MDDC})
    EXPECT_EQ(v, 0);
  EXPECT_TRUE(AnalyseSpan(1));  // the next span goes on from a clean right support
  EXPECT_EQ(SC::MGCC, 0);

  NewRun();
  AddSpan(1, 0, 2, 5);
  AddSpan(2, 1, 0, 5).Don[1] = 0;  // next span without a section
  EXPECT_FALSE(AnalyseSpan(0));
  EXPECT_EQ(SC::MDCC, 0);
  EXPECT_TRUE(std::isfinite(SC::TGC) && std::isfinite(SC::MMax));
}
