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

// The share of a point load P at xi in the shear of a span l long and h high when the loads
// near the supports are partly left out: none within h/2 of a support, 2a/3h of it up to 1.5h,
// all of it beyond. False when the load is left out.
inline bool Part_Reduite(double xi, double P, double l, double h, double& part) {
  if (xi > 1.5 * h && xi < l - 1.5 * h)
    part = P;
  else if (xi <= h / 2 || xi >= l - h / 2)
    return false;
  else if (xi <= 1.5 * h)
    part = P * 2 * xi / 3 / h;
  else
    part = P * 2 * (l - xi) / 3 / h;
  return true;
}

// The reduced shear before the point loads: the uniform load p within 5h/6 of each support is
// left out.
inline double Tranch_Reduit_Uniforme(double p, double l, double h, double RGC_R, double x) {
  const double d = h * 5 / 6;
  double V = p * (x - d) - RGC_R;
  if (d >= x) V = -RGC_R;
  if (x > l - d) V = p * (l - 2 * h * 5 / 6) - RGC_R;
  return V;
}

}  // namespace SubCalcul
