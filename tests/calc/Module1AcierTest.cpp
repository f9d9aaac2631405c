// The steel routines of Module1 that read and fill SubCalcul's steel table.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "calc/Module1_Acier.h"
#include "records/Module1.h"
#include "calc/SubCalcul.h"
#include "tests/Restaure.h"

namespace {

// Each test starts from the program's steel table, every diameter available, empty totals and a
// header with the default minimum of 10 mm.
class Module1Acier : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& row : SubCalcul::Tab) row[0] = 0, row[1] = 1;
    SubCalcul::SomL = SubCalcul::SomP = 0;
    Module1::Entet = std::make_shared<TEntet>();
  }
  static void Forbid(int d) { SubCalcul::Tab[static_cast<size_t>(Module1::Index_Acier(d))][1] = 0; }

  essais::Restaure restaure_{SubCalcul::Tab, SubCalcul::SomL, SubCalcul::SomP, Module1::Entet};
};

TEST_F(Module1Acier, TestFiTakesTheNextAvailableStandardDiameter) {
  Module1::Entet->Fimin_utilisateur = 0;
  const std::pair<int, int> cases[] = {{0, 6},   {-5, 6},  {6, 6},   {7, 8},   {11, 12},
                                       {16, 16}, {23, 25}, {26, 28}, {33, 40}, {40, 40}};
  for (auto [d, fi] : cases) EXPECT_EQ(Module1::TestFi(d), fi) << "d = " << d;
}

TEST_F(Module1Acier, TestFiSkipsTheDiametersThatAreNotAvailable) {
  Module1::Entet->Fimin_utilisateur = 0;
  Forbid(12);
  Forbid(14);
  EXPECT_EQ(Module1::TestFi(11), 16);
  EXPECT_EQ(Module1::TestFi(10), 10);
  Forbid(6);
  EXPECT_EQ(Module1::TestFi(0), 8);
}

TEST_F(Module1Acier, TestFiRaisesToTheUsersMinimum) {
  EXPECT_EQ(Module1::TestFi(6), 10);  // default minimum 10 mm
  Module1::Entet->Fimin_utilisateur = 13;
  EXPECT_EQ(Module1::TestFi(8), 14);
  EXPECT_EQ(Module1::TestFi(20), 20);
}

TEST_F(Module1Acier, TestFiGivesAboveFortyWhenNothingIsAvailable) {
  for (int d : {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40}) Forbid(d);
  EXPECT_GT(Module1::TestFi(6), 40);
  SubCalcul::Tab[12][1] = 1;
  Forbid(40);
  Module1::Entet->Fimin_utilisateur = 0;
  SubCalcul::Tab[5][1] = 1;  // 16 available, but nothing from 20 up
  EXPECT_EQ(Module1::TestFi(12), 16);
  EXPECT_GT(Module1::TestFi(20), 40);
  EXPECT_GT(Module1::TestFi(45), 40);
}

TEST_F(Module1Acier, PoidTotalAddsLengthsAndMasses) {
  Module1::PoidTotal(2, 16, 10, 1);  // 20 m of 16 mm
  EXPECT_DOUBLE_EQ(SubCalcul::Tab[5][0], 20);
  EXPECT_DOUBLE_EQ(SubCalcul::SomL, 20);
  EXPECT_NEAR(SubCalcul::SomP, 31.56, 1e-9);
}

TEST_F(Module1Acier, PoidTotalMultipliesByTheIdenticalBeams) {
  Module1::PoidTotal(4, 10, 2.5, 3);  // 30 m of 10 mm
  Module1::PoidTotal(1, 15.6, 1, 2);  // rounds to 16 mm: 2 m
  EXPECT_DOUBLE_EQ(SubCalcul::Tab[2][0], 30);
  EXPECT_DOUBLE_EQ(SubCalcul::Tab[5][0], 2);
  EXPECT_DOUBLE_EQ(SubCalcul::SomL, 32);
  EXPECT_NEAR(SubCalcul::SomP, 30 * 0.617 + 2 * 1.578, 1e-9);
}

TEST_F(Module1Acier, PoidTotalBooksABarOutsideTheTableAtItsOwnMass) {
  Module1::PoidTotal(1, 9, 2, 1);  // a 9 mm skin bar: 0.4994 kg/m
  Module1::PoidTotal(1, std::numeric_limits<double>::quiet_NaN(), 1, 1);
  Module1::PoidTotal(1, -6, 1, 1);
  for (const auto& row : SubCalcul::Tab) EXPECT_EQ(row[0], 0);
  EXPECT_DOUBLE_EQ(SubCalcul::SomL, 4);
  EXPECT_NEAR(SubCalcul::SomP, 2 * 0.49940, 1e-4);
}

}  // namespace
