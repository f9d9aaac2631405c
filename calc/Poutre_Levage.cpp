// Lifting hooks of a precast element.

#include <algorithm>
#include <cmath>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/Poutre_Levage.h"
#include "calc/SubCalcul.h"

double SubCalcul::Dessous_Plancher(double epaisseur, double decalage) {
  return epaisseur > 0 ? epaisseur + decalage : 0;
}

double SubCalcul::Volume_Retombee(const TPoutre& t, double longueur) {
  const double gauche = Dessous_Plancher(t.Don[5], t.Don[9]);
  const double droite = Dessous_Plancher(t.Don[6], t.Don[10]);
  return (2 * Ht - gauche - droite) * B0 * 0.5 * longueur;
}

double SubCalcul::Longueur_Prefa() { return Porte + 2 * Module1::Entet->Apprefa / 100; }

double SubCalcul::Poids_Levage(const TPoutre& t) { return Volume_Retombee(t, Longueur_Prefa()) * 2.5; }

void TPoutre::Calcul_Aciers_Levage() {
  using SubCalcul::B0;
  using SubCalcul::Ht;
  // Each hook of a row is drawn and scheduled: no element a building holds (100 m, hooks at
  // least 10 cm apart) needs more than this many a row, whatever its weight.
  constexpr int kCrochetsParFile = 1000;
  nb_file_levage = B0 > Module1::PLevage_Larg_maxi ? 2 : 1;
  const double L = SubCalcul::Longueur_Prefa();

  First_levage = L * Module1::PLevage_Lap;
  if (First_levage < Module1::PLevage_Lap_mini) First_levage = Module1::PLevage_Lap_mini;
  if (First_levage > Module1::PLevage_Lap_maxi) First_levage = Module1::PLevage_Lap_maxi;
  // On an element shorter than twice the minimum the clamps would take the first hook past its
  // middle, the two hooks swapped or past its ends: there the hooks keep the part of the length.
  if (First_levage > L / 2) First_levage = L * Module1::PLevage_Lap;

  const double R = L - 2 * First_levage;
  const double entre = Module1::PLevage_Long_maxi;
  nb_levages_par_file = 2;
  if (entre > 0 && R > entre)
    nb_levages_par_file = std::min(kCrochetsParFile, 2 + SubCalcul::Entier(std::floor(R / entre)));

  const double W = SubCalcul::Poids_Levage(*this);
  auto charge = [&] { return W / nb_file_levage / nb_levages_par_file; };
  double m = charge();
  if (std::isfinite(m) && m >= 16) {
    // Straight to the count the load needs, then step as the rule does.
    const int n = SubCalcul::Entier(std::floor(W / nb_file_levage / 16));
    if (n > nb_levages_par_file) nb_levages_par_file = std::min(n, kCrochetsParFile);
    m = charge();
    while (m >= 16 && nb_levages_par_file < kCrochetsParFile) {
      ++nb_levages_par_file;
      m = charge();
    }
  }

  if (m > 10)
    Fi_levage = 32;
  else if (m > 6)
    Fi_levage = 25;
  else if (m > 4)
    Fi_levage = 20;
  else if (m > 3)
    Fi_levage = 16;
  else if (m > 2.2)
    Fi_levage = 14;
  else
    Fi_levage = 12;

  LV_levage = Ht - std::min(SubCalcul::Dessous_Plancher(Don[5], Don[9]), SubCalcul::Dessous_Plancher(Don[6], Don[10])) + 0.1;
  LH_levage = Fi_levage * 20 / 1000.0;
}
