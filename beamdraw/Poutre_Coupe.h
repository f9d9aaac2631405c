#pragma once
// The parts of a span's cross-section, in the order Dessine_Coupe (beamdraw/Dessin_Poutre.h)
// calls them. Nothing is passed between them: InitVariablesCoupe lays the section out into the
// SubDessin globals and the others read them.
struct TPoutre;
class WDessin;

// What stands highest above the section's top face, m: the wall starter bars of the beam's
// record and the starter bar groups in use.
double Attentes_Coupe(const TPoutre& t);
// The section's top face, points from the sheet's top, under starter bars standing `attentes` m
// above it at `e` points a metre.
double Face_Haute(double attentes, double e);
// The lowest point of the beam sheet's section, its dimensions included, between x1 and x2
// (points), at section scale `ecc` (cm per m); minus infinity where it draws nothing.
double Bas_Coupe(const TPoutre& t, double ecc, double x1, double x2);

// The beam sheet's section scale, cm per metre: 5, then 0.1 less (down to 0.1) while the
// section does not fit its room at SubDessin::X_Coupe on a sheet `largeur` points wide: over
// SubDessin::Hauteur_Coupe points
// high from what stands highest above its top face (starter bars, a slab set above it) to what
// hangs lowest (its bottom face with the facing bricks, a slab deeper than the beam), or
// reaching past the sheet's right edge with its width, batter, facing bricks and the right
// slab's stub and values.
double Echelle_Coupe_Poutre(const TPoutre& t, double largeur, double rex);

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
