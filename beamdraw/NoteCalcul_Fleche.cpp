// The harmful deflection of the span by the fictitious inertias, and its lines in the note.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/SubCalcul.h"
#include "beamdraw/NoteCalcul.h"
#include "beamdraw/NoteCalcul_Lignes.h"

namespace NoteCalcul {

Donnees_Fleche Donnees_Fleche_Courantes(const TPoutre& poutre) {
  using namespace SubCalcul;
  Donnees_Fleche d;
  d.Apg = Apg;
  d.Apd = Apd;
  d.MMax = MMax;
  d.MGCC = MGCC;
  d.MDCC = MDCC;
  d.Gamma = Gamma;
  d.SMO = SMO;
  d.SMA = SMA;
  d.AG = AG;
  d.Nlg = Nlg;
  d.IndC = IndC;
  d.S1 = S1;
  d.S2 = S2;
  d.B0 = B0;
  d.BT = BT;
  d.H0 = H0;
  d.Ht = Ht;
  d.D = D;
  d.Enro = Enro;
  d.Porte = Porte;
  d.Fc28 = Fc28;
  d.Ft28 = Ft28;
  d.G = poutre.G;
  d.Q = poutre.Q;
  return d;
}

namespace {

double Aire_m2(double n, double d) { return n * std::numbers::pi * d * d / 400 / 10000; }

// The coefficient mu of one load state; 0 where the steel stress is low.
double Mu_Etat(double rho, double sigma, double ft28) {
  // The coefficient is defined for the stress of the tensioned steel, whichever face it lies
  // on: a hogging span moment makes sigma negative, which would give mu above 1 (or the
  // uncracked inertia to a cracked span). Its magnitude keeps mu in [0, 1); each deflection
  // keeps the sign of its moment.
  const double den = 4 * rho * std::fabs(sigma) + ft28;
  if (!(den > 0)) return 0;
  return std::max(0.0, 1 - 1.75 * ft28 / den);
}

}  // namespace

Fleche Calcul_Fleche(const Donnees_Fleche& d) {
  Fleche f;
  f.k = 4;
  const double dp = 0.025 + d.Enro;
  if (!(d.Gamma > 0)) return f;
  if (d.Apg != 0 && d.Apd != 0) {
    f.A = d.SMO / 10000;
    f.Mser = d.MMax / d.Gamma;
    f.k = 10;
    if (d.IndC) f.A2 = Aire_m2(d.S1, d.S2);
  }
  if (d.Apg == 0) {
    f.Mser = std::fabs(d.MDCC) / d.Gamma;
    f.A = d.SMA / 10000;
  }
  if (d.Apd == 0) {
    f.Mser = std::fabs(d.MGCC) / d.Gamma;
    for (int i = 0; i < d.Nlg && i < TabAcier::Rows; ++i) f.A += Aire_m2(d.AG(i, 0), d.AG(i, 1));
  }

  // Point and trapezoidal loads alone leave G + Q at 0; Gamma then still gives the share of
  // the permanent loads, which G / (G + Q) is whenever it is defined.
  if (d.G + d.Q != 0)
    f.r = d.G / (d.G + d.Q);
  else
    f.r = std::clamp((1.5 - d.Gamma) / 0.15, 0.0, 1.0);
  f.Mg = f.Mser * f.r;
  f.Mj = 0.9 * f.Mg;

  // Without tension steel, or with a section or a concrete of no size, the method does not
  // apply: no number is shown rather than an infinite one.
  const double b0 = d.B0, h = d.Ht, dd = d.D, A = f.A, A2 = f.A2;
  if (!(A > 0) || !(b0 > 0) || !(dd > 0) || !(d.Fc28 > 0) || !(d.Ft28 > 0)) return f;
  const double aile = d.BT - b0;

  const double S = b0 * h + aile * d.H0 + 15 * (A + A2);
  const double V1 = (b0 * h * h / 2 + aile * d.H0 * d.H0 / 2 + 15 * (A * dd + A2 * dp)) / S;
  const double V2 = h - V1;
  f.I0 = b0 / 3 * (V1 * V1 * V1 + V2 * V2 * V2) +
         aile * d.H0 * (d.H0 * d.H0 / 12 + (V1 - d.H0 / 2) * (V1 - d.H0 / 2)) +
         15 * (A * (dd - V1) * (dd - V1) + A2 * (V1 - dp) * (V1 - dp));

  const double p = aile * d.H0 + 15 * (A + A2);
  const double q = aile * d.H0 * d.H0 + 30 * (A * dd + A2 * dp);
  f.y1 = (std::sqrt(p * p + b0 * q) - p) / b0;
  f.I = d.BT * f.y1 * f.y1 * f.y1 / 3 + 15 * (A2 * (f.y1 - dp) * (f.y1 - dp) + A * (dd - f.y1) * (dd - f.y1));
  if (f.y1 > d.H0) f.I -= aile * std::pow(f.y1 - d.H0, 3) / 3;
  if (!(f.I > 0) || !(f.I0 > 0) || !std::isfinite(f.I0) || !std::isfinite(f.I)) return f;

  const double K = 15 * (dd - f.y1) / f.I;
  const double sj = K * f.Mj, sg = K * f.Mg, sp = K * f.Mser;
  const double rho = A / (b0 * dd);
  const double li = 0.01 * d.Ft28 / rho;
  const double lv = 0.4 * li;
  const double mj = Mu_Etat(rho, sj, d.Ft28), mg = Mu_Etat(rho, sg, d.Ft28), mp = Mu_Etat(rho, sp, d.Ft28);

  f.Ei = std::exp(9.3056 + std::log(d.Fc28) / 3);
  f.Ev = std::exp(8.216 + std::log(d.Fc28) / 3);

  const double L2 = d.Porte * d.Porte;
  const double Ifv = 1.1 * f.I0 / (1 + lv * mg);
  const double Ifgi = 1.1 * f.I0 / (1 + li * mg);
  const double Ifpi = 1.1 * f.I0 / (1 + li * mp);
  const double Ifji = 1.1 * f.I0 / (1 + li * mj);
  f.fgv = f.Mg * L2 / (f.k * f.Ev * Ifv);
  f.fgi = f.Mg * L2 / (f.k * f.Ei * Ifgi);
  f.fpi = f.Mser * L2 / (f.k * f.Ei * Ifpi);
  f.fji = f.Mj * L2 / (f.k * f.Ei * Ifji);
  f.Calculee = std::isfinite(f.Total()) && std::isfinite(f.y1);
  return f;
}

void Bloc_Fleche(Lignes& l, const Fleche& f) {
  using Module1::rtoa;
  const auto ligne = [&](const char* titre, const std::string& valeur) {
    l.Texte(20, titre);
    l.Texte(230, "=");
    l.Texte(260, f.Calculee ? valeur : "non calculée");
    l.y += 17;
  };
  l.Ensemble(17 + 17);
  ligne("y", rtoa(100 * f.y1, 2) + " cm");
  ligne("Inertie de la section", rtoa(100000000 * f.I, 0) + " cm4");
  ligne("Flèche nuisible  =  fgv - fji + fpi - fgi",
        rtoa(100 * f.fgv, 2) + " - " + rtoa(100 * f.fji, 2) + "  + " + rtoa(100 * f.fpi, 2) + "  - " +
            rtoa(100 * f.fgi, 2) + " = " + rtoa(100 * f.Total(), 2) + " cm");
}

}  // namespace NoteCalcul
