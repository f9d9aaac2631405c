// The cross-section of a beam: its layout on the sheet and its two overall dimensions. The
// formwork and the bars follow in Poutre_Coupe_Coffrage.cpp and Poutre_Coupe_Ferraillage.cpp.

#include "beamdraw/Poutre_Coupe.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/SubDessin.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {
// How far the slabs framing into the section reach, m from its top face: above it (a slab set
// higher than the beam, a positive value) and down to the lowest slab's underside.
double Dalles_Dessus(const TPoutre& t) {
  double d = 0;
  for (std::size_t c : {5u, 6u})
    if (t.Don[c] != 0) d = std::max(d, -t.Don[c + 4]);
  return d;
}
double Dalles_Dessous(const TPoutre& t) {
  double d = 0;
  for (std::size_t c : {5u, 6u})
    if (t.Don[c] != 0) d = std::max(d, t.Don[c + 4] + std::abs(t.Don[c]));
  return d;
}
// How far the wall starters reach left of the web's left face and right of it, m: a wall may
// overhang either edge of the top face.
struct Etendue_Amorces {
  double gauche = 0, droite = 0;
};
Etendue_Amorces Amorces(const TPoutre& t) {
  Etendue_Amorces r;
  for (const auto& [e, dg] : {std::pair{t.E_amorce_beton, t.Dg_amorce_beton}, std::pair{t.E_amorce_parpaings, t.Dg_amorce_parpaings}})
    if (e > 0) {
      r.gauche = std::max(r.gauche, t.Fruit_g - dg / 1000.0);
      r.droite = std::max(r.droite, (dg + e) / 1000.0 - t.Fruit_g);
    }
  return r;
}
// The section's top face at `e` points a metre: under what stands above it, starter bars or a
// slab set higher, whose level values are written half-way up.
double Haut_Section(const TPoutre& t, double e) {
  return std::max(Face_Haute(Attentes_Coupe(t), e), 40 + std::round(Dalles_Dessus(t) * e));
}
}  // namespace

int SubDessin::Decimales_Centimetres(double v) {
  return std::round(1000 * v) == 10 * std::round(100 * v) ? 0 : 1;
}

std::string SubDessin::Texte_Centimetres(double v) {
  return Module1::rtoa(100 * v, Decimales_Centimetres(v));
}

void Dessine_Coupe(TPoutre& t, WDessin& w, bool final) {
  if (final) {
    SubDessin::X = SubDessin::X_Coupe;
  } else {
    // The preview draws the beam as entered, at 1:20 whatever its size.
    SubDessin::X = 0;
    SubCalcul::Ht = t.Don[2];
    SubCalcul::B0 = t.Don[1];
    SubDessin::Ecc = 5;
  }
  InitVariablesCoupe(t, w);
  if (final) SubDessin::Y += SubDessin::Y_Coupe;
  CotationCoupe(t, w);
  CoupeCoffrage(t, w);
  if (final) CoupeFerraillage(t, w);
}

void InitVariablesCoupe(const TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  E = Ecc * WDModule1::rex;
  Lc = E * SubCalcul::B0;
  Hc = E * SubCalcul::Ht;
  Yg = std::abs(t.Don[5] * E);
  Yd = std::abs(t.Don[6] * E);
  // A slab's offset and plank belong to the slab: a file may keep them after the slab was
  // taken away, and they then place nothing, the facing bricks least of all.
  DYg = t.Don[5] != 0 ? t.Don[9] * E : 0;
  DYd = t.Don[6] != 0 ? t.Don[10] * E : 0;
  Pg = t.Don[5] != 0 ? t.Don[11] * E : 0;
  Pd = t.Don[6] != 0 ? t.Don[12] * E : 0;
  mrel1 = Attentes_Coupe(t);
  w.Echelle = 100 / Ecc;
  Y = Haut_Section(t, E);
}

double Echelle_Coupe_Poutre(const TPoutre& t, double largeur, double rex) {
  const double ht = SubCalcul::Ht, b0 = SubCalcul::B0;
  auto planelle = [&](int f) { return std::max(0, t.Planelles[std::size_t(f)]) / 100.0; };
  // From what stands highest above the top face to what hangs lowest under it, m.
  const double hauteur = std::max(Attentes_Coupe(t), Dalles_Dessus(t)) +
                         std::max(ht + planelle(1), Dalles_Dessous(t));
  // Widths right of the web's left face, m and points: the web, its batter and facing bricks
  // with the batter's value; the right slab's stub and its level values.
  const Etendue_Amorces amorces = Amorces(t);
  const double droite_m = std::max({b0 + std::max(0.0, t.Fruit_d) + planelle(2), amorces.droite, -t.Fruit_g});
  // Each secondary beam's place is dimensioned over the elevation on a line of its own, 15
  // points above the last: past the usual room over the beam, the elevation comes down the
  // sheet under the section by that much, which the section leaves it off its own height.
  const double lignes = std::max(0.0, Cotes_Poutres_Secondaires(t) - Dessus_Elevation_Min);
  const double bord = 4;
  auto tient = [&](double ecc) {
    const double e = ecc * rex;
    if (hauteur * e > SubDessin::Hauteur_Coupe - lignes) return false;
    const double x0 = SubDessin::X_Coupe + 100;
    // A wall starter passing the top's left edge keeps clear of the height's dimension line,
    // 65 points left of the web, and of the left slab's level values, 30 points left of it.
    // So do a facing brick and the top face's corners, which a batter (either way) moves
    // outwards; on the right, beside a slab, they keep clear of that slab's level dimensions,
    // 30 points right of the web.
    const double gauche = std::max({amorces.gauche, t.Fruit_g, -(b0 + t.Fruit_d), planelle(0)});
    if (gauche * e > (t.Don[5] != 0 ? 20 : 55)) return false;
    const double au_dela = std::max({amorces.droite - b0, t.Fruit_d, -t.Fruit_g - b0, planelle(2)});
    if (t.Don[6] != 0 && au_dela * e > 20) return false;
    double droite = x0 + droite_m * e + 3 + 40;
    if (t.Don[6] != 0) droite = std::max(droite, x0 - 100 + 135 + b0 * e + 40);
    return droite <= largeur - bord;
  };
  double ecc = 5;
  while (ecc > 0.15 && !tient(ecc)) ecc -= 0.1;
  return ecc;
}

double Face_Haute(double attentes, double e) {
  // Lowered so that whatever stands out above the top face ends near the top of the sheet.
  return attentes == 0 ? 40 : 10 + std::round(attentes * e);
}

double Attentes_Coupe(const TPoutre& t) {
  double m = t.L_attente_At / 1000.0;
  for (const TAttentes& a : t.Attentes)
    if (a.Lh > m && a.Diam > 0) m = a.Lh;
  return m;
}

double Bas_Coupe(const TPoutre& t, double ecc, double x1, double x2) {
  // As InitVariablesCoupe, CotationCoupe and CoupeCoffrage lay it out at X = 530: on the left
  // the height's value and line and the left slab's level dimensions, down to 5 points under
  // the bottom face; the web with its batters and facing bricks, and the width's dimension 40
  // points under it; on the right the right slab's level dimensions.
  const double e = ecc * WDModule1::rex;
  const double y = SubDessin::Y_Coupe + Haut_Section(t, e);
  // The bottom face, or a slab's underside deeper still, with its level values.
  const double yb = y + std::max(SubCalcul::Ht, Dalles_Dessous(t)) * e, pb = std::max(0, t.Planelles[1]) / 100.0 * e;
  const double x = SubDessin::X_Coupe;
  const double g = x + 100 - std::max(t.Fruit_g + std::max(0, t.Planelles[0]) / 100.0, Amorces(t).gauche) * e - 10;
  const double d = x + 100 + std::max(SubCalcul::B0 + t.Fruit_d + std::max(0, t.Planelles[2]) / 100.0, Amorces(t).droite) * e + 10;
  const struct {
    double x1, x2, bas;
  } parties[] = {{x + 5, g, yb + pb + 5}, {g, d, yb + pb + 42}, {d, d + 60, yb + 5}};
  double bas = -INFINITY;
  for (const auto& p : parties)
    if (p.x1 < x2 && p.x2 > x1) bas = std::max(bas, p.bas);
  return bas;
}

void CotationCoupe(const TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const double x0 = X + 100;  // the web's left face
  const double yb = Y + Hc;   // the bottom face
  const double pB = t.Planelles[1] / 100.0 * E;
  const double pG = t.Planelles[0] / 100.0 * E;
  const double pD = t.Planelles[2] / 100.0 * E;

  // Height, on the left.
  Texte(w, Texte_Centimetres(SubCalcul::Ht), X + 10, Y + Hc / 2);
  Trait(w, X + 35, Y - 5, X + 35, yb + 5 + pB, Plume_Cote);
  Trait(w, X + 30, Y, X + 40, Y, Plume_Cote);
  Trait(w, X + 30, yb, X + 40, yb, Plume_Cote);
  if (t.Planelles[1] > 0) {
    Texte(w, Module1::rtoa(t.Planelles[1], 0), X + 10, yb + pB / 2 + 5);
    Trait(w, X + 30, yb + pB, X + 40, yb + pB, Plume_Cote);
  }

  // Width, underneath. A section drawn small leaves its value no room left of the middle: it
  // is centred between the ticks, and lifted over them when it is wider than that.
  const std::string largeur = Texte_Centimetres(SubCalcul::B0);
  const Placement::Boite b = Placement::Boite_Texte(largeur, X + 90 + Lc / 2, yb + 30, {});
  if (b.x1 - x0 < Placement::Marge || x0 + Lc - b.x2 < Placement::Marge) {
    const bool entre = b.Largeur() + Placement::Marge <= Lc;
    Texte(w, largeur, x0 + (Lc - b.Largeur()) / 2, yb + (entre ? 30 : 27));
  } else {
    Texte(w, largeur, X + 90 + Lc / 2, yb + 30);
  }
  Trait(w, x0 - 5 - (t.Planelles[0] / 100.0 + t.Fruit_g) * E, yb + 35,
        x0 + Lc + 5 + (t.Planelles[2] / 100.0 + t.Fruit_d) * E, yb + 35, Plume_Cote);
  Trait(w, x0, yb + 30, x0, yb + 40, Plume_Cote);
  Trait(w, x0 + Lc, yb + 30, x0 + Lc, yb + 40, Plume_Cote);

  // Batters and facing bricks, each measured from the web's face. Where a side has both, the
  // wider one is dimensioned on a line of its own 15 points lower, from the face: beside the
  // narrower one's tick its value would read as the length between the two ticks.
  const double fG = t.Fruit_g * E, fD = t.Fruit_d * E;
  const bool deux_g = t.Fruit_g > 0 && t.Planelles[0] > 0, deux_d = t.Fruit_d > 0 && t.Planelles[2] > 0;
  // A side's dimension of width l from the face, its value beside its outer tick; on the lower
  // line it gets the line and the face's tick as well.
  auto cote = [&](const std::string& texte, double l, bool droite, bool a_part) {
    const double y = yb + (a_part ? 50 : 35), face = droite ? x0 + Lc : x0, s = droite ? 1 : -1;
    Texte(w, texte, face + s * (3 + l), y - 5, droite ? 0 : 2);
    Trait(w, face + s * l, y - 5, face + s * l, y + 5, Plume_Cote);
    if (!a_part) return;
    Trait(w, face + s * (l + 5), y, face - s * 5, y, Plume_Cote);
    Trait(w, face, y - 5, face, y + 5, Plume_Cote);
  };
  if (t.Fruit_g > 0) cote(Texte_Centimetres(t.Fruit_g), fG, false, deux_g && fG > pG);
  if (t.Fruit_d > 0) cote(Texte_Centimetres(t.Fruit_d), fD, true, deux_d && fD > pD);
  if (t.Planelles[0] > 0) cote(Module1::rtoa(t.Planelles[0], 0), pG, false, deux_g && !(fG > pG));
  if (t.Planelles[2] > 0) cote(Module1::rtoa(t.Planelles[2], 0), pD, true, deux_d && !(fD > pD));
}
