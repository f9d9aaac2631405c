// What the tests of a whole project's calculation check on its results: the hand calculation
// of a single span, the invariants any sound run keeps, and a short regression record of what
// the drawings take from each span. Shared by the calculation tests and the sample-project
// tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalculProjet.h"

namespace resultats_attendus {

// A single span on two supports under its uniform loads only, worked by hand: under
// p = 1.35 G + 1.5 Q, M0 = p l² / 8 and V = p l / 2 (1.35 G alone for the unloaded case); the
// first stirrup stands at half the spacing the reduced shear at the support needs: V' = V -
// p 5h/6, tau = V' / (b0 d), vertical bars, At = max(tau 1.15 / 0.9 - 0.3 ft28 k ..., 0.4)
// b0 / fet per metre, s = 0.01 / (At / Aset), at most smax.
inline void Travee_Isostatique(const SubCalcul::Resultat_Poutre& r, const TPoutre& t) {
  const TEntet& e = *Module1::Entet;
  const double p = 1.35 * t.G + 1.5 * t.Q, l = t.Don[0], b0 = t.Don[1], h = t.Don[2];
  EXPECT_NEAR(r.MMax, p * l * l / 8, 1e-12);
  EXPECT_NEAR(r.MMin, 1.35 * t.G * l * l / 8, 1e-12);
  EXPECT_NEAR(r.TGC, p * l / 2, 1e-12);
  EXPECT_NEAR(r.TDC, -p * l / 2, 1e-12);

  const double d = r.D, fet = e.Fet, ft28 = 0.6 + 0.06 * e.Fc28;
  const double k = e.Fis == 2 ? 0 : e.CK;
  const double tau = (p * l / 2 - p * 5 * h / 6) / (b0 * d);
  ASSERT_LT(tau, std::min(e.Fis == 0 ? 0.1333 * e.Fc28 : 0.1 * e.Fc28, e.Fis == 0 ? 5.0 : 4.0))
      << "vertical bars";
  const double At = std::max((tau - 0.3 * std::min(ft28, 3.3) * k) * 1.15 / 0.9, 0.4) * b0 / fet;
  const double fi = r.Diametre_Cadres, brins = std::max(2.0, r.AI(0, 0));  // pins: one leg a bar
  const double Aset = brins * std::numbers::pi * fi * fi / 400;
  const int smax = static_cast<int>(std::floor(100 * std::min({0.9 * d, 0.4, Aset * 1e-4 * fet / (0.4 * b0)})));
  const int s = std::min(static_cast<int>(std::floor(0.01 / (At / Aset))), smax);
  ASSERT_GE(s, 8) << "no stronger set needed at the support";
  EXPECT_EQ(r.Espact.substr(0, r.Espact.find('-')), std::to_string(s / 2)) << r.Espact;
}

// The stirrup layout covers the span to the centimetre.
inline int Longueur_Cadres(const std::string& espact) {
  int somme = 0;
  std::size_t debut = 0;
  while (debut < espact.size()) {
    const std::size_t fin = espact.find('-', debut);
    const std::string piece = espact.substr(debut, fin - debut);
    const std::size_t x = piece.find('x');
    somme += x == std::string::npos ? std::stoi(piece) : std::stoi(piece.substr(0, x)) * std::stoi(piece.substr(x + 1));
    debut = fin + 1;
  }
  return somme;
}

struct Lit {
  double n, d;             // bars, mm
  double debut, longueur;  // m; top bars: longueur only (into this span)
};

// The regression record of a span: what the elevation and the schedules draw from it. A
// change anywhere on the road of the calculation that alters a drawing shows here.
struct Travee {
  int numero;
  int passes;              // design passes until d is confirmed: the depth check's loop
  double D;                // m, the confirmed effective depth every area hangs on
  std::vector<Lit> ai;     // bottom layers and where they stop: the cut-offs drawn
  std::vector<Lit> ad;     // top rows over the right support and their length into the span
  std::string espact;      // the stirrup layout laid on the elevation
  int cadres;              // stirrup diameter, mm
};

inline void Compare(const SubCalcul::Resultat_Poutre& r, const Travee& a) {
  constexpr double l = 5e-5;
  EXPECT_EQ(r.Numero, a.numero);
  EXPECT_TRUE(r.Analyse);
  EXPECT_FALSE(r.d_Non_Confirme);
  EXPECT_EQ(r.Passes, a.passes);
  EXPECT_NEAR(r.D, a.D, 1e-9);
  ASSERT_EQ(r.Nli, static_cast<int>(a.ai.size()));
  for (int i = 0; i < r.Nli; ++i) {
    const Lit& c = a.ai[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.AI(i, 0), c.n) << "layer " << i;
    EXPECT_EQ(r.AI(i, 1), c.d) << "layer " << i;
    EXPECT_NEAR(r.AI(i, 2), c.debut, l) << "layer " << i;
    EXPECT_NEAR(r.AI(i, 3), c.longueur, l) << "layer " << i;
  }
  ASSERT_EQ(r.Nls, static_cast<int>(a.ad.size()));
  for (int i = 0; i < r.Nls; ++i) {
    const Lit& c = a.ad[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.AD(i, 0), c.n) << "row " << i;
    EXPECT_EQ(r.AD(i, 1), c.d) << "row " << i;
    EXPECT_NEAR(r.AD(i, 2), c.longueur, l) << "row " << i;
  }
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

// The invariants of any run: the stirrup layout covers the span, no bottom layer starts
// before the lowest one or ends after it, and the bars over a support are the previous
// span's, with the length it gave them.
inline void Aciers_Coherents(const std::vector<SubCalcul::Resultat_Poutre>& rs) {
  for (std::size_t k = 0; k < rs.size(); ++k) {
    const SubCalcul::Resultat_Poutre& r = rs[k];
    SCOPED_TRACE("span " + std::to_string(r.Numero));
    if (r.Index >= 0 && r.Index < static_cast<int>(Module1::Poutre.size())) {
      EXPECT_EQ(Longueur_Cadres(r.Espact),
                std::lround(100 * Module1::Poutre[static_cast<std::size_t>(r.Index)]->Don[0]))
          << r.Espact;
    }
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
