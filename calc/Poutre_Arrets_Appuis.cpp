// The 0.15 M0 bars over the end supports, and where bottom and top bars end inside the
// supports when the bar schedules are made.

#include <cmath>
#include <numbers>

#include "calc/Module1_Acier.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/Poutre_Arrets.h"
#include "calc/SubCalcul.h"
#include "calc/SubCalcul_Sections.h"

namespace SubCalcul {

int Diametre_015M0(double Manque, int Nb_barres) {
  // Without assembly bars the missing area has nobody to share it.
  if (Nb_barres <= 0 || !(Manque > 0)) return 0;
  const double a = Manque / Nb_barres;
  const double r = std::sqrt(a / std::numbers::pi);
  const int n = static_cast<int>(Round(20 * r));
  return Module1::TestFi(Pas_Pair(n));
}

}  // namespace SubCalcul

namespace {

// Sizes the bars of one end support (row 1 left, row 2 right) for the moment 0.15 M0.
void Dimensionne_Extremite(int rang, double As) {
  using namespace SubCalcul;
  CalcAcier(0.15 * MC);
  if (CAinf > As) {
    A_015M0(rang, 0) = S1;
    // With no assembly bars (S1 = 0) the count stays 0 and the diameter is not computed.
    if (S1 > 0) A_015M0(rang, 1) = Diametre_015M0(CAinf - As, S1);
  }
}

void Copie_Rang(int de, int vers) {
  for (int c = 0; c < TabAcier::Cols; ++c) SubCalcul::A_015M0(vers, c) = SubCalcul::A_015M0(de, c);
}

}  // namespace

void TPoutre::Calc_A_015M0(double As) {
  using namespace SubCalcul;
  // Each end is decided by the numbering alone; the design run has already checked that at
  // least one end support has a width.
  const bool gauche = Num[1] == 0;
  const bool droite = Num[2] == 0;

  if (gauche) {
    MGCC = -0.15 * MC;
    Dimensionne_Extremite(1, As);
  }
  if (droite) {
    MDCC = -0.15 * MC;
    Dimensionne_Extremite(2, As);
  }
  // Both end moments stay in place while either search runs.
  if (gauche && A_015M0(1, 0) > 0) {
    Copie_Rang(1, 0);
    ArretNS(-0.2, 0.2, 0.05, true, true, 3, 1, A_015M0);
    Copie_Rang(0, 1);
  }
  if (droite && A_015M0(2, 0) > 0) {
    Copie_Rang(2, 0);
    ArretNS(Porte + 0.2, -0.2, -0.05, true, true, 2, 1, A_015M0);
    Copie_Rang(0, 2);
  }
  if (gauche) MGCC = 0;
  if (droite) MDCC = 0;
}

namespace {

enum class Fin { Ancrage, Axe, Recul, Aucune };

// How a bar ends in a support: the same decision at both ends. profondeur is how far the bar
// already reaches into the support (bottom bars).
Fin Choix_Fin(bool continue_, double largeur, double largeurReduite, double profondeur) {
  const TEntet* e = Module1::Entet.get();
  const bool ancrage = e && e->FlAncrage_droit;
  const bool croise = e && e->FlCroise;
  const double lg = SubCalcul::LgAnc;
  if (!continue_) return ancrage && largeurReduite > lg ? Fin::Ancrage : Fin::Aucune;
  if (!ancrage) return croise ? Fin::Recul : Fin::Axe;
  if (croise) return profondeur > lg ? Fin::Ancrage : Fin::Recul;
  if (profondeur > largeur / 2) return largeur / 2 > lg ? Fin::Ancrage : Fin::Axe;
  return Fin::Aucune;
}

}  // namespace

void TPoutre::TestGauche(int i) {
  using namespace SubCalcul;
  const double a = AI(i, 2), L = AI(i, 3);
  switch (Choix_Fin(Num[1] != 0, Apg, Apg_reduit, std::fabs(a))) {
    case Fin::Ancrage:
      AI(i, 3) = a + L + LgAnc;
      AI(i, 2) = -LgAnc;
      break;
    case Fin::Axe:
      AI(i, 3) = a + L + Apg / 2 - 0.01;
      AI(i, 2) = -Apg / 2 + 0.01;
      break;
    case Fin::Recul:
      AI(i, 2) = a + 0.02;
      AI(i, 3) = L - 0.02;
      break;
    case Fin::Aucune:
      break;
  }
}

void TPoutre::TestDroite(int i) {
  using namespace SubCalcul;
  const double a = AI(i, 2), L = AI(i, 3);
  switch (Choix_Fin(Num[2] != 0, Apd, Apd_reduit, a + L - Porte)) {
    case Fin::Ancrage:
      AI(i, 3) = (LgAnc + Porte) - a;
      break;
    case Fin::Axe:
      AI(i, 3) = (Apd / 2 - 0.01 + Porte) - a;
      break;
    case Fin::Recul:
      AI(i, 3) = L - 0.02;
      break;
    case Fin::Aucune:
      break;
  }
}

namespace {

// Set-back of a top bar end from the support's outer face; decided from the widths alone.
double Recul_Haut(bool continue_, double largeur, double largeurReduite, double x) {
  const TEntet* e = Module1::Entet.get();
  const bool ancrage = e && e->FlAncrage_droit;
  const bool croise = e && e->FlCroise;
  const double lg = SubCalcul::LgAnc;
  if (!continue_) return ancrage && largeurReduite > lg ? largeur - lg : x;
  if (!ancrage) return croise ? x + 0.02 : largeur / 2 + 0.01;
  if (croise) return largeurReduite - 0.02 > lg ? largeur - lg : x + 0.02;
  return largeur / 2 > lg ? largeur - lg : largeur / 2 + 0.01;
}

}  // namespace

double TPoutre::Test_Sup_Gauche(double x) const {
  return Recul_Haut(Num[1] != 0, SubCalcul::Apg, SubCalcul::Apg_reduit, x);
}

double TPoutre::Test_Sup_Droit(double x) const {
  return Recul_Haut(Num[2] != 0, SubCalcul::Apd, SubCalcul::Apd_reduit, x);
}
