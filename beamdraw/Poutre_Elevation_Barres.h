#pragma once
// The bar families of a span's elevation, drawn by Dessine_Elevation in the order of the bar
// schedule's rows, each taking its marks from SubDessin::nbb so that a mark in the elevation is
// the number of its schedule row. They read the placement of the elevation (SubDessin Xd, Yd,
// Ld, Hd, E) and the bar ends the schedule fixed; heights in metres use Hd / SubCalcul::Ht.
#include "beamdraw/Poutre_Elevation.h"

struct TPoutre;
class WDessin;

// Bottom layers, marked 1 to Nli below the beam; leaves Pp at 4 (Nli + 1) and nbb at Nli + 1.
void Elevation_AcierInf(TPoutre& t, WDessin& w);
// How far right of its schedule start layer i of the bottom bars is drawn, m: a precast lowest
// layer is set back |Apprefa| at a left end that hangs its loads. The drawing and the room the
// elevation keeps for what runs past its ends both read it.
double Recul_Lit_Inferieur(const TPoutre& t, int i);
// A support U-bar in elevation at `E` points a metre, its left end at Xd and its length Ld,
// points: where its vertical leg stands, points, and its legs' length, m, run right from the
// left support's bar and left from the right one's.
struct Etendue_U {
  double jambe = 0, longueur = 0;
};
Etendue_U U_Gauche(const TPoutre& t, double E, double Xd);
Etendue_U U_Droit(const TPoutre& t, double E, double Xd, double Ld);
// The U-bars that hang the loads at the left and the right support.
void Elevation_Uappui_Gauche(TPoutre& t, WDessin& w);
void Elevation_Uappui_Droit(TPoutre& t, WDessin& w);
// The top assembly bars, from Debut_montage to Fin_montage.
void Elevation_AcierSup(TPoutre& t, WDessin& w);
// The top bars over the left support, rows of SubCalcul::AG; stores their lengths unsigned.
// Whether a length row, for want of room under the strut bars' height dimension on the page,
// runs through it, that dimension's value then lifted across the row: the view may make room
// and draw again.
bool Elevation_Chapeaux(TPoutre& t, WDessin& w);
// The 0.15 M0 bars at a free end support.
void Elevation_Aciers_015M0_Gauche(TPoutre& t, WDessin& w);
void Elevation_Aciers_015M0_Droit(TPoutre& t, WDessin& w);
// A symbolic group of stirrups at mid-span with its marks.
void Elevation_ATrans(TPoutre& t, WDessin& w);
// The skin bars of one face, without mark.
void Elevation_Acier_Peau(TPoutre& t, WDessin& w);
// The strut bars at each support and their layer spacing.
void Elevation_Barres_bielles(TPoutre& t, WDessin& w);
// The secondary beams bringing point loads, dashed, and the boat bars hanging them; their places
// dimensioned as `c` says (Cotes_Poutres_Secondaires). The chain's band is kept clear of the
// marks' leaders (SubDessin::Renvois_Hors).
void Elevation_Barres_bateau(TPoutre& t, WDessin& w, const Cotes_Secondaires& c = {});
// The ticks of the chain of the secondary beams' places, m from the left support's inner face:
// 0 and each place, in their order along the span, loads at one place sharing their tick.
std::vector<double> Places_Chaine_Secondaires(const TPoutre& t);
// One bar of each starter group, its extent and spacing; marked on the beam sheet only. Its mark's
// leader held across the secondary beams' stacked lines, dimensioned as `c` says, is counted
// among those left across a band kept clear (Placement::Differes::A_Travers).
void Elevation_A_Attentes(TPoutre& t, WDessin& w, bool final, const Cotes_Secondaires& c = {});
// The lifting hooks of a precast span, as Calcul_Aciers_Levage left them; one mark on the
// beam sheet.
void Elevation_Aciers_Levage(TPoutre& t, WDessin& w, bool final);
