#pragma once
// The parts of a span's cross-section, in the order Dessine_Coupe (beamdraw/Dessin_Poutre.h)
// calls them. Nothing is passed between them: InitVariablesCoupe lays the section out into the
// SubDessin globals and the others read them.
#include <cmath>

#include "beamdraw/Cotes_Verticales.h"

struct TPoutre;
class WDessin;

// The web's left face, points right of the section's origin: the origin's left keeps the room
// of the height's dimension and the left slab's levels.
inline constexpr double Face_Ame = 100;

// Where the beam sheet holds the section: the x of its origin, how far its top is moved down,
// how high it may be drawn, and how far left its dimension values may reach. A landscape sheet
// has it right of the schedule, a portrait one under it (`sous`), its top moved down to the
// schedule's foot once the title block knows it. The default is a landscape sheet's, its
// values free to reach as far left as they need.
struct Cadre_Coupe {
  double x = 530;
  double y = 0;
  double hauteur = 230;
  double gauche = -INFINITY;
  bool sous = false;
};
// The section's room on a sheet `largeur` points wide whose printable area starts `marge`
// points right of its left edge, before its scale and the origin its values ask are known.
Cadre_Coupe Cadre_Coupe_Feuille(double largeur, double marge);

// What stands highest above the section's top face, m: the wall starter bars of the beam's
// record and the starter bar groups in use.
double Attentes_Coupe(const TPoutre& t);
// The section's top face, points from the sheet's top, under starter bars standing `attentes` m
// above it at `e` points a metre.
double Face_Haute(double attentes, double e);
// The lowest point of the beam sheet's section placed in `cadre`, its dimensions included,
// between x1 and x2 (points), at section scale `ecc` (cm per m); minus infinity where it draws
// nothing.
double Bas_Coupe(const TPoutre& t, const Cadre_Coupe& cadre, double ecc, double x1, double x2);
// How far the same section reaches across the sheet, from x1 to x2, and down to `bas`, points.
struct Etendue_Coupe {
  double x1 = 0, x2 = 0, bas = -INFINITY;
};
Etendue_Coupe Etendue_Coupe_Poutre(const TPoutre& t, const Cadre_Coupe& cadre, double ecc);
// The width's dimension line under the same section: its level and its ticks, points.
struct Ligne_Largeur {
  double y = 0, x1 = 0, x2 = 0;
};
Ligne_Largeur Ligne_Largeur_Coupe(const TPoutre& t, const Cadre_Coupe& cadre, double ecc);

// The beam sheet's section scale, cm per metre: 5, then 0.1 less (down to 0.1) while the
// section does not fit its room at cadre.x on a sheet `largeur` points wide: over cadre.hauteur
// points high from what stands highest above its top face (starter bars, a slab set above it)
// to what
// hangs lowest (its bottom face with the facing bricks, a slab deeper than the beam), or
// reaching past the sheet's right edge with its width, batter, facing bricks and the right
// slab's stub and values.
double Echelle_Coupe_Poutre(const TPoutre& t, double largeur, double rex, const Cadre_Coupe& cadre = {});
// The same search for a section whose origin may move right of cadre.x, as far as keeps its
// dimension values on the left at cadre.gauche or right of it: the scale, and the origin.
struct Place_Coupe {
  double ecc = 5;
  double x = 0;
};
Place_Coupe Place_Coupe_Poutre(const TPoutre& t, double largeur, double rex, const Cadre_Coupe& cadre);

// The section's vertical dimensions, laid out for the origin (x, y: the section's top face) at e
// points a metre: the height on the left, the left slab's levels between it and the section and
// the right slab's right of the section, each chain clear of the outline, its batters, facing
// bricks and wall starters; and where the slabs' stubs end.
struct Cotes_Coupe {
  Cotes_Verticales::Chaine hauteur, gauche, droite;
  bool a_gauche = false, a_droite = false;  // whether the slabs' chains are drawn
  double xg = 0, xd = 0;                    // the left slab's stub starts, the right one's ends
  double x1 = 0, x2 = 0;                    // the leftmost and rightmost ink of the chains
};
Cotes_Coupe Dispose_Cotes_Coupe(const TPoutre& t, double x, double y, double e);

// The section's scale, size and top face, from SubDessin::X, Ecc and SubCalcul::B0, Ht; the
// sheet's scale follows.
void InitVariablesCoupe(const TPoutre& t, WDessin& w);
// The height on the left and the web width underneath, with batters and facing bricks.
void CotationCoupe(const TPoutre& t, WDessin& w);
// The concrete: outline, slabs with their level dimensions, planks, wall starters, facing
// bricks, and the hatching of a precast beam.
void CoupeCoffrage(const TPoutre& t, WDessin& w);
// The bars, beam sheet only: moves SubDessin::X to the web's left face, draws the bottom and
// top bars, the transverse shapes and the skin bars with their marks (advancing
// SubDessin::nbb, halving SubCalcul::Nlp), then the starter bars.
void CoupeFerraillage(const TPoutre& t, WDessin& w);
// The starter bars standing out of the top face, SubDessin::X being the web's left face.
void CoupeFerraillageAttentes(const TPoutre& t, WDessin& w);
