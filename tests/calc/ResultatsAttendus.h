// The results of a whole project's calculation as pinned by the tests, span by span, and the
// checks any sound result passes. Shared by the calculation tests and the sample-project tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/CalculProjet.h"

namespace resultats_attendus {

struct Lit {
  double n, d;             // bars, mm
  double debut, longueur;  // m; top bars: longueur only (into this span)
};

// What both kinds of test pin on a span.
struct Travee {
  int numero, passes;
  double MGCC, MDCC, MMax, MMin, TGC, TDC, D;  // MN.m, MN, m
  std::vector<Lit> ai;                         // bottom layers
  int S1, S2;                                  // top assembly bars
  std::vector<Lit> ad;                         // over the right support
  std::vector<double> ag;                      // over the left support, length into this span
  Lit gauche015, droite015;                    // 0.15 M0 bars (count 0: none)
  std::string espact;
  int cadres;  // stirrup diameter, mm
};

inline void Compare(const SubCalcul::Resultat_Poutre& r, const Travee& a) {
  constexpr double m = 5e-6, l = 5e-5;
  EXPECT_EQ(r.Numero, a.numero);
  EXPECT_TRUE(r.Analyse);
  EXPECT_FALSE(r.d_Non_Confirme);
  EXPECT_EQ(r.Passes, a.passes);
  EXPECT_NEAR(r.MGCC, a.MGCC, m);
  EXPECT_NEAR(r.MDCC, a.MDCC, m);
  EXPECT_NEAR(r.MMax, a.MMax, m);
  EXPECT_NEAR(r.MMin, a.MMin, m);
  EXPECT_NEAR(r.TGC, a.TGC, m);
  EXPECT_NEAR(r.TDC, a.TDC, m);
  EXPECT_NEAR(r.D, a.D, 1e-9);
  ASSERT_EQ(r.Nli, static_cast<int>(a.ai.size()));
  for (int i = 0; i < r.Nli; ++i) {
    const Lit& c = a.ai[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.AI(i, 0), c.n) << "layer " << i;
    EXPECT_EQ(r.AI(i, 1), c.d) << "layer " << i;
    EXPECT_NEAR(r.AI(i, 2), c.debut, l) << "layer " << i;
    EXPECT_NEAR(r.AI(i, 3), c.longueur, l) << "layer " << i;
  }
  EXPECT_EQ(r.S1, a.S1);
  EXPECT_EQ(r.S2, a.S2);
  ASSERT_EQ(r.Nls, static_cast<int>(a.ad.size()));
  for (int i = 0; i < r.Nls; ++i) {
    const Lit& c = a.ad[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.AD(i, 0), c.n) << "row " << i;
    EXPECT_EQ(r.AD(i, 1), c.d) << "row " << i;
    EXPECT_NEAR(r.AD(i, 2), c.longueur, l) << "row " << i;
  }
  ASSERT_EQ(r.Nlg, static_cast<int>(a.ag.size()));
  for (int i = 0; i < r.Nlg; ++i) EXPECT_NEAR(r.AG(i, 3), a.ag[static_cast<std::size_t>(i)], l) << "row " << i;
  EXPECT_EQ(r.A_015M0(1, 0), a.gauche015.n);
  EXPECT_EQ(r.A_015M0(1, 1), a.gauche015.d);
  EXPECT_NEAR(r.A_015M0(1, 3), a.gauche015.longueur, l);
  EXPECT_EQ(r.A_015M0(2, 0), a.droite015.n);
  EXPECT_EQ(r.A_015M0(2, 1), a.droite015.d);
  EXPECT_NEAR(r.A_015M0(2, 2), a.droite015.longueur, l);
  EXPECT_EQ(r.Espact, a.espact);
  EXPECT_EQ(r.Diametre_Cadres, a.cadres);
}

// Compares every span with its row (a Travee or a record built on one), then lets the test
// check what its rows pin beyond that.
template <class A, class Plus>
void Compare(const std::vector<SubCalcul::Resultat_Poutre>& rs, const std::vector<A>& at, Plus plus) {
  ASSERT_EQ(rs.size(), at.size());
  for (std::size_t k = 0; k < rs.size(); ++k) {
    SCOPED_TRACE("span " + std::to_string(at[k].numero));
    Compare(rs[k], static_cast<const Travee&>(at[k]));
    plus(rs[k], at[k]);
  }
}

// The cut-off invariants of any run: no bottom layer starts before the lowest one or ends
// after it, and the bars over a support are the previous span's, with the length it gave them.
inline void Aciers_Coherents(const std::vector<SubCalcul::Resultat_Poutre>& rs) {
  for (std::size_t k = 0; k < rs.size(); ++k) {
    const SubCalcul::Resultat_Poutre& r = rs[k];
    SCOPED_TRACE("span " + std::to_string(r.Numero));
    for (int i = 1; i < r.Nli; ++i) {
      EXPECT_LE(r.AI(0, 2), r.AI(i, 2));
      EXPECT_LE(r.AI(i, 2) + r.AI(i, 3), r.AI(0, 2) + r.AI(0, 3));
    }
    if (k > 0) {
      ASSERT_EQ(r.Nlg, rs[k - 1].Nls);
      for (int i = 0; i < r.Nlg; ++i)
        for (int c = 0; c <= 2; ++c) EXPECT_EQ(r.AG(i, c), rs[k - 1].AD(i, c));
    }
  }
}

}  // namespace resultats_attendus
