// Moments at the right support: Caquot's method and the cantilever cases.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/calc/AnalyseFixture.h"

using namespace analyse_test;
namespace SC = SubCalcul;

namespace {
constexpr double l = 5, G = 0.02, Q = 0.01;
// With the factors 1.35 and 1.5, p is 1.35 x 0.02 + 1.5 x 0.01 = 0.042 for a loaded span, and pd
// is 0.027 for a span carrying its permanent load only.
const double p = pC(G, Q), pd = pD(G);

// The uniform term of the Caquot formula.
double Uniforme(double pw, double pe, double lw, double le, double r, double caq = 8.5) {
  // r is the stiffness of the current span over that of the next, (Iw / lw) / (Ie / le), so with
  // equal sections it is le / lw. For lw 5 and le 4, r = 0.8.
  return -(pw * lw * lw + pe * r * le * le) / (caq * (1 + r));
}
// The contribution of one point load P at a from the support in a span of reduced length lr.
double Ponctuelle(double P, double a, double lr, double facteur, double caq = 8.5) {
  // The strict test drops a load at a = lr as well as one beyond it; past lr the factor 1 - xi
  // would change the sign of the moment.
  if (!(lr > a)) return 0;
  const double xi = a / lr;
  // facteur is 1 / (1 + r) for a load on the current span and r / (1 + r) for one on the next.
  // With equal spans both are 0.5.
  return -lr * P * 4 * xi * (1 - xi) * (2 - xi) / caq * facteur;
}

// The expected moments follow the load cases: MDCC has both spans loaded, MDCD only the current
// one, MDDC only the next one. build is stored as a function because the spans must be added after
// NewRun. current is an index from 0, while the spans are numbered from 1.
struct Case {
  std::string name;
  std::function<void()> build;  // the run; the current span is element `current`
  int current;
  double MDCC, MDCD, MDDC;
};

// Runs the set-up and the isostatic analysis on the current span, with known right-support
// moments left by the previous span, then MomAppui.
void RunMomAppui(const Case& c) {
  NewRun();
  c.build();
  // InitCalcul runs on the spans in order because it notes whether the span before had no left
  // support, which decides the reduced length lw of the current span.
  for (int i = 0; i <= c.current; ++i) {
    Module1::PoutreEditee = i;
    Module1::Poutre[static_cast<std::size_t>(i)]->InitCalcul();
  }
  TPoutre& t = *Module1::Poutre[static_cast<std::size_t>(c.current)];
  t.Poutriso();
  // Three distinct values, so that a swap or a missed copy to the left-support moments shows up in
  // the caller's checks.
  SC::MDCC = -0.1, SC::MDCD = -0.2, SC::MDDC = -0.3;
  ASSERT_TRUE(t.MomAppui()) << c.name;
}
}  // namespace

TEST(MomAppui, CaquotAndCantileverCases) {
  // The ratio of the cubed heights, 0.064 / 0.125 = 0.512; the lengths are equal and drop out of
  // r.
  const double r512 = 0.4 * 0.4 * 0.4 / (0.5 * 0.5 * 0.5);
  // P1 has no variable part, so it weighs the same in all three load cases; P2 and P2D differ
  // because that load has one.
  const double P1 = 1.35 * 0.1, P2 = pC(0.04, 0.03), P2D = pD(0.04);
  const double k_inner = 2.25;  // 1 + r with lw = 4, le = 5
  // Fixed-end moments about the shared support: p l² / 2 plus each load times its lever arm. The
  // load at 1 m from the left of the 5 m span has an arm of 4 m.
  const double cantileverD = -pd * l * l / 2 - 4 * pD(0.01);
  const double cantileverC = -p * l * l / 2 - 4 * pC(0.01, 0.02);
  // The next span is 2 m long and its load stands 1.5 m from the shared support, so here the
  // position is itself the lever arm.
  const double nextCantC = -p * 2 * 2 / 2 - 1.5 * pC(0.03, 0.01);
  const double nextCantD = -pd * 2 * 2 / 2 - 1.5 * pD(0.03);
  const Case cases[] = {
      {"equal end spans", [] { AddSpan(1, 0, 2, l); AddSpan(2, 1, 0, l); }, 0,
       -p * l * l / 8.5, -(p + pd) * l * l / 17, -(p + pd) * l * l / 17},
      {"inner span takes 0.8 l; a load nearer its left support than 0.2 l counts nothing",
       [] {
         AddSpan(1, 0, 2, l);
         // The load is at 0.5 m, so a = 5 - 0.5 = 4.5 m, beyond lw = 0.8 x 5 = 4 m.
         SetLoad(AddSpan(2, 1, 3, l), 1, 0.1, 0, 0.5);
         AddSpan(3, 2, 0, l);
       },
       1, Uniforme(p, p, 4, 5, 1.25), Uniforme(p, pd, 4, 5, 1.25), Uniforme(pd, p, 4, 5, 1.25)},
      {"a load exactly at a = lw counts nothing",
       [] {
         AddSpan(1, 0, 2, l);
         SetLoad(AddSpan(2, 1, 3, l), 1, 0.1, 0, 1.0);
         AddSpan(3, 2, 0, l);
       },
       1, Uniforme(p, p, 4, 5, 1.25), Uniforme(p, pd, 4, 5, 1.25), Uniforme(pd, p, 4, 5, 1.25)},
      {"a load just inside lw counts",
       [] {
         AddSpan(1, 0, 2, l);
         // a = 3.5 m and xi = 3.5 / 4 = 0.875, so the load adds about -0.0232 to each moment.
         SetLoad(AddSpan(2, 1, 3, l), 1, 0.1, 0, 1.5);
         AddSpan(3, 2, 0, l);
       },
       1, Uniforme(p, p, 4, 5, 1.25) + Ponctuelle(P1, 3.5, 4, 1 / k_inner),
       Uniforme(p, pd, 4, 5, 1.25) + Ponctuelle(P1, 3.5, 4, 1 / k_inner),
       Uniforme(pd, p, 4, 5, 1.25) + Ponctuelle(P1, 3.5, 4, 1 / k_inner)},
      {"a load over the support counts nothing",
       [] { SetLoad(AddSpan(1, 0, 2, l), 1, 0.1, 0, l); AddSpan(2, 1, 0, l); }, 0,
       -p * l * l / 8.5, -(p + pd) * l * l / 17, -(p + pd) * l * l / 17},
      {"previous span a cantilever: the current span counts as an end span",
       [] {
         // Without this zero the middle span would be an inner one and take lw = 4 m instead of 5
         // m.
         AddSpan(1, 0, 2, 2).Don[3] = 0;
         AddSpan(2, 1, 3, l);
         AddSpan(3, 2, 0, l);
       },
       1, -p * l * l / 8.5, -(p + pd) * l * l / 17, -(p + pd) * l * l / 17},
      {"next span inner: le = 0.8 ln",
       [] { AddSpan(1, 0, 2, l); AddSpan(2, 1, 3, l); AddSpan(3, 2, 0, l); }, 0,
       Uniforme(p, p, 5, 4, 0.8), Uniforme(p, pd, 5, 4, 0.8), Uniforme(pd, p, 5, 4, 0.8)},
      {"span after next a cantilever: le = ln",
       [] { AddSpan(1, 0, 2, l); AddSpan(2, 1, 3, l); AddSpan(3, 2, 0, 2).Don[4] = 0; }, 0,
       -p * l * l / 8.5, -(p + pd) * l * l / 17, -(p + pd) * l * l / 17},
      {"the current span enters with its calculation height, the next with its total height",
       [] {
         AddSpan(1, 0, 2, l).Don[8] = 0.4;
         AddSpan(2, 1, 0, l).Don[8] = 0.3;
       },
       0, Uniforme(p, p, 5, 5, r512), Uniforme(p, pd, 5, 5, r512), Uniforme(pd, p, 5, 5, r512)},
      {"point loads of both spans, the next one's weighted by r",
       [] {
         // Distances run from the shared support: the load at 2 m of the current span gives a = 3,
         // while the load at 1 m of the next one gives a = 1.
         SetLoad(AddSpan(1, 0, 2, l), 2, 0.04, 0.03, 2);
         SetLoad(AddSpan(2, 1, 0, l), 7, 0.04, 0.03, 1);
       },
       0,
       -p * l * l / 8.5 + Ponctuelle(P2, 3, 5, 0.5) + Ponctuelle(P2, 1, 5, 0.5),
       -(p + pd) * l * l / 17 + Ponctuelle(P2, 3, 5, 0.5) + Ponctuelle(P2D, 1, 5, 0.5),
       -(p + pd) * l * l / 17 + Ponctuelle(P2D, 3, 5, 0.5) + Ponctuelle(P2, 1, 5, 0.5)},
      {"current span without a left support",
       [] {
         TPoutre& a = AddSpan(1, 0, 2, l);
         a.Don[3] = 0;
         SetLoad(a, 1, 0.01, 0.02, 1);
         SetLoad(a, 2, 0, 0, 3);  // empty row, placed
         AddSpan(2, 1, 0, l);
       },
       0, cantileverC, cantileverC, cantileverD},
      {"next span without a right support",
       [] {
         AddSpan(1, 0, 2, l);
         TPoutre& n = AddSpan(2, 1, 0, 2);
         n.Don[4] = 0;
         SetLoad(n, 4, 0.03, 0.01, 1.5);
       },
       0, nextCantC, nextCantD, nextCantC},
      {"both cantilevers: the next span's values stand",
       [] {
         AddSpan(1, 0, 2, l).Don[3] = 0;
         TPoutre& n = AddSpan(2, 1, 0, 2);
         n.Don[4] = 0;
         SetLoad(n, 4, 0.03, 0.01, 1.5);
       },
       0, nextCantC, nextCantD, nextCantC},
  };
  for (const Case& c : cases) {
    RunMomAppui(c);
    EXPECT_NEAR(SC::MDCC, c.MDCC, 1e-12) << c.name;
    EXPECT_NEAR(SC::MDCD, c.MDCD, 1e-12) << c.name;
    EXPECT_NEAR(SC::MDDC, c.MDDC, 1e-12) << c.name;
    // Whatever the branch, the previous right-support moments are now the left ones.
    EXPECT_EQ(SC::MGCC, -0.1) << c.name;
    EXPECT_EQ(SC::MGCD, -0.2) << c.name;
    EXPECT_EQ(SC::MGDC, -0.3) << c.name;
  }
}

TEST(MomAppui, CantileverBranchesLeaveTheLoadedFactors) {
  NewRun();
  AddSpan(1, 0, 2, l);
  AddSpan(2, 1, 0, 2).Don[4] = 0;
  Module1::PoutreEditee = 0;
  TPoutre& t = *Module1::Poutre[0];
  t.InitCalcul();
  // Values that differ from the loaded factors, so the checks below prove that MomAppui itself
  // sets them.
  SC::Coef_G = 1, SC::Coef_Q = 0;
  ASSERT_TRUE(t.MomAppui());
  EXPECT_EQ(SC::Coef_G, 1.35);
  EXPECT_EQ(SC::Coef_Q, 1.5);
}

TEST(MomAppui, CaquotCoefficientReplacesEightAndAHalf) {
  for (double caq : {10.5, 8.5}) {
    NewRun(caq);
    SetLoad(AddSpan(1, 0, 2, l), 1, 0.05, 0, 2);
    AddSpan(2, 1, 0, l);
    ASSERT_TRUE(AnalyseSpan(0));
    // The load has no variable part, so pD gives its full factored value. With 10.5 the uniform
    // part is 0.042 x 25 / 10.5 = 0.1, against about 0.1235 with 8.5.
    EXPECT_NEAR(SC::MDCC, Uniforme(p, p, 5, 5, 1, caq) + Ponctuelle(pD(0.05), 3, 5, 0.5, caq), 1e-12)
        << caq;
  }
  // A header that holds no usable coefficient falls back on the rule's 8.5.
  NewRun(0);
  AddSpan(1, 0, 2, l);
  AddSpan(2, 1, 0, l);
  ASSERT_TRUE(AnalyseSpan(0));
  EXPECT_NEAR(SC::MDCC, -p * l * l / 8.5, 1e-12);
}

TEST(CMAP, EvaluatesOneLoadCaseAgainstTheNextSpan) {
  NewRun();
  AddSpan(1, 0, 2, l);
  AddSpan(2, 1, 0, 4, 0.03, 0);
  Module1::PoutreEditee = 0;
  TPoutre& t = *Module1::Poutre[0];
  t.InitCalcul();
  // The arguments are the variable-load factors of the current and next spans, then lw, le and r.
  // The next span has no variable load, so its factor of 0 changes nothing here.
  EXPECT_NEAR(t.CMAP(1.5, 0, 5, 4, 0.8), Uniforme(p, pD(0.03), 5, 4, 0.8), 1e-12);
  EXPECT_EQ(t.CMAP(1.5, 0, 0, 4, 0.8), 0);  // no reduced length: nothing to divide by
  // Only the last span is removed; t refers to the first one and stays valid.
  Module1::Poutre.pop_back();
  EXPECT_EQ(t.CMAP(1.5, 0, 5, 4, 0.8), 0);  // next span missing
}
