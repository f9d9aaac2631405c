// From a steel area to real bars: bars per layer, diameter and layers of the bottom bars and of
// the top bars over a support, the top assembly bars, and the effective depth the bottom layers
// give.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/Module1_Acier.h"
#include "records/Module1.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul_Sections.h"

namespace SubCalcul {

namespace {

const TEntet& Entete() {
  static const TEntet defaut{};
  return Module1::Entet ? *Module1::Entet : defaut;
}

// A real as a whole number, held inside a range no bar count or diameter can leave, so that a
// NaN or an infinity never reaches the conversion.
int EntierBorne(double x) { return std::clamp(Entier(x), -1000000, 1000000); }

// Diameter in whole mm (rounded down) of one bar of s cm².
int DiametrePour(double s) {
  return EntierBorne(std::floor(20 * std::sqrt((s > 0 ? s : 0.0) / std::numbers::pi)));
}

// True when the current span has no neighbouring span on either side.
bool Isolee() {
  const int i = Module1::PoutreEditee;
  if (i < 0 || i >= static_cast<int>(Module1::Poutre.size())) return false;
  const auto& p = Module1::Poutre[static_cast<std::size_t>(i)];
  return p && p->Num[1] == 0 && p->Num[2] == 0;
}

// Adjusts the layers still to place so that one bar's diameter falls between the user's limits.
// When no count of layers does (the two rules would undo each other forever), it keeps the
// larger count: its diameter, below the minimum, is then raised to it by TestFi.
int AjusteCouches(double A, int n, int& L, int Fimin, int Fimax, bool avecLmin, int Lmin, int X) {
  bool baisse = false, hausse = false;
  while (L > 0) {
    X = Pas_Pair(DiametrePour(A / (L * n)));
    if (X < Fimin && L >= 2 && (!avecLmin || L >= Lmin)) {
      if (hausse) break;
      --L;
      baisse = true;
    } else if (X > Fimax && L < 3) {
      ++L;
      hausse = true;
      if (baisse) {
        X = Pas_Pair(DiametrePour(A / (L * n)));
        break;
      }
    } else {
      break;
    }
  }
  return X;
}

}  // namespace

void Minimums_Feu(int index) {
  // Layers and bars per layer alike, and the fire length of the top bars.
  static constexpr int mini[] = {0, 2, 2, 2, 3, 3, 4};
  static constexpr double chapeau[] = {0, 0.25, 0.3, 0.4, 0.5, 0.55, 0.6};
  if (index < 0 || index > 6) return;
  Limini = Barmini = mini[index];
  FChap = chapeau[index];
}

bool Diametre_Standard(int d) {
  return Module1::Diametres[static_cast<std::size_t>(Module1::Index_Acier(d))] == d;
}

void ChoixAcier(double a, double b, double c, int& L, TabAcier& T) {
  const TEntet& E = Entete();
  const int Fimax = E.Fimax_utilisateur;
  const int Fimin = E.Fimin_utilisateur;
  // No web holds more bars in a layer than this (10 m at 1 cm); a count read from a project
  // beyond it is held to it, which the concreting check then reports, and sums of counts
  // cannot overflow.
  constexpr int kBarresParLit = 1000;
  const int Barmin = std::clamp(E.Barmin_utilisateur, -kBarresParLit, kBarresParLit);

  for (int i = 0; i <= 3; ++i) T(i, 0) = 0;
  double A = c;
  if (a > c) A = a;
  if (b > A) A = b;
  if (!std::isfinite(A)) A = 0;

  int n = Barmin != 0 ? Barmin : EntierBorne(Round(10 * B0));
  int U = std::clamp(Barmini, -kBarresParLit, kBarresParLit);
  if (Isolee() && E.Feu > 2) U += 1;
  if (U < Barmin) U = Barmin;
  if (U < n) {
    if (Barmin == 0 && U > 0) n = EntierBorne(Round((n + U) / 2.0));
  } else {
    n = U;
  }
  if (n < 2) n = 2;

  const int Lmin = b > 0 ? Limini : 1;
  L = E.Lipref_utilisateur != 0 ? E.Lipref_utilisateur : 3;
  if (L < Lmin) L = Lmin;
  if (L < 1) L = 1;
  // The table holds four layers; a larger preference (or fire minimum) is held to them.
  if (L > 4) L = 4;

  int fit = EntierBorne(std::floor((B0 - 0.0285) / (Fimax / 1000.0 + 0.0375)));
  // A web too narrow for one bar of the largest diameter still gets one bar a layer; the
  // concreting check then reports that it does not fit.
  if (fit < 1) fit = 1;

  int X = 0;
  for (;;) {
    X = Module1::TestFi(Pas_Pair(DiametrePour(A / (L * n))));
    n = std::min(n, fit);
    if (n < U) n = U;
    if (n < 1) n = 1;
    if (X > Fimax && L < 4) {
      ++L;
    } else if (X > Fimax && L == 4 && n + 1 <= fit) {
      ++n;
    } else {
      break;
    }
  }

  int phi = X;
  // Each pass adds a bar (bounded by fit) or moves to a larger diameter; it stops where the
  // steel table has no larger diameter to offer.
  for (int garde = 0; b > Section_Barres(n, phi) && garde < 1000; ++garde) {
    const int suivant = Module1::TestFi(phi + 2);
    if (suivant > Fimax && n + 1 <= fit) {
      ++n;
      phi = Fimax;
    } else {
      if (suivant <= phi) break;
      phi = suivant;
    }
  }

  T(0, 0) = n;
  T(0, 1) = phi;
  A -= Section_Barres(n, phi);

  if (E.Feu == 0 || b == 0) {
    if (A > 0) {
      --L;
      int j = 1;
      X = AjusteCouches(A, n, L, Fimin, Fimax, false, Lmin, X);
      X = Module1::TestFi(X);
      while (L > 1 && A > 0 && j <= 3) {
        T(j, 0) = n;
        T(j, 1) = X;
        A -= Section_Barres(n, X);
        ++j;
        --L;
      }
      if (A > 0 && j <= 3) {
        T(j, 0) = n;
        T(j, 1) = Module1::TestFi(Pas_Pair(DiametrePour(A / n)));
      }
    }
  } else {
    --L;
    int j = 1;
    if (A < 0) {
      A = 0;
      n = U < 1 ? 1 : U;
    }
    X = AjusteCouches(A, n, L, Fimin, Fimax, true, Lmin, X);
    X = Module1::TestFi(X);
    while (L > 1 && j <= 3) {
      T(j, 0) = n;
      T(j, 1) = X;
      A -= Section_Barres(n, X);
      if (A < 0) {
        A = 0;
        n = U < 1 ? 1 : U;
        // The user's minimum, as a diameter the steel table has.
        X = Module1::TestFi(Fimin);
      }
      ++j;
      --L;
    }
    if (j <= 3) {
      T(j, 0) = n;
      T(j, 1) = Module1::TestFi(Pas_Pair(DiametrePour(A / n)));
    }
  }

  L = 0;
  for (int i = 0; i <= 3; ++i)
    if (T(i, 0) != 0) ++L;
}

void Calc_A_Sup() {
  Display().StaticTextCalcul(9, "ChxASup", true);
  S1 = EntierBorne(Round(AI(0, 0)));
  const int Chm = Entete().Chm;
  if (Chm != 0 && SAC == 0) {
    S2 = Chm;
  } else {
    // Without a first layer the whole section goes to one bar rather than to a division by 0.
    const double parBarre = S1 > 0 ? SAC / S1 : SAC;
    S2 = Pas_Pair(EntierBorne(Round(20 * std::sqrt((parBarre > 0 ? parBarre : 0.0) / std::numbers::pi))));
    S2 = Module1::TestFi(S2);
    if (S2 <= 8 && IndC) S2 = 10;
  }
  if (Apg == 0 || Apd == 0) {
    S1 = 0;
    S2 = 0;
  }
}

bool Verif_d() {
  double y = T[1][1] / 1000.0 + Enro;
  double aire = 0, moment = 0;
  const int nl = Nli < 4 ? Nli : 4;
  for (int i = 0; i < nl; ++i) {
    const double n = AI(i, 0);
    const double phi = AI(i, 1);
    const double a = n * std::numbers::pi * phi * phi / 4;
    y += phi / 2000;
    if (i == 2) y += phi < 25 ? 0.025 : phi / 1000;
    aire += a;
    moment += a * y;
    y += phi / 2000;
  }
  // No layer, no centroid: the assumed depth stands.
  if (!(aire > 0)) {
    d_reel = D;
    return true;
  }
  d_reel = Ht - moment / aire;
  d_reel = Round(d_reel * 1000) / 1000;
  if (d_reel < D) {
    D = d_reel;
    return false;
  }
  return true;
}

}  // namespace SubCalcul
