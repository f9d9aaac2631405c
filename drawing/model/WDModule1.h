#pragma once
// The drawing style shared by the drawing code: every drawing object, the sheet and the beam
// drawings read it. Its defaults and the CAD program's preferences are set by drawing/style
// (Init_Defauts_DRNFL, Lit_Pref_DRNFL), once at start; nothing changes the style afterwards.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/model/Feuille.h"
#include "drawing/model/Palette.h"
#include "drawing/model/TFleche.h"
#include "drawing/model/THachure.h"
#include "drawing/model/TPointille.h"
#include "drawing/model/TTexture.h"

namespace WDModule1 {

// ---- General settings, copied by every new sheet when it opens --------------------------------
inline double G_Echelle = 0;              // drawing scale
inline double G_Pas_Grille = 0;           // grid step, points
inline double G_Unite = 0;                // length unit code
inline double G_Unite_Angle = 0;          // angle unit code (the sheet drops the fraction)
inline std::int64_t G_Nb_virgule = 0;     // decimals
inline std::int64_t G_Frac_Denominator = 0;
inline bool G_Fl_Affiche_Unite = false;   // show units
inline bool G_Fl_DessinePage = false;     // draw the page outline
inline bool G_RoundPen = false;           // thick lines with round ends

// ---- Dimension style, carried by every drawing file -------------------------------------------
inline std::int64_t Cote_L1 = 0;
inline std::int64_t Cote_L2 = 0;
inline std::int64_t Cote_L3 = 0;
inline bool Cote_L2Fixed = false;
inline bool Cote_AfficheU = false;
inline std::shared_ptr<TFleche> Cote_Fleche;
inline double Cote_Unite = 0;
inline std::int64_t Cote_Nb_virgule = 0;
inline std::int64_t Cote_Frac_Denominator = 0;
inline std::string Cote_TextFont;
inline std::int64_t Cote_TextSize = 0;
inline double Cote_LineSize = 0;
inline std::int64_t Cote_Tolerance = 0;
inline std::string Cote_Tolerance_String1;
inline std::string Cote_Tolerance_String2;
inline bool Cote_Flag_nozero = false;
inline bool Cote_Flag_Tournetexte = false;

// ---- Text-arrow style -------------------------------------------------------------------------
inline std::int64_t PTTA_Type = 0;
inline std::string PTTA_TextFont;
inline std::int64_t PTTA_TextSize = 0;
inline double PTTA_LineSize = 0;
inline std::shared_ptr<TFleche> PTTA_Fleche;

// ---- Defaults for new objects (the preference file never changes them) ------------------------
inline std::shared_ptr<TFleche> DFleche;  // copied (Type, Angle, Longueur) into new arrows
inline double Epaisseur_Hachure = 0;      // pen width of every new hatch object

// ---- Tables -----------------------------------------------------------------------------------
inline std::vector<double> Tab_ConstrainAngle;  // degrees
inline std::array<std::shared_ptr<TPointille>, 10> Tab_Pointille;
inline std::array<std::shared_ptr<TFleche>, 10> Tab_Fleche;
inline std::array<std::shared_ptr<THachure>, 10> Tab_Hachure;
inline std::array<std::shared_ptr<TTexture>, 10> Tab_Textures;

// ---- Globals other parts own ------------------------------------------------------------------
inline double rex = 0;  // points per centimetre, 72 / 2.54 once the program has started
// The sheet being worked on, or none: set by a sheet when it opens or is activated, cleared
// when it closes.
inline Feuille* Activ_FDessin = nullptr;
// Hatch and texture segment ends, two entries a segment: segment k runs from
// (GTabx[2k], GTaby[2k]) to (GTabx[2k+1], GTaby[2k+1]).
inline std::vector<double> GTabx;
inline std::vector<double> GTaby;

}  // namespace WDModule1
