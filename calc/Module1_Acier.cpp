// The Module1 steel routines that read and fill the run's steel table; they live beside
// SubCalcul::Tab so that the records stay free of the calculation.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "records/Module1.h"
#include "calc/Module1_Acier.h"
#include "calc/SubCalcul.h"

namespace Module1 {

int TestFi(int d) {
  if (d < 6) d = 6;
  if (Entet && d < Entet->Fimin_utilisateur) d = Entet->Fimin_utilisateur;
  for (int fi : Diametres)
    if (fi >= d && SubCalcul::Tab[static_cast<size_t>(Index_Acier(fi))][1] > 0) return fi;
  // Nothing available up to 40 mm: the callers take a diameter above 40 as "none".
  return d > 40 ? d : 41;
}

void PoidTotal(double bars, double diameter, double length, int identical) {
  const double L = bars * identical * length;
  SubCalcul::SomL += L;
  if (!(diameter > 0) || !std::isfinite(diameter)) return;  // a length with no known mass
  const int d = static_cast<int>(std::lround(std::min(diameter, 1000.0)));
  const int r = Index_Acier(d);
  if (Diametres[static_cast<size_t>(r)] == d) {
    auto& row = SubCalcul::Tab[static_cast<size_t>(r)];
    row[0] += L;
    SubCalcul::SomP += row[2] * L;
  } else {
    // A bar outside the table (a 9 mm skin bar, a 13 mm starter) weighs what it weighs, and
    // no diameter row takes it: booking it as 6 mm would understate the run's steel.
    SubCalcul::SomP += L * std::numbers::pi * diameter * diameter / 4 * 0.00785;
  }
}

}  // namespace Module1
