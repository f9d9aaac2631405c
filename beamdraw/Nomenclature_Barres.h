#pragma once
// The bars of the schedule rows: counts, diameters, developed lengths and the bar ends they fix
// for the elevation. Nothing here draws; the rows of TPoutre::Dessine_Entete write what these
// return, so the figures can be checked without a sheet.

#include <array>
#include <string>

struct TEntet;
struct TPoutre;

namespace Nomenclature {

// The project header, which every row reads; a NilObjectException when there is none.
const TEntet& Entete();

// The families of the schedule, in the order of their rows. The elevation and the section take
// their marks in this order too, so a mark in a view is the number of its schedule row.
enum class Famille {
  AcierInf,       // one row per bottom layer
  Uappui_Gauche,  // hanger U-bars at the left support
  Uappui_Droit,   // hanger U-bars at the right support
  AMontage,       // top assembly bars
  Chapeaux,       // one row per top-bar layer over the left support
  Aciers_015M0_Gauche,
  Aciers_015M0_Droit,
  AcierTrans,     // at most two rows
  Barres_Bielles,
  Barres_bateau,
  A_Attentes,
  Aciers_Levage,  // after Calcul_Aciers_Levage
  AdePeau,        // two rows: skin bars, then their pins
};

// The families a span calls, in order, from the span and the calculation state of its design
// (Apg, Apd, A_015M0). A family listed may still decide it has no row.
std::array<bool, 13> Familles_Appelees(const TPoutre& t);
constexpr int Nb_Familles = 13;

// ---- bottom bars ------------------------------------------------------------------------------
struct Crochets {
  bool gauche = false;  // the left end (start) is bent into a hook
  bool droite = false;  // the right end
};

// Settles the ends of bottom layer i of SubCalcul::AI: sets SubCalcul::LgAnc, moves the start
// and length in place (through TestGauche/TestDroite where the bar is not hooked) and returns
// the hooked ends. The title block has set Apg_reduit and Apd_reduit first. Not idempotent.
Crochets Extremites_AcierInf(TPoutre& t, int i);

// Developed length of a bar of straight length L and diameter d (mm) with its hooks, 15
// diameters each.
double Longueur_Crochets(double L, int d, bool gauche, bool droite);
// The hook code of column 4 of SubCalcul::AI: 10 left, 20 right, 30 both.
int Code_Crochets(Crochets c);
// The hook length of a sketch, cm: 15 diameters.
inline double Crochet_Croquis(double d) { return 15 + 1.5 * (d - 10); }

// ---- hanger U-bars ---------------------------------------------------------------------------
struct Ligne_U {
  int n = 0;         // bars: those of the lowest layer
  int d = 0;         // mm
  double jambe = 0;  // m, each horizontal leg
  double ame = 0;    // m, the web
  double Lod = 0;    // m, developed length
};
// Diameter (mm, before the steel table) a bar must have for n bars to share A cm²: the whole
// part of the exact diameter taken to the next even number above it. 2 when it cannot be
// computed (no bars, no section), like a zero section.
int Candidat_U(double A, int n);
// The U-bars of one support carrying the shear V (MN); `decale`: shifted into the span, so
// the leg does not cross the support of width `appui`.
Ligne_U Uappui(double V, bool decale, double appui);

// ---- top assembly bars -----------------------------------------------------------------------
struct Montage {
  double debut = 0, fin = 0;  // m, set-backs from the supports' outer faces, negated when hooked
  double droit = 0;           // m, straight length between them
  Crochets crochets;
  double Lod = 0;
};
Montage AMontage(const TPoutre& t);
// Developed length of top-bar layer i over the left support (SubCalcul::AG) and its hooks.
double Longueur_Chapeau(int i, Crochets& crochets);

// ---- 0.15 M0 bars ----------------------------------------------------------------------------
struct Aciers_015M0 {
  int n = 0, d = 0;
  double recul = 0;  // m, the end's set-back from the support's outer face, negated when bent
  double rel = 0;    // m, straight length
  bool plie = false; // the end is bent down into the support
  bool crochet_travee = false;  // the end in the span is bent: the bar runs the whole span
  double Lod = 0;
};
// Side 1 left, 2 right; sets SubCalcul::LgAnc.
Aciers_015M0 Acier_015M0(const TPoutre& t, int cote);

// ---- transverse steel ------------------------------------------------------------------------
// Leg of one vertical branch (m), inclined by SubCalcul::Ang.
double Jambe_Transversale(const TPoutre& t);
// Cut length (m) of one piece of kind 1 closed, 2 U, 3 narrow stirrup, 4 pin, d mm, leg h,
// inner width b.
double Longueur_Transversale(int genre, int d, double h, double b);

// ---- skin bars -------------------------------------------------------------------------------
struct Peau {
  int Nlp = 0;        // skin bars, both faces; 0 = none
  double L = 0;       // m, one skin bar
  int epingles = 0;   // pins
  double Lp = 0;      // m, one pin
  bool fl_epingles = false;  // the pin spacing allows a pin row
};
Peau AdePeau(const TPoutre& t);

// ---- strut, boat, starter and lifting bars ---------------------------------------------------
inline double Longueur_Bielle(int d, double appui, double Cla) { return d * (0.015 + Cla) + appui; }
inline double Longueur_Bateau(double L, double H, int d, double Cla) {
  return (L + 0.05) + H * 1.4142 * 2 + (2 * d) * Cla;
}
// Bars of the whole beam over n bars of d mm, each Lod m long, kg.
double Poids(double n, double d, double Lod);

// ---- the title block -------------------------------------------------------------------------
struct Quantites {
  double V = 0;   // m³, the web over the span
  double Vr = 0;  // m³, the downstand
  double P = 0;   // t, its weight
  double F = 0;   // m², the formwork of the soffit and of both sides below the floors
};
Quantites Quantites_Beton(const TPoutre& t);
// The element word of SubCalcul::Intitule_elements: "Poutre ", "Longrine ", "Linteau ".
std::string Intitule(int n);

}  // namespace Nomenclature
