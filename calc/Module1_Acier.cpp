// The Module1 steel routines that read and fill the run's steel table; they live beside
// SubCalcul::Tab so that the records stay free of the calculation.

#include <cmath>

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
  // A diameter that is not a number or far beyond any bar goes to row 0, like any unknown one.
  int r = 0;
  if (std::isfinite(diameter) && diameter > 0 && diameter < 1000)
    r = Index_Acier(static_cast<int>(std::lround(diameter)));
  const double L = bars * identical * length;
  auto& row = SubCalcul::Tab[static_cast<size_t>(r)];
  row[0] += L;
  SubCalcul::SomL += L;
  SubCalcul::SomP += row[2] * L;
}

}  // namespace Module1
