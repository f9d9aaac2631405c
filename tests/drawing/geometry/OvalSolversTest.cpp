#include <gtest/gtest.h>

#include <cmath>

#include "drawing/geometry/Perp_Oval.h"
#include "drawing/geometry/Tang_Oval.h"
#include "platform/core/Services.h"

namespace {

struct Bips : platform::Services {
  int bips = 0;
  void beep() override { ++bips; }
};

class OvalSolvers : public ::testing::Test {
 protected:
  void SetUp() override { platform::setServices(&services); }
  void TearDown() override { platform::setServices(nullptr); }
  Bips services;
};

void ellipseTang(double a, double b, double xc, double yc, double solx, double soly) {
  Tang_Oval::a = a, Tang_Oval::b = b, Tang_Oval::xc = xc, Tang_Oval::yc = yc;
  Tang_Oval::TO_solx = solx, Tang_Oval::TO_soly = soly;
}

void ellipsePerp(double a, double b, double xc, double yc, double solx, double soly) {
  Perp_Oval::a = a, Perp_Oval::b = b, Perp_Oval::cc = a * a - b * b;
  Perp_Oval::xc = xc, Perp_Oval::yc = yc;
  Perp_Oval::PO_solx = solx, Perp_Oval::PO_soly = soly;
}

}  // namespace

TEST_F(OvalSolvers, TangentFromOutsideFindsThePointOfContact) {
  ellipseTang(2, 1, 10, 20, 0, 0);
  // From (14, 20), 4 to the right of the centre: contact at X = a²/4 = 1, Y = ±√0.75.
  EXPECT_TRUE(Tang_Oval::TO_Resolution(14, 20, 11, 20.8, 1e-13));
  EXPECT_NEAR(Tang_Oval::TO_solx, 11, 1e-12);
  EXPECT_NEAR(Tang_Oval::TO_soly, 20 + std::sqrt(0.75), 1e-12);
  EXPECT_EQ(services.bips, 0);
}

// From straight above the centre J11 is 0 at every step: the rows are exchanged and the solve
// converges, where the pivot without exchange abandoned it.
TEST_F(OvalSolvers, TangentFromTheVerticalThroughTheCentreExchangesTheRows) {
  ellipseTang(2, 1, 10, 20, 3, 4);
  EXPECT_TRUE(Tang_Oval::TO_Resolution(10, 25, 10.5, 21, 1e-13));
  EXPECT_NEAR(Tang_Oval::TO_solx, 10 + 2 * std::sqrt(0.96), 1e-12);
  EXPECT_NEAR(Tang_Oval::TO_soly, 20.2, 1e-12);
  EXPECT_EQ(services.bips, 0);
  // A perpendicular from a point level with a circle's centre, likewise.
  ellipsePerp(10, 10, 50, 50, 58, 52);
  EXPECT_TRUE(Perp_Oval::PO_Resolution(70, 50, 58, 52, 1e-13));
  EXPECT_NEAR(Perp_Oval::PO_solx, 60, 1e-12);
  EXPECT_NEAR(Perp_Oval::PO_soly, 50, 1e-12);
}

TEST_F(OvalSolvers, TangentFromInsideFailsAndKeepsThePreviousSolution) {
  ellipseTang(2, 1, 0, 0, 3, 4);
  EXPECT_FALSE(Tang_Oval::TO_Resolution(0.5, 0.1, 1, 0.5, 1e-13));
  EXPECT_EQ(Tang_Oval::TO_solx, 3);
  EXPECT_EQ(Tang_Oval::TO_soly, 4);
  EXPECT_LE(services.bips, 1);
}

TEST_F(OvalSolvers, PerpendicularOnACircleMeetsTheLineThroughTheCentre) {
  ellipsePerp(5, 5, 10, 10, 0, 0);
  EXPECT_TRUE(Perp_Oval::PO_Resolution(16, 18, 12.5, 14.5, 1e-13));
  EXPECT_NEAR(Perp_Oval::PO_solx, 13, 1e-12);
  EXPECT_NEAR(Perp_Oval::PO_soly, 14, 1e-12);
}

TEST_F(OvalSolvers, PerpendicularOnAnEllipseSatisfiesBothEquations) {
  ellipsePerp(4, 2, -3, 7, 0, 0);
  ASSERT_TRUE(Perp_Oval::PO_Resolution(-3 + 6, 7 + 5, -3 + 3, 7 + 1.3, 1e-13));
  const double X = Perp_Oval::PO_solx + 3, Y = Perp_Oval::PO_soly - 7;
  EXPECT_NEAR(Perp_Oval::fonction2(X, Y), 0, 1e-12);
  EXPECT_NEAR(Perp_Oval::fonction1(X, Y), 0, 1e-9);
  // A start that is already the answer converges on the first step and returns it.
  const double sx = Perp_Oval::PO_solx, sy = Perp_Oval::PO_soly;
  EXPECT_TRUE(Perp_Oval::PO_Resolution(3, 12, sx, sy, 1e-13));
  EXPECT_NEAR(Perp_Oval::PO_solx, sx, 1e-13);
  EXPECT_NEAR(Perp_Oval::PO_soly, sy, 1e-13);
}

TEST_F(OvalSolvers, AStartThatIsNotANumberIsAbandonedWithoutLeavingOne) {
  ellipsePerp(4, 2, 0, 0, 1, 2);
  EXPECT_FALSE(Perp_Oval::PO_Resolution(6, 5, std::nan(""), 0, 1e-13));
  EXPECT_EQ(Perp_Oval::PO_solx, 1);
  EXPECT_EQ(Perp_Oval::PO_soly, 2);
}
