// Transverse steel of the current span: kinds, diameter, legs and the spacing layout.

#include <algorithm>
#include <array>
#include <cmath>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/Poutre_Efforts.h"
#include "calc/SubCalcul.h"
#include "calc/SubCalcul_Cadres.h"

using namespace SubCalcul;

namespace {

// The needed spacing along one series. Each series keeps, per point load, the spacing in
// force when it entered the zone where that load hangs on the sets. What does not change along
// the series (the span's loads, the support moments, the shear formula) is read once.
struct Besoin {
  bool reduit;   // both supports: the shear with the loads near them partly left out
  const Efforts& efforts;
  double R, RGC_R, pente, b0, d, h, Aset, ph;
  Acier_Transversal acier;
  // The loads that hang on the sets, in row order: row, abscissa, length, G, Q, share.
  struct Suspendue {
    std::size_t i;
    double x, L, g, q, part;
  };
  std::array<Suspendue, 10> suspendues{};
  int nSuspendues = 0;
  std::array<double, 11> entree{};

  Besoin(const TPoutre* p, const Efforts& e, bool droite, double k, double aset, double ph_)
      : reduit(Apg != 0 && Apd != 0),
        efforts(e),
        R(RGC),
        RGC_R(SubCalcul::RGC_R),
        b0(B0),
        d(D),
        h(Ht),
        Aset(aset),
        ph(ph_),
        acier(k) {
    const double l = Porte;
    const double dm = droite ? MDCC - MGDC : MDCD - MGCC;
    pente = l > 0 ? dm / l : 0;
    entree.fill(-1);
    if (!p->Fl_BarresBateaux && h > 0) {
      for (int i = 1; i <= 10; ++i) {
        const double* c = p->Ch[i];
        if (!(c[4] > 0)) continue;
        suspendues[static_cast<std::size_t>(nSuspendues++)] = {static_cast<std::size_t>(i), c[3], c[4], c[1],
                                                               c[2], c[5]};
      }
    }
  }

  double operator()(double x, int p) {
    const double V =
        reduit ? std::fabs(efforts.Tranch_Reduit(RGC_R, x) - pente) : std::fabs(efforts.Tranch(R, x));
    const double A = acier(b0 * d > 0 ? V / b0 / d : 0);
    double w = ph;
    for (int j = 0; j < nSuspendues; ++j) {
      const Suspendue& c = suspendues[static_cast<std::size_t>(j)];
      const double Li = c.L;
      const double demi = (Li + 2 * h) / 2;
      if (!(c.x - demi - 0.01 < x && x < c.x + demi + 0.01)) continue;
      double& e = entree[c.i];
      if (e == -1) e = p / 100.0;
      // A set in force as wide as half the zone takes the whole hung load over its spacing.
      double zone = Li + 2 * h - 2 * e;
      if (!(zone > 0)) zone = e;
      if (!(zone > 0)) continue;
      w += c.part * (1.35 * c.g + 1.5 * c.q) / h / zone;
    }
    return Espacement_Cadres(A, Aset, w);
  }
};

}  // namespace

void TPoutre::Cadres() {
  const TEntet& E = *Module1::Entet;
  const double b0 = B0, d = D, h = Ht, l = Porte;

  // Shear check and inclination.
  const double pu = 1.35 * G + 1.5 * Q;
  const double ph = Don[13] * pu;  // uniform load hung from the underside
  Ang = 0;
  double a5 = E.Flsismique ? d / 2 : 0.9 * d;
  if (a5 > 0.4) a5 = 0.4;
  if (IndC && a5 > 15.0 * S2 / 1000) a5 = 15.0 * S2 / 1000;
  double k = 0;
  const double tau = Verif_Cisaillement(k);

  // Largest transverse diameter: h/35, b0/10 and the bottom bars.
  int fimax = Entier(Round(1000 * h / 35));
  fimax = std::min(fimax, Entier(Round(100 * b0)));
  for (int j = 0; j < std::min(Nli, 4); ++j) fimax = std::min(fimax, Entier(Round(AI(j, 1))));

  // Kinds and legs.
  const int nb = Entier(Round(AI(0, 0)));
  int a = nb;
  int fi = E.Cht > 0 ? E.Cht : 6;
  T = {};
  T[1][1] = fi;
  const bool sans_table = (Don[5] == 0 || Don[9] != 0) && (Don[6] == 0 || Don[10] != 0);
  T[1][2] = (E.FlCadre || IndC || sans_table || Apg == 0 || Apd == 0) ? 1 : 2;
  T[2][1] = nb > 2 ? fi : 0;
  T[2][2] = 4;
  if (E.FlEtriers) {
    a = 2 + 2 * (nb - 2);
    T[2][2] = 3;
  }

  // Strengthen the set until the spacing at the support reaches its least value.
  const double At = Calcul_Et(tau, k);
  const int smin = E.FlEspac_cadre_libre ? 8 : E.Espact_utilisateur;
  auto pour_etriers = [&] { return a == AI(0, 0) && AI(0, 0) > 2; };
  for (;;) {
    const double s = Round(Espacement_Cadres(At, Section_Barres(a, fi), ph));
    if (s >= smin) break;
    if (E.Cht == 0) {
      if (fi == 6) {
        fi = 8;
      } else if (pour_etriers()) {
        a = 2 + 2 * (nb - 2);
        T[2][2] = 3;
      } else if (fi == 8) {
        fi = 10;
      } else {
        break;
      }
    } else {
      if (pour_etriers()) {
        a = 2 + 2 * (nb - 2);
        T[2][2] = 3;
      }
      break;
    }
  }

  if (fimax < fi) fi = fimax;
  if (fi > 6) {
    if (fi < 8)
      fi = 6;
    else if (fi < 10)
      fi = 8;
  }
  T[1][1] = fi;
  if (AI(0, 0) > 2) T[2][1] = fi;

  if (a < 2) a = 2;
  const double Aset = Section_Barres(a, fi);
  const double s_mini = b0 > 0 ? Aset * 1e-4 * Afet / (0.4 * b0) : a5;
  const int smax = Entier(std::floor(100 * std::min(a5, s_mini)));

  // Spacing layout.
  Coef_G = 1.35;
  Coef_Q = 1.5;
  Options_Repartition o;
  o.Porte = l;
  o.AMax = AMax;
  o.D = d;
  o.Flsismique = E.Flsismique;
  o.FlEspac_libre = E.FlEspac_cadre_libre;
  o.Espact_utilisateur = E.Espact_utilisateur;
  o.Inc_Espact_utilisateur = E.Inc_Espact_utilisateur;
  o.Repetition = Repetition_Cadres(l, E.FlEspac_cadre_libre, Fl_BarresBateaux);
  o.smax = smax;
  o.Fi_transversal = T[1][1];
  o.Fi_longitudinal = AI(0, 1);
  o.Reaction_gauche = RGC_R != 0;
  const Efforts efforts(*this, Coef_G, Coef_Q, Apg != 0 && Apd != 0);
  Besoin gauche(this, efforts, false, k, Aset, ph), droite(this, efforts, true, k, Aset, ph);
  Repartition_Cadres(o, gauche, droite);
}
