#pragma once
// The domain's cases, one row per field of the table (both ends where each is reached another
// way): a value inside, the bound itself and a value beyond, each set on a sound span through
// the beam, the header or the lifting parameters, as the run reads them. The domain's tests
// check the verdicts; the run's tests calculate each case.

#include <functional>
#include <limits>

#include "records/Domaine_Poutre.h"
#include "records/Module1.h"

namespace cas_domaine {

using Domaine::Champ;

// A sound span: 5 m, 0.25 x 0.50, on 0.20 m supports, under the default header.
struct Projet {
  TPoutre p;
  TEntet e;
  Projet() {
    p.Init();
    p.Num = {1, 0, 0};
    p.Don[0] = 5;
    p.Don[1] = 0.25;
    p.Don[2] = 0.5;
    p.Don[3] = p.Don[4] = 0.2;
    p.G = 0.02;
    p.Q = 0.01;
    p.Nb_identique = 1;
    Module1::PLevage_Lap = 0.2;
    Module1::PLevage_Lap_mini = 0.5;
    Module1::PLevage_Lap_maxi = 1.5;
    Module1::PLevage_Long_maxi = 4;
    Module1::PLevage_Larg_maxi = 0.6;
  }
};

struct Cas {
  const char* nom;
  Champ champ;
  std::function<void(Projet&, double)> met;
  double dedans, borne;
  bool borne_admise;
  double dehors;
};

inline const double inf = std::numeric_limits<double>::infinity();
inline const double nan = std::numeric_limits<double>::quiet_NaN();

// One row per field (both ends where each is reached another way), set through the beam, the
// header or the lifting parameters as the run reads them.
inline const Cas kCas[] = {
    {"numéro", Champ::Numero, [](Projet& x, double v) { x.p.Num[0] = static_cast<int>(v); }, 7, 32767, true, 32768},
    {"numéro négatif", Champ::Numero, [](Projet& x, double v) { x.p.Num[2] = static_cast<int>(v); }, 0, 0, true, -1},
    {"portée", Champ::Portee, [](Projet& x, double v) { x.p.Don[0] = v; }, 99, 100, true, 100.001},
    {"portée courte", Champ::Portee, [](Projet& x, double v) { x.p.Don[0] = v; }, 0.11, 0.1, true, 0.0999},
    {"portée négative", Champ::Portee, [](Projet& x, double v) { x.p.Don[0] = v; }, 5, 0.1, true, -4.5},
    {"portée NaN", Champ::Portee, [](Projet& x, double v) { x.p.Don[0] = v; }, 5, 100, true, nan},
    {"largeur", Champ::Largeur_Ame, [](Projet& x, double v) { x.p.Don[1] = v; }, 0.3, 10, true, 1e6},
    {"largeur faible", Champ::Largeur_Ame,
     [](Projet& x, double v) {
       x.p.Don[1] = v;
       x.e.Enr_lateral = 0.01;
     },
     0.3, 0.05, true, 0.049},
    {"hauteur", Champ::Hauteur, [](Projet& x, double v) { x.p.Don[2] = v; }, 1, 10, true, 10.5},
    {"appui gauche", Champ::Largeur_Appui, [](Projet& x, double v) { x.p.Don[3] = v; }, 0.3, 10, true, 11},
    {"appui droit", Champ::Largeur_Appui, [](Projet& x, double v) { x.p.Don[4] = v; }, 0, 0, true, -0.1},
    // No thicker than the section's height, 0.50.
    {"dalle", Champ::Dalle, [](Projet& x, double v) { x.p.Don[5] = v; }, 0.12, 0.5, true, 0.51},
    {"dalle séparée", Champ::Dalle, [](Projet& x, double v) { x.p.Don[6] = v; }, -0.12, -0.5, true, -1e300},
    {"dalle épaisse", Champ::Dalle, [](Projet& x, double v) { x.p.Don[6] = v; }, 0.2, 0.5, true, 12},
    // A slab is 1 cm thick at least, or none.
    {"dalle mince", Champ::Dalle, [](Projet& x, double v) { x.p.Don[6] = v; }, 0.05, 0.01, true, 1e-300},
    {"dalle mince séparée", Champ::Dalle, [](Projet& x, double v) { x.p.Don[5] = v; }, -0.05, -0.01, true, -0.009},
    {"table", Champ::Largeur_Table, [](Projet& x, double v) { x.p.Don[7] = v; }, 0.8, 20, true, 25},
    {"hauteur de calcul", Champ::Hauteur_Calcul, [](Projet& x, double v) { x.p.Don[8] = v; }, 0.45, 10, true, 11},
    {"hauteur de calcul aucune", Champ::Hauteur_Calcul,
     [](Projet& x, double v) {
       x.p.Don[8] = v;
       x.e.Enr_vertical = 0.01;
     },
     0, 0.05, true, 0.01},
    // An offset is judged with its slab (without one it is neither drawn nor calculated).
    {"décalage de dalle", Champ::Retombee_Dalle,
     [](Projet& x, double v) {
       x.p.Don[6] = 0.1;
       x.p.Don[10] = v;
     },
     0.1, 0, true, -1},
    // No more than the section's height, 0.50, less a slab of 0.01.
    {"décalage de dalle, hauteur de la section", Champ::Retombee_Dalle,
     [](Projet& x, double v) {
       x.p.Don[5] = 0.01;
       x.p.Don[9] = v;
     },
     0.3, 0.49, true, 0.5},
    // A slab of 0.20 within the height: its top no lower than 0.30.
    {"décalage de dalle, dalle dans la hauteur",
     Champ::Retombee_Dalle,
     [](Projet& x, double v) {
       x.p.Don[5] = 0.2;
       x.p.Don[9] = v;
     },
     0.1, 0.3, true, 0.31},
    {"prédalle", Champ::Predalle, [](Projet& x, double v) { x.p.Don[12] = v; }, 0.05, 10, true, inf},
    // Within its slab of 0.20.
    {"prédalle dans la dalle",
     Champ::Predalle,
     [](Projet& x, double v) {
       x.p.Don[5] = -0.2;
       x.p.Don[11] = v;
     },
     0.05, 0.2, true, 0.21},
    {"part suspendue", Champ::Part_Suspendue, [](Projet& x, double v) { x.p.Don[13] = v; }, 0.5, 1, true, 1.01},
    {"charge répartie", Champ::Charge_Repartie, [](Projet& x, double v) { x.p.Q = v; }, 1, 10, true, 10.01},
    {"identiques", Champ::Nb_Identique, [](Projet& x, double v) { x.p.Nb_identique = static_cast<int>(v); }, 3, 10000, true, 10001},
    {"fruit", Champ::Fruit, [](Projet& x, double v) { x.p.Fruit_d = v; }, 0.05, -10, false, 1e12},
    // No more than the section's height, 0.50.
    {"fruit, hauteur de la section", Champ::Fruit, [](Projet& x, double v) { x.p.Fruit_g = v; }, 0.45, 0.5, true, 0.51},
    {"fruit négatif, hauteur de la section", Champ::Fruit,
     [](Projet& x, double v) {
       x.p.Don[1] = 1;
       x.p.Fruit_d = v;
     },
     -0.1, -0.5, true, -5},
    // The top face keeps 0.05 of the web's 0.25, the other batter narrowing it or not.
    {"fruit, dessus", Champ::Fruit, [](Projet& x, double v) { x.p.Fruit_g = v; }, -0.1, -0.2, true, -0.21},
    {"fruit, dessus des deux fruits", Champ::Fruit,
     [](Projet& x, double v) {
       x.p.Fruit_g = -0.1;
       x.p.Fruit_d = v;
     },
     -0.05, -0.1, true, -0.11},
    {"fruit, dessus déporté", Champ::Fruit,
     [](Projet& x, double v) {
       x.p.Fruit_g = 0.4;
       x.p.Fruit_d = v;
     },
     -0.5, -0.5, true, -0.61},
    // Its length in characters, an accented one counting one.
    {"nom d'appui", Champ::Nom_Appui, [](Projet& x, double v) { x.p.AppuiG.assign(static_cast<std::size_t>(v), 'P'); },
     12, 500, true, 501},
    {"nom d'appui accentué", Champ::Nom_Appui,
     [](Projet& x, double v) {
       x.p.AppuiD.clear();
       for (int i = 0; i < static_cast<int>(v); ++i) x.p.AppuiD += "é";
     },
     12, 500, true, 10000},
    {"charge ponctuelle", Champ::Charge_Ponctuelle, [](Projet& x, double v) { x.p.Ch[10][2] = v; }, 0.05, 100, true, 1e300},
    // A secondary beam without a load: its place is read, within the row's bounds.
    {"abscisse", Champ::Abscisse_Charge,
     [](Projet& x, double v) {
       x.p.Ch[3][4] = 0.2;
       x.p.Ch[3][5] = 0.3;
       x.p.Ch[3][3] = v;
     },
     2.5, -100, true, 150},
    // A load on the span of 5 m; without one the abscissa is judged by the row alone.
    {"abscisse d'une charge",
     Champ::Abscisse_Charge,
     [](Projet& x, double v) {
       x.p.Ch[3][2] = 0.01;
       x.p.Ch[3][3] = v;
     },
     2.5, 5, true, 5.01},
    {"abscisse d'une charge, avant l'appui",
     Champ::Abscisse_Charge,
     [](Projet& x, double v) {
       x.p.Ch[3][1] = 0.01;
       x.p.Ch[3][3] = v;
     },
     2.5, 0, true, -0.01},
    {"poutre secondaire",
     Champ::Poutre_Secondaire,
     [](Projet& x, double v) {
       x.p.Ch[1][4] = v;
       x.p.Ch[1][5] = 0.4;
     },
     0.2, 10, true, 1e300},
    // Within the beam's height, 0.50.
    {"poutre secondaire dans la hauteur",
     Champ::Poutre_Secondaire,
     [](Projet& x, double v) {
       x.p.Ch[1][4] = 0.2;
       x.p.Ch[1][5] = v;
     },
     0.4, 0.5, true, 0.51},
    {"trapèze, début",
     Champ::Trapeze_Debut,
     [](Projet& x, double v) { x.p.ChTrapeze[1] = TTrapeze{v, 2, 0.01, 0.02, 0, 0}; },
     1, 100, true, -101},
    {"trapèze, longueur", Champ::Trapeze_Longueur,
     [](Projet& x, double v) { x.p.ChTrapeze[2] = TTrapeze{0, v, 0.01, 0.02, 0, 0}; }, 3, 100, true, -1},
    {"trapèze, longueur infime", Champ::Trapeze_Longueur,
     [](Projet& x, double v) { x.p.ChTrapeze[2] = TTrapeze{0, v, 0.01, 0.02, 0, 0}; }, 0, 0.01, true, 1e-300},
    {"trapèze, charge", Champ::Trapeze_Charge,
     [](Projet& x, double v) { x.p.ChTrapeze[1] = TTrapeze{0, 3, 0.01, v, 0, 0}; }, 0.1, 10, true, 1e300},
    {"attentes, diamètre",
     Champ::Attente_Diametre,
     [](Projet& x, double v) { x.p.Attentes[1].Diam = static_cast<int>(v); },
     13, 50, true, 51},
    {"attentes, abscisse",
     Champ::Attente_Abscisse,
     [](Projet& x, double v) {
       x.p.Attentes[0].Diam = 10;
       x.p.Attentes[0].xd = v;
     },
     1, 5.2, true, 1e9},
    // Within the span of 5 and its supports of 0.20 on either side.
    {"attentes, abscisse dans l'appui",
     Champ::Attente_Abscisse,
     [](Projet& x, double v) {
       x.p.Attentes[1].Diam = 10;
       x.p.Attentes[1].xd = v;
     },
     -0.1, -0.2, true, -0.21},
    {"attentes, dernière sur la poutre",
     Champ::Attente_Espacement_Long,
     [](Projet& x, double v) {
       x.p.Attentes[0].Diam = 10;
       x.p.Attentes[0].xd = 0.2;
       x.p.Attentes[0].Nb_ex = 5;
       x.p.Attentes[0].ex = v;
     },
     0.5, 1, true, 1.01},
    {"attentes, espacement",
     Champ::Attente_Espacement_Long,
     [](Projet& x, double v) {
       x.p.Attentes[0].Diam = 10;
       x.p.Attentes[0].ex = v;
     },
     0.2, 100, true, -0.2},
    {"attentes, nombre",
     Champ::Attente_Nombre_Long,
     [](Projet& x, double v) {
       x.p.Attentes[0].Diam = 10;
       x.p.Attentes[0].Nb_ex = static_cast<int>(v);
     },
     4, 1000, true, 2147483647},
    {"attentes, ordonnée",
     Champ::Attente_Ordonnee,
     [](Projet& x, double v) {
       x.p.Attentes[2].Diam = 10;
       x.p.Attentes[2].yd = v;
     },
     0.05, 0.25, true, 10.5},
    // On the top face, 0.25 wide, or 0.35 with a left batter of 0.10.
    {"attentes, ordonnée sous un fruit",
     Champ::Attente_Ordonnee,
     [](Projet& x, double v) {
       x.p.Fruit_g = 0.1;
       x.p.Attentes[2].Diam = 10;
       x.p.Attentes[2].yd = v;
     },
     0, -0.1, true, -0.11},
    {"attentes, dernière sur le dessus",
     Champ::Attente_Espacement_Trans,
     [](Projet& x, double v) {
       x.p.Attentes[2].Diam = 10;
       x.p.Attentes[2].yd = 0.05;
       x.p.Attentes[2].Nb_ey = 2;
       x.p.Attentes[2].ey = v;
     },
     0.05, 0.1, true, 0.11},
    {"attentes, espacement transversal",
     Champ::Attente_Espacement_Trans,
     [](Projet& x, double v) {
       x.p.Attentes[2].Diam = 10;
       x.p.Attentes[2].ey = v;
     },
     0.1, 10, true, 20},
    {"attentes, nombre transversal",
     Champ::Attente_Nombre_Trans,
     [](Projet& x, double v) {
       x.p.Attentes[2].Diam = 10;
       x.p.Attentes[2].Nb_ey = static_cast<int>(v);
     },
     1, 100, true, -2147483647 - 1},
    {"attentes, longueur",
     Champ::Attente_Longueur,
     [](Projet& x, double v) {
       x.p.Attentes[2].Diam = 10;
       x.p.Attentes[2].Lh = v;
     },
     0.5, 10, true, 1e300},
    // Anchored within the beam's height, 0.50.
    {"attentes, ancrage dans la hauteur",
     Champ::Attente_Longueur,
     [](Projet& x, double v) {
       x.p.Attentes[2].Diam = 10;
       x.p.Attentes[2].Lb = v;
     },
     0.3, 0.5, true, 0.51},
    {"planelle", Champ::Planelle, [](Projet& x, double v) { x.p.Planelles[1] = static_cast<int>(v); }, 5, 50, true, 51},
    // A wall centred on the top face, 250 mm wide on a beam 500 mm high: it may pass each edge
    // by the height, 1250 mm thick at most.
    {"amorce",
     Champ::Amorce_Epaisseur,
     [](Projet& x, double v) {
       x.p.E_amorce_beton = static_cast<int>(v);
       x.p.Dg_amorce_beton = static_cast<int>((250 - v) / 2);
     },
     200, 1250, true, 1251},
    {"amorce épaisse",
     Champ::Amorce_Epaisseur,
     [](Projet& x, double v) {
       x.p.E_amorce_parpaings = static_cast<int>(v);
       x.p.Dg_amorce_parpaings = static_cast<int>((250 - v) / 2);
     },
     200, 1250, true, 10001},
    // Its left face: the wall keeps 1 mm on the top face.
    {"amorce, position",
     Champ::Amorce_Position,
     [](Projet& x, double v) {
       x.p.E_amorce_parpaings = 200;
       x.p.Dg_amorce_parpaings = static_cast<int>(v);
     },
     -50, -199, true, -2147483647 - 1},
    {"amorce, position sur le dessus",
     Champ::Amorce_Position,
     [](Projet& x, double v) {
       x.p.E_amorce_beton = 200;
       x.p.Dg_amorce_beton = static_cast<int>(v);
     },
     50, 249, true, 250},
    // A thick wall passes the left edge by the height at most.
    {"amorce, débord",
     Champ::Amorce_Position,
     [](Projet& x, double v) {
       x.p.E_amorce_beton = 1000;
       x.p.Dg_amorce_beton = static_cast<int>(v);
     },
     -250, -500, true, -501},
    // The top face widened by a batter of 0.10: 350 mm.
    {"amorce, position sur un dessus élargi",
     Champ::Amorce_Position,
     [](Projet& x, double v) {
       x.p.Fruit_g = 0.1;
       x.p.E_amorce_beton = 200;
       x.p.Dg_amorce_beton = static_cast<int>(v);
     },
     100, 349, true, 100000},
    {"attente transversale", Champ::Attente_Transversale,
     [](Projet& x, double v) { x.p.L_attente_At = static_cast<int>(v); }, 300, 10000, true, 10001},
    {"Fc28", Champ::Fc28, [](Projet& x, double v) { x.e.Fc28 = static_cast<int>(v); }, 30, 60, true, 61},
    {"Fc28 faible", Champ::Fc28, [](Projet& x, double v) { x.e.Fc28 = static_cast<int>(v); }, 30, 12, true, 11},
    {"Fe", Champ::Fe, [](Projet& x, double v) { x.e.Fel = static_cast<int>(v); }, 400, 1000, true, 1001},
    {"Fe faible", Champ::Fe, [](Projet& x, double v) { x.e.Fet = static_cast<int>(v); }, 235, 100, true, 0},
    {"fissuration", Champ::Fissuration, [](Projet& x, double v) { x.e.Fis = static_cast<int>(v); }, 0, 2, true, 3},
    {"enrobage", Champ::Enrobage, [](Projet& x, double v) { x.e.Enr_lateral = v; }, 0.05, 0, true, -0.01},
    // The covers less than half the section: 0.25 high of 0.50, 0.125 wide of 0.25.
    {"enrobage, moitié de la hauteur", Champ::Enrobage, [](Projet& x, double v) { x.e.Enr_vertical = v; },
     0.2499, 0.25, false, 0.3},
    {"enrobage, moitié de la largeur", Champ::Enrobage, [](Projet& x, double v) { x.e.Enr_lateral = v; },
     0.1249, 0.125, false, 0.2},
    {"Caquot", Champ::Caquot, [](Projet& x, double v) { x.e.Caq = v; }, 8.5, 20, true, 21},
    {"Caquot faible", Champ::Caquot, [](Projet& x, double v) { x.e.Caq = v; }, 8.5, 1, true, 0},
    {"K", Champ::Coefficient_K, [](Projet& x, double v) { x.e.CK = v; }, 0.5, 1, true, 1.5},
    {"appui préfa", Champ::Appui_Prefa, [](Projet& x, double v) { x.e.Apprefa = v; }, 2, -100, true, 1e300},
    {"feu", Champ::Duree_Feu, [](Projet& x, double v) { x.e.Feu = v; }, 2, 4, true, 6},
    {"unité", Champ::Unite_Charges, [](Projet& x, double v) { x.e.Mn = static_cast<int>(v); }, 100, 1000, true, 10},
    {"montage", Champ::Diametre_Montage, [](Projet& x, double v) { x.e.Chm = static_cast<int>(v); }, 0, 12, true, 14},
    {"transversaux", Champ::Diametre_Transversal, [](Projet& x, double v) { x.e.Cht = static_cast<int>(v); }, 8, 10, true, 7},
    {"barres par lit", Champ::Barres_Par_Lit, [](Projet& x, double v) { x.e.Barmin_utilisateur = static_cast<int>(v); },
     4, 200, true, -1},
    {"lits", Champ::Nombre_Lits, [](Projet& x, double v) { x.e.Lipref_utilisateur = static_cast<int>(v); }, 0, 4, true, 5},
    {"diamètre maxi", Champ::Diametre_Maxi, [](Projet& x, double v) { x.e.Fimax_utilisateur = static_cast<int>(v); },
     25, 40, true, 41},
    // Above the largest, 20 mm.
    {"diamètre mini", Champ::Diametre_Mini, [](Projet& x, double v) { x.e.Fimin_utilisateur = static_cast<int>(v); },
     0, 20, true, 25},
    {"espacement des cadres",
     Champ::Espacement_Cadres,
     [](Projet& x, double v) {
       x.e.FlEspac_cadre_libre = false;
       x.e.Espact_utilisateur = static_cast<int>(v);
     },
     15, 1, true, 0},
    {"pas des cadres",
     Champ::Pas_Cadres,
     [](Projet& x, double v) {
       x.e.FlEspac_cadre_libre = false;
       x.e.Espact_utilisateur = 10;
       x.e.Inc_Espact_utilisateur = static_cast<int>(v);
     },
     5, 100, true, -2147483647 - 1},
    {"peau, hauteur", Champ::Peau_Hauteur, [](Projet& x, double v) { x.e.Armapo[1] = static_cast<int>(v); }, 40, 1, true,
     -1000000},
    {"peau, hauteur INT_MIN", Champ::Peau_Hauteur, [](Projet& x, double v) { x.e.Armapo[1] = static_cast<int>(v); }, 60,
     1000, true, -2147483647 - 1},
    // Outside the steel table too, as the skin dialog admits it.
    {"peau, diamètre", Champ::Peau_Diametre, [](Projet& x, double v) { x.e.Armapo[2] = static_cast<int>(v); }, 9, 50, true, 51},
    {"épingles, diamètre", Champ::Peau_Diametre, [](Projet& x, double v) { x.e.Armapo[4] = static_cast<int>(v); }, 7, 1, true,
     0},
    {"peau, espacement", Champ::Peau_Espacement, [](Projet& x, double v) { x.e.Armapo[3] = static_cast<int>(v); }, 20, 1,
     true, -1000000},
    {"épingles, espacement", Champ::Peau_Espacement, [](Projet& x, double v) { x.e.Armapo[5] = static_cast<int>(v); }, 20,
     100, true, 2147483647},
    {"k table", Champ::Liaison_Table, [](Projet& x, double v) { x.e.k_Table_Nervure = static_cast<int>(v); }, 0, 1, true, 2},
    {"levage, part",
     Champ::Levage_Part,
     [](Projet& x, double v) {
       x.p.Fl_Prefa = true;
       Module1::PLevage_Lap = v;
     },
     0.2, 0.5, true, 0.6},
    {"levage, distance",
     Champ::Levage_Distance,
     [](Projet& x, double v) {
       x.p.Fl_Prefa = true;
       Module1::PLevage_Lap_maxi = v;
     },
     1.5, 100, true, 1e300},
    {"levage, entraxe",
     Champ::Levage_Entraxe,
     [](Projet& x, double v) {
       x.p.Fl_Prefa = true;
       Module1::PLevage_Long_maxi = v;
     },
     4, 0.1, true, 0},
    {"levage, largeur",
     Champ::Levage_Largeur,
     [](Projet& x, double v) {
       x.p.Fl_Prefa = true;
       Module1::PLevage_Larg_maxi = v;
     },
     0.6, 10, true, 11},
};

}  // namespace cas_domaine
