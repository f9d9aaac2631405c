#pragma once
// The domain a beam's data must lie in: one table of fields, each with its bounds and the
// reason for them, in French. The data entry refuses a value outside its bound beside its
// field, the calculation run names a beam holding one and leaves it out, and the tests walk
// the same table. The project file keeps whatever it held: a project typed with an older
// build opens, and it is the run that refuses the beam, so that the entry pages can show the
// value and the user can mend it.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "records/TEntet.h"
#include "records/TPoutre.h"

namespace Domaine {

enum class Champ {
  // The beam.
  Numero,             // Num[0..2]
  Portee,             // Don[0], m
  Largeur_Ame,        // Don[1], m
  Hauteur,            // Don[2], m
  Largeur_Appui,      // Don[3], Don[4], m
  Dalle,              // Don[5], Don[6], m; also no thicker than the height h
  Largeur_Table,      // Don[7], m
  Hauteur_Calcul,     // Don[8], m
  Retombee_Dalle,     // Don[9], Don[10], m; also the slab within the height h
  Predalle,           // Don[11], Don[12], m; also within its slab
  Part_Suspendue,     // Don[13], fraction
  Charge_Repartie,    // G, Q, MN/m
  Nb_Identique,
  Nom_Appui,          // AppuiG, AppuiD: their length in characters
  Fruit,              // Fruit_g, Fruit_d, m; also no more than the height h, and the top face kept
  Charge_Ponctuelle,  // Ch[r][1], Ch[r][2], MN
  Abscisse_Charge,    // Ch[r][3], m; also within the span when the row holds a load
  Poutre_Secondaire,  // Ch[r][4], Ch[r][5], m; the height also no more than the height h
  Trapeze_Debut,      // x1, m
  Trapeze_Longueur,   // x2, m
  Trapeze_Charge,     // G1, G2, Q1, Q2, MN/m
  Attente_Diametre,   // mm
  Attente_Abscisse,   // xd, m; also within the beam and its supports
  Attente_Espacement_Long,  // ex, m; also the last bar within the beam and its supports
  Attente_Nombre_Long,      // Nb_ex
  Attente_Ordonnee,   // yd, m; also on the top face
  Attente_Espacement_Trans,  // ey, m; also the last bar on the top face
  Attente_Nombre_Trans,      // Nb_ey
  Attente_Longueur,   // Lb, Lh, m; Lb also no more than the height h
  Planelle,           // cm
  Amorce_Epaisseur,   // E_amorce_*, mm; also on the top face
  Amorce_Position,    // Dg_amorce_*, mm; also on the top face
  Attente_Transversale,  // L_attente_At, mm
  // The header, as it applies to every beam.
  Fc28,               // MPa
  Fe,                 // Fel, Fet, MPa
  Fissuration,        // Fis
  Enrobage,           // Enr_vertical, Enr_lateral, m; also less than half the section
  Caquot,             // Caq
  Coefficient_K,      // CK
  Appui_Prefa,        // Apprefa, cm
  Duree_Feu,          // Feu, h
  Unite_Charges,      // Mn
  Diametre_Montage,   // Chm, mm
  Diametre_Transversal,  // Cht, mm
  Barres_Par_Lit,     // Barmin_utilisateur
  Nombre_Lits,        // Lipref_utilisateur
  Diametre_Maxi,      // Fimax_utilisateur, mm
  Diametre_Mini,      // Fimin_utilisateur, mm; also no more than Fimax
  Espacement_Cadres,  // Espact_utilisateur, cm, when the spacing is fixed
  Pas_Cadres,         // Inc_Espact_utilisateur, cm, when the spacing is fixed
  Peau_Hauteur,       // Armapo[1], cm
  Peau_Diametre,      // Armapo[2], Armapo[4], mm
  Peau_Espacement,    // Armapo[3], Armapo[5], cm
  Liaison_Table,      // k_Table_Nervure
  // The curve scales, set by their dialog.
  Echelle_Courbes,    // SubDessin::EchM, EchT
  // The lifting parameters, for a precast beam.
  Levage_Part,        // PLevage_Lap, fraction of the span
  Levage_Distance,    // PLevage_Lap_mini, PLevage_Lap_maxi, m
  Levage_Entraxe,     // PLevage_Long_maxi, m
  Levage_Largeur,     // PLevage_Larg_maxi, m
  // The fire minimums, kept in the file's header.
  Feu_Lits,           // Limini
  Feu_Barres,         // Barmini
  Feu_Chapeaux,       // FChap, fraction of the span
};
inline constexpr int Nombre_Champs = static_cast<int>(Champ::Feu_Chapeaux) + 1;

// One row of the table: the field as the user reads it, its unit as stored, the closed
// interval [Mini, Maxi] (less its minimum when Mini_Exclu), and why.
struct Borne {
  Champ champ;
  const char* Nom;
  const char* Unite;
  double Mini, Maxi;
  bool Mini_Exclu;
  bool Entier;  // a count or a diameter: a whole number
  const char* Raison;
  // When 0 stands for "none" (or another choice) and is admitted besides the interval, what it
  // stands for: "aucune", "au choix".
  const char* Zero = nullptr;
};

const std::array<Borne, Nombre_Champs>& Table();
const Borne& Borne_De(Champ c);

// Whether v lies in the field's interval, or among its values when the field takes only some
// (a NaN never does).
bool Admis(Champ c, double v);

// The interval in words, the values multiplied by `facteur` and shown in `unite` when given
// (the loads are typed in the project's load unit): "entre 0 (exclu) et 100 m". Every text of
// the domain shows its numbers with the user's decimal separator, as the pages do.
std::string Texte_Bornes(Champ c, double facteur = 1, const char* unite = nullptr);
// The refusal said beside a field: "Portée entre 0 (exclu) et 100 m".
std::string Refus(Champ c, double facteur = 1, const char* unite = nullptr);

// A bound that another field may leave empty: its words, or, when no value is left, what
// leaves no room ("la largeur du dessus (b0 et fruits) est de -0,1 m"), never an empty
// interval ("entre 0,3 et 0,2 m").
struct Bornage {
  std::string texte;
  bool aucune_place = false;
  Bornage(std::string t, bool vide = false) : texte(std::move(t)), aucune_place(vide) {}  // NOLINT: a bound's words
};
// The refusal of a field beside it: "Décalage de dalle entre 0 et 0,4 m, ...", or "Décalage de
// dalle : aucune place, la dalle ...".
std::string Refus(const char* nom, const Bornage& b);

// Whether a trapezoidal load lies in the domain (one of no length always does).
bool Trapeze_Admis(const TTrapeze& t);

// The bounds that depend on the beam, one rule each for the entry pages and the run.
// The height the design uses: the design height when given, else the total height.
inline double Hauteur_De_Calcul(double hauteur, double hauteur_calcul) {
  return hauteur_calcul > 0 ? hauteur_calcul : hauteur;
}
// The bars lie inside the covers: two covers leave room only when each is less than half the
// section's side.
inline bool Enrobage_Admis(double enrobage, double cote) { return enrobage < cote / 2; }
// A face leans by no more than the section is high: the section's drawing has room for that
// much on either side, no more.
inline bool Fruit_Admis(double fruit, double hauteur) { return std::fabs(fruit) <= hauteur; }
// The top face keeps the width of the smallest web the domain admits: batters that narrow it
// further would cross the section's faces, and the starter bars and a wall bear on it.
inline constexpr double Dessus_Mini = 0.05;
// The top face's width, m, signed: the web's widened (or narrowed) by the two batters.
inline double Largeur_Dessus_Fruits(double b0, double fruit_g, double fruit_d) { return b0 + fruit_g + fruit_d; }
// The smallest batter that keeps the top face, beside the other one.
inline double Fruit_Mini(double b0, double autre) { return Dessus_Mini - b0 - autre; }
inline bool Dessus_Admis(double b0, double fruit_g, double fruit_d) {
  // A hair under, for a web and batters typed in metres whose sum a double rounds.
  return Largeur_Dessus_Fruits(b0, fruit_g, fruit_d) >= Dessus_Mini - 1e-9;
}
// The bound of a batter that narrows the top face, beside the other batter `autre` ("droit"
// or "gauche"): "entre -0,15 et 0,5 m, le dessus (b0 et fruits) gardant 0,05 m de large", or no
// room when the web and the other batter leave none.
Bornage Texte_Fruit_Dessus(double b0, double autre, const char* cote_autre, double hauteur);
// The batter of the beam that a top face too narrow is said against: the one that narrows the
// top the more (the left one on a tie), so that the refusal names the cause.
inline bool Dessus_Par_La_Gauche(double fruit_g, double fruit_d) { return !(fruit_d < 0) || fruit_g <= fruit_d; }
// A point load bears on its own span, between the supports' inner faces: one beyond them
// belongs to the support or to another span, and the moments the design would find from its
// lever arm drive the curves past any scale a page can hold. Judged for a row holding a load.
inline bool Abscisse_Charge_Admise(double abscisse, double portee) {
  // A hair over, for an abscissa typed equal to a span typed in metres.
  return abscisse >= -1e-9 && abscisse <= portee + 1e-9;
}
// A secondary beam framing into the beam hangs from its top face and ends within its height:
// the boat bars that carry its load pass under its foot inside the beam, and the elevation
// draws its outline there.
inline bool Poutre_Secondaire_Admise(double hauteur_secondaire, double hauteur) {
  return hauteur_secondaire <= hauteur;
}
// A starter bar is anchored in the beam, from its top face down: no deeper than the beam is
// high, or it would stand out of its underside.
inline bool Ancrage_Attente_Admis(double ancrage, double hauteur) { return ancrage <= hauteur; }
// A slab framing into the beam lies within the beam's height: no thicker than it (its sign says
// only how it meets the beam), its top face from the beam's top face (offset 0) down to where
// the slab's underside meets the bottom face. A slab above the beam would not bear on it, and
// the section's drawing has room beside the beam only.
// A slab is at least a centimetre thick: a thinner one is a typing slip (1e-300 m beside a
// flange), and no section drawing holds it.
inline constexpr double Dalle_Mini = 0.01;
inline bool Dalle_Admise(double epaisseur, double hauteur) {
  return epaisseur == 0 || (std::fabs(epaisseur) >= Dalle_Mini - 1e-12 && std::fabs(epaisseur) <= hauteur);
}
// The bound of a slab's depth in words, for a beam `hauteur` high: "0 (aucune), ou entre 0,01 et
// 0,5 m en valeur absolue, la hauteur h".
Bornage Texte_Dalle(double hauteur);
// The bound of a slab's offset in words: "entre 0 et 0,4 m, la hauteur h moins l'épaisseur de la
// dalle", or "0 m, ..." for a slab as deep as the beam; no room for one deeper.
Bornage Texte_Decalage_Dalle(double epaisseur, double hauteur);
inline double Decalage_Dalle_Maxi(double epaisseur, double hauteur) { return hauteur - std::fabs(epaisseur); }
inline bool Decalage_Dalle_Admis(double decalage, double epaisseur, double hauteur) {
  // Without a slab the offset is neither drawn nor calculated, and not judged (a file may keep
  // one from a slab since taken away). A hair over, for a height and a depth typed in metres
  // whose difference a double rounds.
  return epaisseur == 0 || (decalage >= 0 && decalage <= Decalage_Dalle_Maxi(epaisseur, hauteur) + 1e-9);
}
// A precast plank is the lower part of its slab, drawn up from the slab's underside: no
// thicker than the slab. Without a slab it is not drawn, and not judged.
inline bool Predalle_Admise(double predalle, double epaisseur) {
  return epaisseur == 0 || predalle <= std::fabs(epaisseur);
}
// Its bound in words: "au plus 0,2 m, l'épaisseur de la dalle".
std::string Texte_Predalle(double epaisseur);
// The width of the top face, m: the web's, widened (or narrowed) by the two batters, none
// when they narrow it to nothing.
inline double Largeur_Dessus(const TPoutre& p) {
  return std::max(0.0, Largeur_Dessus_Fruits(p.Don[1], p.Fruit_g, p.Fruit_d));
}
// What leaves a wall or a starter group no room across the beam: "la largeur du dessus (b0 et
// fruits) est de -0,1 m".
std::string Sans_Place_Dessus(const TPoutre& p);
// A wall starter (a block wall, or a concrete wall cast with the beam) stands on the top face,
// Dg mm from the top's left edge and E mm thick: it bears on the top over some width at least,
// and may pass either edge (flush with a facing brick, a wall wider than the web) by no more
// than the section is high, which the section's drawing holds beside the beam. The top's
// width and the height in whole mm, as the wall's values are stored.
inline double Amorce_Maxi(double largeur_dessus) { return std::floor(largeur_dessus * 1000 + 1e-6); }
inline double Debord_Amorce_Maxi(double hauteur) { return std::floor(hauteur * 1000 + 1e-6); }
inline double Epaisseur_Amorce_Maxi(double largeur_dessus, double hauteur) {
  return Amorce_Maxi(largeur_dessus) + 2 * Debord_Amorce_Maxi(hauteur);
}
inline bool Epaisseur_Amorce_Admise(double epaisseur, double largeur_dessus, double hauteur) {
  return epaisseur <= Epaisseur_Amorce_Maxi(largeur_dessus, hauteur);
}
// The wall's left face: no further left than the overhang allows, nor so far that the wall
// stands wholly left of the top (it keeps 1 mm on it); likewise on the right.
inline double Position_Amorce_Mini(double epaisseur, double hauteur) {
  return std::max(-Debord_Amorce_Maxi(hauteur), 1 - epaisseur);
}
inline double Position_Amorce_Maxi(double epaisseur, double largeur_dessus, double hauteur) {
  return std::min(Amorce_Maxi(largeur_dessus) - 1, Amorce_Maxi(largeur_dessus) + Debord_Amorce_Maxi(hauteur) - epaisseur);
}
inline bool Amorce_Admise(double position, double epaisseur, double largeur_dessus, double hauteur) {
  // A top face narrower than a millimetre holds no wall at all.
  return Amorce_Maxi(largeur_dessus) >= 1 && position >= Position_Amorce_Mini(epaisseur, hauteur) &&
         position <= Position_Amorce_Maxi(epaisseur, largeur_dessus, hauteur);
}
// How a wall's values, stored in whole mm, are said: in mm as the run reads them, or in the
// metres its dialog types them in.
struct Unite_Amorce {
  double facteur;
  int decimales;
  const char* unite;
};
inline constexpr Unite_Amorce Amorce_En_Mm{1, 0, "mm"}, Amorce_En_M{0.001, 3, "m"};
// The wall's place on the beam `p`: "entre -199 et 249 mm depuis l'arête gauche du dessus, pour
// une épaisseur de 200 mm", or no room where the batters leave the top face none.
Bornage Texte_Position_Amorce(const TPoutre& p, double epaisseur, Unite_Amorce u = Amorce_En_Mm);
// The wall's thickness: "au plus 1250 mm, la largeur du dessus de la poutre et sa hauteur h de
// chaque côté".
std::string Texte_Epaisseur_Amorce(const TPoutre& p, Unite_Amorce u = Amorce_En_Mm);

// Starter bars stand in the beam and rise from its top face, where its drawings show them:
// along it (xd from the left support's inner face) from the left support's outer face to the
// right one's, across it (yd from the web's left face at its foot) within the top face that the
// batters widen or narrow. Each group's first and last bars lie there.
struct Etendue {
  double Mini, Maxi;
  // A hair over, for lengths typed in metres whose sum a double rounds.
  bool Tient(double v) const { return v >= Mini - 1e-9 && v <= Maxi + 1e-9; }
};
inline Etendue Attentes_Long(const TPoutre& p) { return {-p.Don[3], p.Don[0] + p.Don[4]}; }
inline Etendue Attentes_Trans(const TPoutre& p) { return {-p.Fruit_g, p.Don[1] + p.Fruit_d}; }
inline Etendue Etendue_Attentes(const TPoutre& p, bool en_travers) {
  return en_travers ? Attentes_Trans(p) : Attentes_Long(p);
}
// A group's first bar along the beam or across it: "entre -0,25 et 5,25 m, la poutre et ses
// appuis", or what leaves it no room.
Bornage Texte_Position_Attentes(const TPoutre& p, bool en_travers);
// The largest spacing that keeps the last of `espacements` spacings from `debut` within `e`.
inline double Espacement_Maxi(Etendue e, double debut, int espacements) {
  return espacements > 0 ? (e.Maxi - debut) / espacements : e.Maxi - e.Mini;
}
// A group's spacing, its first bar at `debut`: "au plus 0,075 m pour 2 espacements, la dernière
// attente sur le dessus de la poutre".
std::string Texte_Espacement_Attentes(const TPoutre& p, bool en_travers, double debut, int espacements);
// A starter's anchorage under the top face: "au plus 0,5 m sous le dessus, la hauteur h", or no
// room under a height below 0 (a file may hold one).
Bornage Texte_Ancrage_Attente(double hauteur);
// A point load's abscissa on its span: "entre 0 et 5 m, la portée", "0 m, la portée" on a span
// not typed yet, or no room on one below 0.
Bornage Texte_Abscisse_Charge(double portee);
// A secondary beam's height: "au plus 0,5 m de haut, la hauteur h", or no room under a height
// below 0.
Bornage Texte_Poutre_Secondaire(double hauteur);
// A batter's bound by the height alone, positive wherever it is judged: "entre -0,5 et 0,5 m,
// la hauteur h".
std::string Texte_Fruit(double hauteur);

// A support's name is written beside its support on the elevation and, when long, broken in
// lines under the beam: 500 characters (code points, not bytes) at most, a line or two there,
// and no tab or other control character, which has no width the layout can hold.
inline constexpr std::size_t Nom_Appui_Maxi = 500;
bool Nom_Appui_Admis(const std::string& nom);
// The refusal beside the field: "Nom d'appui : 10000 caractères, 500 au plus (...)", or
// "Nom d'appui : une tabulation au caractère 3, sans tabulation ni caractère de contrôle (...)".
std::string Refus_Nom_Appui(const std::string& nom);

// A number as the messages show it, with the user's decimal separator (NumberFormat's):
// "-4,5", "100", "1e+300"; a whole number in full when `entier`: "-2147483648".
std::string Nombre(double v, bool entier = false);
// The same with at most `decimales` decimals, as the field shows it ("0,133" for a bound of
// 0.133333 m): `sens` -1 rounds down (an upper bound, so that the value said is admitted),
// +1 up (a lower bound), 0 to the nearest; a value too small or too large for them is said as
// Nombre says it ("1e-300").
std::string Nombre(double v, int decimales, int sens);
// The decimals a field's value is shown with: 3 for metres, none for a whole number.
int Decimales(Champ c);

// The header values the project file keeps besides TEntet: the fire minimums that the
// "Stabilité au feu" menu sets (layers, bars a layer, the top bars' length as a part of the span).
struct Minimums_Feu {
  int Limini = 0;
  int Barmini = 0;
  double FChap = 0;
};

// A value of a beam outside the domain: which field, where in the beam, the value and the
// bound it breaks.
struct Ecart {
  Champ champ;
  std::string Ou;      // the field's place when the name alone does not say it ("charge ponctuelle 3")
  double Valeur = 0;
  std::string Borne;   // the bound broken, in words
  std::string Raison;  // why, for a bound that depends on the beam; empty: the row's reason
  bool Aucune_Place = false;  // Borne says what leaves no value admitted
};

// The first value of the header that lies outside the domain whatever the beam: a run holding
// one calculates no beam at all. Nothing when the header may be used.
std::optional<Ecart> Hors_Domaine_Entete(const TEntet& e);
// The same for the fire minimums, which the calculation state holds beside the header.
std::optional<Ecart> Hors_Domaine_Feu(const Minimums_Feu& feu);

// The first value of the beam, or of the header and of Module1's lifting parameters as they
// apply to it, that lies outside the domain; nothing when the beam may be calculated.
std::optional<Ecart> Hors_Domaine(const TPoutre& p, const TEntet& e);

// The first value of the beam's starter bars and wall starters outside the domain, judged
// against the beam's dimensions as it holds them: the entry page asks it of the dimensions it
// is about to store, which the dialogs' values must keep fitting.
std::optional<Ecart> Hors_Domaine_Attentes_Amorces(const TPoutre& p);

// The reason a run gives for leaving the beam out: "Portée = -4,5 m : attendu entre 0
// (exclu) et 100 m (une travée ...)".
std::string Texte(const Ecart& ecart);
// The reason a run gives, once, for calculating nothing: "En-tête : Fc28 = 5 MPa : attendu
// ... ; aucune poutre calculée."
std::string Texte_Entete(const Ecart& ecart);

}  // namespace Domaine
