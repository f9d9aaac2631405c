// The cross-section of a beam: its layout on the sheet and its two overall dimensions. The
// formwork and the bars follow in Poutre_Coupe_Coffrage.cpp and Poutre_Coupe_Ferraillage.cpp.

#include "beamdraw/Poutre_Coupe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
// How far the outline passes the web's left face leftwards and its right face rightwards,
// points at `e` points a metre: a batter, a facing brick, or the top face's corner on the other
// side where a batter narrows the top past it.
struct Etendue_Flancs {
  double gauche = 0, droite = 0;
};
Etendue_Flancs Flancs(const TPoutre& t, double e) {
  const double Lc = SubCalcul::B0 * e, xl = -t.Fruit_g * e, xr = Lc + t.Fruit_d * e;
  auto planelle = [&](int f) { return std::max(0, t.Planelles[std::size_t(f)]) / 100.0 * e; };
  return {std::max({0.0, -xl, -xr, planelle(0)}), std::max({0.0, xl - Lc, xr - Lc, planelle(2)})};
}
// The dimensions under the section, points under the bottom face's dimension base (under the
// bottom facing brick): the width's line, a side's own line where it has both a batter and a
// facing brick (the wider one is dimensioned there, from the face), their ticks reaching
// Demi_Trait_Cote either side; the values' baseline over a line, level with its ticks' tops; a
// dropped width value's baseline under its line. The drawing and the forecast of the section's
// foot (Bas_Coupe) both read them.
struct Niveaux_Dessous {
  double ligne = 35;
  double ligne_a_part = ligne + 15;
  double sur_ligne = SubDessin::Demi_Trait_Cote;  // from a value's baseline down to its line
  double valeur = ligne - sur_ligne;
  double tombee = 23;
  // How far under the base the ticks of the width's line, or of the sides' lower one, reach.
  constexpr double Bout_Traits(bool a_part) const { return (a_part ? ligne_a_part : ligne) + SubDessin::Demi_Trait_Cote; }
};
constexpr Niveaux_Dessous Dessous{};
// A value's box reaches this far under its baseline, points: the forecast of the foot counts it.
constexpr double Sous_Valeur = 2;

// Where the web's width value stands: between its ticks when they leave it room; else beyond
// the end tick of a side that has no batter or facing brick to dimension, where it reads as the
// width as well; else dropped under the lines with a leader to its own interval.
enum class Place_Largeur { Entre, A_Droite, A_Gauche, Tombee };
Place_Largeur Largeur_Placee(const TPoutre& t, double e) {
  const double l = Placement::Boite_Texte(SubDessin::Texte_Centimetres(SubCalcul::B0), 0, 0, {}).Largeur();
  if (l + Placement::Marge <= SubCalcul::B0 * e) return Place_Largeur::Entre;
  if (!(t.Fruit_d > 0) && !(t.Planelles[2] > 0)) return Place_Largeur::A_Droite;
  if (!(t.Fruit_g > 0) && !(t.Planelles[0] > 0)) return Place_Largeur::A_Gauche;
  return Place_Largeur::Tombee;
}
// The baseline of a dropped width value, points under the bottom face's dimension base (under
// the bottom facing brick): under the width's line, or the sides' lower one.
double Largeur_Tombee(bool ligne_basse) { return (ligne_basse ? Dessous.ligne_a_part : Dessous.ligne) + Dessous.tombee; }
// How far under that base the width's dimensions reach at `e` points a metre.
double Bas_Largeur(const TPoutre& t, double e) {
  const bool a_part = (t.Fruit_g > 0 && t.Planelles[0] > 0) || (t.Fruit_d > 0 && t.Planelles[2] > 0);
  const Placement::Boite b = Placement::Boite_Texte(SubDessin::Texte_Centimetres(SubCalcul::B0), 0, 0, {});
  const double bas = Dessous.Bout_Traits(a_part);
  return Largeur_Placee(t, e) != Place_Largeur::Tombee ? bas : std::max(bas, Largeur_Tombee(a_part) + b.y2);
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

void Dessine_Coupe(TPoutre& t, WDessin& w, bool final, const Cadre_Coupe& cadre) {
  if (final) {
    SubDessin::X = cadre.x;
  } else {
    // The preview draws the beam as entered, at 1:20 whatever its size.
    SubDessin::X = 0;
    SubCalcul::Ht = t.Don[2];
    SubCalcul::B0 = t.Don[1];
    SubDessin::Ecc = 5;
  }
  InitVariablesCoupe(t, w);
  // The preview's height value and slab levels stand left of the origin: it moves right by as
  // much as they need to stay on the sheet.
  if (!final) SubDessin::X = std::max(0.0, 4 - Dispose_Cotes_Coupe(t, 0, SubDessin::Y, SubDessin::E).x1);
  if (final) SubDessin::Y += cadre.y;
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

Cadre_Coupe Cadre_Coupe_Feuille(double largeur, double marge) {
  // A sheet narrower than two schedule cells and the section's room right of them (a portrait
  // page) holds the section under the schedule, at the sheet's left, drawn no higher than
  // leaves the elevation its room under it.
  constexpr double largeur_min_paysage = 700;
  Cadre_Coupe c;
  c.sous = largeur < largeur_min_paysage;
  if (c.sous) {
    c.x = 10;
    c.hauteur = 150;
    // On the page, a little in from its printable edge.
    c.gauche = marge + 4;
  } else {
    // The height and level values left of the section stand clear of the schedule (464 points
    // wide from 6 points in), and may always reach 30 points left of the origin.
    constexpr double fin_nomenclature = 480;
    c.gauche = std::max(c.x - 30, marge + fin_nomenclature);
  }
  return c;
}

double Echelle_Coupe_Poutre(const TPoutre& t, double largeur, double rex, const Cadre_Coupe& cadre) {
  Cadre_Coupe libre = cadre;
  libre.gauche = -INFINITY;
  return Place_Coupe_Poutre(t, largeur, rex, libre).ecc;
}

Place_Coupe Place_Coupe_Poutre(const TPoutre& t, double largeur, double rex, const Cadre_Coupe& cadre) {
  const double ht = SubCalcul::Ht, b0 = SubCalcul::B0;
  auto planelle = [&](int f) { return std::max(0, t.Planelles[std::size_t(f)]) / 100.0; };
  // From what stands highest above the top face to what hangs lowest under it, m.
  const double hauteur = std::max(Attentes_Coupe(t), Dalles_Dessus(t)) +
                         std::max(ht + planelle(1), Dalles_Dessous(t));
  // Widths right of the web's left face, m and points: the web, its batter and facing bricks
  // with the batter's value; the right slab's stub and its level values.
  const Etendue_Amorces amorces = Amorces(t);
  const double droite_m = std::max(b0 + std::max(0.0, t.Fruit_d) + planelle(2), amorces.droite);
  // Each secondary beam's place is dimensioned over the elevation on a line of its own, 15
  // points above the last: past the usual room over the beam, the elevation comes down the
  // sheet under the section by that much, which the section leaves it off its own height.
  const double lignes = std::max(0.0, Cotes_Poutres_Secondaires(t) - Dessus_Elevation_Min);
  const double bord = 4;
  const double X = cadre.x, gauche = cadre.gauche;
  // The dimension values on the left may take the origin right, as far as they need.
  auto origine = [&](const Cotes_Coupe& c) { return std::max(X, X + gauche - c.x1); };
  auto tient = [&](double ecc) {
    const double e = ecc * rex;
    if (hauteur * e > cadre.hauteur - lignes) return false;
    // A wall starter passing the top's left edge keeps clear of the height's dimension line,
    // 65 points left of the web, and of the left slab's level values, 30 points left of it.
    if (amorces.gauche * e > (t.Don[5] != 0 ? 20 : 55)) return false;
    const Cotes_Coupe c = Dispose_Cotes_Coupe(t, X, 0, e);
    const double x0 = origine(c) + Face_Ame, decale = origine(c) - X;
    double droite = x0 + std::max(droite_m * e, b0 * e + Flancs(t, e).droite) + 3 + 40;
    if (t.Don[6] != 0) droite = std::max({droite, x0 + 35 + b0 * e + 40, (c.a_droite ? c.x2 : c.xd) + decale});
    return droite <= largeur - bord;
  };
  Place_Coupe p;
  while (p.ecc > 0.15 && !tient(p.ecc)) p.ecc -= 0.1;
  p.x = origine(Dispose_Cotes_Coupe(t, X, 0, p.ecc * rex));
  return p;
}

Cotes_Coupe Dispose_Cotes_Coupe(const TPoutre& t, double X, double Y, double e) {
  using Cotes_Verticales::Valeur;
  using SubDessin::Texte_Centimetres;
  const double Hc = SubCalcul::Ht * e, Lc = SubCalcul::B0 * e, x0 = X + Face_Ame, yb = Y + Hc;
  auto planelle = [&](int f) { return std::max(0, t.Planelles[std::size_t(f)]) / 100.0 * e; };
  // How far the outline passes the web's faces beside the slabs (a batter, a facing brick) and
  // the wall starters over the top face, points from the web's left and right faces.
  const Etendue_Amorces amorces = Amorces(t);
  const Etendue_Flancs flancs = Flancs(t, e);
  const double flanc_g = flancs.gauche, flanc_d = flancs.droite;
  const double amorce_g = amorces.gauche * e, amorce_d = amorces.droite * e - Lc;

  Cotes_Coupe c;
  // The slabs' stubs reach 20 points past the web, 10 past a batter or a brick; their chains
  // stand 10 points further, clear of a wall starter over them.
  c.xg = std::min({X + (Face_Ame - 20), x0 - flanc_g - 10, x0 - amorce_g});
  c.xd = std::max({X + (Face_Ame + 20) + Lc, x0 + Lc + flanc_d + 10, x0 + Lc + amorce_d});

  // A slab's levels: the drop of its top face under the section's (when there is one), its
  // depth and the beam's height left under it. A slab set higher has its top face ticked
  // instead of the section's, which would split its depth.
  auto plancher = [&](double x, double decalage, double epaisseur, double dY, double yP, int sens) {
    std::vector<double> traits = {dY < 0 ? Y + dY : Y, Y + dY + yP, Y + Hc};
    std::vector<Valeur> valeurs;
    if (dY > 0) {
      traits.push_back(Y + dY);
      valeurs.push_back({Texte_Centimetres(decalage), Y, Y + dY});
    }
    // The depth is written without its sign, which says only how the slab meets the beam.
    valeurs.push_back({Module1::rtoa(std::abs(100 * epaisseur), SubDessin::Decimales_Centimetres(epaisseur)),
                       Y + dY, Y + dY + yP});
    const double reste = SubCalcul::Ht - std::abs(epaisseur) - decalage;
    if (reste > 0.01) valeurs.push_back({Texte_Centimetres(reste), Y + dY + yP, Y + Hc});
    return Cotes_Verticales::Dispose(x, std::move(traits), std::move(valeurs), sens);
  };
  const double yg = std::abs(t.Don[5] * e), yd = std::abs(t.Don[6] * e);
  const double dyg = t.Don[5] != 0 ? t.Don[9] * e : 0, dyd = t.Don[6] != 0 ? t.Don[10] * e : 0;
  if (yg != 0) {
    c.a_gauche = true;
    c.gauche = plancher(c.xg - 10, t.Don[9], t.Don[5], dyg, yg, -1);
  }
  // The right slab's levels, unless they are the left one's.
  if (yd != 0 && (yg != yd || dyg != dyd)) {
    c.a_droite = true;
    c.droite = plancher(c.xd + 10, t.Don[10], t.Don[6], dyd, yd, 1);
  }

  // The height, left of the left slab's values or of the outline, with the bottom facing brick.
  const double bord = c.a_gauche ? c.gauche.etendue.x1 - 3 : x0 - std::max(flanc_g, amorce_g) - 5;
  std::vector<double> traits = {Y, yb};
  std::vector<Valeur> valeurs = {{Texte_Centimetres(SubCalcul::Ht), Y, yb}};
  if (t.Planelles[1] > 0) {
    traits.push_back(yb + planelle(1));
    valeurs.push_back({Module1::rtoa(t.Planelles[1], 0), yb, yb + planelle(1)});
  }
  c.hauteur = Cotes_Verticales::Dispose(std::min(X + (Face_Ame - 65), bord - Cotes_Verticales::Demi_Trait), std::move(traits),
                                        std::move(valeurs), -1);
  c.x1 = c.hauteur.etendue.x1;
  c.x2 = c.a_droite ? c.droite.etendue.x2 : -INFINITY;
  return c;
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

namespace {
// The section's ink in three parts side by side, each from x1 to x2 down to `bas`.
struct Partie_Coupe {
  double x1, x2, bas;
};
std::array<Partie_Coupe, 3> Parties_Coupe(const TPoutre& t, const Cadre_Coupe& cadre, double ecc) {
  // As InitVariablesCoupe, CotationCoupe and CoupeCoffrage lay it out in its frame: on the left
  // the height's and the left slab's level dimensions; the web with its batters and facing
  // bricks, and the width's dimensions under it (Bas_Largeur); on the right the right slab's
  // level dimensions.
  const double e = ecc * WDModule1::rex;
  const double y = cadre.y + Haut_Section(t, e);
  const double x = cadre.x;
  const Cotes_Coupe c = Dispose_Cotes_Coupe(t, x, y, e);
  // The bottom face, or a slab's underside deeper still.
  const double yb = y + std::max(SubCalcul::Ht, Dalles_Dessous(t)) * e, pb = std::max(0, t.Planelles[1]) / 100.0 * e;
  const Etendue_Flancs f = Flancs(t, e);
  const double g = x + Face_Ame - std::max({(t.Fruit_g + std::max(0, t.Planelles[0]) / 100.0) * e, Amorces(t).gauche * e, f.gauche}) - 10;
  const double d = x + Face_Ame + SubCalcul::B0 * e +
                   std::max({(t.Fruit_d + std::max(0, t.Planelles[2]) / 100.0) * e, Amorces(t).droite * e - SubCalcul::B0 * e, f.droite}) + 10;
  double gauche = std::max(yb + pb + Cotes_Verticales::Demi_Trait, c.hauteur.etendue.y2);
  if (c.a_gauche) gauche = std::max(gauche, c.gauche.etendue.y2);
  double droite = c.a_droite ? std::max(yb + 5, c.droite.etendue.y2) : yb + 5;
  // A width value beyond its end tick stands over the width's line.
  const Place_Largeur largeur = Largeur_Placee(t, e);
  if (largeur == Place_Largeur::A_Gauche) gauche = std::max(gauche, yb + pb + (Dessous.valeur + Sous_Valeur));
  if (largeur == Place_Largeur::A_Droite) droite = std::max(droite, yb + pb + (Dessous.valeur + Sous_Valeur));
  return {{{std::min(x + 5, c.x1), g, gauche},
           {g, d, yb + pb + Bas_Largeur(t, e) + Sous_Valeur},
           {d, std::max(d + 60, c.x2), droite}}};
}
}  // namespace

double Bas_Coupe(const TPoutre& t, const Cadre_Coupe& cadre, double ecc, double x1, double x2) {
  double bas = -INFINITY;
  for (const Partie_Coupe& p : Parties_Coupe(t, cadre, ecc))
    if (p.x1 < x2 && p.x2 > x1) bas = std::max(bas, p.bas);
  return bas;
}

Etendue_Coupe Etendue_Coupe_Poutre(const TPoutre& t, const Cadre_Coupe& cadre, double ecc) {
  const std::array<Partie_Coupe, 3> p = Parties_Coupe(t, cadre, ecc);
  return {p[0].x1, p[2].x2, std::max({p[0].bas, p[1].bas, p[2].bas})};
}

Ligne_Largeur Ligne_Largeur_Coupe(const TPoutre& t, const Cadre_Coupe& cadre, double ecc) {
  // As InitVariablesCoupe and CotationCoupe place it: under the bottom facing brick.
  const double e = ecc * WDModule1::rex;
  const double yb = cadre.y + Haut_Section(t, e) + e * SubCalcul::Ht + std::max(0, t.Planelles[1]) / 100.0 * e;
  const double x0 = cadre.x + Face_Ame;
  return {yb + Dessous.ligne, x0, x0 + e * SubCalcul::B0};
}

void CotationCoupe(const TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const double x0 = X + Face_Ame;  // the web's left face
  const double pB = std::max(0, t.Planelles[1]) / 100.0 * E;
  const double pG = t.Planelles[0] / 100.0 * E;
  const double pD = t.Planelles[2] / 100.0 * E;
  // The bottom face's dimensions stand under the bottom facing brick.
  const double yb = Y + Hc + pB;

  // Height, on the left, with the bottom facing brick.
  Cotes_Verticales::Dessine(w, Dispose_Cotes_Coupe(t, X, Y, E).hauteur);

  const bool deux_g = t.Fruit_g > 0 && t.Planelles[0] > 0, deux_d = t.Fruit_d > 0 && t.Planelles[2] > 0;

  // Width, underneath. A section drawn small leaves its value no room left of the middle: it
  // is centred between the ticks; wider than they leave it, it would stand over them and the
  // sides' values beyond them, and drops under the lines with a leader to its own interval.
  const std::string largeur = Texte_Centimetres(SubCalcul::B0);
  const Placement::Boite b = Placement::Boite_Texte(largeur, X + (Face_Ame - 10) + Lc / 2, yb + Dessous.valeur, {});
  if (b.x1 - x0 >= Placement::Marge && x0 + Lc - b.x2 >= Placement::Marge) {
    Texte(w, largeur, X + (Face_Ame - 10) + Lc / 2, yb + Dessous.valeur);
  } else if (const Place_Largeur p = Largeur_Placee(t, E); p == Place_Largeur::Entre) {
    Texte(w, largeur, x0 + (Lc - b.Largeur()) / 2, yb + Dessous.valeur);
  } else if (p == Place_Largeur::A_Droite) {
    Texte(w, largeur, x0 + Lc + 7, yb + Dessous.valeur);
  } else if (p == Place_Largeur::A_Gauche) {
    Texte(w, largeur, x0 - 7, yb + Dessous.valeur, 2);
  } else {
    const double x = x0 + (Lc - b.Largeur()) / 2, y = yb + Largeur_Tombee(deux_g || deux_d);
    Texte(w, largeur, x, y);
    Trait(w, x0 + Lc / 2, Placement::Boite_Texte(largeur, x, y, {}).y1 - 1, x0 + Lc / 2, yb + (Dessous.ligne + 1), Plume_Cote);
  }
  constexpr double haut_traits = Dessous.ligne - Demi_Trait_Cote, bas_traits = Dessous.Bout_Traits(false);
  // The line runs past the ticks outside the faces; a batter leaning in (the top narrower)
  // puts none there and shortens it by nothing.
  const auto dehors = [](int planelle, double fruit) { return std::max(0, planelle) / 100.0 + std::max(0.0, fruit); };
  Trait(w, x0 - 5 - dehors(t.Planelles[0], t.Fruit_g) * E, yb + Dessous.ligne,
        x0 + Lc + 5 + dehors(t.Planelles[2], t.Fruit_d) * E, yb + Dessous.ligne, Plume_Cote);
  Trait(w, x0, yb + haut_traits, x0, yb + bas_traits, Plume_Cote);
  Trait(w, x0 + Lc, yb + haut_traits, x0 + Lc, yb + bas_traits, Plume_Cote);

  // Batters and facing bricks, each measured from the web's face. Where a side has both, the
  // wider one is dimensioned on a line of its own 15 points lower, from the face: beside the
  // narrower one's tick its value would read as the length between the two ticks.
  const double fG = t.Fruit_g * E, fD = t.Fruit_d * E;
  // A side's dimension of width l from the face, its value beside its outer tick; on the lower
  // line it gets the line and the face's tick as well.
  auto cote = [&](const std::string& texte, double l, bool droite, bool a_part) {
    const double y = yb + (a_part ? Dessous.ligne_a_part : Dessous.ligne), face = droite ? x0 + Lc : x0, s = droite ? 1 : -1;
    Texte(w, texte, face + s * (3 + l), y - Dessous.sur_ligne, droite ? 0 : 2);
    Trait(w, face + s * l, y - Demi_Trait_Cote, face + s * l, y + Demi_Trait_Cote, Plume_Cote);
    if (!a_part) return;
    Trait(w, face + s * (l + 5), y, face - s * 5, y, Plume_Cote);
    Trait(w, face, y - Demi_Trait_Cote, face, y + Demi_Trait_Cote, Plume_Cote);
  };
  if (t.Fruit_g > 0) cote(Texte_Centimetres(t.Fruit_g), fG, false, deux_g && fG > pG);
  if (t.Fruit_d > 0) cote(Texte_Centimetres(t.Fruit_d), fD, true, deux_d && fD > pD);
  if (t.Planelles[0] > 0) cote(Module1::rtoa(t.Planelles[0], 0), pG, false, deux_g && !(fG > pG));
  if (t.Planelles[2] > 0) cote(Module1::rtoa(t.Planelles[2], 0), pD, true, deux_d && !(fD > pD));
}
