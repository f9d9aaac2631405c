// Span moments, support shears and the reduced shear.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/Poutre_Efforts.h"
#include "tests/calc/AnalyseFixture.h"

using namespace analyse_test;
namespace SC = SubCalcul;

namespace {
TPoutre& SetUpSpan(double l, double G, double Q, double h = 0.5) {
  NewRun();
  TPoutre& t = AddSpan(1, 0, 0, l, G, Q);
  t.Don[2] = h;
  Module1::PoutreEditee = 0;
  t.InitCalcul();
  return t;
}
}  // namespace

TEST(MomTrave, CombinesTheIsostaticMomentWithTheSupportMoments) {
  TPoutre& t = SetUpSpan(6, 0.02, 0.01);
  t.Poutriso();
  SC::MGDC = -0.05, SC::MDCD = -0.1;  // span loaded, neighbours not
  SC::MGCD = -0.08, SC::MDDC = -0.12;
  t.MomTrave();
  const double w = 0.042, R = 0.126;
  const double x = (R + (SC::MDCD - SC::MGDC) / 6) / w;
  EXPECT_NEAR(SC::AMax, x, 0.02);
  const double exact = R * x - w * x * x / 2 + SC::MGDC + (SC::MDCD - SC::MGDC) * x / 6;
  EXPECT_NEAR(SC::MMax, exact, w * 0.02 * 0.02);
  const double wd = 0.027, Rd = 0.081;
  const double xd = (Rd + (SC::MDDC - SC::MGCD) / 6) / wd;
  EXPECT_NEAR(SC::AMin, xd, 0.02);
  EXPECT_NEAR(SC::MMin, Rd * xd - wd * xd * xd / 2 + SC::MGCD + (SC::MDDC - SC::MGCD) * xd / 6,
              wd * 0.02 * 0.02);
  EXPECT_EQ(SC::Coef_G, 1.35);
  EXPECT_EQ(SC::Coef_Q, 0);
}

TEST(CalculTR, SimplySupportedSpanWithAUniformLoad) {
  const double h = 0.5, p = pC(0.02, 0.01);
  SetUpSpan(6, 0.02, 0.01, h);
  ASSERT_TRUE(Module1::Poutre[0]->Calcul_RdM());
  SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
  EXPECT_DOUBLE_EQ(SC::MMax, Module1::Poutre[0]->Moment(SC::RGC, SC::AMax));
  EXPECT_EQ(SC::TGC, SC::RGC);
  EXPECT_EQ(SC::TDC, -SC::RDC);
  EXPECT_NEAR(SC::RGC_R, SC::RGC - p * 5 * h / 6, 1e-12);
  EXPECT_NEAR(SC::RDC_R, SC::RDC - p * 5 * h / 6, 1e-12);
  EXPECT_NEAR(SC::TGC_R, SC::TGC - p * 5 * h / 6, 1e-12);
  EXPECT_NEAR(SC::TDC_R, SC::TDC + p * 5 * h / 6, 1e-12);
}

TEST(CalculTR, ContinuityTakesTheArrangementThatMakesEachShearLargest) {
  SetUpSpan(5, 0, 0);
  SC::RGC = 0.1, SC::RDC = 0.12;
  SC::MGCC = -0.06, SC::MGDC = -0.04, SC::MDCC = -0.09, SC::MDCD = -0.07;
  SC::Tab_Vu = {};
  SC::Tab_Vu[0] = {0.01, 0.02};
  SC::Tab_Vu[7] = {0.003, 0.004};
  SC::Calcul_T_R();
  EXPECT_NEAR(SC::TGC, (-0.07 + 0.06) / 5 + 0.1, 1e-15);
  EXPECT_NEAR(SC::TDC, (-0.09 + 0.04) / 5 - 0.12, 1e-15);
  EXPECT_NEAR(SC::TGC_R, SC::TGC - 0.013, 1e-15);
  EXPECT_NEAR(SC::TDC_R, SC::TDC + 0.024, 1e-15);
  EXPECT_NEAR(SC::RGC_R, 0.1 - 0.013, 1e-15);
  EXPECT_NEAR(SC::RDC_R, 0.12 - 0.024, 1e-15);
}

TEST(CalculTR, CantileverShearsHaveNoContinuityTermNorDeduction) {
  SetUpSpan(2, 0.02, 0.01).Don[4] = 0;
  Module1::Poutre[0]->InitCalcul();
  SC::MDCC = -0.5;  // carried from elsewhere; must not enter
  ASSERT_TRUE(Module1::Poutre[0]->Calcul_RdM());
  EXPECT_EQ(SC::TGC, SC::RGC);
  EXPECT_EQ(SC::TDC, -SC::RDC);
  EXPECT_EQ(SC::TGC_R, SC::TGC);
  EXPECT_EQ(SC::TDC_R, SC::TDC);
  EXPECT_EQ(SC::RGC_R, SC::RGC);
}

// h = 0.5: h/2 = 0.25, 5h/6 = 0.41667, 1.5 h = 0.75. R' = 0.1.
TEST(TranchReduit, LeavesOutTheLoadsNearTheSupports) {
  struct Case {
    const char* name;
    double l, G, pointG, pointX, x, expected;
  };
  const double h = 0.5, d = 5 * h / 6, Rr = 0.1, P = 1.35 * 0.1;
  const double w = 1.35 * 0.02;
  const double d12 = 0.6 - 0.35 * 0.85 / 1.5, d08 = 3 * 0.8 / 8;  // short spans, below
  const Case cases[] = {
      {"before 5h/6", 6, 0.02, 0, 0, 0.4, -Rr},
      {"at 5h/6", 6, 0.02, 0, 0, d, -Rr},
      {"mid-span", 6, 0.02, 0, 0, 3, w * (3 - d) - Rr},
      {"beyond l - 5h/6", 6, 0.02, 0, 0, 5.8, w * (6 - 2 * d) - Rr},
      // Past a load near one support, only that support's share of it is reduced: the share
      // (l - a)/l P of a load near the left support by 1 - 2a/3h (all of it within h/2), the
      // share a/l P of a load near the right support by the same rule from the right.
      {"point load within h/2 of the left support", 6, 0, 0.1, 0.2, 3, P - 5.8 / 6 * P - Rr},
      {"point load at h/2 keeps a third of its left share", 6, 0, 0.1, 0.25, 3, P - 5.75 / 6 * P * 2 / 3 - Rr},
      {"point load at 1.5h counts whole", 6, 0, 0.1, 0.75, 3, P - Rr},
      {"point load between", 6, 0, 0.1, 0.5, 3, P - 5.5 / 6 * P / 3 - Rr},
      {"point load near the right support", 6, 0, 0.1, 5.5, 5.9, P - 5.5 / 6 * P / 3 - Rr},
      {"point load within h/2 of the right support", 6, 0, 0.1, 5.8, 5.9, P - 5.8 / 6 * P - Rr},
      {"point load at x", 6, 0, 0.1, 3, 3, P - Rr},
      {"point load beyond x", 6, 0, 0.1, 3.5, 3, -Rr},
      // Near both supports: 1/3 of the left share 0.7/1.2 P, 1 - 1.4/1.5 = 1/15 of the right
      // share 0.5/1.2 P.
      {"short span: each support its own factor", 1.2, 0, 0.1, 0.5, 1.0, P - 0.7 / 1.2 * P / 3 - 0.5 / 1.2 * P / 15 - Rr},
      // Shorter than 3h = 1.5: each zone stops at mid-span. l = 1.2, zone 0.6: the load left
      // out is 0.6 - (0.6 - 0.25)(0.6 + 0.25)/1.5 = 0.401667 m long at each end.
      {"span under 3h, near the left support", 1.2, 0.02, 0, 0, 0.4, -Rr},
      {"span under 3h, inside", 1.2, 0.02, 0, 0, 0.6, w * (0.6 - d12) - Rr},
      {"span under 3h, near the right support", 1.2, 0.02, 0, 0, 1.0, w * (1.2 - 2 * d12) - Rr},
      // Shorter than 2h: l = 0.8, 3l/8 = 0.3 m left out at each end, so the uniform term never
      // turns negative.
      {"span shorter than 5h/3, inside", 0.8, 0.02, 0, 0, 0.4, w * (0.4 - d08) - Rr},
      {"span shorter than 5h/3, near the right support", 0.8, 0.02, 0, 0, 0.6, w * (0.8 - 2 * d08) - Rr},
  };
  for (const Case& c : cases) {
    TPoutre& t = SetUpSpan(c.l, c.G, 0, h);
    if (c.pointG != 0) SetLoad(t, 6, c.pointG, 0, c.pointX);
    SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
    EXPECT_NEAR(t.Tranch_Reduit(0.7, Rr, -3, c.x), c.expected, 1e-12) << c.name;
    EXPECT_NEAR(t.Tranch_Reduit(0, Rr, 0, c.x), c.expected, 1e-12) << c.name;
  }
}

// Simply supported spans 0.70 m high under p = 1.35 x 0.060 + 1.5 x 0.050 = 0.156 MN/m,
// R = p l / 2. The load left out at each support is the rule's weights (all of it within
// h/2 = 0.35, 1 - 2a/3h up to 1.5h = 1.05) over the loads that reach that support: the whole
// zone, 5h/6 = 0.583333 m, from l = 3h = 2.1 on; up to mid-span on a shorter span,
// z - (z - h/2)(z + h/2) / 3h for a half-span z; never more than 3l/8, which bounds it up to
// l = 2h = 1.4. The reduced support shears then never change sign, and the reduced shear along
// the span meets them at both ends.
TEST(CalculTR, TheLoadLeftOutNearASupportIsOnlyTheLoadThatReachesIt) {
  struct Case {
    const char* name;
    double l, longueur, TGC_R;  // m; m left out at each support; MN
  };
  const double p = 0.156;
  const Case cases[] = {
      {"long span, today's 5h/6", 3.0, 0.583333, 0.234 - 0.091},
      {"span of 3h", 2.1, 0.583333, 0.1638 - 0.091},
      // z = 0.875: 0.875 - 0.525 x 1.225 / 2.1 = 0.56875; was 0.1365 - 0.091 = 0.0455.
      {"between 2h and 3h", 1.75, 0.56875, 0.1365 - 0.088725},
      // z = 0.70: 0.70 - 0.35 x 1.05 / 2.1 = 0.525 = 3l/8; was 0.1092 - 0.091 = 0.0182.
      {"span of 2h, past 5h/3", 1.4, 0.525, 0.1092 - 0.0819},
      // 3l/8 = 0.375 (the half-span would give 0.439286); was 0.078 - 0.091 = -0.013.
      {"shorter than 5h/3", 1.0, 0.375, 0.078 - 0.0585},
      // 3l/8 = 0.225; was 0.0468 - 0.091 = -0.0442.
      {"no longer than h", 0.6, 0.225, 0.0468 - 0.0351},
  };
  for (const Case& c : cases) {
    TPoutre& t = SetUpSpan(c.l, 0.060, 0.050, 0.7);
    ASSERT_TRUE(t.Calcul_RdM()) << c.name;
    EXPECT_NEAR(SC::Tab_Vu[0][0], p * c.longueur, 1e-6) << c.name;
    EXPECT_EQ(SC::Tab_Vu[0][1], SC::Tab_Vu[0][0]) << c.name;
    EXPECT_NEAR(SC::TGC_R, c.TGC_R, 1e-6) << c.name;
    EXPECT_NEAR(SC::TDC_R, -c.TGC_R, 1e-6) << c.name;
    SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
    // The reduced shear starts at TGC_R, ends at TDC_R and only falls between: no load of the
    // span is left out twice.
    EXPECT_NEAR(-t.Tranch_Reduit(SC::RGC, SC::RGC_R, SC::RDC_R, 0), SC::TGC_R, 1e-12) << c.name;
    EXPECT_NEAR(-t.Tranch_Reduit(SC::RGC, SC::RGC_R, SC::RDC_R, c.l), SC::TDC_R, 1e-12) << c.name;
    double avant = t.Tranch_Reduit(SC::RGC, SC::RGC_R, SC::RDC_R, 0);
    for (double x = 0.01; x <= c.l; x += 0.01) {
      const double v = t.Tranch_Reduit(SC::RGC, SC::RGC_R, SC::RDC_R, x);
      EXPECT_GE(v, avant - 1e-15) << c.name << " x " << x;
      avant = v;
    }
  }
  // Heights and spans far beyond any beam still leave a finite part out.
  SetUpSpan(2.5e300, 0.060, 0.050, 1e300).Calcul_RdM();
  EXPECT_TRUE(std::isfinite(SC::Tab_Vu[0][0]));
}

// Simply supported spans 0.70 m high (h/2 = 0.35, 5h/6 = 0.583333, 1.5h = 1.05) with one point
// load G 0.05 + Q 0.03 MN: P = 1.35 x 0.05 + 1.5 x 0.03 = 0.1125 MN, left share B = (l - a)/l P,
// right share A = a/l P. A support leaves out its own share only, by its own distance to the load:
// all of it within h/2, 1 - 2a/3h of it up to 1.5h, nothing from 1.5h on.
//  - l 4.00, a 0.80: B = 0.0900, 1 - 1.6/2.1 = 0.238095 of it left out, 0.021429, leaves 0.068571;
//    A = 0.0225 stands 3.20 from the right support and is kept whole.
//  - l 4.00, a 3.20: the mirror, 0.0225 at the left and 0.068571 at the right.
//  - l 4.00, a 0.20: within h/2 of the left support, B = 0.106875 all left out; A = 0.005625 kept.
//  - l 1.50, a 0.60, near both: B = 0.0675 keeps 1.2/2.1 = 4/7, 0.038571; A = 0.045 stands 0.90
//    from the right support and keeps 1.8/2.1 = 6/7, 0.038571 too.
// With a uniform load G 0.02 + Q 0.01, p = 0.042 MN/m, p l / 2 at each support less:
//  - l 4.00: p x 5h/6 = 0.0245, so 0.084 - 0.0245 + 0.068571 = 0.128071 at the left and
//    0.084 - 0.0245 + 0.0225 = 0.082 at the right;
//  - l 1.50 (shorter than 3h): 0.75 - 0.40 x 1.10 / 2.1 = 0.540476 m of it, 0.0227, so
//    0.0315 - 0.0227 + 0.038571 = 0.047371 at each support.
TEST(CalculTR, EachSupportReducesOnlyItsOwnShareOfAPointLoadNearIt) {
  struct Case {
    const char* name;
    double l, a, G, Q, TGC_R, TDC_R;
  };
  const Case cases[] = {
      {"near the left support", 4.0, 0.80, 0, 0, 0.068571, -0.0225},
      {"near the right support", 4.0, 3.20, 0, 0, 0.0225, -0.068571},
      {"within h/2 of the left support", 4.0, 0.20, 0, 0, 0, -0.005625},
      {"near both on a short span", 1.5, 0.60, 0, 0, 0.038571, -0.038571},
      {"near the left support, uniform load", 4.0, 0.80, 0.02, 0.01, 0.128071, -0.082},
      {"near both on a short span, uniform load", 1.5, 0.60, 0.02, 0.01, 0.047371, -0.047371},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPoutre& t = SetUpSpan(c.l, c.G, c.Q, 0.7);
    SetLoad(t, 3, 0.05, 0.03, c.a);
    ASSERT_TRUE(t.Calcul_RdM());
    EXPECT_NEAR(SC::TGC_R, c.TGC_R, 1e-6);
    EXPECT_NEAR(SC::TDC_R, c.TDC_R, 1e-6);
    EXPECT_NEAR(SC::RGC_R, c.TGC_R, 1e-6);
    EXPECT_NEAR(SC::RDC_R, -c.TDC_R, 1e-6);
    // The reduced shear along the span, as the curves and the stirrups read it, meets both
    // support values.
    SC::Coef_G = 1.35, SC::Coef_Q = 1.5;
    const SC::Efforts efforts(t, 1.35, 1.5, true);
    EXPECT_NEAR(-t.Tranch_Reduit(SC::RGC, SC::RGC_R, SC::RDC_R, 0), c.TGC_R, 1e-6);
    EXPECT_NEAR(-t.Tranch_Reduit(SC::RGC, SC::RGC_R, SC::RDC_R, c.l), c.TDC_R, 1e-6);
    for (double x = 0; x <= c.l; x += 0.05)
      EXPECT_EQ(efforts.Tranch_Reduit(SC::RGC_R, x), t.Tranch_Reduit(SC::RGC, SC::RGC_R, SC::RDC_R, x))
          << "x " << x;
  }
}
