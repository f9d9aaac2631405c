// Steel areas of a rectangular section under one moment (BAEL 91): ultimate limit state with
// and without compression steel, service stresses of the cracked section, and the resizing
// that the serviceability limit state asks for.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "records/Module1.h"
#include "calc/SubCalcul_Sections.h"

namespace SubCalcul {

namespace {

void Leve(int flag) { FlErcal.at(static_cast<std::size_t>(flag)) = true; }

// The load ratio as a divisor. A span without load has no ratio; its service moment is then
// taken equal to the ultimate one, which can only overstate the service stresses.
double GammaDiviseur() { return (Gamma > 0 && std::isfinite(Gamma)) ? Gamma : 1.0; }

// sqrt(1 - k x), held at 0 where the reduced moment has passed the end of the diagram, so that
// an overloaded section gets finite areas instead of NaN; such a section is never drawn.
double RacineReduite(double k, double x) {
  const double r = 1.0 - k * x;
  if (r >= 0) return std::sqrt(r);
  Leve(9);
  return 0.0;
}

// The lever arm ratio Be of Elser: from its starting value, it steps down by 0.002 until f(Be)
// reaches the reduced moment mu1. f rises without bound towards Be = 2/3 and has no meaning
// below it: a reduced moment beyond the table (already flagged) stops the descent there
// instead of running on.
//
// The steps from each of the seven starting values are always the same: they are walked once,
// and each design looks its reduced moment up among them, finding the very Be the walk finds.
constexpr std::array<double, 7> kDepartsBe{0.99, 0.97, 0.94, 0.898, 0.858, 0.798, 0.736};

struct Descente {
  std::vector<double> f;   // f at each step
  std::vector<double> be;  // Be after the step
  bool croissante = true;  // f never decreases along the walk: it may be searched by halves
};

double Descente_Be(std::size_t depart, double mu1) {
  static const std::array<Descente, 7> descentes = [] {
    std::array<Descente, 7> d;
    for (std::size_t i = 0; i < d.size(); ++i) {
      double Be = kDepartsBe[i];
      for (;;) {
        const double f = (3 * Be * Be - 6 * Be + 3) / (30 - 20 / Be);
        Be -= 0.002;
        if (!d[i].f.empty() && f < d[i].f.back()) d[i].croissante = false;
        d[i].f.push_back(f);
        d[i].be.push_back(Be);
        if (Be < 0.669) break;
      }
    }
    return d;
  }();
  const Descente& d = descentes[depart];
  // The walk stops at the first step where f >= mu1, or at its last one.
  const auto fin = d.f.end() - 1;
  const auto arret = [](double f, double m) { return !(f >= m); };
  const auto it = d.croissante ? std::lower_bound(d.f.begin(), fin, mu1, arret)
                               : std::find_if(d.f.begin(), fin, [mu1](double f) { return f >= mu1; });
  return d.be[static_cast<std::size_t>(it - d.f.begin())];
}

}  // namespace

void CalcAcier(double M) {
  CAinf = 0;
  CAsup = 0;
  Ms = M / GammaDiviseur();
  // A section without width or depth cannot be designed: it is stopped from being drawn like
  // an overloaded one, with finite results.
  if (!(B0 > 0) || !(D > 0) || !std::isfinite(M)) {
    Leve(9);
    Mu = 0;
    Be = 1;
    CAinf = 0.001;
    CSbc = 0;
    CSst = 0;
    return;
  }
  Mu = M / B0 / D / D / Fbu;
  if (Mu > 0.48) Leve(9);
  PaComp(M);
  Verif_ELS(Ms);
  if (CSbc > SB) {
    Comp(M);
    Verif_ELS(Ms);
    // FPN_ELS leaves the stresses of the Comp section in CSbc and CSst.
    if (CSbc > SB) FPN_ELS(Ms);
  }
  if (Module1::Entet && Module1::Entet->Fis > 0) Elser(Ms);
  if (CAsup < 0) CAsup = 0;
}

void PaComp(double M) {
  const double alpha = (1.0 - RacineReduite(2.0, Mu)) / 0.8;
  Be = 1.0 - 0.4 * alpha;
  CAinf = M / Be / D / SS * 10000;
  CAsup = 0;
  if (!(CAinf > 0)) CAinf = 0.001;
}

void Verif_ELS(double MsArg) {
  const double A = CAinf / 10000;
  const double Ap = CAsup / 10000;
  if (!(B0 > 0)) {
    CSbc = 0;
    CSst = 0;
    return;
  }
  const double s = 15.0 * (A + Ap);
  const double demiB = B0 / 2;
  const double disc = s * s + 4.0 * demiB * 15.0 * (A * D + Ap * Dpr);
  const double y1 = (std::sqrt(disc > 0 ? disc : 0.0) - s) / (2.0 * demiB);
  const double I = B0 / 3 * y1 * y1 * y1 + 15.0 * (A * (D - y1) * (D - y1) + Ap * (Dpr - y1) * (Dpr - y1));
  // Without steel the cracked section has no inertia; no stress can be given to it. (Negative
  // areas left by Comp are used as they are, whatever inertia they give.)
  if (I == 0 || !std::isfinite(I)) {
    CSbc = 0;
    CSst = 0;
    return;
  }
  CSbc = MsArg * y1 / I;
  CSst = 15.0 * MsArg * (D - y1) / I;
}

void Comp(double M) {
  const double alpha = (1.0 - RacineReduite(2.0, Mulu)) / 0.8;
  Be = 1.0 - 0.4 * alpha;
  const double Mlu = Mulu * B0 * D * D * Fbu;
  if (M - Mlu > 0.4 * M) Leve(7);
  // Compression steel needs a lever arm above the tension steel; without one the section is
  // reported and the whole moment left to the tension steel.
  if (!(D > Dpr)) {
    Leve(7);
    CAsup = 0;
    CAinf = M / Be / D / SS * 10000;
    return;
  }
  CAsup = (M - Mlu) / (D - Dpr) / SS * 10000;
  CAinf = Mlu / Be / D / SS * 10000 + CAsup;
}

void FPN_ELS(double MsArg) {
  const double mus = 0.9444444444444444 * Mulu / GammaDiviseur();
  const double Mser = mus * B0 * D * D * SB;
  const double dM = MsArg - Mser;
  if (dM > 0.4 * MsArg) Leve(8);
  if (!(D > Dpr)) {  // no lever arm for compression steel: reported, the Comp areas stay
    Leve(8);
    return;
  }
  const double alpha = 1.5 * (1.0 - RacineReduite(2.6666666666666665, mus));
  // With no concrete share (mus of 0) the stresses below have no value; the areas of Comp stay.
  if (!(alpha > 0)) return;
  const double ssc = 15.0 * SB * (1.0 - Dpr / D / alpha);
  const double sst = 15.0 * SB * (1.0 - alpha) / alpha;
  if (ssc == 0 || sst == 0) return;
  CAsup = dM / ssc / (D - Dpr) * 10000;
  CAinf = (dM / (D - Dpr) + Mser / D / (1.0 - alpha / 3)) / sst * 10000;
}

void Elser(double MsArg) {
  const double ss = std::floor(Sigma_st_Ad);  // whole MPa, as the steel stress is set
  // No allowed stress or no section: nothing can be sized here, the limit is reported.
  if (!(ss > 0) || !(B0 > 0) || !(D > 0)) {
    Leve(4);
    return;
  }
  const double mu1 = MsArg / B0 / D / D / ss;
  if (!(mu1 >= 0 && mu1 <= 0.522)) Leve(4);

  std::size_t depart = 0;
  if (mu1 > 0.0003) depart = 1;
  if (mu1 > 0.001) depart = 2;
  if (mu1 > 0.004) depart = 3;
  if (mu1 > 0.0087) depart = 4;
  if (mu1 > 0.024) depart = 5;
  if (mu1 > 0.071) depart = 6;
  Be = Descente_Be(depart, mu1);

  const double k = (1 - Be) / 5 / (3 * Be - 2);
  const double sbc = k * ss;
  double A = 0, Ap = 0;
  if (sbc > SB) {
    const double y1 = D * 15 * SB / (15 * SB + ss);
    const double Fc = y1 * B0 * SB / 2;
    const double ssc = 15 * (y1 - Dpr) * SB / y1;
    const double dM = MsArg - Fc * (D - y1 / 3);
    if (ssc > ss) Leve(5);
    if (dM > 0.4 * MsArg) Leve(6);
    // Compression steel below the neutral axis cannot work: out of the routine's limits.
    if (!(ssc > 0) || !(D > Dpr)) {
      Leve(4);
      return;
    }
    Ap = dM / ssc / (D - Dpr);
    A = (Ap * ssc + Fc) / ss * 10000;
    Ap = Ap * 10000;
  } else {
    Ap = 0;
    A = MsArg / Be / D / ss * 10000;
  }
  if (A > CAinf) CAinf = A;
  if (Ap > CAsup) CAsup = Ap;
}

}  // namespace SubCalcul
