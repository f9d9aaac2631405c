// Per-span set-up of the calculation state and the analysis run of a span.

#include <algorithm>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/SubCalcul.h"

using namespace SubCalcul;

namespace {
std::string Affiche(double v) { return Module1::rtoa(coef * v, nbv); }

// The right support gets no moment and no top bars: the end of a beam, or a span that
// could not be analysed.
void Appui_Droit_Libre() {
  MDCC = MDCD = MDDC = 0;
  AA = 0;
  SMA = 0;
  Nls = 0;
}
}  // namespace

void TPoutre::InitCalcul() {
  AI.Clear();
  E_AI.Clear();
  // Never confirmed: -1 bars of 1 mm, which the edit check refuses until the user confirms.
  for (int j = 0; j <= 3; ++j) {
    E_AI(j, 0) = -1;
    E_AI(j, 1) = 1;
  }
  S1 = S2 = 0;
  E_S1 = E_S2 = 0;
  E_IndC = false;

  Ht = Don[8] > 0 ? Don[8] : Don[2];
  B0 = Don[1];
  D = Ht - Enro - 0.01;
  d_reel = D;
  Dpr = Enro + 0.02;
  Porte = Don[0];
  // Apg still holds the previous span's left support.
  PF = Apg == 0 ? 1 : 0;
  Apg = Don[3];
  Apd = Don[4];

  // The previous span's right support is this span's left one: its top bars move over.
  // Column 3 (length into this span) is left to this span's cut-off search.
  Nlg = Nls;
  const int rows = std::clamp(Nlg, 0, TabAcier::Rows);
  for (int k = 0; k < rows; ++k)
    for (int l = 0; l <= 2; ++l) {
      AG(k, l) = AD(k, l);
      AD(k, l) = 0;
    }
}

bool TPoutre::Calcul_RdM() {
  CalcDisplay& ecran = Display();
  bool ok = true;

  ecran.StaticTextCalcul(9, "Poutriso", false);
  if (Porte > 0) {
    Poutriso();
  } else {
    // No length, nothing to analyse: every result of the span is 0 rather than a division
    // by zero.
    ok = false;
    RGC = RDC = RGD = RDD = 0;
    X2C = MC = X2D = MD = 0;
    for (auto& row : Tab_Vu) row = {};
  }

  if (Num[2] > 0 && ok) {
    ecran.StaticTextCalcul(9, "Momappui", false);
    if (!MomAppui()) {
      ok = false;
      Appui_Droit_Libre();
    }
  } else {
    MGCC = MDCC;
    MGCD = MDCD;
    MGDC = MDDC;
    Appui_Droit_Libre();
  }

  ecran.StaticTextCalcul(1, Affiche(MGCC), false);
  ecran.StaticTextCalcul(2, Affiche(MGDC), false);
  ecran.StaticTextCalcul(3, Affiche(MGCD), false);
  ecran.StaticTextCalcul(4, Affiche(MDCC), false);
  ecran.StaticTextCalcul(5, Affiche(MDCD), false);
  ecran.StaticTextCalcul(6, Affiche(MDDC), false);

  ecran.StaticTextCalcul(9, "Momtrave", false);
  AMin = MMin = AMax = MMax = 0;
  if (Apg != 0 && Apd != 0 && Porte > 0) MomTrave();
  if (Apd == 0) {
    AMin = Porte;
    AMax = Porte;
  }
  ecran.StaticTextCalcul(7, Affiche(MMin), false);
  ecran.StaticTextCalcul(8, Affiche(MMax), false);
  ecran.StaticTextCalcul(9, "Momtrave", true);

  Calcul_T_R();
  return ok;
}
