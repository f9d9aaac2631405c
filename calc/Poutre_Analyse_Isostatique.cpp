// The span taken as simply supported: reactions, moments, shears, and the decomposition of
// the trapezoidal loads into point loads.

#include <cmath>

#include "records/Domaine_Poutre.h"
#include "records/TPoutre.h"
#include "calc/Poutre_Efforts.h"
#include "calc/SubCalcul.h"

using namespace SubCalcul;

namespace {
// A row with neither a permanent nor a variable part is no load, whatever its abscissa.
bool Vide(const double (&ligne)[6]) { return ligne[1] == 0 && ligne[2] == 0; }

double Charge(const double (&ligne)[6]) { return ligne[1] * Coef_G + ligne[2] * Coef_Q; }

// Divisions by the span length: a span of no length gives 0, never an infinity.
double ParPorte(double v) { return Porte != 0 ? v / Porte : 0; }
}  // namespace

void TPoutre::Poutriso() {
  for (auto& row : Tab_Vu) row = {};

  if (Apg != 0 && Apd != 0) {
    // One case of factors: its reactions, then where the largest moment stands and its value.
    auto cas = [this](double coef_Q, double& rg, double& rd, double& x2, double& m) {
      Coef_G = 1.35;
      Coef_Q = coef_Q;
      Reac();
      rg = G_RG;
      rd = G_RD;
      x2 = RE2(rg, 0, 0);
      m = Moment(rg, x2);
    };
    cas(0, RGD, RDD, X2D, MD);
    cas(1.5, RGC, RDC, X2C, MC);
    return;
  }

  // A cantilever: the whole load goes to its one support, with fixed factors.
  RGC = RGD = 0;
  RDC = (1.35 * G + 1.5 * Q) * Porte;
  RDD = 1.35 * G * Porte;
  for (int i = 1; i <= 30; ++i) {
    if (Vide(Ch[i])) continue;
    RDC += 1.35 * Ch[i][1] + 1.5 * Ch[i][2];
    RDD += 1.35 * Ch[i][1];
  }
  if (Apd == 0) {
    RGC = RDC;
    RGD = RDD;
    RDC = RDD = 0;
  }
  X2D = MD = X2C = MC = 0;
}

void TPoutre::Reac() {
  const double w = G * Coef_G + Q * Coef_Q;
  G_RG = G_RD = w * Porte / 2;
  // The uniform load near each support is left out of the reduced shear (5h/6 of it on a span
  // of 3h or more).
  Tab_Vu[0][0] = Charge_Vu(w, Porte, Ht);
  Tab_Vu[0][1] = Tab_Vu[0][0];

  for (int i = 1; i <= 30; ++i) {
    if (Vide(Ch[i])) continue;
    const double a = Ch[i][3];
    const double u = ParPorte(Ch[i][2] * Coef_Q + Ch[i][1] * Coef_G);
    const double B = (Porte - a) * u;
    G_RG += B;
    const double A = a * u;
    G_RD += A;

    // Each support leaves out its own share of a load near it, by its own distance to the load;
    // the other part reaches the other support whole unless the load is near that one too.
    const double fg = Fraction_Vu(a, Ht), fd = Fraction_Vu(Porte - a, Ht);
    if (fg == 0 && fd == 0) continue;
    Tab_Vu[static_cast<std::size_t>(i)][0] = B * fg;
    Tab_Vu[static_cast<std::size_t>(i)][1] = A * fd;
  }
}

double TPoutre::Moment(double R, double x) const {
  const double w = G * Coef_G + Q * Coef_Q;
  double M = 0;
  if (Apg > 0 && Apd > 0) {
    M = R * x - w * x * x / 2;
    for (int i = 1; i <= 30; ++i)
      if (!Vide(Ch[i]) && x > Ch[i][3]) M -= (x - Ch[i][3]) * Charge(Ch[i]);
  } else if (Apg == 0) {
    // Hanging from the right support, measured from the free left end.
    M = -w * x * x / 2;
    for (int i = 1; i <= 30; ++i)
      if (!Vide(Ch[i]) && x > Ch[i][3]) M -= (x - Ch[i][3]) * Charge(Ch[i]);
  }
  if (Apd == 0) {
    // Hanging from the left support, measured from the free right end.
    M = -w * (Porte - x) * (Porte - x) / 2;
    for (int i = 1; i <= 30; ++i)
      if (!Vide(Ch[i]) && Ch[i][3] > x) M -= (Ch[i][3] - x) * Charge(Ch[i]);
  }
  return M;
}

double TPoutre::Tranch(double R, double x) const {
  double V = (G * Coef_G + Q * Coef_Q) * x - R;
  for (int i = 1; i <= 30; ++i)
    if (!Vide(Ch[i]) && Ch[i][3] <= x) V += Charge(Ch[i]);
  return V;
}

SubCalcul::Efforts::Efforts(const TPoutre& t, double coef_G, double coef_Q, bool reduit)
    : w_(t.G * coef_G + t.Q * coef_Q), porte_(Porte), ht_(Ht), apg_(Apg), apd_(Apd) {
  for (int i = 1; i <= 30; ++i) {
    const double(&c)[6] = t.Ch[i];
    if (Vide(c)) continue;
    const double P = c[1] * coef_G + c[2] * coef_Q;
    charges_[static_cast<std::size_t>(nCharges_++)] = {c[3], P};
    if (reduit) reduites_[static_cast<std::size_t>(nReduites_++)] = {c[3], Part_Reduite(c[3], P, porte_, ht_)};
  }
}

// The twins of TPoutre::Moment and Tranch over the rows that hold a load.
double SubCalcul::Efforts::Moment(double R, double x) const {
  const double w = w_;
  const Ligne* c = charges_.data();
  const int n = nCharges_;
  double M = 0;
  if (apg_ > 0 && apd_ > 0) {
    M = R * x - w * x * x / 2;
    for (int i = 0; i < n; ++i)
      if (x > c[i].x) M -= (x - c[i].x) * c[i].P;
  } else if (apg_ == 0) {
    M = -w * x * x / 2;
    for (int i = 0; i < n; ++i)
      if (x > c[i].x) M -= (x - c[i].x) * c[i].P;
  }
  if (apd_ == 0) {
    M = -w * (porte_ - x) * (porte_ - x) / 2;
    for (int i = 0; i < n; ++i)
      if (c[i].x > x) M -= (c[i].x - x) * c[i].P;
  }
  return M;
}

double SubCalcul::Efforts::Tranch(double R, double x) const {
  double V = w_ * x - R;
  for (int i = 0; i < nCharges_; ++i)
    if (charges_[static_cast<std::size_t>(i)].x <= x) V += charges_[static_cast<std::size_t>(i)].P;
  return V;
}

double SubCalcul::Efforts::Tranch_Reduit(double RGC_R, double x) const {
  double V = Tranch_Reduit_Uniforme(w_, porte_, ht_, RGC_R, x);
  for (int i = 0; i < nReduites_; ++i) {
    const Ligne& c = reduites_[static_cast<std::size_t>(i)];
    if (c.x <= x) V += c.P;
  }
  return V;
}

double TPoutre::RE2(double R, double Mg, double Md) const {
  const double pente = ParPorte(Md - Mg);
  // The walk asks the shear a dozen times and more: the loaded rows are gathered once (the
  // same sums in the same order as Tranch).
  const Efforts efforts(*this, Coef_G, Coef_Q);
  auto s = [&](double x) { return efforts.Tranch(R, x) - pente; };

  double x = Porte / 2 - 0.02;
  double e = 0.04;
  double d = s(x);
  // Uplift loads can give the size of the shear a minimum with no change of sign; the
  // direction would then turn at every step. An honest search from mid-span never walks
  // more than about half the span and two steps, so past the whole span it stops and takes
  // the abscissa where the shear was smallest.
  const double pas_max = std::abs(Porte) / 0.04 + 4;
  double x_min = x, s_min = std::abs(d);
  for (int pas = 0; e != 0 && x > 0 && x < Porte; ++pas) {
    if (pas >= pas_max) return x_min;
    x += e;
    const double f = s(x);
    if (std::abs(f) < s_min) {
      s_min = std::abs(f);
      x_min = x;
    }
    if (d * f <= 0) {
      x -= e / 2;
      e = 0;
    } else if (std::abs(f) > std::abs(d)) {
      e = -e;
    } else if (f == d) {
      // No load in the step (point loads only): the shear does not tell the way by its
      // size, but it grows along the span, so its zero lies left of a positive value.
      e = d > 0 ? -std::abs(e) : std::abs(e);
    }
    d = f;
  }
  return x;
}

void TPoutre::Decompose_ChTrapeze() {
  for (int k = 11; k <= 30; ++k) Ch[k][1] = Ch[k][2] = Ch[k][3] = 0;
  for (int j = 1; j <= 2; ++j) {
    const TTrapeze& T = ChTrapeze[static_cast<std::size_t>(j)];
    // A trapezoid outside the domain is not spread: its tenths could overflow, and the run
    // names the beam and calculates nothing of it.
    if (T.x2 == 0 || !Domaine::Trapeze_Admis(T)) continue;
    const double V = T.x2 / 10;
    const double sG = (T.G2 - T.G1) / T.x2;
    const double sQ = (T.Q2 - T.Q1) / T.x2;
    double g = T.G1, q = T.Q1;
    // Each tenth becomes the area of the trapezoid over it, placed at the tenth's middle.
    for (int i = 1; i <= 10; ++i) {
      const int r = 10 * j + i;
      const double g2 = sG * V + g;
      Ch[r][1] = (g + g2) / 2 * V;
      g = g2;
      const double q2 = sQ * V + q;
      Ch[r][2] = (q + q2) / 2 * V;
      q = q2;
      Ch[r][3] = T.x1 + (i - 0.5) * V;
    }
  }
}
