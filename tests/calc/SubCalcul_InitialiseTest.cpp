/*
 * Checks the setup step of the calculation: SC::Initialise_Var_Calcul reads the inputs held in
 * Module1::Entet and fills the globals of SubCalcul. Because those globals outlive a test, the
 * tests of the setup call NewRun first, change the inputs they care about, and then read the
 * results. Smaller tests cover the steel table, the index bounds of TabAcier and the conversion
 * done by Entier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "tests/calc/AnalyseFixture.h"

using namespace analyse_test;
namespace SC = SubCalcul;

TEST(InitialiseVarCalcul, DerivesTheMaterialConstants) {
  NewRun();
  Module1::Entet->Fc28 = 25;
  Module1::Entet->Fel = 500;
  Module1::Entet->Fet = 400;
  Module1::Entet->Enr_vertical = 0.035;
  SC::Initialise_Var_Calcul();
  EXPECT_NEAR(SC::SS, 434.7826, 1e-4);
  EXPECT_NEAR(SC::Fbu, 14.1667, 1e-4);
  EXPECT_DOUBLE_EQ(SC::SB, 15);
  EXPECT_DOUBLE_EQ(SC::Sigma_bc_Ad, 15);
  EXPECT_NEAR(SC::Ft28, 2.1, 1e-12);
  EXPECT_NEAR(SC::Cla, 0.044092, 1e-6);
  EXPECT_NEAR(SC::Cla * 20, 0.88, 0.005);  // a 20 mm bar
  EXPECT_DOUBLE_EQ(SC::rel, 1305);
  // Both values agree with α = 0.0035 / (0.0035 + 434.7826 / 200000) = 0.616858: Bl is 1 − 0.4α
  // and Mul is 0.8α × Bl.
  EXPECT_NEAR(SC::Bl, 0.753257, 1e-6);
  EXPECT_NEAR(SC::Mul, 0.371722, 1e-6);
  EXPECT_EQ(SC::Fc28, 25);
  EXPECT_EQ(SC::Afe, 500);
  EXPECT_EQ(SC::Afet, 400);
  EXPECT_DOUBLE_EQ(SC::Enro, 0.035);
}

TEST(InitialiseVarCalcul, AllowedSteelStressFollowsTheCrackingCase) {
  struct Case {
    int fe, fis;
    double sigma;
  };
  // Fis 0 gives Fel / 1.15. Fis 1 gives the greater of Fel / 2 and 110√(1.6 × 2.1) = 201.6333, so
  // 250 for 500 but 201.6333 for 400. Fis 2 takes 0.8 of that, and the unlisted value 7 ends up
  // like 2.
  const Case cases[] = {{500, 0, 434.7826}, {500, 1, 250},     {500, 2, 200},
                        {400, 1, 201.6333}, {400, 2, 161.3066}, {500, 7, 200}};
  for (const Case& c : cases) {
    NewRun();
    Module1::Entet->Fc28 = 25;
    Module1::Entet->Fel = c.fe;
    Module1::Entet->Fis = c.fis;
    SC::Initialise_Var_Calcul();
    EXPECT_NEAR(SC::Sigma_st_Ad, c.sigma, 1e-4) << "fe " << c.fe << " Fis " << c.fis;
  }
}

TEST(InitialiseVarCalcul, DisplayFactorAndDecimalsFollowTheLoadUnit) {
  const int cases[][3] = {{1000, 1000, 2}, {1, 1, 4}, {100, 100, 2}};
  for (auto [mn, coef, nbv] : cases) {
    NewRun(8.5, mn);
    EXPECT_EQ(SC::coef, coef);
    EXPECT_EQ(SC::nbv, nbv) << "Mn " << mn;
  }
}

TEST(InitialiseVarCalcul, ASecondRunStartsFromCleanTotalsAndCarriedState) {
  NewRun();
  // Tab outlives this test, and the mass 0.9 planted in row 3 would make the steel table test
  // fail, so the table is saved here and put back at the end.
  const auto preferences = SC::Tab;
  SC::Tab[3][0] = 12;
  SC::Tab[3][1] = 0;      // the preferences made 12 mm unavailable
  SC::Tab[3][2] = 0.9;
  SC::SomL = 40;
  SC::SomP = 80;
  SC::Volume_beton_poutre = SC::Volume_beton_retombe = SC::Coffrage = SC::L = 3;
  SC::MGCC = SC::MGCD = SC::MGDC = SC::MDCC = SC::MDCD = SC::MDDC = -0.1;
  SC::Sigma_bcT = SC::Sigma_stT = SC::Sigma_bcA = SC::Sigma_stA = 9;
  SC::Nlg = 2;
  SC::Nls = 3;
  SC::AG(1, 2) = SC::AD(3, 4) = SC::AI(0, 0) = SC::A_015M0(2, 3) = 5;
  SC::E_AI(0, 0) = -1;
  SC::Apg = 0.3;

  SC::Initialise_Var_Calcul();

  for (const auto& row : SC::Tab) EXPECT_EQ(row[0], 0);
  EXPECT_EQ(SC::Tab[3][1], 0);
  EXPECT_EQ(SC::Tab[3][2], 0.9);
  EXPECT_EQ(SC::Tab[12][2], 9.865);
  // The planted values are positive and cannot cancel out, so a zero sum shows that none was left
  // over.
  EXPECT_EQ(SC::SomL + SC::SomP + SC::Volume_beton_poutre + SC::Volume_beton_retombe + SC::Coffrage + SC::L, 0);
  for (double m : {SC::MGCC, SC::MGCD, SC::MGDC, SC::MDCC, SC::MDCD, SC::MDDC}) EXPECT_EQ(m, 0);
  for (double s : {SC::Sigma_bcT, SC::Sigma_stT, SC::Sigma_bcA, SC::Sigma_stA}) EXPECT_EQ(s, 0);
  EXPECT_EQ(SC::Nlg, 0);
  EXPECT_EQ(SC::Nls, 0);
  for (const TabAcier* t : {&SC::AG, &SC::AD, &SC::AI, &SC::A_015M0, &SC::E_AI})
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) EXPECT_EQ((*t)(r, c), 0);
  EXPECT_EQ(SC::Apg, 0.3);  // only PF reads it, for spans that have a previous span
  SC::Tab = preferences;
}

TEST(SteelTable, HoldsTheNominalMassesOfTheThirteenDiameters) {
  const double masses[] = {0.222, 0.395, 0.617, 0.888, 1.208, 1.578, 1.998,
                           2.466, 2.984, 3.853, 4.834, 6.313, 9.865};
  ASSERT_EQ(SC::Tab.size(), 13u);
  for (std::size_t r = 0; r < 13; ++r) EXPECT_DOUBLE_EQ(SC::Tab[r][2], masses[r]) << "row " << r;
}

TEST(TabAcier, RefusesAnIndexOutsideItsFourRowsAndFiveColumns) {
  TabAcier t;
  t(3, 4) = 1;
  EXPECT_EQ(t.TAcier[3][4], 1);
  EXPECT_THROW(t(4, 0), std::out_of_range);
  EXPECT_THROW(t(0, 5), std::out_of_range);
}

TEST(Entier, TruncatesAndHoldsWhatNoIntCouldTake) {
  const std::pair<double, int> cases[] = {{2.9, 2},
                                          {-2.9, -2},
                                          {std::nan(""), 0},
                                          {1e300, 1000000000},
                                          {-HUGE_VAL, -1000000000},
                                          {HUGE_VAL, 1000000000}};
  // NaN becomes 0 and large values stop at ±1000000000, because converting a double that does not
  // fit an int is undefined.
  for (auto [v, n] : cases) EXPECT_EQ(SC::Entier(v), n) << "v = " << v;
}
