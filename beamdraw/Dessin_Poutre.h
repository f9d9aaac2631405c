#pragma once
// The beam sheet of one designed span and the two views it holds. These are operations of the
// span, declared here as functions on it: the span's own members are the calculation's.
//
// On the beam sheet (final True) the order is fixed: the title block and schedules set the
// view scales, the mark counter and the bar ends that the views then read, and return the
// views' places; the elevation is complete before the section starts, whose layout overwrites
// E, Xd and Yd. The previews call
// the two views alone with final False: fixed scales and places, loads shown, no bar marks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beamdraw/Poutre_Coupe.h"
#include "drawing/geometry/Rangs_Etiquettes.h"
#include "drawing/sheet/Placement_Texte.h"

struct TPoutre;
class WDessin;

// Draws the span on the beam sheet Module1::FDessinP, on a layer of its own named after it.
// The one routine of the beam sheet that reports a run-time failure ("TPoutre:Dessine_Poutre").
void Dessine_Poutre(TPoutre& t);

// The element word that names a beam's layers and titles, as the run's options chose it
// (SubCalcul::Intitule_elements): "Poutre ", "Longrine ", "Linteau ", and none for any other
// value.
std::string Mot_Element(int n);

// The stirrup groups' labels of the spacings `espact` laid out on their rows (Rangs::Dispose),
// the first group starting at x0 at E points a metre: laid out with the elevation's place, as
// its rows decide the level of the chains under them, and read by the spacing line's drawing.
struct Etiquettes_Cadres {
  std::string espact;
  double x0 = 0, E = 0;
  int rangs = 2;  // two rows, over and under the line, or a third under those
  std::vector<Rangs::Pose> poses;
};
// What of the elevation's layout the title block's trials leave as it is, laid out once a beam
// its scale is chosen (Assoit_Elevation, beamdraw/Poutre_Elevation.h) and read by each of the
// title block's forecasts of the elevation's room and by its drawing: where it stands across
// the sheet at its scale, what its bars leave to the corners and the section, and how low the
// support names set apart leave its foot (which asks their lines at every width they try).
struct Assise_Elevation {
  double E = 0;                      // its scale, points a metre
  double ld = 0, xd = 0;             // its length and left end, points
  double reste_gauche = 0, reste_droite = 0;  // how far its bars and their lines run past its ends
  double sous_noms = 0;              // how low its foot may stand for the names (Place_Noms)
  std::shared_ptr<const Etiquettes_Cadres> cadres;  // its stirrup labels (Dispose_Etiquettes_Cadres)
};
// What the title block leaves the views on the beam sheet: how low it reaches, 15 points under
// its footer's last text, a point more under the scales' line alone (0: nothing drawn), and the
// section's place and scale.
struct Place_Vues {
  static constexpr double Sous_Tableau = 15;  // from the footer's last line down to its foot
  static constexpr double Encre_Texte = 3;    // a footer text's ink under its baseline
  double bas_entete = 0;
  Cadre_Coupe coupe;
  double ecc = 5;  // the section's scale, cm per metre
  // Laid out by the title block once it has set the scale; without it each layout finds it.
  std::optional<Assise_Elevation> elevation;
  // The footer's weights and scales stand in a column beside the schedule, its foot the
  // column's or the rows'.
  bool pied_a_cote = false;
  // Where the footer's ink ends, which the elevation's texts keep under.
  double Encre_Tableau() const { return bas_entete - (Sous_Tableau - Encre_Texte); }
  // The same views under a schedule whose foot is `bas`: a section held under the schedule
  // stands at its foot and moves with it.
  Place_Vues Au_Pied(double bas) const {
    Place_Vues v = *this;
    v.bas_entete = bas;
    if (v.coupe.sous) v.coupe.y = bas;
    return v;
  }
};
// The title block and bar schedules; sets SubDessin::Ece, Ecc (as its `ecc`) and nbb for the
// views, and says where it leaves them their room.
Place_Vues Dessine_Entete(TPoutre& t, WDessin& w);
// The beam sheet's own scale, which its title block, schedule and corners are made at.
inline constexpr double Echelle_Feuille = 50;
// The texts of the sheet's bottom corners, the program's name and the beam's, its count and
// its concrete: set once the views are drawn, at their corners or where the views leave room.
// They are the sheet's, made at its scale whichever view was drawn last; the sheet is left at
// that view's scale, as it was.
void Dessine_Coins(const TPoutre& t, WDessin& w);
// Their places at the corners, which the views' texts keep clear.
std::vector<Placement::Boite> Places_Coins(const TPoutre& t, const WDessin& w);
// Any text nearer than an em along a corner's line, on it, reads as part of that line ("30
// Béton : 25MPa"): the views' texts keep that far from it.
inline constexpr double Seul_Sur_Sa_Ligne = 1;  // ems
// The stretches the views' texts keep clear of along the lines of the beam's block at the
// bottom right, where what `o` holds leaves its place clear, to be reserved with the placer:
// each line's box widened along it by Seul_Sur_Sa_Ligne of its ems, less the clearance the
// placer keeps from a reserved box. A block the view runs over, and the program's name, move
// instead, and keep their lines clear where they go (Dessine_Coins).
std::vector<Placement::Boite> Lignes_Seules_Coins(const TPoutre& t, const WDessin& w, const Placement::Occupation& o);
// A corner's text is read on along its line across a gap of five of its ems, a word or two: a
// support name's line keeps that far from it.
inline constexpr double Lu_Avec_Coin = 5;  // ems
// The stretches over which the corners' lines, at their places, are read on: each line's box
// widened along it by Lu_Avec_Coin of its ems.
std::vector<Placement::Boite> Lignes_Lues_Coins(const TPoutre& t, const WDessin& w);
// The elevation: outline, bars, starter bars, lifting hooks, dimensions, neighbour numbers; on
// the beam sheet under the title block and beside the section where `vues` puts them.
void Dessine_Elevation(TPoutre& t, WDessin& w, bool final, const Place_Vues& vues = {});
// The cross-section: layout, dimensions, formwork, reinforcement, starter bars; on the beam sheet
// in `cadre`.
void Dessine_Coupe(TPoutre& t, WDessin& w, bool final, const Cadre_Coupe& cadre = {});
