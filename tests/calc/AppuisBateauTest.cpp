// Steel anchored on the supports, strut checks, bent bars and boat-shaped bars.

#include <gtest/gtest.h>

#include <cmath>

#include "AnalyseFixture.h"
#include "records/Module1.h"
#include "calc/SubCalcul.h"
#include "calc/SubCalcul_Cadres.h"

namespace {

// One span (the current one), fc28 25, fe 500, b0 0.20, D 0.45, lateral cover 0.03,
// V = 0.3 MN at the left support, no moment, right end free.
struct AppuisTest : ::testing::Test {
  TPoutre* t = nullptr;
  void SetUp() override {
    analyse_test::NewRun();
    t = &analyse_test::AddSpan(1, 0, 0, 5.0);
    Module1::PoutreEditee = 0;
    Module1::Entet->Enr_lateral = 0.03;
    Module1::Entet->Fimax_utilisateur = 25;
    SubCalcul::Fc28 = 25;
    SubCalcul::Afe = 500;
    SubCalcul::SS = 500 / 1.15;
    SubCalcul::B0 = 0.20;
    SubCalcul::D = 0.45;
    SubCalcul::Apg = 0.20;
    SubCalcul::Apd = 0;
    SubCalcul::TGC = 0.3;
    SubCalcul::TDC = 0;
    SubCalcul::MGCC = SubCalcul::MDCC = 0;
    SubCalcul::FlErcal = {};
    SubCalcul::AI.Clear();
    SubCalcul::AI(0, 0) = 3;
  }
  void TearDown() override { SubCalcul::FlErcal = {}; }
};

TEST_F(AppuisTest, SteelToAnchor) {
  SubCalcul::AsurAppui();
  EXPECT_NEAR(SubCalcul::Aap, 6.9, 1e-9);
  // An intermediate support whose moment outweighs the shear adds nothing.
  t->Num[1] = 7;
  SubCalcul::MGCC = -0.2;
  SubCalcul::AsurAppui();  // 0.3 - 0.2 / (0.9 x 0.45) = -0.194 MN
  EXPECT_EQ(SubCalcul::Aap, 0);
  // The right support decides then.
  SubCalcul::Apd = 0.3;
  SubCalcul::TDC = -0.2;
  SubCalcul::AsurAppui();
  EXPECT_NEAR(SubCalcul::Aap, 4.6, 1e-9);
}

TEST_F(AppuisTest, StrutsAndBentBars) {
  struct Cas {
    double appui, D;
    int rang1, rang2;
    double sigma;
    bool drapeau;
  };
  const Cas cases[] = {
      {0.20, 0.45, 345, 0, 10, false},  // a = 0.15: two struts
      {0.15, 0.45, 230, 230, 10, false},  // a = 0.10: three struts
      {0.25, 0.30, 0, 0, 15, true},       // a = 0.20: one strut, too short
      {0.50, 0.45, 0, 0, 0, false},       // a = 0.405 (z): long enough for one strut
      {0, 0.45, 0, 0, 0, false},          // free end
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(testing::Message() << "support " << c.appui << " D " << c.D);
    SubCalcul::Apg = c.appui;
    SubCalcul::D = c.D;
    SubCalcul::FlErcal = {};
    SubCalcul::AsurAppui();
    const auto& A = SubCalcul::A_bielle_gauche;
    EXPECT_EQ(A[1][1], c.rang1 > 0 ? 1 : 0);
    EXPECT_EQ(A[1][2], c.rang1);
    EXPECT_EQ(A[2][1], c.rang2 > 0 ? 1 : 0);
    EXPECT_EQ(A[2][2], c.rang2);
    EXPECT_NEAR(SubCalcul::Sigma_bielle_gauche, c.sigma, 1e-9);
    EXPECT_EQ(SubCalcul::FlErcal[2], c.drapeau);
    EXPECT_FALSE(SubCalcul::FlErcal[3]);
  }
}

TEST_F(AppuisTest, RightSupportFlagsItsOwn) {
  SubCalcul::Apg = 0;
  SubCalcul::Apd = 0.25;
  SubCalcul::TDC = -0.3;
  SubCalcul::D = 0.30;
  SubCalcul::AsurAppui();
  EXPECT_NEAR(SubCalcul::Sigma_bielle_droite, 15, 1e-9);
  EXPECT_TRUE(SubCalcul::FlErcal[3]);
  EXPECT_FALSE(SubCalcul::FlErcal[2]);
}

TEST_F(AppuisTest, NoBearingLeftIsFlaggedWithAFiniteStress) {
  for (double appui : {0.05, 0.04}) {  // a = 0 and a = -0.01
    SubCalcul::Apg = appui;
    SubCalcul::FlErcal = {};
    SubCalcul::AsurAppui();
    EXPECT_TRUE(SubCalcul::FlErcal[2]) << appui;
    EXPECT_TRUE(std::isfinite(SubCalcul::Sigma_bielle_gauche)) << appui;
    EXPECT_GT(SubCalcul::Sigma_bielle_gauche, 0.533 * 25) << appui;
    EXPECT_EQ(SubCalcul::A_bielle_gauche[1][1], 0) << appui;
  }
  // Nothing to carry: no strut, no bent bars, no flag, whatever the bearing.
  SubCalcul::TGC = 0;
  for (double appui : {0.05, 0.04}) {
    SubCalcul::Apg = appui;
    SubCalcul::FlErcal = {};
    SubCalcul::AsurAppui();
    EXPECT_FALSE(SubCalcul::FlErcal[2]) << appui;
    EXPECT_EQ(SubCalcul::Sigma_bielle_gauche, 0) << appui;
    EXPECT_EQ(SubCalcul::A_bielle_gauche[1][1], 0) << appui;
  }
}

TEST_F(AppuisTest, BentBarsBecomeBars) {
  SubCalcul::AsurAppui();
  t->Choix_Aciers_bielles();
  EXPECT_EQ(SubCalcul::A_bielle_gauche[1][1], 3);
  EXPECT_EQ(SubCalcul::A_bielle_gauche[1][2], 14);
  EXPECT_EQ(SubCalcul::A_bielle_gauche[2][1], 0);
  // A small largest diameter adds bars until one fits.
  Module1::Entet->Fimax_utilisateur = 12;
  SubCalcul::AsurAppui();
  t->Choix_Aciers_bielles();
  EXPECT_EQ(SubCalcul::A_bielle_gauche[1][2], 12);
  EXPECT_EQ(SubCalcul::A_bielle_gauche[1][1], 4);
}

TEST_F(AppuisTest, BarCountSearchEnds) {
  // No admissible diameter at all: the smallest available, after adding bars.
  Module1::Entet->Fimax_utilisateur = 5;
  int n = 3;
  EXPECT_EQ(SubCalcul::Choix_Barres(3.45, n), 10);
  // An empty first layer starts from one bar.
  Module1::Entet->Fimax_utilisateur = 25;
  n = 0;
  EXPECT_EQ(SubCalcul::Choix_Barres(1.22, n), 14);
  EXPECT_EQ(n, 1);
  // Nothing available: a value above 40, at once.
  for (auto& row : SubCalcul::Tab) row[1] = 0;
  n = 3;
  EXPECT_GT(SubCalcul::Choix_Barres(3.45, n), 40);
  EXPECT_EQ(n, 3);
  for (auto& row : SubCalcul::Tab) row[1] = 1;
}

struct BateauTest : AppuisTest {
  void SetUp() override {
    AppuisTest::SetUp();
    Module1::Entet->Fimin_utilisateur = 6;
    Module1::Entet->Fimax_utilisateur = 20;
    SubCalcul::Ht = 0.60;
    t->Fl_BarresBateaux = true;
    t->Ch[2][1] = 0.05;
    t->Ch[2][2] = 0.03;
    t->Ch[2][4] = 0.20;
    t->Ch[2][5] = 0.40;
  }
};

TEST_F(BateauTest, BarsForEachSecondaryBeam) {
  // G 0.05, Q 0.03, H 0.40 on Ht 0.60, fe 500: 0.1125 / 1.4142 / 434.8 x 10000 x 2/3.
  EXPECT_NEAR(SubCalcul::Section_Bateau(0.05, 0.03, 0.40), 1.22, 0.005);
  t->Ch[3][1] = 0.05;  // a load without width gets none
  t->Ch[3][5] = 0.40;
  t->Calc_barres_bateau();
  EXPECT_EQ(SubCalcul::B_bateau[2][1], 3);
  EXPECT_EQ(SubCalcul::B_bateau[2][2], 8);
  EXPECT_EQ(SubCalcul::B_bateau[3][1], 0);
  SubCalcul::AI(0, 0) = 2;
  t->Calc_barres_bateau();
  EXPECT_EQ(SubCalcul::B_bateau[2][1], 2);
  EXPECT_EQ(SubCalcul::B_bateau[2][2], 10);
}

TEST_F(BateauTest, OptionOffClearsEveryRow) {
  t->Calc_barres_bateau();
  t->Fl_BarresBateaux = false;
  t->Calc_barres_bateau();
  for (int j = 1; j <= 10; ++j) {
    EXPECT_EQ(SubCalcul::B_bateau[static_cast<std::size_t>(j)][1], 0);
    EXPECT_EQ(SubCalcul::B_bateau[static_cast<std::size_t>(j)][2], 0);
  }
}

TEST_F(BateauTest, SmallLargestDiameterAddsBars) {
  Module1::Entet->Fimax_utilisateur = 6;
  t->Calc_barres_bateau();
  EXPECT_EQ(SubCalcul::B_bateau[2][2], 6);
  EXPECT_EQ(SubCalcul::B_bateau[2][1], 5);  // 1.22 cm² over 5 bars: 5.57 -> 5 -> 6
}

}  // namespace
