#pragma once
// The calculation state of a run of beams. The routines of the calculation pass their data
// through these globals: a caller sets the inputs right before a call and reads the results
// right after it. Units: m, MN, MN/m, MN.m, MPa, cm² (steel), mm (bar diameters).

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>

#include "records/Domaine_Poutre.h"

// Bar table: one row per layer of bottom bars or row of top bars, rows 0..3, columns 0..4.
// Column 0 count (0 = row unused), 1 diameter mm; bottom bars: 2 start abscissa, 3 length,
// 4 end code of the schedule; top bars over a support: 2 length into the left span,
// 3 length into the right span.
struct TabAcier {
  static constexpr int Rows = 4, Cols = 5;
  std::array<std::array<double, Cols>, Rows> TAcier{};

  double& operator()(int r, int c) { return TAcier.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)); }
  double operator()(int r, int c) const { return TAcier.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)); }
  void Clear() { TAcier = {}; }
};

namespace SubCalcul {

// ===== run range, options and settings (not reset per run) =====
// The beams a run draws, by the numbers the user gave them (TPoutre::Num[0]): from the first
// span numbered Premiere, or the project's first span, to the first span numbered Derniere at
// or after it, or the project's last. "All" is an empty bound, never a number, so that no beam's own number,
// whatever it is, can open, close or skip the range.
struct Plage_Poutres {
  std::optional<int> Premiere;
  std::optional<int> Derniere;
};
inline int ZoneCalcul = 0;         // range option: 0 all, 1 from, 2 up to, 3 from..to, 4 one beam
inline int Preum = 0;              // the range dialog's first number (-1 = from the first beam)
inline int Der = 0;                // the range dialog's last number (32767 = up to the last beam)
inline Plage_Poutres Plage{};      // the range the dialog stored with them, which the window's run draws
// Set by the run for the span it calculates: the span lies in the range to draw, so its error
// list and its bar editing may be shown.
inline bool Dans_Plage = false;
inline bool FL_Edit_Aciers = false;  // the user asked to edit the chosen bars and cut-offs
inline int Intitule_elements = 0;  // 0 "Poutre ", 1 "Longrine ", 2 "Linteau "
inline bool FlDessinCourbes = false;  // check mark of "les courbes" (curves mode), mirrored by the menu
inline int Barmini = 0;            // minimum bars per layer for the fire duration
inline int Limini = 0;             // minimum layers for the fire duration
inline double FChap = 0;           // fire minimum length of top bars, fraction of the span
// The fire durations of the "Stabilité au feu" menu, hours, item 0 being none.
inline constexpr std::array<double, 7> Durees_Feu{0, 0.5, 1, 1.5, 2, 3, 4};
// Sets the fire minimums Limini, Barmini and FChap for the duration of item `index` (0 to 6);
// any other index changes nothing.
void Minimums_Feu(int index);
// The fire minimums as the file keeps them, for the domain's check of the header.
inline Domaine::Minimums_Feu Feu_Courant() { return {Limini, Barmini, FChap}; }
inline double Echelle_elevation = 0, Echelle_coupe = 0;  // imposed drawing scales, 0 = automatic

// ===== material constants and display settings (Initialise_Var_Calcul) =====
inline int Fc28 = 0;             // MPa, concrete strength
inline int Afe = 0;              // MPa, fe of the longitudinal steel
inline int Afet = 0;             // MPa, fe of the transverse steel
inline double Enro = 0;          // m, vertical cover
inline int coef = 0;             // display factor of forces and moments (1 MN, 1000 kN, 100 t)
inline int nbv = 0;              // decimals of forces and moments: 4 for MN, else 2
inline double SS = 0;            // MPa, fe / 1.15
inline double Fbu = 0;           // MPa, 0.85 fc28 / 1.5
inline double SB = 0;            // MPa, allowed concrete service stress 0.6 fc28
inline double Sigma_bc_Ad = 0;   // MPa, the same, for the note
inline double Ft28 = 0;          // MPa, 0.6 + 0.06 fc28
inline double Sigma_st_Ad = 0;   // MPa, allowed steel service stress for the cracking case
inline double Cla = 0;           // m per mm of diameter, straight anchorage length
inline double rel = 0;           // fe + 805 after the reset; later used as scratch
inline double Bl = 0;            // lever-arm ratio at the limit reduced moment
inline double Mul = 0;           // limit reduced moment

// ===== span geometry (InitCalcul) =====
inline double Porte = 0;         // m, clear span
inline double B0 = 0;            // m, web width (flange width around the span section design)
inline double Ht = 0;            // m, height used by the calculation
inline double D = 0;             // m, assumed effective depth
inline double d_reel = 0;        // m, effective depth given by the chosen layers
inline double Dpr = 0;           // m, depth of the top steel
inline double Apg = 0, Apd = 0;  // m, left and right support widths; 0 = free end
inline int PF = 0;               // 1 when the previous span had no left support
inline double Apg_reduit = 0, Apd_reduit = 0;  // m, reduced support widths for the bar ends

// ===== load factors of the load case in force; every caller sets both =====
inline double Coef_G = 0, Coef_Q = 0;

// ===== analysis results of the current span (case C 1.35G+1.5Q, case D 1.35G) =====
inline double RGC = 0, RDC = 0;  // MN, isostatic reactions, case C
inline double RGD = 0, RDD = 0;  // MN, isostatic reactions, case D
inline double X2C = 0, MC = 0;   // m, MN.m, abscissa and value of the isostatic maximum, case C
inline double X2D = 0, MD = 0;   // the same, case D
inline std::array<std::array<double, 2>, 31> Tab_Vu{};  // MN, shear deductions: col 0 left, 1 right; row 0 uniform
// Support moments: M, G/D (left/right support), then the cases of the spans left and right of it.
inline double MGCC = 0, MGCD = 0, MGDC = 0;  // MN.m, left support
inline double MDCC = 0, MDCD = 0, MDDC = 0;  // MN.m, right support; 0 at an end support
inline double MMax = 0, AMax = 0;  // MN.m, m, largest span moment and its abscissa
inline double MMin = 0, AMin = 0;  // MN.m, m, smallest span moment and its abscissa
inline double TGC = 0, TDC = 0;    // MN, shears at the left and right support
inline double RGC_R = 0, RDC_R = 0, TGC_R = 0, TDC_R = 0;  // MN, the same with near loads deducted

// ===== design results of the current span =====
inline double Gamma = 0;           // factored / service load ratio
inline double Mulu = 0;            // limit reduced moment of the span
inline double Mu = 0, Ms = 0, Be = 0;  // reduced moment, service moment MN.m, lever-arm ratio
inline double CAinf = 0, CAsup = 0;    // cm², tension and compression steel of the last design
inline double CSbc = 0, CSst = 0;      // MPa, service stresses of the last check
inline double Mum = 0, Bem = 0;        // reduced moment and lever-arm ratio of the span section
inline double SAI = 0, SAC = 0;        // cm², bottom and top steel the span section needs
inline double Am = 0;                  // cm², minimum (non-fragility) section
inline double Aap = 0;                 // cm², bottom steel to anchor on the supports
inline double AA = 0;                  // cm², top steel needed over the right support
inline double Ainfsurappui = 0;        // cm², compression steel needed at the right support
inline double SMO = 0, SMA = 0;        // cm², chosen bottom bars, chosen top bars at the right support
inline double Sigma_bcT = 0, Sigma_stT = 0, Sigma_bcA = 0, Sigma_stA = 0;  // MPa, service stresses span / support
inline double Sigma_bielle_gauche = 0, Sigma_bielle_droite = 0;          // MPa, strut stresses
inline double BT = 0, H0 = 0;          // m, flange width and thickness
inline double Alt = 0;                 // cm²/m, flange-to-web connection steel
inline std::string Chaine_table;       // flange line of the title block and note
inline double Tau_ug = 0, Tau_ud = 0, Tau_u_li = 0, Tau_u_ul = 0;  // MPa, shear stresses and limits
inline double Ang = 0;                 // rad, stirrup inclination parameter
inline std::string Espact;             // stirrup spacing series
inline int Ntr = 0;                    // number of transverse bars
inline std::array<std::array<int, 3>, 3> T{};  // transverse steel; (1,1) stirrup diameter mm
inline std::array<std::array<int, 3>, 3> A_bielle_gauche{}, A_bielle_droite{};  // strut bars
inline std::array<std::array<int, 3>, 11> B_bateau{};  // boat-shaped bars under point loads
inline bool IndC = false;              // the top assembly bars count as compression steel
inline int S1 = 0, S2 = 0;             // number and diameter (mm) of the top assembly bars
inline int E_S1 = 0, E_S2 = 0;         // the user's edited S1, S2
inline bool E_IndC = false;            // the user's edited IndC
inline int Nli = 0;                    // bottom layers of AI in use
inline int Nls = 0;                    // rows of AD in use
inline int Nlg = 0;                    // rows of AG in use
// The span (its index in the run) whose top bars over its left support this run designed itself,
// its neighbour's holding no bar: each design pass of that span designs them again, so that
// their section's error flags stand on the last pass. -1: none.
inline int Chapeaux_Gauche_Refaits = -1;
inline std::array<bool, 13> FlErcal{};  // calculation error flags 1..12 (0 unused)

// ===== bar tables (made new by Initialise_Var_Calcul) =====
inline TabAcier AG;       // top bars over the left support (the previous span's AD)
inline TabAcier AD;       // top bars over the right support
inline TabAcier AI;       // bottom bars
inline TabAcier A_015M0;  // 0.15 M0 bars: row 1 left end, row 2 right end, row 0 working row
inline TabAcier E_AI;     // the user's edited copy of AI

// ===== reactions carried between beams =====
inline double ReacGG = 0, ReacGQ = 0, ReacDG = 0, ReacDQ = 0;  // MN, left/right, permanent/variable

// ===== steel table and run totals =====
// Nominal mass of the standard bars, kg/m, in the rows of Tab.
inline constexpr std::array<double, 13> Masses_Nominales{0.222, 0.395, 0.617, 0.888, 1.208, 1.578, 1.998,
                                                         2.466, 2.984, 3.853, 4.834, 6.313, 9.865};
// Row r: diameter Module1::Diametres[r]. Column 0 total length of the run (m), column 1
// availability (> 0 = may be chosen), column 2 mass (kg/m).
inline std::array<std::array<double, 3>, 13> Tab = [] {
  std::array<std::array<double, 3>, 13> t{};
  for (std::size_t r = 0; r < t.size(); ++r) t[r] = {0, 1, Masses_Nominales[r]};
  return t;
}();
inline double SomL = 0;                  // m, total bar length
inline double SomP = 0;                  // kg, total steel weight
inline double Volume_beton_poutre = 0;   // m³, concrete of the beams
inline double Volume_beton_retombe = 0;  // m³, concrete of the downstands
inline double Coffrage = 0;              // m², formwork

// ===== values the drawing code keeps between its routines =====
inline double L = 0;                   // m, running origin of the curves
inline double Lod = 0;                 // m, developed length of one bar of the schedule row
inline double Pda = 0;                 // kg, steel weight of one beam of the span drawn
inline double LgAnc = 0;               // m, anchorage length of the bar being scheduled
inline int Nlp = 0;                    // number of skin bars
inline double Debut_montage = 0, Fin_montage = 0;  // m, extent of the top assembly bars
inline double Ancrage_015Mo_gauche = 0, Ancrage_015Mo_droit = 0;  // m
inline bool Cg1 = false, Cg2 = false, Cd1 = false, Cd2 = false;  // end conditions of the bottom bar

// ===== routines =====
// The one rounding of the calculation (bars per layer, diameters, depths to the millimetre):
// nearest whole number, an exact half away from zero. Every Round of the design uses it.
inline double Round(double x) { return std::round(x); }

// A whole number from a real that may be out of range: NaN gives 0, the rest is held within
// +-1e9 so that no conversion to int is ever undefined.
inline int Entier(double v) {
  if (std::isnan(v)) return 0;
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return static_cast<int>(v);
}

// Area in cm² of n bars of diameter d mm.
inline double Section_Barres(double n, double d) { return n * std::numbers::pi * d * d / 400; }

// Resets the run totals and the carried state, and derives the material constants from
// Module1::Entet. Called once when a run starts.
void Initialise_Var_Calcul();
// The header's coefficients as the calculation uses them, which the note and the sheets
// state: Caquot's coefficient (8.5 where the header holds none above 0) and the shear
// coefficient K (0 for very harmful cracking).
double Caquot();
double Coef_K();
// Support shears TGC, TDC and the reduced reactions and shears of the current span.
void Calcul_T_R();

}  // namespace SubCalcul
