// Bent bars at the supports and boat-shaped bars: bar counts and diameters.

#include <cmath>

#include "records/TPoutre.h"
#include "calc/SubCalcul.h"
#include "calc/SubCalcul_Cadres.h"

using namespace SubCalcul;

// The factored load in MN over √2 and the steel stress gives m², times 10000 cm²; H/Ht scales it.
// G = Q = 0.1, SS = 434.8 and H = Ht/2 give about 2.32 cm².
double SubCalcul::Section_Bateau(double G, double Q, double H) {
  return (1.35 * G + 1.5 * Q) / 1.4142 / SS * 10000 * H / Ht;
}

void TPoutre::Choix_Aciers_bielles() {
  for (auto* table : {&A_bielle_gauche, &A_bielle_droite}) {
    for (int i = 1; i <= 2; ++i) {
      auto& row = (*table)[static_cast<std::size_t>(i)];
      // On entry column 1 only marks the row as needed and column 2 holds the section in
      // hundredths of cm² (480 is 4.80); both are overwritten below, so a second call would read a
      // diameter as a section.
      if (!(row[1] > 0)) continue;
      int n = Entier(Round(AI(0, 0)));
      const int fi = Choix_Barres(row[2] / 100.0, n);
      row[1] = n;
      row[2] = fi;
    }
  }
}

void TPoutre::Calc_barres_bateau() {
  // Cleared before the early return, so no bars of an earlier span remain.
  for (int j = 1; j <= 10; ++j) B_bateau[static_cast<std::size_t>(j)][1] = B_bateau[static_cast<std::size_t>(j)][2] = 0;
  if (!Fl_BarresBateaux) return;
  for (int j = 1; j <= 10; ++j) {
    if (!(Ch[j][4] > 0)) continue;
    const double A = Section_Bateau(Ch[j][1], Ch[j][2], Ch[j][5]);
    int n = Entier(Round(AI(0, 0)));
    const int fi = Choix_Barres(A, n);
    B_bateau[static_cast<std::size_t>(j)][1] = n;
    B_bateau[static_cast<std::size_t>(j)][2] = fi;
  }
}
