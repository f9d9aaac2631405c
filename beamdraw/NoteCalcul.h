#pragma once
// The calculation note of a span: its data, analysis and design results, deflection and
// calculation errors, written as texts on the note sheet Module1::FDessinNC, one layer a span.
// The run calls it for each span it draws, right after the span's analysis and design run,
// while SubCalcul holds that span's results.

#include "calc/SubCalcul.h"

struct TPoutre;

// Writes the note of the span just calculated. The reactions carried between spans
// (SubCalcul::ReacGG … ReacDQ) are taken from the previous span and set for the next one. A
// run-time failure ends in the crash report labelled "TPoutre:Dessine_Note_Calcul".
void Dessine_Note_Calcul(TPoutre& poutre);

namespace NoteCalcul {

// The permanent (G) and variable (Q) parts of the factored support shears at service level:
// G part + Q part = shear / Gamma and 1.35 G part + 1.5 Q part = shear.
struct Parts_Tranchant {
  double TGG = 0, TGQ = 0;  // MN, left support
  double TDG = 0, TDQ = 0;  // MN, right support
};
// All parts 0 when Gamma leaves the split undefined (a span that was never designed).
Parts_Tranchant Parts(double TGC, double TDC, double Gamma);

// What the deflection check reads of the span and its calculation, in m, MN, MN.m, MPa, cm².
struct Donnees_Fleche {
  double Apg = 0, Apd = 0;          // support widths, 0 = free end
  double MMax = 0, MGCC = 0, MDCC = 0;
  double Gamma = 0;
  double SMO = 0, SMA = 0;          // cm², chosen bottom bars, top bars over the right support
  TabAcier AG;                      // top bars over the left support
  int Nlg = 0;
  bool IndC = false;                // the top assembly bars count as compression steel
  int S1 = 0, S2 = 0;               // top assembly bars: number, diameter mm
  double B0 = 0, BT = 0, H0 = 0;    // web, flange width and thickness
  double Ht = 0, D = 0, Enro = 0;   // height, effective depth, cover
  double Porte = 0;
  int Fc28 = 0;
  double Ft28 = 0;
  double G = 0, Q = 0;              // MN/m, uniform loads of the span
};
// The inputs as the current span's calculation left them (Ht the span's total height).
Donnees_Fleche Donnees_Fleche_Courantes(const TPoutre& poutre);

// The harmful deflection by the fictitious inertias (steel homogenised with 15).
struct Fleche {
  // False where the method does not apply (no tension steel, a section or a concrete of no
  // size): the note then shows no number.
  bool Calculee = false;
  double k = 0, r = 0;              // deflection coefficient, permanent share of the load
  double A = 0, A2 = 0;             // m², tension and compression steel
  double Mser = 0, Mg = 0, Mj = 0;  // MN.m
  double I0 = 0;                    // m⁴, uncracked homogenised section
  double y1 = 0, I = 0;             // m, m⁴, neutral axis and inertia of the cracked section
  double Ei = 0, Ev = 0;            // MPa
  double fgv = 0, fji = 0, fpi = 0, fgi = 0;  // m
  double Total() const { return fgv - fji + fpi - fgi; }
};
Fleche Calcul_Fleche(const Donnees_Fleche& d);

}  // namespace NoteCalcul
