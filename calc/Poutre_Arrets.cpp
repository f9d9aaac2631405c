// Where the bottom layers and the top bars over the supports stop: the two cut-off searches
// and their single steps.

#include <cmath>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/Poutre_Efforts.h"
#include "calc/SubCalcul.h"
#include "calc/SubCalcul_Sections.h"

namespace {

// Area in cm² of one row of a bar table.
double SectionRang(const TabAcier& t, int i) { return SubCalcul::Section_Barres(t(i, 0), t(i, 1)); }

double EnrobageLateral() { return Module1::Entet ? Module1::Entet->Enr_lateral : 0; }

// Steps of dx a cut-off search may take. A search walks the span, and no span a building holds
// is 1000 m long: the walk of a longer one (read from a project, which the run then refuses)
// stops there rather than taking hours, as does one whose step no longer moves x.
int Pas_Max(double dx) { return SubCalcul::Entier(std::ceil(1000 / std::fabs(dx))) + 2; }

// One step of the sagging search, the span's moments read beforehand under the factors in force.
void Pas_Chercher(const SubCalcul::Efforts& e, double& x_rel, double R, double dx) {
  using namespace SubCalcul;
  x_rel += dx;
  const double x = x_rel;
  // This span loaded, its neighbours under 1.35 G alone: the case of the largest span moment.
  const double M = e.Moment(R, x) + MGDC + (MDCD - MGDC) * x / Porte;
  // A point without sagging moment leaves CAinf as primed, so it never ends the search.
  if (M > 0) CalcAcier(M);
}

// The span's moments under the factors of the hogging search: loaded (C) and unloaded (D).
struct Efforts_NS {
  SubCalcul::Efforts C, D;
  explicit Efforts_NS(const TPoutre& t) : C(t, 1.35, 1.5), D(t, 1.35, 0) {}
};

// One step of the hogging search; it leaves the factors of the unloaded span in force.
void Pas_ChercherNS(const Efforts_NS& e, double& x_rel, double R_C, double R_D, double dx) {
  using namespace SubCalcul;
  x_rel += dx;
  const double x = x_rel;
  const bool deuxAppuis = Apg != 0 && Apd != 0;

  Coef_G = 1.35;
  Coef_Q = 1.5;
  double M1 = e.C.Moment(R_C, x);
  if (deuxAppuis) M1 += MGCC + (MDCC - MGCC) * x / Porte;

  Coef_Q = 0;
  double M2 = e.D.Moment(R_D, x);
  if (deuxAppuis) M2 += MGCD + (MDDC - MGCD) * x / Porte;

  const double M = M1 > M2 ? M2 : M1;
  if (M < 0)
    CalcAcier(-M);
  else
    CAinf = 0;
}

}  // namespace

void TPoutre::Chercher(double R, double dx) {
  Pas_Chercher(SubCalcul::Efforts(*this, SubCalcul::Coef_G, SubCalcul::Coef_Q), G_rel, R, dx);
}

void TPoutre::ChercherNS(double dx) {
  Pas_ChercherNS(Efforts_NS(*this), G_rel, SubCalcul::RGC, SubCalcul::RGD, dx);
}

void TPoutre::ArretNI() {
  using namespace SubCalcul;
  Coef_G = 1.35;
  Coef_Q = 1.5;
  const Efforts efforts(*this, Coef_G, Coef_Q);
  const double enr = EnrobageLateral();
  const int nli = Nli < TabAcier::Rows ? Nli : TabAcier::Rows;

  // Bottom steel that must be carried into the left support.
  const double Vg = std::fabs(TGC) + MGCC / 0.9 / D;
  const double Ag = Vg > 0 ? 11500 * Vg / Afe : 0;

  AI(0, 2) = enr - Apg;

  // From the left: each further layer stops where the layers below it no longer suffice,
  // shifted back by 0.8 h.
  double x = -0.2;
  double S = 0;
  for (int i = 0; i <= nli - 2; ++i) {
    S += SectionRang(AI, i);
    if (S >= Ag) {
      CAinf = S;
      for (int k = 0, kmax = Pas_Max(0.2); CAinf <= S && x < AMax && k < kmax; ++k) {
        G_rel = x;
        Pas_Chercher(efforts, G_rel, RGC, 0.2);
        x = G_rel;
      }
      CAinf = S;
      x -= 0.2;
      if (x < 0) x = -0.02;
      for (int k = 0, kmax = Pas_Max(0.02); CAinf <= S && x < AMax && k < kmax; ++k) {
        G_rel = x;
        Pas_Chercher(efforts, G_rel, RGC, 0.02);
        x = G_rel;
      }
      AI(i + 1, 2) = x - 0.8 * Ht - 0.01;
      if (i > 0) {
        const double ls = AI(i, 1) * Cla;
        if (ls > AI(i + 1, 2) - AI(i, 2)) AI(i, 2) = AI(i + 1, 2) - ls;
      }
    } else {
      AI(i + 1, 2) = enr - Apg;
    }
  }

  if (nli > 1) {
    const int k = nli - 1;
    const double L = AI(k, 1) * Cla + 0.8 * Ht;
    if (L > AMax - AI(k, 2)) AI(k, 2) = AMax - L;
  }
  for (int k = 1; k < nli; ++k)
    if (AI(k, 2) < AI(0, 2)) AI(k, 2) = AI(0, 2);

  // Bottom steel that must be carried into the right support.
  const double Vd = std::fabs(TDC) + MDCC / 0.9 / D;
  const double Ad = Vd > 0 ? 11500 * Vd / Afe : 0;

  const double fin = Porte + Apd - enr;
  AI(0, 3) = fin - AI(0, 2);

  // From the right, the twin of the left search.
  x = Porte + 0.2;
  S = 0;
  for (int i = 0; i <= nli - 2; ++i) {
    S += SectionRang(AI, i);
    if (S >= Ad) {
      CAinf = S;
      for (int k = 0, kmax = Pas_Max(-0.2); CAinf <= S && x > AMax && k < kmax; ++k) {
        G_rel = x;
        Pas_Chercher(efforts, G_rel, RGC, -0.2);
        x = G_rel;
      }
      CAinf = S;
      x += 0.2;
      if (x > Porte) x = Porte + 0.02;
      for (int k = 0, kmax = Pas_Max(-0.02); CAinf <= S && x > AMax && k < kmax; ++k) {
        G_rel = x;
        Pas_Chercher(efforts, G_rel, RGC, -0.02);
        x = G_rel;
      }
      AI(i + 1, 3) = x + 0.8 * Ht + 0.01 - AI(i + 1, 2);
      if (i > 0) {
        const double ls = AI(i, 1) * Cla;
        if (ls > (AI(i, 2) + AI(i, 3)) - (AI(i + 1, 2) + AI(i + 1, 3)))
          AI(i, 3) = AI(i + 1, 2) + AI(i + 1, 3) + ls - AI(i, 2);
      }
    } else {
      AI(i + 1, 3) = fin - AI(i + 1, 2);
    }
  }

  if (nli > 1) {
    const int k = nli - 1;
    const double L = AI(k, 1) * Cla + 0.8 * Ht;
    if (L > AI(k, 2) + AI(k, 3) - AMax) AI(k, 3) = AMax + L - AI(k, 2);
  }
  for (int k = 1; k < nli; ++k)
    if (AI(k, 2) + AI(k, 3) > fin) AI(k, 3) = fin - AI(k, 2);
}

void TPoutre::ArretNS(double X_depart, double Pas, double Pas_fin, bool FlFeu_portee, bool Fl_015M0,
                      int Col, int NbRangs, TabAcier& T) {
  using namespace SubCalcul;
  const int n = NbRangs < TabAcier::Rows ? NbRangs : TabAcier::Rows;
  if (n <= 0) return;

  const double Am = Section_Barres(S1, S2);
  double g = 0;
  for (int j = 0; j < n; ++j) g += SectionRang(T, j);

  const double borne = std::fabs(Pas);
  auto dansLesBornes = [&](double x) { return x < Porte + borne && x > -borne; };

  const Efforts_NS efforts(*this);
  double x = X_depart;
  bool compte = false;  // the assembly bars are already part of the remaining area
  double prec = 0;
  for (int j = 0; j < n; ++j) {
    g -= SectionRang(T, j);
    if (g < 0) g = 0;
    if ((n == 1 && MMin < 0) || Fl_015M0) g = Am;
    if (n > 1 && MMin < 0 && Am > g && !compte) {
      g += Am;
      compte = true;
    }

    CAinf = g + 1;
    for (int k = 0, kmax = Pas_Max(Pas); CAinf > g && dansLesBornes(x) && k < kmax; ++k) {
      G_rel = x;
      Pas_ChercherNS(efforts, G_rel, RGC, RGD, Pas);
      x = G_rel;
    }
    x -= Pas;
    if (Col == 3 && x < 0) x = -Pas_fin;
    if (Col == 2 && x > Porte) x = Porte - Pas_fin;
    CAinf = g + 1;
    for (int k = 0, kmax = Pas_Max(Pas_fin); CAinf > g && dansLesBornes(x) && k < kmax; ++k) {
      G_rel = x;
      Pas_ChercherNS(efforts, G_rel, RGC, RGD, Pas_fin);
      x = G_rel;
    }

    double& lg = T(j, Col);
    lg = Col == 3 ? 0.8 * Ht + x : (Porte - x) + 0.8 * Ht;
    const double la = T(j, 1) * Cla;
    if (j == 0) {
      // From row 1 on the assembly bars always count in the remaining area.
      if (!compte) {
        g += Am;
        compte = true;
      }
      prec = lg;
      if (0.8 * Ht + la > prec) lg = 0.8 * Ht + la;
    } else {
      // Stagger against the previous row's length as its search found it.
      const double d = lg - prec;
      prec = lg;
      if (la > d) lg += la - d;
    }
    if (lg >= Porte - Enro) lg = Enro - Porte;
  }

  if (!Fl_015M0) {
    const double f = FlFeu_portee ? FChap * Porte : FChap * Porte / 2;
    const bool dernierSeul = Module1::Entet && Module1::Entet->FlFeu_chapeau_sur_un_lit;
    for (int k = dernierSeul ? n - 1 : 0; k < n; ++k) {
      double& lg = T(k, Col);
      if (lg > 0 && lg < f) lg = f;
    }
  }
}
