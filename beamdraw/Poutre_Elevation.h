#pragma once
// The parts of a span's elevation that Dessine_Elevation (beamdraw/Dessin_Poutre.h) calls in
// turn. Each reads the elevation's placement from SubDessin (Xd, Yd, Ld, Hd, E), which
// Dessine_Elevation sets first.
#include <array>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/SubDessin.h"
#include "drawing/sheet/Placement_Texte.h"

struct TPoutre;
class WDessin;

// How far what the span's elevation draws reaches past its ends at `E` points a metre, points:
// left of the left support's outer face and right of the right one's. Bars run past them where
// the schedule gives their real ends there (top bars over the previous span, a bottom bar
// anchored longer than its support is wide), starter groups where they stand beyond the span;
// the strut bars' marks stand outside the ends (`reperes`).
struct Debords {
  double gauche = 0, droite = 0;
  double metres_gauche = 0, metres_droite = 0;  // of which at the scale, m
};
Debords Debords_Elevation(const TPoutre& t, double E, bool reperes = true);
// The beam sheet's elevation scale, cm per metre, once the schedule has fixed the bar ends: the
// whole length's (SubDessin::Echelle_Elevation), smaller when what runs past the ends would
// leave the sheet `largeur` points wide.
double Echelle_Elevation_Poutre(const TPoutre& t, double largeur, double rex);
// ---- The secondary beams' places over the top face ----------------------------------------------
// Over a dimension line its values: their ink 3 points over it and a text's height high, with a
// point to spare.
inline constexpr double Valeurs_Sur_Ligne = 16;
// The level of the line dimensioning the place of load i over the top face, points, when each
// place has a line of its own, 15 points above the last.
inline constexpr double Niveau_Cote_Secondaire(int i) { return 15.0 + 15 * i; }
// All the places on one chain of intervals from the left support's inner face, place to place:
// at the second line's level, the room the stacked lines leave, so that the marks that find no
// room on their row over the top face (from 22 to 8 points over it) rise onto a second one
// (SubDessin::Rang_Marques higher, from 38 to 24) under the chain's ticks, their leaders clear of
// it.
inline constexpr double Niveau_Chaine_Secondaires = Niveau_Cote_Secondaire(2);
// Where even that chain runs the elevation past the page's foot: at the first line's level, just
// over the marks' row, its values lifted one step at most (the lowest of a value's lifted rows);
// and the room over the top face that chain with its values, no more, which holds the bar lines
// under it (the bottom and 0.15 M0 bars' starts, 28 and 43 points over the top face, their
// values over them) and the marks' row.
inline constexpr double Niveau_Chaine_Serree = Niveau_Cote_Secondaire(1);
inline constexpr double Levee_Chaine_Serree = SubDessin::Levee_Min_Cote;
inline constexpr double Dessus_Elevation_Serre = Niveau_Chaine_Serree + Levee_Chaine_Serree + Valeurs_Sur_Ligne;
// Where a mark finds no place clear of the serried chain on its row (the row full, its gaps
// narrower than a frame), the chain raised so that a second row of marks stands under it, as
// under the chain at its usual level: its ticks the clearance a text keeps
// (Placement::Marge_Verticale) over that row's frames, whose tops stand Rang_Marques over the
// first row's (22 points over the top face). Its values then stay on their line, unlifted, so
// that it takes the serried chain's room over the top face and no more.
inline constexpr double Dessus_Rang_Marques = 22;
inline constexpr double Niveau_Chaine_Deux_Rangs =
    Dessus_Rang_Marques + SubDessin::Rang_Marques + Placement::Marge_Verticale + SubDessin::Demi_Trait_Cote;
inline constexpr double Levee_Chaine_Deux_Rangs = 0;
static_assert(Niveau_Chaine_Deux_Rangs + Levee_Chaine_Deux_Rangs <= Niveau_Chaine_Serree + Levee_Chaine_Serree);
// How the places are dimensioned: on stacked lines, raised `releve` points, or (`en_chaine`) on
// one chain at `niveau` whose values are lifted `levee` points at most where an interval is too
// short for its value.
struct Cotes_Secondaires {
  bool en_chaine = false;
  double niveau = Niveau_Chaine_Secondaires;
  double levee = SubDessin::Levee_Max_Cote;
  double releve = 0;
};
// Stacked lines raised a row of marks, the first at the chain's level: the marks that find no
// room on their row over the top face rise onto a second one under the lines, as under the chain,
// rather than through them.
inline constexpr double Releve_Cotes_Secondaires = SubDessin::Rang_Marques;
// How far over the top face those lines reach, points; 0 without secondary beams.
double Cotes_Poutres_Secondaires(const TPoutre& t, const Cotes_Secondaires& c = {});

// The stirrup groups' labels stand on two rows, over and under their line (Sous_Poutre.cadres);
// where their neighbours leave a label room there only set smaller than Plancher_Cadres of a
// text's size, on a third row, Rang_Cadres_Sous under the second: a text's height with the
// clearance a text keeps over another, and a point to spare. The lowest chain moves down as far.
inline constexpr double Plancher_Cadres = 0.8;
inline constexpr double Rang_Cadres_Sous = 14;
// The elevation's lowest dimension chain (the supports' widths and the span) below its
// underside, points: its line, under as many rows of stirrup labels as the elevation has; the
// foot of its ticks, which reach Demi_Trait_Cote either side of it; and the foot of the view,
// kept 3 points clear of them, the room the view takes under its underside. The span's value
// stands with its ink 3 points over the line, or as far as 2 points under the ticks where the
// spacings leave it no room over it, its leader ending a point off the line. A support name set
// under the chain has its first row's baseline Nom_Sous_Traits under the ticks' foot, its
// ascent clear of them.
inline constexpr double Nom_Sous_Traits = 13;
struct Niveaux_Ligne_Basse {
  int rangs_cadres = 2;
  double ligne = 120 + (rangs_cadres > 2 ? Rang_Cadres_Sous : 0);
  double bout_traits = ligne + SubDessin::Demi_Trait_Cote;
  double pied = bout_traits + 3;
  double valeur_dessus = ligne - 3;       // the foot of the value's ink over the line
  double valeur_dessous = bout_traits + 2;  // the top of its ink under the ticks
  double noms = bout_traits + Nom_Sous_Traits;
};
// The levels of the elevation being drawn and its stirrup labels, laid out with its place
// (Dispose_Elevation) and set with it; every part of the view reads them here.
inline Niveaux_Ligne_Basse Ligne_Basse{};
inline std::shared_ptr<const Etiquettes_Cadres> Cadres_Elevation;
// The levels of the bar-start chains and the stirrup spacing line under the underside, points:
// the starts in the support ticked on a chain of their own over the chain of those from the
// inner face, and the stirrups' line under them, with their labels over and under it.
struct Niveaux_Sous_Poutre {
  double departs_appui = 30;
  double departs = 50;
  double cadres = 80;
};
inline constexpr Niveaux_Sous_Poutre Sous_Poutre{};
// The stirrup groups' labels of SubCalcul::Espact (left as it is) laid out, the first group
// starting at x0 at E points a metre: on a third row too where the two leave one of them room
// only under Plancher_Cadres of its size.
std::shared_ptr<const Etiquettes_Cadres> Dispose_Etiquettes_Cadres(double x0, double E);
// The baseline of the lowest row of stirrup labels under the underside, points.
inline double Bas_Etiquettes_Cadres() {
  return Sous_Poutre.cadres + SubDessin::Etiquette_Cadres_Dessous + (Ligne_Basse.rangs_cadres > 2 ? Rang_Cadres_Sous : 0);
}
// Where the beam sheet's elevation stands at SubDessin::Ece, under the title block and clear of
// the section where `vues` puts them: the drawing stands it there, and the title block reads it
// to foresee the elevation's room, with the section or, to weigh the schedule's own length,
// without it (`avec_coupe`).
struct Disposition_Elevation {
  double xd = 0, yd = 0, hd = 0;   // its left end, its top face and its height, points
  double attentes_max = INFINITY;  // how high its starter bars are drawn at most, points
  // How far it runs past its room, points (none where not positive): drawn at the least height
  // it is given to make room, its tall starter bars broken, into the band of the sheet's
  // corners or over the long support names' room (`manque`); as it is drawn, past the page's
  // foot or over those names (`depasse`).
  double manque = 0, depasse = 0;
  // How the secondary beams' places are dimensioned over it.
  Cotes_Secondaires secondaires;
  // The levels of its lowest chain, and its stirrup labels over them.
  Niveaux_Ligne_Basse bas;
  std::shared_ptr<const Etiquettes_Cadres> cadres;
};
Disposition_Elevation Dispose_Elevation(const TPoutre& t, const WDessin& w, const Place_Vues& vues,
                                        bool avec_coupe = true);
// The elevation laid out as `d` (Dispose_Elevation's), its serried chain raised over a second
// row of marks (Niveau_Chaine_Deux_Rangs): none where d has no serried chain, where an interval
// of the chain does not hold its value at the least size a value is set at, or where the page
// does not hold it so.
std::optional<Disposition_Elevation> Dispose_Deux_Rangs(const TPoutre& t, const WDessin& w, const Place_Vues& vues,
                                                        const Disposition_Elevation& d);
// The elevation laid out as `d`, its stacked lines over starter bars raised a row of marks
// (Releve_Cotes_Secondaires), so that a starter group's mark finds a row under them rather than
// a leader across them: none where d's lines are not stacked unraised, or where the page does not
// hold them so.
std::optional<Disposition_Elevation> Dispose_Releve(const TPoutre& t, const WDessin& w, const Place_Vues& vues,
                                                    const Disposition_Elevation& d);
// The part of it that stays the same whatever room the title block leaves: laid out once a
// beam, at SubDessin::Ece, and handed to the layouts in Place_Vues::elevation.
Assise_Elevation Assoit_Elevation(const TPoutre& t, const WDessin& w);
// The least room the elevation keeps over its top face, points, for the top bars' dimension
// lines and marks.
inline constexpr double Dessus_Elevation_Min = 72;
// The band at the sheet's foot that holds the corners' texts (the program's name, the beam's),
// points up from the sheet's bottom edge: the elevation's foot stays over it where it reaches
// the corners.
inline constexpr double Bande_Pied = 76;
// A dimension line as laid out: its level and the ends of its line, overruns included, points.
struct Ligne_Cote {
  double y = 0, x1 = 0, x2 = 0;
};
// The dimension lines CotationElevation draws under the underside of the beam sheet's
// elevation, from the bar starts SubCalcul holds and the elevation's placement: those the top
// bars' length rows keep clear of where the strut dimension sends them under the beam.
std::vector<Ligne_Cote> Lignes_Sous_Elevation();
// The left end of the first stirrup group's label, its ink centred over that group as the
// labels are laid out, from SubCalcul::Espact (left as it is); infinite where no group is drawn.
double Debut_Etiquettes_Cadres();
// The outline, the support strokes and names, and for a precast span its hatched part. On the
// beam sheet a name set apart (Nom_A_Part) is left to Pose_Noms.
void DesPoutreElevation(TPoutre& t, WDessin& w);
// Whether a support name of the beam sheet is too long for one line beside its support, outside
// the beam that runs from x_gauche to x_droit on a page `largeur_page` wide: such a name is set
// once the view's other texts are, broken in lines across the room it finds clear.
bool Nom_A_Part(const std::string& texte, bool gauche, double largeur_page, double x_gauche,
                double x_droit);
// What a support name set in style s keeps clear along its line: an em of the larger of it and
// the view's texts, so that a value or a mark beside it is not read as part of it ("15 P1").
inline double Ecart_Nom(const Placement::Style_Texte& s) { return std::max(s.taille, Placement::Style_Texte{}.taille); }
// The height of a support name set apart, in lines no wider than `largeur` at the least size
// names are set at; infinite where it has none.
double Hauteur_Nom(const std::string& texte, double largeur);
// Where a support name stands, points under the underside: its first row beside its support,
// its ink clear of the underside and over the bar starts' chain (Sous_Poutre.departs_appui);
// its rows Rangs_Nom apart, a line of the least size names are set at; and its first row under
// the lowest chain, its ascent clear of that chain's ticks (Ligne_Basse.noms).
inline constexpr double Nom_Sous_Appui = 15;
inline constexpr double Rangs_Nom = 8;
// A name beside a stroke (the beam's end, a support's inner face seen from the span) keeps
// Pres_Trait_Nom off it; within its support, Dans_Appui_Nom off the inner face's stroke.
inline constexpr double Pres_Trait_Nom = 3, Dans_Appui_Nom = 2;
// The least size a support name is set at, points, smaller to fit its room.
inline constexpr double Taille_Min_Nom = 8;
// Between the two names' rooms under the lowest line: five ems of the least size a name is set
// at, so that two names' blocks side by side, sharing rows, do not read as one text (the eye
// runs on across a gap of a word or two, as along a corner's line).
inline constexpr double Entre_Noms = 40;
// Where two names set apart share the room from c1 to c2 under the lowest dimension line: of
// the 23 places parting it evenly, the first where the taller of the two names is least tall
// (each across its side of it, the two rooms Entre_Noms apart); none where neither fits.
std::optional<double> Milieu_Noms(const std::string& gauche, const std::string& droit, double c1, double c2);
// How low the elevation's foot (Ligne_Basse.pied under its underside) may stand for the span's
// names set apart to find room under the lowest dimension line's ticks at the least size they
// are set at, points, for the beam running from xg to xd; infinity when none is.
double Place_Noms(const TPoutre& t, const WDessin& w, double xg, double xd);
// Sets the names set apart, once every other text of the elevation is, clear of it all and of
// the boxes the sheet's record keeps clear (its Sorte::Coin and Reserve, the corners' texts and
// the views' room): beside their supports outside the beam, or under
// the lowest dimension line, under their supports, each in its part of the page.
// Also the names, left and right, that `rendus` says the placer of the view's texts handed back
// for want of a free place beside their supports. Without `coins`, as in the preview, which draws
// no corners, the names have the page's width.
void Pose_Noms(const TPoutre& t, WDessin& w, std::array<bool, 2> rendus = {}, bool coins = true);
// The loads of the preview: a band for the uniform loads, an arrow per typed point load, an
// outline per trapezoidal load; symbols of fixed size, no values.
void DessineCharges(TPoutre& t, WDessin& w);
// The overall dimension line; on the beam sheet also the bar-start chains and the stirrup
// spacing line, which consumes SubCalcul::Espact.
void CotationElevation(TPoutre& t, WDessin& w, bool final);
