#include "calc/SubCalcul.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "records/Module1.h"

namespace SubCalcul {

void Initialise_Var_Calcul() {
  if (!Module1::Entet) throw std::runtime_error("SubCalcul:Initialise_Var_Calcul: no project header");
  const TEntet& e = *Module1::Entet;

  Chapeaux_Gauche_Refaits = -1;
  // Run totals; availability and mass of the steel table stay as the preferences set them.
  for (auto& row : Tab) row[0] = 0;
  SomP = SomL = 0;
  Volume_beton_retombe = Volume_beton_poutre = Coffrage = 0;
  L = 0;

  Enro = e.Enr_vertical;
  Afe = e.Fel;
  Afet = e.Fet;
  coef = e.Mn;
  nbv = coef == 1 ? 4 : 2;

  SS = Afe / 1.15;
  Fc28 = e.Fc28;
  Fbu = Fc28 * 0.85 / 1.5;
  SB = Fc28 * 0.6;
  Ft28 = 0.6 + 0.06 * Fc28;
  // 1.35 = 0.6 psi_s^2 with psi_s = 1.5: the bond stress of high-bond bars is 1.35 ft28.
  Cla = Afe / 4.0 / (1.35 * Ft28) / 1000;
  Sigma_bc_Ad = SB;

  if (e.Fis == 0) {
    Sigma_st_Ad = SS;
  } else {
    Sigma_st_Ad = std::min(2.0 * Afe / 3, std::max(Afe / 2.0, 110 * std::sqrt(1.6 * Ft28)));
    if (e.Fis != 1) Sigma_st_Ad = 0.8 * Sigma_st_Ad;
  }

  // Rectangular diagram with Es = 200000 MPa and gamma_s = 1.15: alpha_l = 805 / (fe + 805).
  // In reals: fe is read from the project, and an int sum could overflow before the domain
  // check of the run names the value.
  rel = Afe + 805.0;
  Bl = (Afe + 483.0) / rel;
  Mul = 644 * Bl / rel;

  // What the first span of a run must not inherit from the last run.
  Sigma_bcT = Sigma_stT = Sigma_bcA = Sigma_stA = 0;
  MDCC = MDCD = MDDC = 0;
  MGCC = MGCD = MGDC = 0;
  Nlg = 0;
  Nls = 0;

  AG = TabAcier{};
  AD = TabAcier{};
  AI = TabAcier{};
  A_015M0 = TabAcier{};
  E_AI = TabAcier{};
}

}  // namespace SubCalcul
