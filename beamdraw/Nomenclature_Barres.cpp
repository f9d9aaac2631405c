// The bars of the schedule rows and the bar ends they fix.

#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Dessin_Poutre.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Error_Crash.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/Module1_Acier.h"
#include "calc/Poutre_Levage.h"
#include "calc/SubCalcul.h"

namespace Nomenclature {

using namespace SubCalcul;

const TEntet& Entete() {
  if (!Module1::Entet) throw Error_Crash::NilObjectException("Module1::Entet");
  return *Module1::Entet;
}

std::array<bool, Nb_Familles> Familles_Appelees(const TPoutre& t) {
  std::array<bool, Nb_Familles> f{};
  f.fill(true);
  f[static_cast<int>(Famille::Uappui_Gauche)] = t.RChargauche;
  f[static_cast<int>(Famille::Uappui_Droit)] = t.RChardroite;
  f[static_cast<int>(Famille::AMontage)] = Apg > 0 && Apd > 0;
  f[static_cast<int>(Famille::Aciers_015M0_Gauche)] = A_015M0(1, 0) > 0;
  f[static_cast<int>(Famille::Aciers_015M0_Droit)] = A_015M0(2, 0) > 0;
  f[static_cast<int>(Famille::Aciers_Levage)] = t.Fl_Prefa;
  return f;
}

// ---- bottom bars ------------------------------------------------------------------------------

namespace {

// Hook of the lowest layer at one support, from the supports and options alone.
bool Crochet_Couche0(double appui, double reduit, bool continue_, bool suspendu, double V) {
  const TEntet& e = Entete();
  if (suspendu) return false;
  if (appui == 0) return true;
  if (!continue_) return LgAnc > reduit;
  if (V > 0 || e.FlAncrage_inter) return e.FlCroise ? LgAnc > reduit : LgAnc > appui / 2 - 0.01;
  return false;
}

Crochets Extremites_Couche0(TPoutre& t) {
  const TEntet& e = Entete();
  const double Vg = std::fabs(TGC) + MGCC / 0.9 / D;
  const double Vd = std::fabs(TDC) + MDCC / 0.9 / D;
  Crochets c;
  c.gauche = Crochet_Couche0(Apg, Apg_reduit, t.Num[1] != 0, t.RChargauche, Vg);
  c.droite = Crochet_Couche0(Apd, Apd_reduit, t.Num[2] != 0, t.RChardroite, Vd);

  if (!t.RChargauche) {
    t.TestGauche(0);
  } else {
    // The bar stops at the cover from the support's outer face and keeps its end: the cover
    // comes off the length as the start moves to it.
    AI(0, 3) = AI(0, 2) + AI(0, 3) - e.Enr_lateral;
    if (e.Apprefa < 0) AI(0, 3) += e.Apprefa / 100;
    AI(0, 2) = e.Enr_lateral;
  }
  if (!t.RChardroite) {
    t.TestDroite(0);
  } else {
    AI(0, 3) -= Apd;
    if (e.Apprefa < 0) AI(0, 3) += e.Apprefa / 100;
  }
  return c;
}

Crochets Extremites_Couche(TPoutre& t, int i) {
  const TEntet& e = Entete();
  bool cg1 = false, cg2 = false, cd1 = false, cd2 = false;

  if (AI(i, 2) < 0) {
    double a = Apg_reduit - 0.02;
    if (t.RChargauche) {
      AI(i, 3) = AI(i, 2) + AI(i, 3) - e.Enr_lateral;
      AI(i, 2) = e.Enr_lateral;
    } else {
      const double s = std::fabs(AI(i, 2));
      if (e.FlCroise || t.Num[1] == 0)
        cg1 = s > a && LgAnc > a;
      else
        cg2 = s > a - Apg / 2 && LgAnc > a - Apg / 2;
      if (!(cg1 || cg2)) t.TestGauche(i);
      a -= 0.02 * i;
      if (cg2) a = a - Apg / 2 + 0.02;
      if (cg1 || cg2) {
        AI(i, 3) = AI(i, 2) + AI(i, 3) + a;
        AI(i, 2) = -a;
      }
    }
  }

  if (AI(i, 2) + AI(i, 3) > Porte) {
    double b = Porte + Apd_reduit - 0.02 * (i + 1);
    if (t.RChardroite) {
      AI(i, 3) = Porte - e.Enr_lateral - AI(i, 2);
    } else {
      const double fin = AI(i, 2) + AI(i, 3);
      if (e.FlCroise || t.Num[2] == 0)
        cd1 = fin > b && LgAnc > b - Porte;
      else
        cd2 = fin > b - Apd / 2 && LgAnc > b - Porte - Apd / 2;
      if (!(cd1 || cd2)) t.TestDroite(i);
      if (cd2) b = b - Apd / 2 + 0.02;
      if (cd1 || cd2) AI(i, 3) = b - AI(i, 2);
    }
  }
  return {cg1 || cg2, cd1 || cd2};
}

}  // namespace

Crochets Extremites_AcierInf(TPoutre& t, int i) {
  LgAnc = AI(i, 1) * Cla;
  Cg1 = Cg2 = Cd1 = Cd2 = false;
  const Crochets c = i == 0 ? Extremites_Couche0(t) : Extremites_Couche(t, i);
  Cg1 = c.gauche;
  Cd1 = c.droite;
  return c;
}

double Longueur_Crochets(double L, int d, bool gauche, bool droite) {
  if (gauche) L += 0.015 * d;
  if (droite) L += 0.015 * d;
  return L;
}

int Code_Crochets(Crochets c) { return (c.gauche ? 10 : 0) + (c.droite ? 20 : 0); }

// ---- hanger U-bars ---------------------------------------------------------------------------

int Candidat_U(double A, int n) {
  const double exact = 20 * std::sqrt(A / n / std::numbers::pi);
  // No bar (n 0) or no section leaves no diameter to compute: the smallest, as for no shear.
  const int f = std::isfinite(exact) && exact > 0 ? Entier(std::floor(exact)) : 0;
  return f % 2 == 0 ? f + 2 : f + 1;
}

Ligne_U Uappui(double V, bool decale, double appui) {
  Ligne_U u;
  u.n = Entier(Round(AI(0, 0)));
  const double A = 11500 * V / Afe;
  u.d = Module1::TestFi(Candidat_U(A, u.n));
  u.jambe = (Entete().Flsismique ? 1.5 * u.d * Cla : u.d * Cla) + 0.1;
  if (!decale) u.jambe += appui;
  u.ame = Ht - 2 * Enro - 0.05;
  u.Lod = 2 * u.jambe + u.ame;
  return u;
}

// ---- top assembly bars -----------------------------------------------------------------------

Montage AMontage(const TPoutre& t) {
  const TEntet& e = Entete();
  Montage m;
  LgAnc = S2 * Cla;
  const double total = Porte + Apg + Apd;
  m.debut = t.Test_Sup_Gauche(e.Enr_lateral);
  m.fin = t.Test_Sup_Droit(e.Enr_lateral);
  m.droit = total - m.debut - m.fin;
  m.crochets.gauche = t.Num[1] == 0 && (!t.RChargauche || t.Decalgauche) && LgAnc > Apg_reduit;
  m.crochets.droite = t.Num[2] == 0 && (!t.RChardroite || t.Decaldroite) && LgAnc > Apd_reduit;
  m.Lod = Longueur_Crochets(m.droit, S2, m.crochets.gauche, m.crochets.droite);
  if (m.crochets.gauche) m.debut = -m.debut;
  if (m.crochets.droite) m.fin = -m.fin;
  return m;
}

double Longueur_Chapeau(int i, Crochets& crochets) {
  crochets = {AG(i, 2) < 0, AG(i, 3) < 0};
  const double droit = std::fabs(AG(i, 2)) + std::fabs(AG(i, 3)) + Apg;
  double Lod = droit;
  if (crochets.gauche) Lod += 0.015 * AG(i, 1);
  if (crochets.droite) Lod += 0.015 * AG(i, 1);
  return Lod;
}

// ---- 0.15 M0 bars ----------------------------------------------------------------------------

Aciers_015M0 Acier_015M0(const TPoutre& t, int cote) {
  const TEntet& e = Entete();
  Aciers_015M0 a;
  a.n = Entier(Round(A_015M0(cote, 0)));
  a.d = Entier(Round(A_015M0(cote, 1)));
  LgAnc = a.d * Cla;
  // The length into the span is negative for a bar that the cut-off search ran over the whole
  // span: its magnitude is the length, and that end is bent, as for the other top bars.
  const double travee = cote == 1 ? A_015M0(1, 3) : A_015M0(2, 2);
  a.crochet_travee = travee < 0;
  if (cote == 1) {
    a.recul = t.Test_Sup_Gauche(e.Enr_lateral);
    a.rel = std::fabs(travee) + Apg - a.recul;
    a.plie = !t.RChargauche && LgAnc > Apg_reduit;
  } else {
    a.recul = t.Test_Sup_Droit(e.Enr_lateral);
    a.rel = std::fabs(travee) + Apd - a.recul;
    a.plie = !t.RChardroite && LgAnc > Apd_reduit;
  }
  a.Lod = a.rel;
  if (a.crochet_travee) a.Lod += 0.015 * a.d;
  if (a.plie) {
    a.Lod += 0.015 * a.d;
    a.recul = -a.recul;
  }
  return a;
}

// ---- transverse steel ------------------------------------------------------------------------

double Jambe_Transversale(const TPoutre& t) {
  const double c = std::cos(Ang);
  if (t.L_attente_At != 0) return (Ht - Enro + t.L_attente_At / 1000.0) / c;
  if (t.Don[5] > 0 && t.Don[6] > 0 && Entete().FlAbais) return (Ht - 2 * Enro - 0.02) / c;
  return (Ht - 2 * Enro) / c;
}

double Longueur_Transversale(int genre, int d, double h, double b) {
  double L = 0;
  switch (genre) {
    case 1: L = 2 * h + 2 * b + 0.15; break;
    case 2: L = 2 * h + b + 0.15; break;
    case 3: L = 2 * h + 0.17; break;
    case 4: L = h + 0.15; break;
    default: L = 2 * h;
  }
  if (d > 6) L += 0.05;
  if (d > 8) L += 0.05;
  return L;
}

// ---- skin bars -------------------------------------------------------------------------------

namespace {

// How far a skin bar runs into one support.
double Prolongement_Peau(bool continue_, double appui, double reduit, double U) {
  const TEntet& e = Entete();
  if (continue_ && !e.FlCroise) return e.FlAncrage_droit && appui / 2 - 0.01 > U ? U : appui / 2 - 0.01;
  return e.FlAncrage_droit && reduit > U ? U : reduit - 0.01;
}

}  // namespace

Peau AdePeau(const TPoutre& t) {
  const auto& A = Entete().Armapo;
  Peau p;
  // A spacing of 0 or less (only a damaged file brings one) gives no skin bars, rather than
  // an infinite count.
  if (Ht < A[1] / 100.0 || !(A[3] > 0)) return p;
  // The bars lie within the section's height, whatever the threshold (a negative one from a
  // damaged file), and no section holds more than a bar a centimetre over 10 m: the count
  // drawn stays bounded whatever the header holds.
  constexpr int kPeauMax = 1000;
  const double zone = std::min(Ht - A[1] / 100.0, Ht);
  const int n = std::clamp(Entier(Round(zone / A[3] * 100)), 0, kPeauMax);
  p.Nlp = 2 * (n + 1);
  const double U = A[2] * Cla;
  p.L = Porte + Prolongement_Peau(t.Num[1] != 0, Apg, Apg_reduit, U) +
        Prolongement_Peau(t.Num[2] != 0, Apd, Apd_reduit, U);
  p.fl_epingles = A[5] > 0;
  if (p.fl_epingles) p.epingles = Entier(Round(Porte / A[5] * 100 * (p.Nlp / 2.0)));
  p.Lp = B0 - 2 * Entete().Enr_lateral + 0.15;
  return p;
}

double Poids(double n, double d, double Lod) { return n * std::numbers::pi * d * d / 4 * 0.00785 * Lod; }

// ---- the title block -------------------------------------------------------------------------

Quantites Quantites_Beton(const TPoutre& t) {
  Quantites q;
  q.V = Ht * B0 * Porte;
  q.Vr = Volume_Retombee(t, Porte);
  q.P = 2.5 * q.Vr;
  // A side's floor counts, with its offset, only when it is cast against the beam.
  const double g = Dessous_Plancher(t.Don[5], t.Don[9]);
  const double d = Dessous_Plancher(t.Don[6], t.Don[10]);
  q.F = (B0 + Ht - g + Ht - d) * Porte;
  return q;
}

std::string Intitule(int n) {
  // The title names a beam even when the options chose no word for the layers.
  const std::string mot = Mot_Element(n);
  return mot.empty() ? "Poutre " : mot;
}

}  // namespace Nomenclature
