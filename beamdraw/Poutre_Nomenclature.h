#pragma once
// The bar schedule families of a drawn span, operations of the span declared as functions on
// it. The title block (Dessine_Entete) calls them in the order of Nomenclature::Famille; each
// adds its rows at the schedule cursor by the one row protocol, takes one mark a row, adds the
// row's weight to SubCalcul::Pda and to the run totals, and fixes the bar ends the elevation
// reads afterwards.
struct TPoutre;
class WDessin;

// One row per bottom layer; fixes columns 2 to 4 of SubCalcul::AI.
void Nomenclature_AcierInf(TPoutre& t, WDessin& w);
void Nomenclature_Uappui_Gauche(TPoutre& t, WDessin& w);
void Nomenclature_Uappui_Droit(TPoutre& t, WDessin& w);
// Fixes SubCalcul::Debut_montage and Fin_montage, negated at a hooked end.
void Nomenclature_AMontage(TPoutre& t, WDessin& w);
void Nomenclature_Chapeaux(TPoutre& t, WDessin& w);
// Side 1 left, 2 right; fixes SubCalcul::Ancrage_015Mo_gauche or _droit.
void Nomenclature_Aciers_015M0(TPoutre& t, WDessin& w, int cote);
// Leaves SubCalcul::Ntr at the count of the last row.
void Nomenclature_AcierTrans(TPoutre& t, WDessin& w);
// Sets SubCalcul::Nlp for the elevation.
void Nomenclature_AdePeau(TPoutre& t, WDessin& w);
void Nomenclature_Barres_Bielles(TPoutre& t, WDessin& w);
void Nomenclature_Barres_bateau(TPoutre& t, WDessin& w);
void Nomenclature_A_Attentes(TPoutre& t, WDessin& w);
// After TPoutre::Calcul_Aciers_Levage.
void Nomenclature_Aciers_Levage(TPoutre& t, WDessin& w);
