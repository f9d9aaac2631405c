// Span moments, support shears and the reduced shear near the supports.

#include "records/TPoutre.h"
#include "calc/Poutre_Efforts.h"
#include "calc/SubCalcul.h"

using namespace SubCalcul;

namespace {
double ParPorte(double v) { return Porte != 0 ? v / Porte : 0; }
}  // namespace

void TPoutre::MomTrave() {
  // Largest moment: this span loaded, its neighbours not.
  Coef_G = 1.35;
  Coef_Q = 1.5;
  AMax = RE2(RGC, MGDC, MDCD);
  MMax = Moment(RGC, AMax) + MGDC + ParPorte((MDCD - MGDC) * AMax);
  // Smallest moment: this span unloaded, its neighbours loaded.
  Coef_Q = 0;
  AMin = RE2(RGD, MGCD, MDDC);
  MMin = Moment(RGD, AMin) + MGCD + ParPorte((MDDC - MGCD) * AMin);
}

namespace SubCalcul {

void Calcul_T_R() {
  TGC = RGC;
  TDC = -RDC;
  if (Apg != 0 && Apd != 0) {
    // Each support shear takes the moments that make it largest.
    TGC = ParPorte(MDCD - MGCC) + RGC;
    TDC = ParPorte(MDCC - MGDC) - RDC;
  }
  RGC_R = RGC;
  RDC_R = RDC;
  TGC_R = TGC;
  TDC_R = TDC;
  for (const auto& row : Tab_Vu) {
    RGC_R -= row[0];
    RDC_R -= row[1];
    TGC_R -= row[0];
    TDC_R += row[1];
  }
}

}  // namespace SubCalcul

double TPoutre::Tranch_Reduit(double /*RGC*/, double RGC_R, double /*RDC_R*/, double x) const {
  const double l = Porte;
  const double h = Ht;
  const double p = G * Coef_G + Q * Coef_Q;
  double V = SubCalcul::Tranch_Reduit_Uniforme(p, l, h, RGC_R, x);
  for (int i = 1; i <= 30; ++i) {
    const double xi = Ch[i][3];
    if (!(xi <= x)) continue;
    V += SubCalcul::Part_Reduite(xi, Ch[i][1] * Coef_G + Ch[i][2] * Coef_Q, l, h);
  }
  return V;
}
