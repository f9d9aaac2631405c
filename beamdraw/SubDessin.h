#pragma once
// The drawing state that the beam drawings share, and the small routines they all use: bar
// marks, horizontal dimensions, the hatching of a rectangle, the two view-scale searches, and
// the frame and sketches of the bar schedule.
//
// Within a view its layout routine fills these globals and the view's other routines read them:
// they are the view's working state, which the bar families, the marks and the dimensions all
// reach. Where one view leaves room to the next (the title block's foot, the section's place)
// the beam sheet passes it as a value (Place_Vues, beamdraw/Dessin_Poutre.h). Every value is 0
// at start and keeps what the last view left.
// EchM and EchT, the curve scales, live in records/SubDessin.h with the settings that set them.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/sheet/Placement_Texte.h"
#include "records/SubDessin.h"

class WDessin;

namespace SubDessin {

// ---- Scale and elevation placement ------------------------------------------------------------
inline double E = 0;    // points per metre of beam in the view being drawn (scale x rex)
inline double Ece = 0;  // elevation scale, cm of drawing per metre
inline double Ecc = 0;  // cross-section scale, cm of drawing per metre
inline double Xd = 0;   // elevation: x of the beam's left end (outer face of the left support);
                        // the formwork section uses it as a working x of its own
inline double Yd = 0;   // elevation: y of the top face; section: depth of the right slab
inline double Ld = 0;   // drawn length of the elevation, points
inline double Hd = 0;   // drawn height of the elevation; Yd + Hd is the underside
// The most a starter bar rises above the elevation's top face as drawn, points: a taller one
// is drawn this high with a break, its length being written in the schedule only.
inline double Attentes_Max = INFINITY;


// ---- Cross-section placement ------------------------------------------------------------------
inline double X = 0;      // x origin of the section; its web's left face lies Face_Ame to the right
inline double Y = 0;      // y of the section's top face
inline double Lc = 0;     // section width, points
inline double Hc = 0;     // section height, points
inline double Yg = 0;     // depth of the left slab, points
inline double DYg = 0;    // left slab offset below the top face, points (signed)
inline double DYd = 0;    // right slab offset, points (signed)
inline double Pg = 0;     // left precast plank thickness, points
inline double Pd = 0;     // right precast plank thickness, points
inline double mrel1 = 0;  // m, the longest starter bar standing above the top face
inline double Xg = 0;     // working x of the formwork drawing (outer end of the left slab stub)

// ---- Bars in the views ------------------------------------------------------------------------
inline int nbb = 0;       // the next bar mark
inline double Pp = 0;     // vertical offset of the elevation's bar drawings, points
inline double Dp = 0;     // working x of the bottom-bar marks
inline double Dpi = 0;

// ---- Bar schedule cursor ----------------------------------------------------------------------
// The sheet's schedule and its corners' blocks stand this far in from the printable area's
// left edge (the corners' blocks from its right edge too), points.
inline constexpr double Retrait_Feuille = 6;
inline double xo = 0;     // top-left corner of the current schedule cell, points
inline double yo = 0;
inline double dx = 0;     // cell width (232) and line height (20) once the header has run
inline double dy = 0;

// ---- Texts set clear of the drawing -----------------------------------------------------------
// While a beam's elevation is drawn its dimension values, spacing labels and bar marks are held
// back in Attente and set by Pose_Textes once every line is drawn, so that each finds a place
// clear of all of them; outside (Differe false) a text is set at once.
inline bool Differe = false;
inline Placement::Differes Attente;
void Pose(WDessin& w, Placement::A_Poser a);
// The same for a number that is no dimension value (a strut bar's height): it keeps off the
// places where the view's dimension lines have their values read.
void Pose_Hors_Cotes(WDessin& w, Placement::A_Poser a);
// Holds a text's fallback with the texts to be set; its index, for A_Poser::repli.
std::size_t Repli(Placement::A_Poser r);
// The same for a dimension value whose chain stands at level `chaine` and whose places are its
// own (a span's, a stirrup group's spacing): lifted off its chain, it keeps off the others. Its
// places from `bouts` to its lifted ones, beyond its chain's end on its line, keep off them too.
void Pose_Valeur(WDessin& w, Placement::A_Poser a, double chaine, std::size_t bouts = SIZE_MAX);
// The same for a mark whose leader ends at its attache (a starter group's, on its spacing line):
// no other mark's frame stands on that end, as none stands on a bar mark's (Numerote).
void Pose_Marque(WDessin& w, Placement::A_Poser a);
// Keeps the leaders of the view's marks over what they mark out of box b (the band of a
// dimension line and its ticks): such a place is a last resort (Placement::A_Poser::recours),
// taken only where the mark's others are as bad as a line through its frame and its digits.
// Entered in the record of w (Placement::Sorte::Barriere); forgotten once the view's texts are set.
void Renvois_Hors(WDessin& w, const Placement::Boite& b);
// A size-12 text at (x, y) or, when that place is taken, at the first free one of (x, y) moved
// by each of `ecarts` in turn.
void Texte_Degage(WDessin& w, const std::string& t, double x, double y,
                  const std::vector<Point>& ecarts);
void Pose_Textes(WDessin& w);
// Whether a text whose ink runs from x1 to x2 with its baseline at y would stand where a value
// of one of the view's dimensions held back is read (3 points above its line, along it or just
// beyond its ends), and so read as one of its lengths.
bool Sur_Ligne_De_Cote(double x1, double x2, double y);
// Whether a line from x1 to x2 at level y runs within `ecart` of the line of one of the view's
// dimensions drawn so far, along it: drawn there, the two read as one.
bool Pres_Ligne_De_Cote(double x1, double x2, double y, double ecart);
// The level of the first of the view's dimension lines drawn so far that the line from a to b
// crosses, going from a, its ends excluded; NAN where it crosses none.
double Cote_Traversee(Point a, Point b);
// Whether a text on baseline y stands where the values of a dimension at level cy are read, and
// whether, running from x1 to x2, it stands along the dimension from m to M or beyond its ends:
// beyond a chain's end a value stands 7 points out and may run some 30 points further.
inline constexpr double Au_Dela_Cote = 40;
// A value's baseline stands this far above its dimension line, on the line and beyond its ends;
// why 3 points is not recorded.
inline constexpr double Pied_Valeur = 3;
// A baseline nearer than this to a value's stands on its row; why 3 is not recorded.
inline constexpr double Jeu_Rang_Valeur = 3;
inline bool Au_Niveau_De_Cote(double cy, double y) { return std::abs(y - (cy - Pied_Valeur)) < Jeu_Rang_Valeur; }
inline bool Le_Long_De_Cote(double debut, double fin, double x1, double x2) { return x2 > debut && x1 < fin; }
// Whether a text whose ink runs from x1 to x2 runs along one of the stretches from debut to fin.
inline bool Le_Long_D_Une(const std::vector<std::pair<double, double>>& etendues, double x1, double x2) {
  for (const auto& [debut, fin] : etendues)
    if (Le_Long_De_Cote(debut, fin, x1, x2)) return true;
  return false;
}
// The rows where a stirrup group's label is read against the view's dimensions held back
// (Etiquette_Cadres_Dessus over a line, Etiquette_Cadres_Dessous under it, along it), taken from
// them once and by level: a text tries hundreds of places. The dimensions must not change while
// it is held.
class Rangs_D_Etiquettes {
 public:
  // Those rows over y_max: the places asked stand there.
  explicit Rangs_D_Etiquettes(double y_max);
  // Adds the rows of a dimension line from m to M at level y, those over y_max: the view's own
  // lines, and a line of another view whose texts are not held back with these (a section's
  // beside the elevation).
  void Ajoute(double y, double m, double M);
  // The stretches along which a bare number with its baseline at y stands on one of them, none
  // when there are none; good until the next call. A text's places come a row at a time.
  const std::vector<std::pair<double, double>>* Le_Long(double y) const {
    // Most rows asked lie in the beam, far from them all.
    return y > haut_ - Pres_Du_Rang && y < bas_ + Pres_Du_Rang ? Pres(y) : nullptr;
  }
  // Whether a number whose ink runs from x1 to x2 meets one of those stretches, and so reads as
  // a spacing of that dimension's intervals.
  static bool Touche(const std::vector<std::pair<double, double>>& etendues, double x1, double x2) {
    return Le_Long_D_Une(etendues, x1, x2);
  }

 private:
  struct Rang {
    double y;
    std::vector<std::pair<double, double>> etendues;
  };
  // As near its row as a value's baseline to its line (Au_Niveau_De_Cote).
  static constexpr double Pres_Du_Rang = Jeu_Rang_Valeur;
  const std::vector<std::pair<double, double>>* Pres(double y) const;
  double y_max_;
  std::vector<Rang> rangs_;
  double haut_ = INFINITY, bas_ = -INFINITY;  // the highest and the lowest row
  mutable std::vector<std::pair<double, double>> pres_;
};
// The same asked of the dimension lines held back whose values are read near the rows y_min to
// y_max, taken from them once and by level: a text tries dozens of places along a few rows, and
// the view holds many dimensions, most of them at other levels. The dimensions must not change
// while it is held.
class Lignes_De_Cote {
 public:
  Lignes_De_Cote(double y_min, double y_max);
  // Whether no dimension's values are read near those rows.
  bool Aucune() const { return niveaux_.empty(); }
  bool Sur(double x1, double x2, double y) const {
    if (!(y >= y_min_ && y <= y_max_)) return Sur_Ligne_De_Cote(x1, x2, y);
    for (const Niveau& n : niveaux_)
      if (Au_Niveau_De_Cote(n.y, y) && Le_Long_D_Une(n.etendues, x1, x2)) return true;
    return false;
  }

 private:
  struct Niveau {
    double y;
    // Where a value read against each dimension may run: from Au_Dela_Cote before its start
    // to as far past its end.
    std::vector<std::pair<double, double>> etendues;
  };
  std::vector<Niveau> niveaux_;
  double y_min_, y_max_;
};
// The same asked along one row, on baseline y, of the dimension lines held back whose values are
// read there, taken from them once: a stirrup group's label tries a few rows at many places.
class Rang_De_Cote {
 public:
  explicit Rang_De_Cote(double y);
  bool Sur(double x1, double x2) const { return Le_Long_D_Une(etendues_, x1, x2); }

 private:
  std::vector<std::pair<double, double>> etendues_;  // as Lignes_De_Cote's
};
// Starts an elevation's texts afresh: nothing held back, the first dimension value tried on
// its right, so that what a preview or an interrupted drawing left does not move them.
void Debut_Textes(WDessin& w);

// ---- View scales ------------------------------------------------------------------------------
// The elevation scale of a beam sheet, cm per metre: 2, then 0.1 less while the whole length
// (span and both supports, m), at `rex` points per cm and rounded to whole points, is wider
// than the sheet less 30 points. The search never goes below 0.1 cm/m: a beam too long even
// then runs past the sheet, with a finite scale.
double Echelle_Elevation(double longueur, double largeurDessin, double rex);
// The section scale, cm per metre: 5, then 0.1 less while the height (m) at `rex` points per
// cm is over 230 points; never below 0.1 cm/m.
double Echelle_Coupe(double hauteur, double rex);

// ---- Marks, dimensions, hatching --------------------------------------------------------------
// Bar mark n in its box, the box's top-left corner at (x, y - 6): 14 points wide up to 9, 21
// from 10.
// In the elevation (`glisse`) a mark slides along its bar, nearer places first, to keep clear
// of the other marks and of the bars and lines it would cover; a section's marks stay put,
// their leaders drawn to them. Where no place along its row is clear, an elevation's mark
// rises (a mark under the beam drops) clear of the lines there, with a leader to `attache`,
// the end of the leader drawn to it: by default the middle of the box's edge facing the beam
// at x + 7.
void Numerote(WDessin& w, int n, double x, double y, bool glisse = true,
              Point attache = {NAN, NAN});
// How far over a row of marks the next row stands, points: a frame's height and the clearance a
// text keeps over another (Placement::Marge_Verticale), with a point to spare.
inline constexpr double Rang_Marques = 16;
// How far a horizontal dimension's ticks reach either side of its line, points.
inline constexpr double Demi_Trait_Cote = 5;
// How far a horizontal dimension's line runs past its end ticks, points.
inline constexpr double Depasse_Ligne_Cote = 5;
// How far over its line a horizontal dimension's value has its baseline, points.
inline constexpr double Valeur_Sur_Ligne = 3;
// The smallest size a dimension value, or a stirrup group's label, is set at to stay between its
// own ticks, points.
inline constexpr double Taille_Min_Cote = 8;
// The two rows of the stirrup groups' labels: their baselines this far over the spacings' line,
// or this far under it, the labels' height clear of its ticks, points.
inline constexpr double Etiquette_Cadres_Dessus = 10;
inline constexpr double Etiquette_Cadres_Dessous = 20;
// A horizontal dimension of `longueur` metres at the current scale E from (x, y): the line
// overruns each end by Depasse_Ligne_Cote; the ticks and the value (longueur x facteur with
// `decimales` decimals, 5 points left of the middle, Valeur_Sur_Ligne above the line) on request. The dimensions of a view
// that meet at one level form a chain, and a value is read against the ticks it stands
// between: one that does not fit between its own ticks, or would lie on other ink, is set
// there smaller (down to 8 points), else beyond the chain's end tick next to it, else lifted
// over its own ticks with a leader ending between them. In a view (Differe) the values are set
// with its other texts, once every chain is drawn; outside, at once, the dimension standing
// alone (the side taken first alternating from one such value to the next).
void Cote_horizontal(WDessin& w, double x, double y, int decimales, int facteur, double longueur,
                     bool trait_gauche, bool trait_droit, bool valeur);
// The rows a value lifted over its dimension line tries, its baseline this many points over where
// it would stand on the line, the lowest first: the highest a lifted value stands, and the lowest.
inline constexpr double Levees_Cote[] = {14, 26, 38};
inline constexpr double Levee_Min_Cote = Levees_Cote[0];
inline constexpr double Levee_Max_Cote = Levees_Cote[2];
// A chain of dimensions at level y over the places t (metres along the beam, sorted, at least
// two), the first place at x: an interval from each place to the next, in whole centimetres at
// the current scale E, the chain's first tick drawn with its first interval; its values lifted
// `levee` points at most.
void Chaine_Cotes(WDessin& w, double x, double y, const std::vector<double>& t, double levee = Levee_Max_Cote);
// Hatches the rectangle from its top-left (x1, y1) to its bottom-right (x2, y2) corner with
// lines at 45 degrees, `pas` points apart, made of plain lines. Nothing for a step that is not
// positive or corners in the other order. The lines stop at the boxes of `degages` (the texts
// standing within the rectangle).
void Hachure(WDessin& w, double x1, double y1, double x2, double y2, double pas,
             const std::vector<Placement::Boite>& degages = {});

// ---- Bar schedule frame (the cursor above) ----------------------------------------------------
// The header line: the site name, its number and the title; places the cursor under it, at
// the sheet's page offsets (absolute values) + (6, 22) when each text fits one line. A longer
// text takes more lines and the line grows to hold them, up to `rangs` rows (2 at the least)
// and a third of the page, past which it ends with "…".
void Nomenclature_Entete(WDessin& w, const std::string& chantier, const std::string& numero,
                         const std::string& titre, std::size_t rangs = SIZE_MAX);
// What Nomenclature_Entete would draw with the same texts, measured, drawing nothing: its height
// in points, the rows of its left cell and whether the site and its number stand whole there.
struct Mesure_Entete {
  double hauteur = 0;
  std::size_t rangs = 0;
  bool entiers = true;
};
Mesure_Entete Mesure_Nomenclature_Entete(const WDessin& w, const std::string& chantier,
                                         const std::string& numero, const std::string& titre,
                                         std::size_t rangs = SIZE_MAX);
// The texts of the current cell: count, "HA" (kind 1) or "Adx", diameter, "x", length.
void Nomenclature(WDessin& w, const std::string& nombre, const std::string& diametre,
                  const std::string& longueur, int type);
// Whether the schedule's line is open, its left cell closed and its right one still to come,
// once the mark counter stands at `n`: the cursor then stands at the right cell, and closing
// that cell takes it back left and down a line.
inline bool Ligne_Ouverte(int n) { return n % 2 == 0; }
// Writes the mark nbb, counts it, frames the line when its left cell closes and moves the
// cursor to the next cell.
void Nomenclature_DesRect(WDessin& w);
// The closing blank cells (`vides` of them; by default those closing the line and two blank
// rows' worth) and the footer: steel weight (kg) and its ratio to the concrete
// volume (m3), downstand weight (t) and formwork (m2), the elevation scale (when > 0) and the
// section scale.
// With a finite `x_colonne`, the footer's four texts stand one a line beside the schedule, from
// x_colonne, the first on the baseline `y_colonne`, and the cursor is left under the closed rows.
void Nomenclature_PoidsVolume(WDessin& w, double acier, double volume, double retombee,
                              double coffrage, double ece, double ecc, int vides = -1,
                              double x_colonne = NAN, double y_colonne = 0);
// Where Nomenclature_PoidsVolume, called now with `vides`, would close the schedule and write
// its footer: the cells it draws and the baselines of its two lines, the weights and the scales
// (in a column beside the schedule: of its first and third lines), and the closed rows' foot.
struct Pied_Nomenclature {
  int vides = 0;
  double poids = 0, echelles = 0;
  double bas_lignes = 0;
  double x_colonne = NAN;
};
// A line of the footer's column under the last, points.
inline constexpr double Pas_Colonne_Pied = 15;
Pied_Nomenclature Dispose_PoidsVolume(int vides = -1, double x_colonne = NAN, double y_colonne = 0);

// ---- Bar sketches, drawn at the cursor without moving it --------------------------------------
// Up to two size-10 texts at offsets from the cursor; an empty text adds nothing.
void Nomenclature_Cote1(WDessin& w, const std::string& texte1, const std::string& texte2, int dx1,
                        int dy1, int dx2, int dy2);
// A size-10 text at (dx, dy) from the cursor whose ink keeps between dx_min and dx_max (and right
// of the row's length): moved left, then set smaller, where it has more digits than its sketch
// was drawn for, so that it never runs into the sketch's lines; an empty text adds nothing.
void Nomenclature_Cote(WDessin& w, const std::string& texte, double dx, double dy, double dx_min,
                       double dx_max);
// Straight bar of length a (cm) with hooks of b (cm); "Droites" alone when neither end is hooked.
void Nomenclature_DessinAcier(WDessin& w, double a, double b, bool crochet1, bool crochet2);
// U standing on its base: inner width a, height b (m).
void Nomenclature_DessinUV(WDessin& w, double a, double b, bool branche_gauche, bool crochets);
// U on its side, open to the right: height a between the legs, leg length b (m).
void Nomenclature_DessinUH(WDessin& w, double a, double b, bool branche_basse);
// Closed stirrup of inner sides a and b (m), the larger written inside.
void Nomenclature_Cadre(WDessin& w, double a, double b);
// Pin of length n (cm).
void Nomenclature_Epingle(WDessin& w, int n);
// Open stirrup of length n (cm).
void Nomenclature_Etrier(WDessin& w, int n);
// Lifting hook of height a and leg length b (m).
void Nomenclature_Levage(WDessin& w, double a, double b);

}  // namespace SubDessin
