// Moments at the right support of the current span: Caquot's method for continuous beams,
// or plain statics when one of the two spans meeting there is a cantilever.

#include <cmath>
#include <cstddef>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/SubCalcul.h"

using namespace SubCalcul;

// The option dialog refuses values not above 0, but a header read from elsewhere may hold
// one, and the formulas divide by it: fall back on 8.5, the value of the rule.
double SubCalcul::Caquot() {
  const double c = Module1::Entet ? Module1::Entet->Caq : 0;
  return c > 0 ? c : 8.5;
}

namespace {
bool Vide(const double (&ligne)[6]) { return ligne[1] == 0 && ligne[2] == 0; }

// The span at index i of the run, or nullptr when the run has none there: a span may
// announce a next span that the project does not hold.
const TPoutre* Travee(long i) {
  if (i < 0 || i >= static_cast<long>(Module1::Poutre.size())) return nullptr;
  return Module1::Poutre[static_cast<std::size_t>(i)].get();
}

// One load case of the Caquot formula, w the span on the left of the support, e the span
// on its right.
double Caquot_Appui(const TPoutre& w, const TPoutre& e, double qw, double qe, double lw, double le,
                    double r) {
  const double Caq = Caquot();
  const double pw = 1.35 * w.G + qw * w.Q;
  const double pe = 1.35 * e.G + qe * e.Q;
  double S = (pw * lw * lw + pe * r * le * le) / (Caq * (1 + r));

  const double l = Porte;
  for (int i = 1; i <= 30; ++i) {
    if (Vide(w.Ch[i])) continue;
    const double a = l - w.Ch[i][3];
    if (!(lw > a)) continue;
    const double xi = a / lw;
    const double k = 4 * xi * (1 - xi) * (2 - xi) / Caq;
    S += lw * (qw * w.Ch[i][2] + 1.35 * w.Ch[i][1]) * k / (1 + r);
  }
  for (int j = 1; j <= 30; ++j) {
    if (Vide(e.Ch[j])) continue;
    const double a = e.Ch[j][3];
    if (!(le > a)) continue;
    const double xi = a / le;
    const double k = 4 * xi * (1 - xi) * (2 - xi) / Caq;
    S += le * (qe * e.Ch[j][2] + 1.35 * e.Ch[j][1]) * k * r / (1 + r);
  }
  return -S;
}
}  // namespace

bool TPoutre::MomAppui() {
  MGCC = MDCC;
  MGDC = MDDC;
  MGCD = MDCD;

  // Nothing is known of the right support when the data is unusable: no moment there.
  auto echec = [] {
    MDCC = MDCD = MDDC = 0;
    return false;
  };
  const long ici = Module1::PoutreEditee;
  const TPoutre* N = Travee(ici + 1);
  if (!N) return echec();
  const double ln = N->Don[0];

  if (Apg != 0 && N->Don[4] != 0) {
    // An end span of the continuous beam keeps its length; an inner one counts 0.8 l.
    const double lw = (Num[1] == 0 || PF == 1) ? Porte : 0.8 * Porte;
    double le = ln;
    if (N->Num[2] != 0) {
      const TPoutre* NN = Travee(ici + 2);
      if (!NN) return echec();
      if (NN->Don[4] != 0) le = 0.8 * ln;
    }
    const double Iw = B0 * Ht * Ht * Ht;
    const double Ie = N->Don[1] * N->Don[2] * N->Don[2] * N->Don[2];
    if (!(lw > 0 && le > 0 && Iw > 0 && Ie > 0)) return echec();
    const double r = Iw / Ie * le / lw;
    MDCC = Caquot_Appui(*this, *N, 1.5, 1.5, lw, le, r);
    MDCD = Caquot_Appui(*this, *N, 1.5, 0, lw, le, r);
    MDDC = Caquot_Appui(*this, *N, 0, 1.5, lw, le, r);
  }

  const double l = Porte;
  if (Apg == 0) {
    // The current span hangs from this support.
    Coef_G = 1.35;
    Coef_Q = 1.5;
    MDCC = -(1.35 * G + 1.5 * Q) * l * l / 2;
    MDDC = -1.35 * G * l * l / 2;
    for (int i = 1; i <= 30; ++i) {
      if (Vide(Ch[i])) continue;
      const double a = l - Ch[i][3];
      MDCC -= a * (Ch[i][1] * Coef_G + Ch[i][2] * Coef_Q);
      MDDC -= Ch[i][1] * Coef_G * a;
    }
    MDCD = MDCC;
  }
  if (N->Don[4] == 0) {
    // The next span hangs from this support; its values stand when both are cantilevers.
    Coef_G = 1.35;
    Coef_Q = 1.5;
    MDCC = -(N->G * Coef_G + N->Q * Coef_Q) * ln * ln / 2;
    MDCD = -N->G * Coef_G * ln * ln / 2;
    for (int j = 1; j <= 30; ++j) {
      if (Vide(N->Ch[j])) continue;
      const double a = N->Ch[j][3];
      MDCC -= a * (N->Ch[j][2] * Coef_Q + N->Ch[j][1] * Coef_G);
      MDCD -= N->Ch[j][1] * Coef_G * a;
    }
    MDDC = MDCC;
  }
  return true;
}

double TPoutre::CMAP(double qw, double qe, double lw, double le, double r) const {
  const TPoutre* N = Travee(static_cast<long>(Module1::PoutreEditee) + 1);
  if (!N || !(lw > 0 && le > 0) || 1 + r == 0) return 0;
  return Caquot_Appui(*this, *N, qw, qe, lw, le, r);
}
