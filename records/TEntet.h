#pragma once
// The project header: the site, the materials and the design options. One instance lives in
// Module1::Entet from start to quit; a new project starts from the values it holds.
// The member defaults are those of a new preferences file.

#include <array>
#include <string>

struct TEntet {
  // Site texts of the header page.
  std::string Nomchan;   // site name ("Nom du chantier")
  std::string Numchan;   // site number ("Numéro du chantier")
  std::string Intchan;   // title line ("Intitulé")

  // Materials.
  int Fc28 = 25;         // MPa, concrete strength at 28 days
  int Fel = 500;         // MPa, yield strength of the longitudinal steel
  int Fet = 500;         // MPa, yield strength of the transverse steel
  int Fis = 1;           // cracking case: 0 "PP" not harmful, 1 "P" harmful, 2 "TP" very harmful
  double Enr_vertical = 0.03;   // m, vertical cover
  double Enr_lateral = 0.025;   // m, lateral cover, also the cover at the beam's end faces
  int Mn = 1000;         // load unit: 1 MN, 1000 kN, 100 t; loads stored in MN, shown times Mn

  // Coefficients.
  double Caq = 10.5;     // Caquot's coefficient, > 0: divisor of the support-moment formulas
  double CK = 0;         // coefficient K of the stirrup design, 0 to 1
  double Apprefa = 2;    // cm, bearing width of precast beams on their supports (may be negative)

  // Bar choice.
  int Chm = 6;           // mm, top assembly bars 6, 8, 10 or 12; 0 = chosen by the design
  int Cht = 0;           // mm, transverse bars 6, 8 or 10; 0 = chosen by the design ("libre")
  int Barmin_utilisateur = 0;   // bars per layer of the bottom bars; 0 = chosen by the design
  int Lipref_utilisateur = 2;   // preferred number of bottom layers; 0 = 3
  int Fimax_utilisateur = 20;   // mm, largest bottom-bar diameter wanted
  int Fimin_utilisateur = 10;   // mm, smallest bar diameter wanted (read by Module1::TestFi)

  // Stirrup spacing: left to the design, or the series A "cm +" B "cm".
  bool FlEspac_cadre_libre = true;
  int Espact_utilisateur = 0;      // cm, first spacing A of the fixed series
  int Inc_Espact_utilisateur = 0;  // cm, step B of the fixed series
  bool Flsismique = false;         // spacing held below d/2 ("st<d/2")

  // Skin reinforcement, elements 1..5: greatest height without skin bars (cm), skin-bar
  // diameter (mm), skin-bar spacing (cm), pin diameter (mm), pin spacing along the span (cm).
  std::array<int, 6> Armapo{0, 60, 6, 25, 6, 25};

  // Detailing options.
  bool FlCroise = true;            // "Aciers inférieurs croisés sur appuis"
  bool FlCadre = false;            // "Cadres systématiquement fermés"
  bool FlAbais = false;            // "Cadres abaissés pour treillis"
  bool Fl015Mo = true;             // "Aciers pour 0,15 Mo sur appuis"
  bool FlEtriers = false;          // "Etriers systématiquement"
  bool FlFeu_chapeau_sur_un_lit = false;  // fire length of the top bars for one row only
  bool FlAncrage_droit = false;    // "Si appui large, barres arrêtées à ancrage droit"
  bool FlHauteur_Fixe = true;      // elevation drawn at a fixed height, not to scale
  bool FlAncrage_inter = false;    // "Aciers inférieurs toujours ancrés"
  int k_Table_Nervure = 0;         // flange-web connection coefficient k, 0 or 1

  double Feu = 0;        // hours, fire-resistance duration; 0 = none (project file only)
};
