// Lifting hooks of precast elements.

#include <gtest/gtest.h>

#include "AnalyseFixture.h"
#include "records/Module1.h"
#include "calc/Poutre_Levage.h"
#include "calc/SubCalcul.h"

namespace {

struct LevageTest : ::testing::Test {
  TPoutre t;
  void SetUp() override {
    analyse_test::NewRun();
    Module1::Entet->Apprefa = 10;
    Module1::PLevage_Lap = 0.2;
    Module1::PLevage_Lap_mini = 0.5;
    Module1::PLevage_Lap_maxi = 1.5;
    Module1::PLevage_Long_maxi = 4;
    Module1::PLevage_Larg_maxi = 0.6;
  }
  void Calcule(double porte, double b0, double ht) {
    SubCalcul::Porte = porte;
    SubCalcul::B0 = b0;
    SubCalcul::Ht = ht;
    t.Calcul_Aciers_Levage();
  }
};

TEST_F(LevageTest, EightMetreSpanWithFloors) {
  t.Don[5] = t.Don[6] = 0.16;
  Calcule(8.0, 0.30, 0.70);
  EXPECT_NEAR(SubCalcul::Longueur_Prefa(), 8.20, 1e-12);
  EXPECT_NEAR(SubCalcul::Poids_Levage(t), 3.321, 5e-4);  // (1.40 - 0.32) x 0.30 x 0.5 x 8.20 x 2.5
  EXPECT_EQ(t.nb_file_levage, 1);
  EXPECT_DOUBLE_EQ(t.First_levage, 1.5);
  EXPECT_EQ(t.nb_levages_par_file, 3);
  EXPECT_EQ(t.Fi_levage, 12);  // 1.107 t a hook
  EXPECT_NEAR(t.LV_levage, 0.64, 1e-12);
  EXPECT_NEAR(t.LH_levage, 0.24, 1e-12);
  // An offset left floor and a deeper right one: the shallower underside sets the leg.
  t.Don[9] = 0.02;
  t.Don[6] = 0.20;
  Calcule(8.0, 0.30, 0.70);
  EXPECT_NEAR(t.LV_levage, 0.62, 1e-12);
}

TEST_F(LevageTest, ShortAndHeavyElements) {
  Calcule(2.0, 0.25, 0.50);
  EXPECT_NEAR(SubCalcul::Poids_Levage(t), 0.6875, 1e-12);  // 1.00 x 0.25 x 0.5 x 2.20 x 2.5
  EXPECT_DOUBLE_EQ(t.First_levage, 0.5);
  EXPECT_EQ(t.nb_levages_par_file, 2);
  EXPECT_EQ(t.Fi_levage, 12);
  EXPECT_NEAR(t.LV_levage, 0.60, 1e-12);

  Calcule(6.0, 0.60, 4.0);  // W 37.2 t: 18.6 t on 2 hooks, 12.4 t on 3
  EXPECT_NEAR(t.First_levage, 1.24, 1e-12);
  EXPECT_EQ(t.nb_file_levage, 1);
  EXPECT_EQ(t.nb_levages_par_file, 3);
  EXPECT_EQ(t.Fi_levage, 32);

  Calcule(6.0, 0.61, 4.0);  // two rows halve the load: 9.3 t on 2 hooks
  EXPECT_EQ(t.nb_file_levage, 2);
  EXPECT_EQ(t.nb_levages_par_file, 2);
  EXPECT_EQ(t.Fi_levage, 25);
}

// The first hook stands at the minimum distance from each end while the element is twice as
// long; a shorter element keeps its hooks at the part of its length, within it and in order.
TEST_F(LevageTest, TheHooksOfAShortElementStayWithinItInOrder) {
  const struct {
    const char* name;
    double porte, apprefa, premier;
  } cases[] = {{"1 m element", 0.80, 10, 0.5},      {"99 cm element", 0.79, 10, 0.198},
               {"2 cm element", 1.00, -49, 0.004}, {"1.2 m element, set back", 1.30, -5, 0.5}};
  for (const auto& c : cases) {
    Module1::Entet->Apprefa = c.apprefa;
    Calcule(c.porte, 0.25, 0.50);
    EXPECT_NEAR(t.First_levage, c.premier, 1e-12) << c.name;
  }
}

TEST_F(LevageTest, DiameterSteps) {
  // Two hooks of one row on a 2.2 m element, b0 0.5: W = 2 Ht x 0.5 x 0.5 x 2.2 x 2.5, so the
  // load per hook is W / 2 = 1.375 Ht. Each step is taken just at and just past its limit.
  const std::pair<double, int> cases[] = {{2.2, 12},  {2.201, 14}, {3.0, 14},  {3.001, 16}, {4.0, 16},
                                          {4.001, 20}, {6.0, 20},   {6.001, 25}, {10.0, 25}, {10.001, 32}};
  for (auto [m, fi] : cases) {
    const double ht = m / 1.375;
    Calcule(2.0, 0.5, ht);
    EXPECT_EQ(t.nb_levages_par_file, 2) << m;
    EXPECT_EQ(t.Fi_levage, fi) << "m = " << m;
  }
}

TEST_F(LevageTest, OffsetWithoutFloorDoesNotLightenTheElement) {
  // No floors, but offsets typed: the element keeps its full weight (37.2 t, 3 hooks).
  t.Don[9] = t.Don[10] = 1.0;
  Calcule(6.0, 0.60, 4.0);
  EXPECT_EQ(t.nb_levages_par_file, 3);
  EXPECT_NEAR(t.LV_levage, 4.1, 1e-12);
}

TEST_F(LevageTest, NoDistanceBetweenHooksKeepsTwo) {
  Module1::PLevage_Long_maxi = 0;
  Calcule(8.0, 0.30, 0.70);
  EXPECT_EQ(t.nb_levages_par_file, 2);
}

}  // namespace
