// The span taken as simply supported, and the trapezoidal loads.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tests/calc/AnalyseFixture.h"

using namespace analyse_test;
namespace SC = SubCalcul;

namespace {
// Span 1 alone, set up as the calculation loop does, with its isostatic analysis run.
TPoutre& IsostaticSpan(double l, double G, double Q, double apg = 0.2, double apd = 0.2) {
  NewRun();
  TPoutre& t = AddSpan(1, 0, 0, l, G, Q);
  t.Don[3] = apg;
  t.Don[4] = apd;
  Module1::PoutreEditee = 0;
  t.InitCalcul();
  return t;
}
}  // namespace

TEST(Poutriso, UniformLoadOnASimplySupportedSpan) {
  TPoutre& t = IsostaticSpan(6, 0.02, 0.01);
  t.Poutriso();
  EXPECT_NEAR(SC::RGC, 0.126, 1e-12);
  EXPECT_NEAR(SC::RDC, 0.126, 1e-12);
  EXPECT_NEAR(SC::X2C, 3.00, 1e-9);
  EXPECT_NEAR(SC::MC, 0.189, 1e-9);
  EXPECT_NEAR(SC::RGD, 0.081, 1e-12);
  EXPECT_NEAR(SC::MD, 0.1215, 1e-9);
  EXPECT_EQ(SC::Coef_G, 1.35);
  EXPECT_EQ(SC::Coef_Q, 1.5);
  // The deductions of the loaded case remain: 0.042 x 5h/6 at each support.
  EXPECT_NEAR(SC::Tab_Vu[0][0], 0.042 * 0.5 * 5 / 6, 1e-12);
  EXPECT_NEAR(SC::Tab_Vu[0][1], 0.042 * 0.5 * 5 / 6, 1e-12);
}

TEST(Poutriso, CantileversCarryTheWholeLoadOnTheirOneSupport) {
  const double G = 0.01, Q = 0.005, l = 2, g1 = 0.02, q1 = 0.01, a1 = 0.5;
  const double total = pC(G, Q) * l + pC(g1, q1), totalD = pD(G) * l + pD(g1);
  {  // free on the right
    TPoutre& t = IsostaticSpan(l, G, Q, 0.2, 0);
    SetLoad(t, 3, g1, q1, a1);
    SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
    t.Poutriso();
    EXPECT_NEAR(SC::RGC, total, 1e-12);
    EXPECT_NEAR(SC::RGD, totalD, 1e-12);
    EXPECT_EQ(SC::RDC, 0);
    EXPECT_EQ(SC::RDD, 0);
    EXPECT_EQ(SC::MC, 0);
    for (const auto& row : SC::Tab_Vu) EXPECT_EQ(row[0] + row[1], 0);
    for (double R : {0.0, 1.0})
      EXPECT_NEAR(t.Moment(R, 0), -pC(G, Q) * l * l / 2 - pC(g1, q1) * a1, 1e-12);
  }
  {  // free on the left
    TPoutre& t = IsostaticSpan(l, G, Q, 0, 0.2);
    SetLoad(t, 3, g1, q1, a1);
    SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
    t.Poutriso();
    EXPECT_NEAR(SC::RDC, total, 1e-12);
    EXPECT_NEAR(SC::RDD, totalD, 1e-12);
    EXPECT_EQ(SC::RGC, 0);
    EXPECT_NEAR(t.Moment(7, l), -pC(G, Q) * l * l / 2 - pC(g1, q1) * (l - a1), 1e-12);
  }
}

TEST(Reac, EachSupportDeductsItsOwnShareOfTheLoadsNearIt) {
  struct Case {
    double l, a, fg, fd;  // span, abscissa, shares deducted at the left and right supports
  };
  const double h = 0.5;
  const Case cases[] = {
      {6, 0.1, 1, 0},                        // within h/2 of the left support
      {6, 0.5, 1 - 2 * 0.5 / 1.5, 0},        // 1/3 at the left, the right share whole
      {6, 0.75, 0, 0},                       // exactly 1.5 h: not near
      {6, 5.9, 0, 1},                        // within h/2 of the right support
      {6, 5.6, 0, 1 - 2 * 0.4 / 1.5},
      {1, 0.3, 1 - 2 * 0.3 / 1.5, 1 - 2 * 0.7 / 1.5},  // near both: each by its own distance
  };
  for (const Case& c : cases) {
    TPoutre& t = IsostaticSpan(c.l, 0, 0);
    t.Don[2] = h;
    t.InitCalcul();
    SetLoad(t, 4, 0.1, 0, c.a);
    SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
    SC::Tab_Vu = {};  // as Poutriso leaves it
    t.Reac();
    const double P = 0.135;
    const double B = (c.l - c.a) * P / c.l, A = c.a * P / c.l;
    EXPECT_NEAR(t.G_RG, B, 1e-12);
    EXPECT_NEAR(t.G_RD, A, 1e-12);
    EXPECT_NEAR(SC::Tab_Vu[4][0], B * c.fg, 1e-12) << "l " << c.l << " a " << c.a;
    EXPECT_NEAR(SC::Tab_Vu[4][1], A * c.fd, 1e-12) << "l " << c.l << " a " << c.a;
  }
}

TEST(Evaluators, SkipEmptyRowsAndCountALoadAtXOnlyInTheShear) {
  TPoutre& t = IsostaticSpan(6, 0, 0);
  SetLoad(t, 1, 0.1, 0, 2);
  SetLoad(t, 2, 0, 0, 3);     // empty although placed
  SetLoad(t, 5, 0, 0.2, 4);   // variable part only
  SC::Coef_G = 1.35, SC::Coef_Q = 0;
  EXPECT_NEAR(t.Tranch(0.1, 2), 0.135 - 0.1, 1e-12);
  EXPECT_NEAR(t.Moment(0.1, 2), 0.2, 1e-12);
  EXPECT_NEAR(t.Tranch(0, 5), 0.135, 1e-12);  // Q part counts nothing with Coef_Q = 0
  SC::Coef_Q = 1.5;
  EXPECT_NEAR(t.Tranch(0, 5), 0.135 + 0.3, 1e-12);
  EXPECT_NEAR(t.Moment(0, 5), -3 * 0.135 - 1 * 0.3, 1e-12);
}

// Point loads alone leave the shear flat between them; the search must still walk towards
// the load where it changes sign, not run off the span (which would give M0 = 0).
TEST(RE2, FindsTheChangeOfSignWithinTwoCentimetres) {
  for (double a : {3.0, 1.23, 4.71, 2.98}) {
    TPoutre& t = IsostaticSpan(6, 0, 0);
    SetLoad(t, 1, 0.1, 0, a);
    SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
    t.Reac();
    EXPECT_NEAR(t.RE2(t.G_RG, 0, 0), a, 0.02 + 1e-9) << "a " << a;
  }
  // Support moments shift the abscissa: w x - R - (Md - Mg)/l = 0.
  TPoutre& t = IsostaticSpan(6, 0.02, 0.01);
  SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
  const double x = (0.126 + (-0.1 + 0.05) / 6) / 0.042;
  EXPECT_NEAR(t.RE2(0.126, -0.05, -0.1), x, 0.02);
}

TEST(RE2, EndsUnderAnUpliftThatLeavesTheShearOneSigned) {
  // Downward uniform load with an upward point load at mid-span: the size of the shear has a
  // minimum at 3 m without changing sign, which would turn the search round forever.
  TPoutre& t = IsostaticSpan(6, 1, 0);
  SetLoad(t, 1, -3, 0, 3);
  SC::Coef_G = 1, SC::Coef_Q = 0;
  const double x = t.RE2(0, 0, 0);
  EXPECT_NEAR(x, 3.02, 1e-9);  // where the shear was smallest
  // Shear that keeps one sign to the end: the search leaves the span.
  TPoutre& u = IsostaticSpan(6, 0.01, 0);
  SC::Coef_G = 1, SC::Coef_Q = 0;
  EXPECT_GE(u.RE2(1, 0, 0), 6);
  const double gauche = u.RE2(-1, 0, 0);
  EXPECT_LE(gauche, 0);
  EXPECT_GT(gauche, -0.04);
}

TEST(RE2, ReturnsItsStartOnAVeryShortOrEmptySpan) {
  for (double l : {0.04, 0.0}) {
    TPoutre& t = IsostaticSpan(l, 0.02, 0);
    SC::Coef_G = 1.35, SC::Coef_Q = 0;
    EXPECT_DOUBLE_EQ(t.RE2(0, -0.01, 0), l / 2 - 0.02);
  }
}

TEST(Reac, GivesFiniteValuesOnASpanOfNoLength) {
  TPoutre& t = IsostaticSpan(0, 0.02, 0.01);
  SetLoad(t, 1, 0.1, 0, 0);
  SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
  t.Reac();
  EXPECT_TRUE(std::isfinite(t.G_RG) && std::isfinite(t.G_RD));
  EXPECT_TRUE(std::isfinite(SC::Tab_Vu[1][0]) && std::isfinite(SC::Tab_Vu[1][1]));
}

TEST(DecomposeChTrapeze, SplitsEachLoadIntoTenPointLoads) {
  TPoutre t;
  t.ChTrapeze[1] = {1, 2, 0.01, 0.01, 0, 0};
  t.Decompose_ChTrapeze();
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NEAR(t.Ch[10 + i][1], 0.002, 1e-15);
    EXPECT_EQ(t.Ch[10 + i][2], 0);
    EXPECT_NEAR(t.Ch[10 + i][3], 1.1 + 0.2 * (i - 1), 1e-12);
    EXPECT_EQ(t.Ch[20 + i][1] + t.Ch[20 + i][2] + t.Ch[20 + i][3], 0);
  }

  TPoutre u;
  u.ChTrapeze[2] = {0, 1, 0, 0.02, 0.01, 0};  // triangles
  u.Decompose_ChTrapeze();
  EXPECT_NEAR(u.Ch[21][1], 0.0001, 1e-15);
  EXPECT_NEAR(u.Ch[21][3], 0.05, 1e-15);
  EXPECT_NEAR(u.Ch[30][1], 0.0019, 1e-15);
  EXPECT_NEAR(u.Ch[30][3], 0.95, 1e-12);
  double g = 0, q = 0;
  for (int r = 21; r <= 30; ++r) g += u.Ch[r][1], q += u.Ch[r][2];
  EXPECT_NEAR(g, 0.01, 1e-15);
  EXPECT_NEAR(q, 0.005, 1e-15);
}

TEST(DecomposeChTrapeze, RedoesTheRowsFromTheCurrentLoadsOnly) {
  TPoutre t;
  t.Ch[3][1] = 0.5;  // a user's point load
  t.Ch[3][3] = 1;
  for (int r = 11; r <= 30; ++r) t.Ch[r][1] = t.Ch[r][2] = t.Ch[r][3] = t.Ch[r][4] = 9;
  t.Decompose_ChTrapeze();
  for (int r = 11; r <= 30; ++r) {
    EXPECT_EQ(t.Ch[r][1] + t.Ch[r][2] + t.Ch[r][3], 0);
    EXPECT_EQ(t.Ch[r][4], 9);  // not its business
  }
  EXPECT_EQ(t.Ch[3][1], 0.5);

  t.ChTrapeze[1] = {0.5, 3, 0.01, 0.04, 0.02, 0.0};
  t.Decompose_ChTrapeze();
  const auto once = std::to_array(t.Ch[15]);
  t.Decompose_ChTrapeze();
  EXPECT_EQ(std::to_array(t.Ch[15]), once);
}

TEST(Poutriso, OffCentrePointLoadWithoutUniformLoad) {
  TPoutre& t = IsostaticSpan(6, 0, 0);
  SetLoad(t, 1, 0.1, 0, 1.5);
  t.Poutriso();
  EXPECT_NEAR(SC::X2C, 1.5, 0.02 + 1e-9);
  EXPECT_NEAR(SC::MC, 0.135 * 1.5 * 4.5 / 6, 0.135 * 0.02);
}
