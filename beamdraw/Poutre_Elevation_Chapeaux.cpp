// The top bars over the left support and the 0.15 M0 bars of the free end supports.
#include <algorithm>
#include <cmath>

#include "beamdraw/Elevation_Commun.h"
#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Poutre_Elevation_Barres.h"
#include "beamdraw/SubDessin.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "records/TPoutre.h"

namespace {
// The top and foot of the strut bars' height dimensions at the left end (none: they stay
// infinite), as Elevation_Barres_bielles draws them.
void Bielles_Gauche(double& haut, double& pied) {
  using namespace SubDessin;
  const double V = Echelle_Verticale();
  const double zg = std::min(SubCalcul::Apg - 0.02 - SubCalcul::Enro, 0.9 * SubCalcul::D);
  for (int i = 1; i <= 2; ++i) {
    if (!(SubCalcul::A_bielle_gauche[i][1] > 0)) continue;
    const double y = Yd - 4 + Hd - V * zg * i;
    haut = std::min(haut, y);
    pied = std::max(pied, y + V * zg);
  }
}

// The mark of a 0.15 M0 group at the middle xm of its part in the span.
void Repere_015M0(WDessin& w, double xm) {
  using namespace SubDessin;
  Numerote(w, nbb, xm - 14, Yd - 16);
  Trait(w, xm - 7, Yd + 7, xm - 7, Yd - 8, Plume_Cote);
  ++nbb;
}
}  // namespace

void Elevation_Chapeaux(TPoutre& /*t*/, WDessin& w) {
  using namespace SubDessin;
  TabAcier& AG = SubCalcul::AG;
  const double Apg = SubCalcul::Apg;
  // Without assembly bars the first row takes their level.
  Pp = SubCalcul::Apg == 0 || SubCalcul::Apd == 0 ? 3 : 7;
  // The length dimensions run a row 20 points apart from 40 under the top face. A row through
  // the strut bars' height dimension at this end leaves its value no way in but across the row:
  // that row and the ones after it go 35 points under the dimension's foot, room for the value
  // under the foot and for its leader's first places below it.
  double premier = INFINITY, foot = -INFINITY;
  Bielles_Gauche(premier, foot);
  int n0 = SubCalcul::Nlg;
  for (int n = 0; n < SubCalcul::Nlg; ++n)
    if (Yd + 40 + 20 * n > premier - 3 && Yd + 40 + 20 * n < foot + 3) {
      n0 = n;
      break;
    }
  auto niveau = [&](int n) { return n < n0 ? Yd + 40 + 20 * n : foot + 35 + 20 * (n - n0); };
  for (int n = SubCalcul::Nlg - 1; n >= 0; --n) {
    const double x0 = Xd - std::abs(AG(n, 2)) * E, y = Yd + Pp, h = Crochet(AG(n, 1));
    // A negative length marks a hooked end for the schedule; drawn, it is stored unsigned.
    if (AG(n, 2) < 0) {
      Trait(w, x0, y, x0 + h, y + h, Plume_Barre);
      AG(n, 2) = -AG(n, 2);
    }
    const double xe = x0 + (AG(n, 2) + Apg + std::abs(AG(n, 3))) * E;
    Trait(w, x0, y, xe, y, Plume_Barre);
    if (AG(n, 3) < 0) {
      Trait(w, xe, y, xe - h, y + h, Plume_Barre);
      AG(n, 3) = -AG(n, 3);
    }
    Numerote(w, nbb + n, Xd - 20 * n - 14, Yd - 16);
    Trait(w, Xd - 7 - 20 * n, Yd + Pp, Xd - 7 - 20 * n, Yd - 8, Plume_Cote);
    Cote_horizontal(w, Xd - AG(n, 2) * E, niveau(n), 0, 100, AG(n, 2), true, true, true);
    Pp += 4;
  }
  nbb += SubCalcul::Nlg;
}

void Elevation_Aciers_015M0_Gauche(TPoutre& /*t*/, WDessin& w) {
  using namespace SubDessin;
  const TabAcier& A = SubCalcul::A_015M0;
  const double Apg = SubCalcul::Apg, ancrage = SubCalcul::Ancrage_015Mo_gauche;
  const double a = std::abs(ancrage), x0 = Xd + a * E, y0 = Yd + 7;
  if (ancrage < 0) {
    const double h = Crochet(A(1, 1));
    Trait(w, x0, y0, x0 + h, y0 + h, Plume_Barre);
  }
  // A negative length into the span marks a bar over the whole span, bent at that end.
  const double travee = std::abs(A(1, 3));
  const double xe = x0 + (travee + Apg - a) * E;
  Trait(w, x0, y0, xe, y0, Plume_Barre);
  if (A(1, 3) < 0) {
    const double h = Crochet(A(1, 1));
    Trait(w, xe, y0, xe - h, y0 + h, Plume_Barre);
  }
  Repere_015M0(w, Xd + (Apg + travee / 2) * E);
  // No dimension where another family's already reads the same: the lowest layer's, or the
  // assembly bars' start. A span without assembly bars has no start of its own to compare:
  // Debut_montage then holds what an earlier span left.
  const double Lg = Apg - a;
  const bool montage = SubCalcul::Apg > 0 && SubCalcul::Apd > 0;
  // Just above the bar it measures, over the assembly bars' own when both are drawn.
  if (Lg != std::abs(SubCalcul::AI(0, 2)) && !(montage && a == std::abs(SubCalcul::Debut_montage)))
    Cote_horizontal(w, x0, montage ? Yd - Cote_Courte - 15 : Yd - Cote_Courte, 0, 100, Lg, true, true, true);
}

void Elevation_Aciers_015M0_Droit(TPoutre& /*t*/, WDessin& w) {
  using namespace SubDessin;
  const TabAcier& A = SubCalcul::A_015M0;
  const double Apd = SubCalcul::Apd, ancrage = SubCalcul::Ancrage_015Mo_droit;
  const double a = std::abs(ancrage), x0 = Xd + Ld - a * E, y0 = Yd + 7;
  if (ancrage < 0) {
    const double h = Crochet(A(2, 1));
    Trait(w, x0, y0, x0 - h, y0 + h, Plume_Barre);
  }
  const double travee = std::abs(A(2, 2));
  const double xe = x0 - (travee + Apd - a) * E;
  Trait(w, x0, y0, xe, y0, Plume_Barre);
  if (A(2, 2) < 0) {
    const double h = Crochet(A(2, 1));
    Trait(w, xe, y0, xe + h, y0 + h, Plume_Barre);
  }
  Repere_015M0(w, Xd + Ld - (Apd + travee / 2) * E);
  Cote_horizontal(w, Xd + Ld - Apd * E, Yd - Cote_Courte, 0, 100, Apd - a, true, true, true);
}
