#pragma once
// Moments and shears of one span at many abscissas under one pair of load factors. The point
// load rows are read once and those that can never count are left out, so that a search along
// the span does not walk all thirty rows at every step. The sums run over the remaining rows in
// the order of TPoutre::Moment, Tranch and Tranch_Reduit, with the same operations: the results
// are theirs to the last bit.

#include <array>

#include "records/TPoutre.h"

namespace SubCalcul {

class Efforts {
 public:
  // The span's loads under the factors coef_G, coef_Q; the supports, the span length and the
  // height are those of the calculation state now. Tranch_Reduit answers only when reduit.
  Efforts(const TPoutre& t, double coef_G, double coef_Q, bool reduit = false);

  double Moment(double R, double x) const;
  double Tranch(double R, double x) const;
  double Tranch_Reduit(double RGC_R, double x) const;

 private:
  // Left unset until written: only the first nCharges_ and nReduites_ rows are ever read.
  struct Ligne {
    double x;  // m, abscissa of the load
    double P;  // MN, factored load, or its share in the reduced shear
  };
  double w_ = 0;          // MN/m, factored uniform load
  double porte_ = 0, ht_ = 0;
  double apg_ = 0, apd_ = 0;
  std::array<Ligne, 30> charges_;  // rows holding a load, in row order
  int nCharges_ = 0;
  std::array<Ligne, 30> reduites_;  // rows counting in the reduced shear, with their share
  int nReduites_ = 0;
};

// Fraction of a point load's reaction share that the reduced shear leaves out at a support the load
// stands a from: all of it within h/2, 1 - 2a/3h up to 1.5h, none from 1.5h on.
inline double Fraction_Vu(double a, double h) {
  if (!(a < 1.5 * h)) return 0;
  if (a < h / 2) return 1;
  return 1 - 2 * a / (3 * h);
}

// The share of a point load P at xi in the reduced shear past it, on a span l long and h high.
// Each support gives up only the share of the load that it carries, and only by its own factor:
// a load near the left support still brings its whole right share to the right support. The
// reduced shear thus meets the support shears less the deductions of TPoutre::Reac at both ends.
inline double Part_Reduite(double xi, double P, double l, double h) {
  const double fg = Fraction_Vu(xi, h), fd = Fraction_Vu(l - xi, h);
  if (fg == 0 && fd == 0) return P;
  const double u = l != 0 ? P / l : 0;
  return P - (l - xi) * u * fg - xi * u * fd;
}

// Length of uniform load left out of the reduced shear at each support, with the rule's weights
// (all of it within h/2, 1 - 2a/3h up to 1.5h): 5h/6 once the span is 3h long. On a shorter span
// each support's zone stops at mid-span, where the loads begin to go to the other support, so
// that no load is left out at both. Nor is more than 3l/8 left out (the bound on spans up to 2h):
// the support keeps p l/8, what the loads past mid-span bring to it, and its shear never turns.
inline double Longueur_Vu(double l, double h) {
  const double z = l / 2;
  if (!(z < 1.5 * h)) return h * 5 / 6;
  if (!(z > h)) return z > 0 ? 3 * l / 8 : 0;
  return z - (z - h / 2) * ((z + h / 2) / (3 * h));  // in this order, so that no square overflows
}

// The uniform load p left out of the reduced shear at each support.
inline double Charge_Vu(double p, double l, double h) {
  return l / 2 < 1.5 * h ? p * Longueur_Vu(l, h) : p * h * 5 / 6;
}

// The reduced shear before the point loads: the uniform load p near each support is left out,
// over 5h/6 on a span 3h long or more.
inline double Tranch_Reduit_Uniforme(double p, double l, double h, double RGC_R, double x) {
  if (l / 2 < 1.5 * h) {
    const double d = Longueur_Vu(l, h);
    if (x > l - d) return p * (l - 2 * d) - RGC_R;
    if (d >= x) return -RGC_R;
    return p * (x - d) - RGC_R;
  }
  const double d = h * 5 / 6;
  double V = p * (x - d) - RGC_R;
  if (d >= x) V = -RGC_R;
  if (x > l - d) V = p * (l - 2 * h * 5 / 6) - RGC_R;
  return V;
}

}  // namespace SubCalcul
