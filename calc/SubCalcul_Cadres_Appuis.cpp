// Steel anchored on the supports, the strut checks and the bar count of the special bars.

#include <array>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/Module1_Acier.h"
#include "records/Module1.h"
#include "calc/SubCalcul.h"
#include "calc/SubCalcul_Cadres.h"
#include "calc/SubCalcul_Sections.h"

namespace SubCalcul {

namespace {

using TableBielle = std::array<std::array<int, 3>, 3>;

// One support: bearing of the strut, bent bars when one strut is not enough, the flag.
void Bielle(double Ap, double V, TableBielle& A, double& sigma, int drapeau) {
  const double z = 0.9 * D;
  double a = Ap - 0.02 - Module1::Entet->Enr_lateral;
  if (a > z) a = z;
  sigma = 0;
  for (int i = 1; i <= 2; ++i) A[i][1] = A[i][2] = 0;
  if (!(Ap > 0) || !(B0 > 0) || !(Fc28 > 0)) return;
  if (!(a < V / B0 / 0.267 / Fc28)) return;

  const double limite = 0.533 * Fc28;
  if (!(a > 0)) {
    // No bearing left once the cover is taken off: no strut can stand on it. The stress is
    // shown as on a 1 cm bearing. A support that carries nothing needs no strut at all.
    if (!(V > 0)) return;
    sigma = 2 * V / 0.01 / B0;
    FlErcal[static_cast<std::size_t>(drapeau)] = true;
    return;
  }
  int f;
  if (a < D / 2 && limite > V / B0 / a) {
    f = 2;
    A[1][1] = 1;
    A[1][2] = Entier(Round(V / 2 / SS * 10000 * 100));
  } else if (a < D / 3 && limite > 2 * V / B0 / a / 3) {
    f = 3;
    A[1][1] = 1;
    A[2][1] = 1;
    A[1][2] = Entier(Round(V / 3 / SS * 10000 * 100));
    A[2][2] = A[1][2];
  } else {
    f = 1;
  }
  sigma = 2 * V / a / B0 / f;
  if (sigma > limite) FlErcal[static_cast<std::size_t>(drapeau)] = true;
}

}  // namespace

void AsurAppui() {
  const auto& Num = Module1::Poutre.at(static_cast<std::size_t>(Module1::PoutreEditee))->Num;
  Aap = 0;
  // A moment term needs a depth; without one only the shear is anchored.
  auto moment = [](double M) { return D > 0 ? M / 0.9 / D : 0.0; };
  if (Apg != 0) {
    const double H = std::fabs(TGC) + moment(MGCC);
    if (H > 0 || Num[1] == 0) Aap = 11500 * H / Afe;
  }
  if (Apd != 0) {
    const double H = std::fabs(TDC) + moment(MDCC);
    if ((H > 0 || Num[2] == 0) && 11500 * H / Afe > Aap) Aap = 11500 * H / Afe;
  }
  Bielle(Apg, std::fabs(TGC), A_bielle_gauche, Sigma_bielle_gauche, 2);
  Bielle(Apd, std::fabs(TDC), A_bielle_droite, Sigma_bielle_droite, 3);
}

int Choix_Barres(double A, int& n) {
  if (!(A >= 0) || !std::isfinite(A)) A = 0;
  if (n < 1) n = 1;
  const int fimax = Module1::Entet->Fimax_utilisateur;
  const int plus_petit = Module1::TestFi(0);
  // Fewer bars than n0 leave each one wider than both limits, so the count starts there rather
  // than climbing one bar at a time over an area as large as a project may hold; and no
  // support or secondary beam is hung by more bars than kMax, where the choice stops with the
  // diameter reached.
  constexpr int kMax = 10000;
  const double m = std::max(fimax, plus_petit) + 1.0;
  const double n0 = A / std::numbers::pi * (20 / m) * (20 / m);
  if (n0 > n) n = Entier(std::min(n0, double{kMax}));
  for (;;) {
    int fi = Entier(std::floor(20 * std::sqrt(A / n / std::numbers::pi)));
    fi = Pas_Pair(fi);
    const int g = Module1::TestFi(fi);
    // More bars cannot go below the smallest available diameter: take it even above Fimax.
    if (g <= fimax || g <= plus_petit || n >= kMax) return g;
    ++n;
  }
}

}  // namespace SubCalcul
