#pragma once
// What the thin and the thick dashed routines share; not for other callers.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "drawing/model/Dessine_Pointille.h"

namespace Dessine_Pointille::detail {

inline bool finis(std::initializer_list<double> valeurs) {
  for (double v : valeurs)
    if (!std::isfinite(v)) return false;
  return true;
}

// Length of pattern element k (1 to 4), in points.
inline double longueurElement(std::int64_t k) {
  switch (k) {
    case 1: return LPointilleDP_dl1;
    case 2: return LPointilleDP_de1;
    case 3: return LPointilleDP_dl2;
    default: return LPointilleDP_de2;
  }
}

// Whole periods of length p in L. A period that is not positive (negative lengths) or a count
// too large to hold lays no whole period, so the loop cannot run away and no undefined
// quotient is turned into an integer.
inline std::int64_t periodesEntieres(double L, double p) {
  if (!(p > 0)) return 0;
  const double q = std::trunc(L / p);
  if (!(q >= 0 && q < 1e9)) return 0;
  return static_cast<std::int64_t>(q);
}

}  // namespace Dessine_Pointille::detail
