// Shear check and the spacing layout of the transverse sets.

#include "calc/SubCalcul_Cadres.h"

#include <algorithm>
#include <cmath>

#include "app/records/Module1.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul.h"

namespace SubCalcul {

namespace {
std::string Nombre(int v) { return Module1::rtoa(v, 0); }

// A layout never needs more sets than this; it only stops a series whose end is not a number.
constexpr int kMaxPas = 100000;
}  // namespace

double Calcul_Et(double tau, double k) {
  const double t = std::min(Ft28, 3.3);
  double r = (tau - 0.3 * t * k) * 1.15 / (0.9 * (std::cos(Ang) + std::sin(Ang)));
  if (r < 0.4) r = 0.4;
  return r * B0 / Afet;
}

double Espacement_Cadres(double A, double Aset, double w) {
  if (!(Aset > 0)) return 0;
  const double den = A / Aset + 1.15 * w / Aset / Afet;
  if (!(den > 0)) return 1e9;  // nothing to carry: as wide as anything the caps allow
  return 0.01 / den;
}

double Verif_Cisaillement(double& k) {
  const TEntet& E = *Module1::Entet;
  const double bd = B0 * D;
  Tau_ug = bd > 0 ? std::fabs(TGC_R) / B0 / D : 0;
  Tau_ud = bd > 0 ? std::fabs(TDC_R) / B0 / D : 0;
  const double tau = std::max(Tau_ug, Tau_ud);
  const double fc = Fc28;

  Ang = 0;
  Tau_u_ul = 0.18 * fc;
  if (Tau_u_ul > 7) Tau_u_ul = 7;
  // A section of no size cannot carry any shear.
  if (tau < Tau_u_ul && bd > 0)
    Ang = 0.7854;
  else
    FlErcal[10] = true;

  double borne;
  if (E.Fis == 0) {
    borne = std::min(0.157 * fc, 6.0);
    Tau_u_li = std::min(0.1333 * fc, 5.0);
    k = E.CK;
  } else {
    borne = std::min(0.14 * fc, 5.5);
    Tau_u_li = std::min(0.1 * fc, 4.0);
    k = E.Fis == 1 ? E.CK : 0;
  }
  if (tau < borne) Ang = 0.3927;
  if (tau < Tau_u_li) Ang = 0;

  if (Ang > 0.7)
    Display().StaticTextCalcul(9, "Cadres  45°", true);
  else if (Ang > 0.3)
    Display().StaticTextCalcul(9, "Cadres  67,5°", true);
  return tau;
}

int Repetition_Cadres(double Porte, bool FlEspac_libre, bool Fl_BarresBateaux) {
  if (FlEspac_libre && Fl_BarresBateaux) return std::max(3, Entier(Round(Porte / 2)));
  return 1;
}

std::string Pieces_Milieu(int g, int m, int& sets) {
  if (g <= 0) {
    sets = -1;  // the two series meet: their last sets are one
    return "";
  }
  if (g > m && m > 0) {
    const int q = g / m;
    if (q <= 1) {
      sets = 1;
      return Nombre(m) + "-" + Nombre(g - m) + "-";
    }
    sets = q;
    return Nombre(q) + "x" + Nombre(m) + "-" + Nombre(g - q * m) + "-";
  }
  sets = 0;
  return Nombre(g) + "-";
}

void Repartition_Cadres(const Options_Repartition& o, const Espacement_requis& gauche,
                        const Espacement_requis& droite) {
  const double l = o.Porte, d = o.D, amax = o.AMax;
  const int inc = o.Inc_Espact_utilisateur;

  // Caps of steps common to both series: largest spacing, the fixed series, the close zone.
  auto plafonne = [&](int s, int& u) {
    if (s > o.smax) s = o.smax;
    if (!o.FlEspac_libre) {
      if (s >= u + inc) u = u + inc;
      if (u < s) s = u;
    }
    return s;
  };
  auto rapproche = [&](int s) {
    s = std::min(s, Entier(std::floor(24.0 * o.Fi_transversal / 10)));
    s = std::min(s, Entier(std::floor(8 * o.Fi_longitudinal / 10)));
    return std::min(s, Entier(std::floor(100 * d / 4)));
  };

  Espact.clear();
  Ntr = 2;

  // Left series, from the left end towards AMax.
  double x = 0;
  int p = 0, N = 0, u = o.Espact_utilisateur;
  for (int pas = 0; pas < kMaxPas; ++pas) {
    const bool va = amax - x - 0.01 > p / 100.0 ||
                    (o.Flsismique && (1.5 * d > x || 1.5 * d > l - x - p / 100.0) &&
                     amax - x > p / 100.0);
    if (!va) break;
    int n = o.Repetition;
    int s = Entier(std::floor(gauche(x, p)));
    s = plafonne(s, u);
    if (o.Flsismique && (1.5 * d > x || 1.5 * d > l - x - n * s / 100.0)) {
      s = rapproche(s);
      n = 1;
    }
    // A spacing under 1 cm would keep the series at its start for ever.
    if (s < 1) s = 1;
    if (x == 0) {
      Espact = Nombre(s / 2);
      x = (s / 2) / 100.0;
      p = s;
    }
    while (n > 0 && x + n * s / 100.0 > amax) n = n - 1;
    if (n == 0) {
      s = Entier(std::floor(100 * (amax - x)));
      n = 1;
    }
    if (s - p < 2) {
      N = N + n;
      s = p;
    }
    if (s != p) {
      if (N > 0) Espact += "-" + Nombre(N) + "x" + Nombre(p);
      N = n;
    }
    x = x + n * s / 100.0;
    Ntr = Ntr + n;
    p = s;
  }
  // The last group is closed whenever the series laid sets, so that the pieces add up to the
  // span even where the left reaction is 0.
  if (N > 0)
    Espact += "-" + Nombre(N) + "x" + Nombre(p) + "-";
  else if (o.Reaction_gauche)
    Espact += "-";
  const double gL = amax - x;

  // Right series, from the right end towards AMax, built from its end.
  x = l;
  p = 0;
  N = 0;
  u = o.Espact_utilisateur;
  std::string R;
  for (int pas = 0; pas < kMaxPas; ++pas) {
    const bool va = x - amax - 0.01 > p / 100.0 ||
                    (o.Flsismique && (1.5 * d > x || 1.5 * d > l - x) && x - amax + gL > p / 100.0);
    if (!va) break;
    int n = o.Repetition;
    int s = Entier(std::floor(droite(x, p)));
    s = plafonne(s, u);
    if (o.Flsismique && (1.5 * d > x - n * s / 100.0 || 1.5 * d > l - x)) {
      s = rapproche(s);
      n = 1;
    }
    if (s < 1) s = 1;
    if (x == l) {
      R = Nombre(s / 2);
      x = l - (s / 2) / 100.0;
      p = s;
    }
    while (n > 0 && amax - gL > x - n * s / 100.0) n = n - 1;
    if (n == 0) {
      s = Entier(std::floor(100 * (x - amax)));
      n = 1;
    }
    if (s - p < 2) {
      N = N + n;
      s = p;
    }
    if (s != p) {
      if (N > 0) R = Nombre(N) + "x" + Nombre(p) + "-" + R;
      N = n;
    }
    x = x - n * s / 100.0;
    Ntr = Ntr + n;
    p = s;
  }
  // As on the left: a last group is never dropped, whatever the right reaction.
  if (N > 0) R = Nombre(N) + "x" + Nombre(p) + "-" + R;

  // Middle gap between the last sets of the two series.
  const int g = Entier(std::floor(100 * (x - amax + gL)));
  rel = g;
  int m = o.smax;
  if (!o.FlEspac_libre && u < o.smax) m = u;
  int sets = 0;
  Espact += Pieces_Milieu(g, m, sets) + R + "-";
  Ntr = Ntr + sets;
}

}  // namespace SubCalcul
