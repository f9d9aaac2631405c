// Span-level section checks: the flange of a T section, the room left for the concrete
// between the bottom bars, and the user's edited span bars.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul_Sections.h"

namespace {
// A diameter held as a real in a bar table, checked against the standard ones.
bool Standard(double phi) {
  return phi > 0 && phi < 1000 && SubCalcul::Diametre_Standard(static_cast<int>(SubCalcul::Round(phi)));
}
}  // namespace

void TPoutre::LargeTable() {
  using namespace SubCalcul;
  BT = B0;
  Alt = 0;
  if (Apg <= 0 || Apd <= 0) return;  // a cantilever keeps its web

  const bool deuxCotes = Don[5] != 0 && Don[6] != 0 && Don[9] == 0 && Don[10] == 0;
  const bool donnee =
      !deuxCotes && Don[7] > 0 && ((Don[5] > 0 && Don[9] == 0) || (Don[6] > 0 && Don[10] == 0));
  if (!deuxCotes && !donnee) return;

  H0 = deuxCotes ? std::min(Don[5], Don[6]) : std::max(Don[5], Don[6]);
  // A section without size has no reduced moment; it stays rectangular.
  if (!(BT > 0) || !(D > 0) || !(Fbu > 0)) return;
  Mu = MMax / (BT * D * D * Fbu);
  if (!(Mu > Mulu || Don[7] > 0)) return;

  if (deuxCotes) {
    // A slab as thick as twice the depth leaves no lever arm for the flange: no flange.
    if (!(H0 > 0) || !(D - H0 / 2 > 0)) return;
    BT = MMax / Fbu / H0 / (D - H0 / 2);
    if (Mulu > 0) {
      const double bMulu = MMax / (Mulu * D * D * Fbu);
      if (BT < bMulu) BT = bMulu;
    }
    BT = Round(BT * 100 + 2) / 100;
    if (Don[7] > BT) BT = Don[7];
  } else {
    BT = Don[7];
  }

  Display().StaticTextCalcul(10, "L.T. = " + Module1::rtoa(100 * BT, 0), false);

  const double V = std::abs(TGC) > std::abs(TDC) ? std::abs(TGC) : std::abs(TDC);
  const double tau = (D * BT * H0 != 0) ? (BT - B0) * V / 2 / 0.9 / D / BT / H0 : 0.0;
  const int k = Module1::Entet ? Module1::Entet->k_Table_Nervure : 0;
  Alt = (tau - 0.3 * k * Ft28) * H0 / SS * 10000;

  int classe = 0;
  if (tau > 0.025 * Fc28) classe = 1;
  if (tau > 0.05 * Fc28) classe = 2;
  if (tau > 0.10 * Fc28) classe = 3;
  const std::string t = Module1::rtoa(tau, 2);
  std::string texte;
  switch (classe) {
    case 0: texte = "( Tau = " + t + " < 0.025 * Fc28 )"; break;
    case 1: texte = "( 0.025 * Fc28 < Tau = " + t + " < 0.05 * Fc28 )"; break;
    case 2: texte = "( 0.05 * Fc28 < Tau = " + t + " < 0.10 * Fc28 )"; break;
    default: texte = "( Tau = " + t + " > 0.10 * Fc28 )"; break;
  }
  Chaine_table = "L.T. = " + Module1::rtoa(100 * BT, 0) + " cm    Alt = " + Module1::rtoa(Alt, 2) +
                 " cm2/ml" + "   " + texte;
}

void TPoutre::Verif_Betonnage() {
  using namespace SubCalcul;
  bool& incorrect = FlErcal[12];
  incorrect = false;
  const int nl = Nli < 4 ? Nli : 4;

  int t = 0;
  for (int i = 1; i < nl; ++i)
    if (AI(t, 1) < AI(i, 1)) t = i;
  const double phi = AI(t, 1) / 1000;
  const double n = AI(t, 0);

  double c = T[1][1] / 1000.0 + Enro;
  if (phi > c) {
    c = phi;
    incorrect = true;
  }
  const double e = phi > 0.0375 ? phi : 0.0375;
  if (n > 1) {
    const double s = (B0 - 2 * c - n * phi) / (n - 1);
    if (e > s) incorrect = true;
  } else if (n == 1) {
    // One bar has no gap: it only has to fit between the two covers.
    if (B0 - 2 * c - phi < 0) incorrect = true;
  } else {
    incorrect = true;  // no bottom bar at all cannot be right
  }

  // A bar of a diameter the steel table does not hold (no allowed diameter was large enough)
  // can be neither placed nor weighed under its own diameter: the span must be looked at.
  for (int i = 0; i < nl; ++i)
    if (AI(i, 0) > 0 && !Standard(AI(i, 1))) incorrect = true;
  const int ns = Nls < 4 ? Nls : 4;
  for (int i = 0; i < ns; ++i)
    if (AD(i, 0) > 0 && !Standard(AD(i, 1))) incorrect = true;
  if (S1 > 0 && !Diametre_Standard(S2)) incorrect = true;
}

bool TPoutre::Test_Sec_E_Aciers() {
  using namespace SubCalcul;
  // Rows still marked -1 are an edit the user never confirmed: it is never put in place.
  for (int i = 0; i <= 3; ++i)
    if (E_AI(i, 0) < 0) return false;
  double Au = 0;
  for (int i = 0; i <= 3; ++i) Au += Section_Barres(E_AI(i, 0), E_AI(i, 1));
  const double As = Section_Barres(E_S1, E_S2);
  if (!(Au >= SAI && As >= SAC)) return false;

  for (int j = 0; j <= 3; ++j)
    for (int c = 0; c <= 1; ++c) AI(j, c) = E_AI(j, c);
  Nli = 0;
  for (int k = 0; k <= 3; ++k)
    if (AI(k, 0) > 0) ++Nli;
  S1 = E_S1;
  S2 = E_S2;
  if (!IndC) IndC = E_IndC;  // compression steel needed on this pass stays needed
  return true;
}

void TPoutre::Edit_Aciers() { SubCalcul::Display().EditAcier(); }
