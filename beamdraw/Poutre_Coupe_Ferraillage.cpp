// The bars of a beam's cross-section, drawn as a diagram: every bar a dot of fixed size,
// layers 6 points apart, only the covers and the web width to scale.

#include "beamdraw/Poutre_Coupe.h"

#include <algorithm>
#include <cmath>

#include "beamdraw/SubDessin.h"
#include "beamdraw/SubDessin_Coupe.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

void CoupeFerraillage(const TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const TEntet& entet = *Module1::Entet;
  const double ev = entet.Enr_vertical;
  const double el = entet.Enr_lateral;

  X = X + 100;  // from here on X is the web's left face, as the starter bars expect

  // The grid of the first bottom layer: its bars spread evenly between the lateral covers,
  // pairs placed from the outside in. A layer of one bar or none has no spacing of its own: it
  // takes the two outer places of a two-bar grid, so a single bar falls in the middle.
  const double nb = SubCalcul::AI(0, 0);
  const double places = nb > 1 ? nb : 2;
  const double P = X + (el + 0.01) * E;
  const double s = (SubCalcul::B0 - 2 * el - 0.02 - 4 / E) / (places - 1) * E;
  const double O = P + (places - 1) * s;
  // Stirrups lowered for the slab mesh when slabs are cast against both faces.
  const bool A = t.Don[5] > 0 && t.Don[6] > 0 && entet.FlAbais;
  const double U = t.L_attente_At != 0 ? Y - t.L_attente_At / 1000.0 * E
                   : A               ? Y + (ev + 0.02) * E
                                     : Y + ev * E;
  const double V = Y + Hc - ev * E;
  const double L = X + el * E;
  const double R = X + Lc - el * E;

  // Bottom layers, each 6 points above the one below.
  for (int j = 0; j < SubCalcul::Nli; ++j) {
    const double n = SubCalcul::AI(j, 0);
    const double y = Y + Hc - (ev + 0.01) * E - 6 * j;
    const double paires = std::floor(n / 2);
    for (int k = 1; k <= paires; ++k) {
      Point_Barre(w, P + (k - 1) * s, y);
      Point_Barre(w, O - (k - 1) * s, y);
    }
    if (paires != n / 2) Point_Barre(w, P + paires * s + (places - n) * s / 2, y);
  }

  // Top assembly bars, on the first layer's places from the left.
  const double yT = Y + 4 + (ev + (A ? 0.03 : 0.01)) * E;
  for (int k = 1; k <= SubCalcul::S1; ++k) Point_Barre(w, P + (k - 1) * s, yT);

  // The outer transverse bar at the covers, and an inner one at every inner bar.
  if (SubCalcul::T[1][2] == 2)
    Coupe_Caval(w, L, U, R, V);
  else
    Coupe_Cadre(w, L, U, R, V);
  const long interieurs = std::lround(places - 2);
  for (long l = 1; l <= interieurs; ++l) {
    const double xa = P - 2 + l * s;
    if (SubCalcul::T[2][2] == 3)
      Coupe_Etrier(w, xa, U, xa + 9, V);
    else
      Coupe_Epingle(w, xa, U, xa + 9, V);
  }

  // How deep the lowered stirrups stand: the cover plus 2 cm. Its value is set once the starter
  // bars, which rise through the top face, are drawn.
  if (A) {
    Trait(w, X - 10, Y - 5, X - 10, Y + 5 + 0.045 * E, Plume_Cote);
    Trait(w, X - 15, Y + 0.045 * E, X - 5, Y + 0.045 * E, Plume_Cote);
  }

  // Skin bars on both faces with their ties; the count becomes the number on one face.
  if (SubCalcul::Nlp > 0) {
    const int n = static_cast<int>(std::lround(SubCalcul::Nlp / 2.0));
    SubCalcul::Nlp = n;
    const double h = SubCalcul::Ht / (n + 1) * E;
    double y = Y + (ev + 0.01) * E;
    // The marks stand left of the web, where the left slab's stub runs: they are drawn from
    // the lowest row whose two frames (from 6 above to 8 under y - 2 and y - 20) keep clear of
    // its top and underside, from the last row when none does.
    const bool dalle = t.Don[5] != 0;
    auto libre = [&](double yr) {
      for (double ym : {yr - 2, yr - 20})
        for (double yl : {Y + DYg, Y + DYg + Yg})
          if (dalle && yl > ym - 6 - 1.5 && yl < ym + 8 + 1.5) return false;
      return true;
    };
    double y_marques = NAN;
    for (int i = 1; i <= n; ++i) {
      y += h;
      w.Add_Oval(L + 1, y, L + 5, y - 4, 1, 7, 7, true);
      w.Add_Oval(R - 4.5, y, R - 0.5, y - 4, 1, 7, 7, true);
      Trait(w, L, y - 6, R, y - 6, Plume_Barre);
      Trait(w, L, y, L + 6, y + 6, Plume_Barre);
      Trait(w, R, y, R - 6, y + 6, Plume_Barre);
      if (libre(y)) y_marques = y;
    }
    if (std::isfinite(y_marques)) y = y_marques;
    // Two marks left of the section, their boxes ending 5 points short of the web's face:
    // the skin bars', then their ties', which the schedule lists next.
    auto xMarque = [&] { return nbb < 10 ? X - 19 : X - 26; };
    Trait(w, R - 1, y - 2, X - 5, y - 2, Plume_Cote);
    Numerote(w, nbb, xMarque(), y - 2, false);
    nbb = nbb + 1;
    Trait(w, L + 6, y - 6, L + 6, y - 20, Plume_Cote);
    Trait(w, L + 6, y - 20, X - 5, y - 20, Plume_Cote);
    Numerote(w, nbb, xMarque(), y - 20, false);
  }

  CoupeFerraillageAttentes(t, w);

  // The lowered stirrups' depth right of its dimension line, else left of it, clear of the
  // starter bars standing there; left of the left slab's dimension line 20 points further
  // when both places are taken.
  if (A) {
    Placement::A_Poser a;
    a.texte = Module1::rtoa(100 * SubCalcul::Enro + 2, 1);
    const double l = Placement::Boite_Texte(a.texte, 0, 0, a.style).Largeur();
    a.candidats = {{X - 9, Y - 1}, {X - 12 - l, Y - 1}, {X - 12 - l, Y - 9}, {X - 33 - l, Y - 1},
                   {X - 33 - l, Y - 9}, {X - 9, Y - 12}, {X - 12 - l, Y - 17}};
    Pose(w, std::move(a));
  }
}

void CoupeFerraillageAttentes(const TPoutre& t, WDessin& w) {
  using SubDessin::E;
  for (const TAttentes& a : t.Attentes) {
    if (a.Diam <= 0) continue;
    const double t = SubDessin::Y - a.Lh * E;  // the bars' upper end
    // No section is 10 m wide, nor holds bars closer than 1 cm: a larger count read from a
    // project draws no more bars than that, and the loop ends whatever the count.
    const int nb = std::min(a.Nb_ey, 1000);
    for (int j = 0; j <= nb; ++j) {
      const double x = SubDessin::X + (a.yd + j * a.ey) * E;
      SubDessin::Trait(w, x, t, x + 0.04 * E, t + 0.07 * E, SubDessin::Plume_Barre);
      SubDessin::Trait(w, x, t, x, t + (a.Lb + a.Lh) * E, SubDessin::Plume_Barre);
    }
  }
}
