// The bottom bars, the support U-bars and the top assembly bars in elevation.
#include <cmath>

#include "beamdraw/Elevation_Commun.h"
#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Poutre_Elevation_Barres.h"
#include "beamdraw/SubDessin.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {
// One U-bar: its vertical leg at b, legs of L metres running to the side `sens`; the mark's
// leader at g.
void U_Appui(WDessin& w, double b, double L, int sens, double g) {
  using namespace SubDessin;
  const double y1 = Yd + Hd - Pp, y2 = Yd + 6;
  const double e = b + sens * L * E;
  Trait(w, b, y1, b, y2, Plume_Barre);
  Trait(w, b, y1, e, y1, Plume_Barre);
  Trait(w, b, y2, e, y2, Plume_Barre);
  Numerote(w, nbb, g - 7, Yd - Rang_Marques_Dessus);
  Trait(w, g, Yd + 6, g, Yd - Pied_Cadres_Dessus, Plume_Cote);
  ++nbb;
}
}  // namespace

void Elevation_AcierInf(TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const TabAcier& AI = SubCalcul::AI;
  const double Apg = SubCalcul::Apg;
  Pp = 4;
  Dp = Apg * E + Xd + 13;
  for (int i = 0; i < SubCalcul::Nli; ++i) {
    const double x0 = (AI(i, 2) + Apg + Recul_Lit_Inferieur(t, i)) * E + Xd;
    const double y = Yd + Hd - Pp;
    const double h = Crochet(AI(i, 1));
    const int code = int(AI(i, 4));
    const double xe = x0 + AI(i, 3) * E;
    if (code == 10 || code == 30) Trait(w, x0, y, x0 + h, y - h, Plume_Barre);
    Trait(w, x0, y, xe, y, Plume_Barre);
    if (code == 20 || code == 30) Trait(w, xe, y, xe - h, y - h, Plume_Barre);
    // Leaders never move left: each stands 20 points right of the one before.
    Dpi = (AI(i, 2) + Apg) * E + Xd + 19;
    if (Dp > Dpi - 20) Dpi = Dp + 20;
    Numerote(w, i + 1, Dpi - 7, Yd + Hd + 16);
    Trait(w, Dpi, Yd + Hd - 4 * (i + 1), Dpi, Yd + Hd + 9, Plume_Cote);
    Pp += 4;
    Dp = Dpi;
  }
  nbb = SubCalcul::Nli + 1;
}

double Recul_Lit_Inferieur(const TPoutre& t, int i) {
  // The schedule sets a precast lowest layer back |Apprefa| only at an end that hangs its
  // loads; its length already lacks the set-backs, and only the left one moves its start.
  const double apprefa = Nomenclature::Entete().Apprefa;
  return i == 0 && apprefa < 0 && t.RChargauche ? -apprefa / 100 : 0;
}

Etendue_U U_Gauche(const TPoutre& t, double E, double Xd) {
  const TEntet& e = Nomenclature::Entete();
  const double Apg = SubCalcul::Apg;
  Etendue_U u;
  double ext;
  if (t.Decalgauche) {
    u.jambe = (Apg + 0.02) * E + Xd;
    if (e.Apprefa < 0) u.jambe = u.jambe - e.Apprefa * E / 100 + SubCalcul::Enro * E;
    ext = 0;
  } else {
    ext = Apg;
    u.jambe = e.FlCroise || t.Num[1] == 0 ? Xd + 3 : (Apg / 2 + 0.01) * E + Xd;
  }
  u.longueur = 1.5 * SubCalcul::Cla * SubCalcul::AI(0, 1) + ext + 0.1;
  return u;
}

// The right twin is kept as drawn: 1 cm into the span when shifted, 2 cm past the support's
// middle otherwise, where the left one has 2 cm and 1 cm.
Etendue_U U_Droit(const TPoutre& t, double E, double Xd, double Ld) {
  const TEntet& e = Nomenclature::Entete();
  const double Apd = SubCalcul::Apd;
  Etendue_U u;
  double ext;
  if (t.Decaldroite) {
    u.jambe = Xd + Ld - (Apd + 0.01) * E;
    if (e.Apprefa < 0) u.jambe = u.jambe + e.Apprefa * E / 100 - SubCalcul::Enro * E;
    ext = 0;
  } else {
    ext = Apd;
    u.jambe = e.FlCroise || t.Num[2] == 0 ? Xd + Ld - 3 : Xd + Ld - (Apd / 2 + 0.02) * E;
  }
  u.longueur = 1.5 * SubCalcul::Cla * SubCalcul::AI(0, 1) + ext + 0.1;
  return u;
}

void Elevation_Uappui_Gauche(TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const Etendue_U u = U_Gauche(t, E, Xd);
  U_Appui(w, u.jambe, u.longueur, +1, SubCalcul::Apg * E + Xd + 10);
}

void Elevation_Uappui_Droit(TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const Etendue_U u = U_Droit(t, E, Xd, Ld);
  U_Appui(w, u.jambe, u.longueur, -1, Xd + Ld - SubCalcul::Apd * E - 10);
}

void Elevation_AcierSup(TPoutre& /*t*/, WDessin& w) {
  using namespace SubDessin;
  const double debut = SubCalcul::Debut_montage, fin = SubCalcul::Fin_montage;
  const double xs = std::abs(debut) * E + Xd, xe = Xd + Ld - std::abs(fin) * E;
  const double y = Yd + 3, h = Crochet(SubCalcul::S2);
  Trait(w, xs, y, xe, y, Plume_Barre);
  if (fin < 0) Trait(w, xe, y, xe - h, y + h, Plume_Barre);
  if (debut < 0) Trait(w, xs, y, xs + h, y + h, Plume_Barre);
  const double xm = Xd + 2 * Ld / 3;
  Numerote(w, nbb, xm - 7, Yd - Rang_Marques_Dessus);
  Trait(w, xm, Yd + 3, xm, Yd - Pied_Cadres_Dessus, Plume_Cote);
  ++nbb;
  // The anchorage in the left support, unless the bars enter it as far as the lowest layer.
  const double a = SubCalcul::Apg - std::abs(debut);
  if (a != std::abs(SubCalcul::AI(0, 2)))
    Cote_horizontal(w, xs, Yd - Cote_Courte, 0, 100, a, true, true, true);
}
