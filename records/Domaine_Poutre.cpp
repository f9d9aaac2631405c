/*
 * Judges a beam and its header against the bounds of their fields, and words each refusal in
 * French. A constant table gives every field its interval, unit and reason: Admis tests a value
 * against it and Texte_Bornes writes it. Bounds that hang on other values of the beam go through
 * predicates such as Dalle_Admise, each paired with a function here that words the same bound. The
 * Hors_Domaine functions walk the fields through a Controle, which keeps the first refusal, and
 * Texte makes a sentence of it. Numbers follow NumberFormat::DecimalSeparator, and the lifting
 * settings are read from Module1, so results depend on that shared state too.
 */
#include "records/Domaine_Poutre.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/NumberFormat.h"
#include "base/TextEncoding.h"
#include "records/Module1.h"

namespace Domaine {

namespace {

// The reasons are said between parentheses after the bound, so they hold none of their own.
// The bounds come from what a building holds, not from what a number type holds: a beam
// inside them is calculated and drawn in a moment, and every count stays far below the
// integer limits.
constexpr std::array<Borne, Nombre_Champs> kTable{{
    {Champ::Numero, "Numéro de poutre", "", 0, 32767, false, true,
     "la plage de calcul se donne par des numéros de 0 à 32767"},
    {Champ::Portee, "Portée", "m", 0.1, 100, false, false,
     "une travée de bâtiment mesure de 10 cm à 100 m"},
    {Champ::Largeur_Ame, "Largeur b0", "m", 0.05, 10, false, false,
     "une section de poutre mesure de 5 cm à 10 m de large"},
    {Champ::Hauteur, "Hauteur h", "m", 0.05, 10, false, false,
     "une section de poutre mesure de 5 cm à 10 m de haut"},
    {Champ::Largeur_Appui, "Largeur d'appui", "m", 0, 10, false, false,
     "un appui ne dépasse pas 10 m de large ; 0 : aucun"},
    {Champ::Dalle, "Épaisseur de dalle", "m", -10, 10, false, false,
     "une dalle qui porte sur la poutre se tient dans sa hauteur h, 10 m au plus"},
    {Champ::Largeur_Table, "Largeur de table", "m", 0, 20, false, false,
     "une table de compression ne dépasse pas l'entraxe des poutres, 20 m au plus"},
    {Champ::Hauteur_Calcul, "Hauteur de calcul", "m", 0.05, 10, false, false,
     "une section de poutre mesure de 5 cm à 10 m de haut", "aucune"},
    {Champ::Retombee_Dalle, "Décalage de dalle", "m", 0, 10, false, false,
     "une dalle qui porte sur la poutre se tient dans sa hauteur h, 10 m au plus"},
    {Champ::Predalle, "Prédalle", "m", -10, 10, false, false,
     "une prédalle fait partie de l'épaisseur de sa dalle, 10 m au plus"},
    {Champ::Part_Suspendue, "Part suspendue", "", 0, 1, false, false,
     "c'est une part de la charge répartie, entre rien et toute"},
    {Champ::Charge_Repartie, "Charge répartie", "MN/m", -10, 10, false, false,
     "aucune poutre ne porte plus de 10 MN/m, soit 1000 t/m"},
    {Champ::Nb_Identique, "Nombre de poutres identiques", "", 0, 10000, false, true,
     "un projet ne compte pas plus de 10000 poutres semblables"},
    {Champ::Nom_Appui, "Nom d'appui", "caractères", 0, Nom_Appui_Maxi, false, true,
     "l'élévation écrit le nom à côté de son appui et, long, en lignes sous la poutre"},
    {Champ::Fruit, "Fruit", "m", -10, 10, false, false,
     "le fruit d'une face ne dépasse pas la hauteur de la section, 10 m au plus"},
    {Champ::Charge_Ponctuelle, "Charge ponctuelle", "MN", -100, 100, false, false,
     "aucune poutre ne porte une charge de plus de 100 MN, soit 10000 t"},
    {Champ::Abscisse_Charge, "Abscisse de charge", "m", -100, 100, false, false,
     "une charge se tient sur sa travée, de 100 m au plus"},
    {Champ::Poutre_Secondaire, "Poutre secondaire", "m", 0, 10, false, false,
     "une poutre secondaire a une section de 10 m au plus, et s'accroche dans la hauteur de la poutre qui la porte"},
    {Champ::Trapeze_Debut, "Début de charge trapézoïdale", "m", -100, 100, false, false,
     "une charge se tient sur une travée de 100 m au plus"},
    {Champ::Trapeze_Longueur, "Longueur chargée", "m", 0.01, 100, false, false,
     "une charge répartie s'étend sur 1 cm à 100 m", "aucune"},
    {Champ::Trapeze_Charge, "Charge trapézoïdale", "MN/m", -10, 10, false, false,
     "aucune poutre ne porte plus de 10 MN/m, soit 1000 t/m"},
    {Champ::Attente_Diametre, "Diamètre des attentes", "mm", 1, 50, false, true,
     "une barre d'armature a jusqu'à 50 mm de diamètre ; hors de la table des aciers, elle est pesée "
     "d'après son diamètre"},
    {Champ::Attente_Abscisse, "Position des attentes", "m", -100, 100, false, false,
     "les attentes se tiennent dans la poutre et ses appuis, 100 m au plus"},
    {Champ::Attente_Espacement_Long, "Espacement des attentes", "m", 0, 100, false, false,
     "les attentes se tiennent dans la poutre et ses appuis, 100 m au plus"},
    {Champ::Attente_Nombre_Long, "Nombre d'espacements", "", 0, 1000, false, true,
     "une attente tous les 10 cm sur 100 m en fait 1000"},
    {Champ::Attente_Ordonnee, "Position des attentes", "m", -10, 10, false, false,
     "les attentes sortent du dessus de la poutre, 10 m au plus"},
    {Champ::Attente_Espacement_Trans, "Espacement des attentes", "m", 0, 10, false, false,
     "les attentes sortent du dessus de la poutre, 10 m au plus"},
    {Champ::Attente_Nombre_Trans, "Nombre d'espacements", "", 0, 100, false, true,
     "une attente tous les 10 cm sur 10 m en fait 100"},
    {Champ::Attente_Longueur, "Longueur des attentes", "m", 0, 10, false, false,
     "une barre d'attente ne dépasse pas 10 m, et s'ancre sous le dessus dans la hauteur de la poutre"},
    {Champ::Planelle, "Planelle", "cm", 0, 50, false, true,
     "une planelle a quelques centimètres d'épaisseur, 50 cm au plus"},
    {Champ::Amorce_Epaisseur, "Épaisseur d'amorce", "mm", 0, 10000, false, true,
     "un mur posé sur la poutre a 10 m d'épaisseur au plus"},
    {Champ::Amorce_Position, "Position d'amorce", "mm", -10000, 30000, false, true,
     "un mur posé sur la poutre porte sur son dessus, qu'il déborde de 10 m au plus"},
    {Champ::Attente_Transversale, "Attente des aciers transversaux", "mm", 0, 10000, false, true,
     "une barre d'attente ne dépasse pas 10 m"},
    {Champ::Fc28, "Fc28", "MPa", 12, 60, false, true,
     "les règles de calcul valent pour un béton de structure, de 12 à 60 MPa"},
    {Champ::Fe, "Limite élastique FE", "MPa", 100, 1000, false, true,
     "un acier d'armature a une limite élastique de 100 à 1000 MPa"},
    {Champ::Fissuration, "Fissuration", "", 0, 2, false, true,
     "trois cas : 0 peu préjudiciable, 1 préjudiciable, 2 très préjudiciable"},
    {Champ::Enrobage, "Enrobage", "m", 0, 1, false, false,
     "un enrobage ne dépasse pas 1 m ni la moitié de la section"},
    {Champ::Caquot, "Coefficient de Caquot", "", 1, 20, false, false,
     "c'est le diviseur des moments sur appuis, de 1 à 20, 8,5 d'ordinaire"},
    {Champ::Coefficient_K, "Coefficient K", "", 0, 1, false, false,
     "le coefficient K vaut de 0 à 1"},
    {Champ::Appui_Prefa, "Appui des poutres préfabriquées", "cm", -100, 100, false, false,
     "une poutre préfabriquée s'appuie de quelques centimètres, 1 m au plus"},
    {Champ::Duree_Feu, "Durée de stabilité au feu", "h", 0, 4, false, false,
     "la stabilité au feu se donne de 0 à 4 h"},
    {Champ::Unite_Charges, "Unité des charges", "", 1, 1000, false, true,
     "les charges se donnent en MN : 1, en kN : 1000 ou en t : 100"},
    {Champ::Diametre_Montage, "Diamètre des aciers de montage", "mm", 6, 12, false, true,
     "les aciers de montage se choisissent de 6 à 12 mm", "au choix"},
    {Champ::Diametre_Transversal, "Diamètre des aciers transversaux", "mm", 6, 10, false, true,
     "les cadres se choisissent de 6 à 10 mm", "au choix"},
    {Champ::Barres_Par_Lit, "Nombre de barres par lit", "", 0, 200, false, true,
     "0 laisse le choix au calcul ; un lit d'une section de 10 m de large tient moins de 200 barres"},
    {Champ::Nombre_Lits, "Nombre de lits", "", 1, 4, false, true,
     "les tables de barres tiennent quatre lits ; 0, d'un fichier ancien, en donne 3", "3 lits"},
    {Champ::Diametre_Maxi, "Diamètre maxi.", "mm", 6, 40, false, true,
     "la table des aciers va de 6 à 40 mm"},
    {Champ::Diametre_Mini, "Diamètre mini.", "mm", 0, 40, false, true,
     "la table des aciers va de 6 à 40 mm ; 0 : sans minimum"},
    {Champ::Espacement_Cadres, "Espacement fixé des cadres", "cm", 1, 100, false, true,
     "des cadres se posent de 1 cm à 1 m l'un de l'autre"},
    {Champ::Pas_Cadres, "Pas de l'espacement des cadres", "cm", 0, 100, false, true,
     "des cadres se posent de 1 cm à 1 m l'un de l'autre"},
    {Champ::Peau_Hauteur, "Hauteur maximum sans armature de peau", "cm", 1, 1000, false, true,
     "une section mesure 10 m de haut au plus"},
    {Champ::Peau_Diametre, "Diamètre de peau", "mm", 1, 50, false, true,
     "une barre d'armature a jusqu'à 50 mm de diamètre ; hors de la table des aciers, elle est pesée "
     "d'après son diamètre"},
    {Champ::Peau_Espacement, "Espacement de peau", "cm", 1, 100, false, true,
     "des armatures de peau et des épingles se posent de 1 cm à 1 m l'une de l'autre"},
    {Champ::Liaison_Table, "Coefficient k de liaison table-nervure", "", 0, 1, false, true,
     "le coefficient k vaut 0 ou 1"},
    {Champ::Echelle_Courbes, "Échelle des courbes", "mm", 0, 1000, true, false,
     "une courbe se dessine à plus de 0 et au plus 1000 mm pour 0,1 MN.m ou 0,1 MN, où le "
     "moindre effort tient déjà sa page"},
    {Champ::Levage_Part, "Premier crochet de levage", "", 0, 0.5, false, false,
     "le premier crochet se tient dans la première moitié de la poutre"},
    {Champ::Levage_Distance, "Distance du premier crochet", "m", 0, 100, false, false,
     "un crochet se tient sur une poutre de 100 m au plus"},
    {Champ::Levage_Entraxe, "Distance entre crochets", "m", 0.1, 100, false, false,
     "les crochets d'une file sont de 10 cm à 100 m l'un de l'autre"},
    {Champ::Levage_Largeur, "Largeur levée par une file", "m", 0, 10, false, false,
     "une section de poutre ne dépasse pas 10 m de large"},
    {Champ::Feu_Lits, "Nombre de lits minimum pour le feu", "", 0, 4, false, true,
     "les tables de barres tiennent quatre lits ; le menu du feu en demande de 0 à 4"},
    {Champ::Feu_Barres, "Nombre de barres par lit minimum pour le feu", "", 0, 200, false, true,
     "un lit d'une section de 10 m de large tient moins de 200 barres ; le menu du feu en demande de 0 à 4"},
    {Champ::Feu_Chapeaux, "Longueur minimum des chapeaux pour le feu", "", 0, 1, false, false,
     "c'est une part de la portée, de rien à toute ; le menu du feu en donne de 0 à 0,6"},
}};

// Borne_De takes a row by the enum's value without searching, so a row out of place would give a
// field the bounds of another. This runs at compile time and stops the build instead.
constexpr bool Table_En_Ordre() {
  for (std::size_t i = 0; i < kTable.size(); ++i)
    if (static_cast<std::size_t>(kTable[i].champ) != i) return false;
  return true;
}
static_assert(Table_En_Ordre(), "one row per field, in the order of the enum");

// The fields that take some values of their interval only.
constexpr int kMontage[] = {6, 8, 10, 12};
constexpr int kTransversal[] = {6, 8, 10};
// The order is the one a refusal shows: "parmi 1, 1000, 100".
constexpr int kUnites[] = {1, 1000, 100};

// An empty span means that the whole interval of the row is open. Admis tests the interval as well
// as the list, so a value added to a list must also lie within its row's bounds. The spans point
// at arrays of static lifetime and can be kept.
std::span<const int> Valeurs(Champ c) {
  switch (c) {
    case Champ::Diametre_Montage:
      return kMontage;
    case Champ::Diametre_Transversal:
      return kTransversal;
    case Champ::Unite_Charges:
      return kUnites;
    default:
      return {};
  }
}

// The space comes with the unit, so a field without one adds nothing, not even a trailing blank. A
// null `unite` takes the row's unit; an empty one writes none.
std::string Unite(const Borne& b, const char* unite) {
  const char* u = unite ? unite : b.Unite;
  return *u ? std::string(" ") + u : std::string();
}

}  // namespace

const std::array<Borne, Nombre_Champs>& Table() { return kTable; }

const Borne& Borne_De(Champ c) { return kTable[static_cast<std::size_t>(c)]; }

// A row with a word for 0 admits 0 before its interval is looked at: a Hauteur_Calcul of 0 passes
// though its minimum is 0.05, while 0.03 is refused. Without such a word, 0 is judged like another
// number.
bool Admis(Champ c, double v) {
  const Borne& b = Borne_De(c);
  if (b.Zero && v == 0) return true;
  // The comparisons are written negated so that a NaN, for which each comparison is false, is
  // refused. Turned into v > b.Maxi, the test would let it through.
  if (!(v <= b.Maxi)) return false;
  if (b.Mini_Exclu ? !(v > b.Mini) : !(v >= b.Mini)) return false;
  if (b.Entier && v != std::floor(v)) return false;
  const std::span<const int> valeurs = Valeurs(c);
  // The fields with a list are all marked whole, so v is a whole number within small bounds by now
  // and the cast loses nothing. A Diametre_Montage of 7 lies between 6 and 12 but is refused here.
  return valeurs.empty() || std::find(valeurs.begin(), valeurs.end(), static_cast<int>(v)) != valeurs.end();
}

// The length comes first because 0 means no load: the start and the four charges are then not
// judged, whatever they hold. Hors_Domaine applies the same order and the same rule in its own
// loop, so a change to one belongs in the other.
bool Trapeze_Admis(const TTrapeze& t) {
  if (!Admis(Champ::Trapeze_Longueur, t.x2)) return false;
  if (t.x2 == 0) return true;
  if (!Admis(Champ::Trapeze_Debut, t.x1)) return false;
  for (double c : {t.G1, t.G2, t.Q1, t.Q2})
    if (!Admis(Champ::Trapeze_Charge, c)) return false;
  return true;
}

// Writes six significant digits, except for a whole number when `entier` is set: 1234567 would
// otherwise come out as 1.23457e+06. The limit of 1e15 keeps the plain form well within the
// buffer. The point is replaced last, once snprintf has written the number.
std::string Nombre(double v, bool entier) {
  if (v == 0) return "0";  // and no "-0"
  char t[48];
  // A count read from a file may hold any int; it is said whole, as it was typed.
  if (entier && v == std::floor(v) && std::fabs(v) < 1e15)
    std::snprintf(t, sizeof t, "%.0f", v);
  else
    std::snprintf(t, sizeof t, "%.6g", v);
  std::string s(t);
  std::replace(s.begin(), s.end(), '.', NumberFormat::DecimalSeparator);
  return s;
}

// Rounds to `decimales` places in the direction that keeps a bound true: `sens` is 1 for a lower
// bound (up), -1 for an upper one (down) and 0 for a plain measure (nearest). At three places
// 0.12345 becomes 0.124 as a minimum and 0.123 as a maximum, so the number a user reads and types
// back is itself within the bound.
std::string Nombre(double v, int decimales, int sens) {
  if (v == 0) return "0";
  const double f = std::pow(10.0, decimales);
  const double x = v * f;
  // Decimales answers -1 for values to be said as they are; they go to the six-digit form, as do
  // infinities, NaN and numbers too large for the scaled rounding to mean anything.
  if (decimales < 0 || !std::isfinite(x) || std::fabs(x) >= 1e15) return Nombre(v);
  // A hair either way, for a bound that a double rounds (0.3 - 0.1).
  const double r = sens < 0 ? std::floor(x + 1e-6) : sens > 0 ? std::ceil(x - 1e-6) : std::round(x);
  if (r == 0) return sens == 0 ? Nombre(v) : "0";  // a value a hair from 0 is said as it is
  char t[48];
  std::snprintf(t, sizeof t, "%.*f", decimales, r / f);
  std::string n(t);
  // Zeros are cut only behind a decimal point: "0.250" becomes "0.25", but with no decimals "100"
  // must not become "1". The loop stops at the point at the latest, which is then dropped too.
  if (n.find('.') != std::string::npos) {
    while (n.back() == '0') n.pop_back();
    if (n.back() == '.') n.pop_back();
  }
  std::replace(n.begin(), n.end(), '.', NumberFormat::DecimalSeparator);
  return n;
}

// Whole fields leave first, so the units below concern only fields with decimals. Metres are shown
// to the millimetre. Echelle_Courbes, in mm and not whole, matches none of the units and gets -1
// like the loads. Texte passes the result to Nombre.
int Decimales(Champ c) {
  const Borne& b = Borne_De(c);
  if (b.Entier) return 0;
  const std::string u = b.Unite;
  if (u == "m") return 3;
  if (u == "cm" || u == "h") return 2;
  if (u == "MPa") return 0;
  if (u.empty()) return 3;
  return -1;  // the loads, shown in the project's unit: said as they are
}

// Even a height too small for a slab leaves the value 0, so this is worded as a bound and not as a
// lack of place. The negated test sends a NaN height the same way. The minimum is rounded up and
// the height down: for 0.4567 m the text says 0,456.
Bornage Texte_Dalle(double hauteur) {
  if (!(hauteur >= Dalle_Mini)) return {"0 (aucune), la hauteur h n'est que de " + Nombre(hauteur, 3, 0) + " m"};
  return {"0 (aucune), ou entre " + Nombre(Dalle_Mini, 3, 1) + " et " + Nombre(hauteur, 3, -1) +
          " m en valeur absolue, la hauteur h"};
}

// With `aucune_place` set, the text holds the cause and not an interval, so it follows a colon
// instead of reading on from the name.
std::string Refus(const char* nom, const Bornage& b) {
  return std::string(nom) + (b.aucune_place ? " : aucune place, " : " ") + b.texte;
}

namespace {

// A name's first control character (C0, DEL or C1). A tab's advance depends on where it stands,
// so no place found for the name holds it; the others write nothing a reader can read.
struct Commande {
  std::size_t rang = 0;  // in characters, from 1; 0: none
  unsigned code = 0;
};
// Counts characters of UTF-8 text, not bytes: a continuation byte (10xxxxxx) is passed over
// without raising the rank. For "é" then a tab, the bytes C3 A9 09 give rank 1, nothing, rank 2,
// and the result is {2, 9}. Rank 0 says that none was found.
Commande Premiere_Commande(std::string_view t) {
  std::size_t rang = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if ((c & 0xC0) == 0x80) continue;
    ++rang;
    if (c < 0x20 || c == 0x7F) return {rang, c};
    // U+0080 to U+009F are C2 followed by a byte from 80 to 9F, and that second byte equals the
    // code point. The mask E0 stops at 9F, so the no-break space, C2 A0, is let through.
    if (c == 0xC2 && i + 1 < t.size() && (static_cast<unsigned char>(t[i + 1]) & 0xE0) == 0x80)
      return {rang, static_cast<unsigned char>(t[i + 1])};  // U+0080 to U+009F
  }
  return {};
}
// Names the characters a user knows and gives the code of the others: DEL in third place reads "un
// caractère de contrôle (U+007F) au caractère 3".
std::string Texte_Commande(const Commande& c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", c.code);
  const std::string quoi = c.code == '\t'                   ? "une tabulation"
                           : c.code == '\n' || c.code == '\r' ? "un saut de ligne"
                                                              : std::string("un caractère de contrôle (") + code + ")";
  return quoi + " au caractère " + std::to_string(c.rang);
}
constexpr const char* kSans_Commande = "sans tabulation ni caractère de contrôle";
constexpr const char* kRaison_Commande = "l'élévation n'écrit un nom qu'en caractères visibles et en espaces";

}  // namespace

// The limit counts code points, so an accented letter weighs as one character and not as its two
// bytes. Hors_Domaine makes the same two tests, each with its own text.
bool Nom_Appui_Admis(const std::string& nom) {
  return TextEncoding::CodePoints(nom) <= Nom_Appui_Maxi && Premiere_Commande(nom).rang == 0;
}

// Meant for a name that Nom_Appui_Admis refuses: the length is not tested again, so whatever holds
// no control character is worded as too long. The control character goes first, as in
// Hors_Domaine.
std::string Refus_Nom_Appui(const std::string& nom) {
  const Borne& b = Borne_De(Champ::Nom_Appui);
  if (const Commande c = Premiere_Commande(nom); c.rang > 0)
    return std::string(b.Nom) + " : " + Texte_Commande(c) + ", " + kSans_Commande + " (" + kRaison_Commande + ")";
  return std::string(b.Nom) + " : " + std::to_string(TextEncoding::CodePoints(nom)) + " caractères, " +
         std::to_string(Nom_Appui_Maxi) + " au plus (" + b.Raison + ")";
}

namespace {

// The reasons are written with the French comma; a decimal comma (between two digits, not the
// comma of a list) is shown as the user's separator, like the numbers beside it.
std::string Avec_Separateur(std::string t) {
  // Starting at 1 and stopping before the last byte gives each comma looked at a neighbour on both
  // sides. The casts matter because the reasons hold accented letters, whose bytes may be negative
  // as char, and isdigit is undefined for those.
  for (std::size_t i = 1; i + 1 < t.size(); ++i)
    if (t[i] == ',' && std::isdigit(static_cast<unsigned char>(t[i - 1])) && std::isdigit(static_cast<unsigned char>(t[i + 1])))
      t[i] = NumberFormat::DecimalSeparator;
  return t;
}

}  // namespace

// `facteur` turns the row's unit into the one shown and `unite` names it, so they go together:
// Portee with 1000 and "mm" gives "entre 100 et 100000 mm". The word for 0 comes in front, as in
// "0 (aucune) ou entre 0,05 et 10 m" for Hauteur_Calcul.
std::string Texte_Bornes(Champ c, double facteur, const char* unite) {
  const Borne& b = Borne_De(c);
  const std::string zero = b.Zero ? std::string("0 (") + b.Zero + ") ou " : std::string();
  // A list is written as its values stand, in the row's own unit, with `facteur` and `unite` left
  // aside: "0 (au choix) ou parmi 6, 8, 10, 12 mm" for Diametre_Montage.
  if (const std::span<const int> valeurs = Valeurs(c); !valeurs.empty()) {
    std::string t = zero + "parmi ";
    for (std::size_t i = 0; i < valeurs.size(); ++i) t += (i ? ", " : "") + std::to_string(valeurs[i]);
    return t + Unite(b, nullptr);
  }
  std::string t = zero + "entre " + Nombre(b.Mini * facteur) + (b.Mini_Exclu ? " (exclu)" : "") + " et " +
                  Nombre(b.Maxi * facteur) + Unite(b, unite);
  // A whole number of mm is no whole number of the metres it is typed in.
  if (b.Entier && facteur == 1) t += ", nombre entier";
  return t;
}

// The field's name leads straight into its bounds: "Portée entre 0,1 et 100 m".
std::string Refus(Champ c, double facteur, const char* unite) {
  return std::string(Borne_De(c).Nom) + " " + Texte_Bornes(c, facteur, unite);
}

namespace {

// Walks the beam's fields in the order of the entry pages, stopping at the first one outside.
class Controle {
 public:
  // The order of the calls decides what is reported: once a refusal is held, the later ones change
  // nothing. A field's row is therefore tested before its narrower bound where both apply, and
  // dimensions before what depends on them.
  void Valeur(Champ c, double v, std::string ou = {}) {
    if (ecart_ || Admis(c, v)) return;
    // The reason is left empty, which makes Texte take the one in the field's row.
    ecart_ = Ecart{c, std::move(ou), v, Texte_Bornes(c), {}};
  }
  // A bound that depends on another value of the beam, its text made only for a value refused:
  // every beam of a run is checked, and writing its numbers is dearer than the check.
  // `raison` says why that bound holds for this beam.
  template <class Borne>
  void Relatif(Champ c, double v, std::string ou, bool admis, Borne borne, const char* raison) {
    // The caller has already worked out `admis`, refusal held or not; only the text waits. Since
    // `borne` runs before this method returns, or not at all, the lambdas can capture the caller's
    // locals by reference. They may return a plain string, which becomes a Bornage here.
    if (ecart_ || admis) return;
    Bornage b = borne();
    ecart_ = Ecart{c, std::move(ou), v, std::move(b.texte), raison, b.aucune_place};
  }
  // Empty while no field is refused. The functions below return it directly, and Hors_Domaine also
  // fills it with the header's refusal.
  std::optional<Ecart> ecart_;
};

// A bound that depends on the beam, in metres as the fields show them: "entre -0,25 et 4,25 m",
// or the one value admitted when the two meet ("0 m"), never "entre 0 et 0"; `suite` says
// which values bound it. For a bound no field can leave empty.
std::string Intervalle(double mini, double maxi, int decimales, const char* unite, const std::string& suite) {
  // Both ends are rounded inwards and compared as text, so ends that differ by less than can be
  // shown count as one value: 0.1004 and 0.1016 both give 0,101 at three places.
  const std::string a = Nombre(mini, decimales, 1), b = Nombre(maxi, decimales, -1);
  return (a == b ? a : "entre " + a + " et " + b) + " " + unite + suite;
}
// The same where another field may leave no value: then `sans_place`, what leaves none.
Bornage Entre(double mini, double maxi, int decimales, const char* unite, const std::string& sans_place,
              const std::string& suite) {
  // The tolerance keeps two ends that should meet, but which rounding in a double puts a hair
  // apart, from being reported as no place. Ends that are NaN fail the test and give `sans_place`.
  if (!(mini <= maxi + 1e-9)) return {sans_place, true};
  return {Intervalle(mini, maxi, decimales, unite, suite)};
}
// Rounded down, so that the value shown can itself be entered.
std::string Au_Plus(double maxi, int decimales, const char* unite) {
  return "au plus " + Nombre(maxi, decimales, -1) + " " + unite;
}

std::string Rang(const char* quoi, int i) { return std::string(quoi) + " " + std::to_string(i); }

// What holds a starter group along the beam or across it.
const char* Sur_Quoi_Attentes(bool en_travers) { return en_travers ? "le dessus de la poutre" : "la poutre et ses appuis"; }

// The starter bars and the wall starters, which their dialogs hold and the beam's dimensions
// bound.
void Attentes_Et_Amorces(Controle& k, const TPoutre& p) {
  // Groups count from 0 in the array and from 1 in the text, as "groupe 1". The order is that of
  // the fields: a group's own rows first, then what the beam allows it.
  for (std::size_t g = 0; g < p.Attentes.size(); ++g) {
    const TAttentes& a = p.Attentes[g];
    if (a.Diam <= 0) continue;  // group not used
    const std::string ou = Rang("groupe", static_cast<int>(g) + 1);
    k.Valeur(Champ::Attente_Diametre, a.Diam, ou);
    k.Valeur(Champ::Attente_Abscisse, a.xd, ou);
    k.Valeur(Champ::Attente_Espacement_Long, a.ex, ou);
    k.Valeur(Champ::Attente_Nombre_Long, a.Nb_ex, ou);
    k.Valeur(Champ::Attente_Ordonnee, a.yd, ou);
    k.Valeur(Champ::Attente_Espacement_Trans, a.ey, ou);
    k.Valeur(Champ::Attente_Nombre_Trans, a.Nb_ey, ou);
    k.Valeur(Champ::Attente_Longueur, a.Lb, ou + ", sous le dessus");
    k.Valeur(Champ::Attente_Longueur, a.Lh, ou + ", au-dessus");
    // The row allows 10 m at most; this narrows it to the height of this beam, Don[2]. Only the
    // length below the top is concerned: Lh, above it, keeps the row's bound alone.
    k.Relatif(Champ::Attente_Longueur, a.Lb, ou + ", sous le dessus", Ancrage_Attente_Admis(a.Lb, p.Don[2]),
              [&] { return Texte_Ancrage_Attente(p.Don[2]); },
              "une attente s'ancre sous le dessus, dans la hauteur de la poutre");
    // Within the beam, as its drawings show it.
    const struct {
      Champ debut, espacement;
      double xd, ex;
      int n;
      const char* raison;
    } files[] = {{Champ::Attente_Abscisse, Champ::Attente_Espacement_Long, a.xd, a.ex, a.Nb_ex,
                  "les attentes se tiennent dans la poutre et ses appuis"},
                 {Champ::Attente_Ordonnee, Champ::Attente_Espacement_Trans, a.yd, a.ey, a.Nb_ey,
                  "les attentes sortent du dessus de la poutre"}};
    // The same two tests serve along the beam and across it: the first starter, then the last. The
    // start goes first because the greatest spacing is worked out from it.
    for (const auto& f : files) {
      const bool en_travers = f.debut == Champ::Attente_Ordonnee;
      const Etendue e = Etendue_Attentes(p, en_travers);
      k.Relatif(f.debut, f.xd, ou, e.Tient(f.xd), [&] { return Texte_Position_Attentes(p, en_travers); }, f.raison);
      // The last starter stands at start + number x spacing: 0.1 + 4 x 0.25 = 1.1 m. Testing the
      // two ends is enough, since the rows above have refused a negative number or spacing and the
      // other starters stand between them. With 0 spacings the last is the first, and the spacing
      // has no effect.
      k.Relatif(f.espacement, f.ex, ou, e.Tient(f.xd + f.n * f.ex),
                [&] { return Texte_Espacement_Attentes(p, en_travers, f.xd, f.n); }, f.raison);
    }
  }
  // A thickness of 0 or less is no wall starter, and its place is not read.
  const double dessus = Largeur_Dessus(p), h = p.Don[2];
  const struct {
    double e, dg;
    const char* ou;
    const char* raison;
  } murs[] = {{double(p.E_amorce_parpaings), double(p.Dg_amorce_parpaings), "parpaings",
               "un mur de parpaings porte sur le dessus de la poutre et le déborde d'au plus sa hauteur h"},
              {double(p.E_amorce_beton), double(p.Dg_amorce_beton), "béton",
               "une amorce de voile coulée avec la poutre porte sur son dessus et le déborde d'au plus sa hauteur h"}};
  for (const auto& m : murs) {
    if (!(m.e > 0)) continue;
    k.Valeur(Champ::Amorce_Epaisseur, m.e, m.ou);
    // The thickness is settled before the position, whose range is worked out from it; the other
    // way round, a position could be refused because of a thickness that is itself outside.
    k.Relatif(Champ::Amorce_Epaisseur, m.e, m.ou, Epaisseur_Amorce_Admise(m.e, dessus, h),
              [&] { return Texte_Epaisseur_Amorce(p); }, m.raison);
    // Its place is judged against the beam alone, a narrower bound than the row's.
    k.Relatif(Champ::Amorce_Position, m.dg, m.ou, Amorce_Admise(m.dg, m.e, dessus, h),
              [&] { return Texte_Position_Amorce(p, m.e); }, m.raison);
  }
}

}  // namespace

// The offset starts at 0, so a greatest offset below 0 leaves no value and the slab's thickness is
// given as the cause. The thickness may be negative, hence its absolute value in the text.
Bornage Texte_Decalage_Dalle(double epaisseur, double hauteur) {
  return Entre(0, Decalage_Dalle_Maxi(epaisseur, hauteur), 3, "m",
               "la dalle, de " + Nombre(std::fabs(epaisseur), 3, 0) + " m, est plus épaisse que la hauteur h, de " +
                   Nombre(hauteur, 3, 0) + " m",
               ", la hauteur h moins l'épaisseur de la dalle");
}

// Says why the top face has no room, for starters across it and for wall starters alike. The width
// is a measure and not a bound, so it is rounded to the nearest.
std::string Sans_Place_Dessus(const TPoutre& p) {
  return "la largeur du dessus (b0 et fruits) est de " + Nombre(Largeur_Dessus_Fruits(p.Don[1], p.Fruit_g, p.Fruit_d), 3, 0) +
         " m";
}

// Takes its ends from Etendue_Attentes, as the test in Attentes_Et_Amorces does, so that the text
// and the judgement speak of the same range. If that range is empty, the cause named is the width
// of the top across the beam, or the length with the supports along it.
Bornage Texte_Position_Attentes(const TPoutre& p, bool en_travers) {
  const Etendue e = Etendue_Attentes(p, en_travers);
  return Entre(e.Mini, e.Maxi, 3, "m",
               en_travers ? Sans_Place_Dessus(p)
                          : "la poutre et ses appuis mesurent " + Nombre(e.Maxi - e.Mini, 3, 0) + " m",
               std::string(", ") + Sur_Quoi_Attentes(en_travers));
}

// The limit concerns the last starter, so it depends on where the first one stands and on how many
// spacings follow. Both are passed in, and the number is repeated in the text because the limit
// holds for it alone.
std::string Texte_Espacement_Attentes(const TPoutre& p, bool en_travers, double debut, int espacements) {
  return Au_Plus(Espacement_Maxi(Etendue_Attentes(p, en_travers), debut, espacements), 3, "m") + " pour " +
         std::to_string(espacements) + " espacements, la dernière attente sur " + Sur_Quoi_Attentes(en_travers);
}

// A height of 0 still admits a length of 0 and reads "au plus 0 m"; only a negative one leaves no
// value.
Bornage Texte_Ancrage_Attente(double hauteur) {
  if (hauteur < 0) return {"la hauteur h est de " + Nombre(hauteur, 3, 0) + " m", true};
  return {Au_Plus(hauteur, 3, "m") + " sous le dessus, la hauteur h"};
}

// A span of 5.4 gives "entre 0 et 5,4 m, la portée". A span of 0 leaves the single value "0 m",
// and a negative one no place.
Bornage Texte_Abscisse_Charge(double portee) {
  return Entre(0, portee, 3, "m", "la portée est de " + Nombre(portee, 3, 0) + " m", ", la portée");
}

// Follows the same rule as Texte_Ancrage_Attente: a height of 0 is still a bound, a negative one
// is a cause.
Bornage Texte_Poutre_Secondaire(double hauteur) {
  if (hauteur < 0) return {"la hauteur h est de " + Nombre(hauteur, 3, 0) + " m", true};
  return {Au_Plus(hauteur, 3, "m") + " de haut, la hauteur h"};
}

// The slab's thickness may carry a sign, and only its size bounds the part; with no slab the text
// reads "au plus 0 m".
std::string Texte_Predalle(double epaisseur) {
  return Au_Plus(std::fabs(epaisseur), 3, "m") + ", l'épaisseur de la dalle";
}

// Needs a height of 0 or more: Intervalle does not look for an empty range, and a negative height
// would put the ends the wrong way round. Hors_Domaine tests the height earlier, so a text made
// for its refusal meets this.
std::string Texte_Fruit(double hauteur) { return Intervalle(-hauteur, hauteur, 3, "m", ", la hauteur h"); }

// The range is worked out in the unit of `epaisseur` and only then multiplied by `u.facteur`, so
// the inward rounding happens in the unit the user reads. The thickness is repeated in the text
// because the range holds for that thickness alone.
Bornage Texte_Position_Amorce(const TPoutre& p, double epaisseur, Unite_Amorce u) {
  const double dessus = Largeur_Dessus(p), h = p.Don[2];
  // A top face narrower than a millimetre holds no wall, whatever its thickness.
  if (Amorce_Maxi(dessus) < 1) return {Sans_Place_Dessus(p), true};
  // A unit shown without decimals keeps the thickness whole through Nombre(v, true); one with
  // decimals rounds it to the same places as the range.
  const std::string e = u.decimales > 0 ? Nombre(epaisseur * u.facteur, u.decimales, 0) : Nombre(epaisseur, true);
  return Entre(Position_Amorce_Mini(epaisseur, h) * u.facteur, Position_Amorce_Maxi(epaisseur, dessus, h) * u.facteur,
               u.decimales, u.unite, Sans_Place_Dessus(p),
               " depuis l'arête gauche du dessus, pour une épaisseur de " + e + " " + u.unite);
}

// Like the position, the limit is converted first and rounded down afterwards, in the unit shown.
std::string Texte_Epaisseur_Amorce(const TPoutre& p, Unite_Amorce u) {
  return Au_Plus(Epaisseur_Amorce_Maxi(Largeur_Dessus(p), p.Don[2]) * u.facteur, u.decimales, u.unite) +
         ", la largeur du dessus de la poutre et sa hauteur h de chaque côté";
}

// Two limits bear on the low side, the height of the section and the width the top must keep, and
// the higher one binds: with -0.5 from the height and -0.25 from the width, the text starts at
// -0,25. If the width asks for more than the height allows, no value is left and the cause is what
// b0 and the other face give.
Bornage Texte_Fruit_Dessus(double b0, double autre, const char* cote_autre, double hauteur) {
  return Entre(std::max(-hauteur, Fruit_Mini(b0, autre)), hauteur, 3, "m",
               std::string("la largeur du dessus sans ce fruit (b0 et fruit ") + cote_autre + ") est de " +
                   Nombre(b0 + autre, 3, 0) + " m",
               ", le dessus (b0 et fruits) gardant " + Nombre(Dessus_Mini, 3, 0) + " m de large");
}

// Runs the starters' part of the walk alone. It reads the beam's dimensions without judging them,
// so a beam whose dimensions are outside their rows needs Hors_Domaine to say so.
std::optional<Ecart> Hors_Domaine_Attentes_Amorces(const TPoutre& p) {
  Controle k;
  Attentes_Et_Amorces(k, p);
  return k.ecart_;
}

// Looks at the header without a beam. What depends on both, the covers against the section and the
// bearing of precast beams, is left to Hors_Domaine, so a header accepted here can still be
// refused with a given beam.
std::optional<Ecart> Hors_Domaine_Entete(const TEntet& e) {
  Controle k;
  k.Valeur(Champ::Fc28, e.Fc28);
  k.Valeur(Champ::Fe, e.Fel, "longitudinaux");
  k.Valeur(Champ::Fe, e.Fet, "transversaux");
  k.Valeur(Champ::Fissuration, e.Fis);
  k.Valeur(Champ::Enrobage, e.Enr_vertical, "vertical");
  k.Valeur(Champ::Enrobage, e.Enr_lateral, "latéral");
  k.Valeur(Champ::Unite_Charges, e.Mn);
  k.Valeur(Champ::Caquot, e.Caq);
  k.Valeur(Champ::Coefficient_K, e.CK);
  k.Valeur(Champ::Appui_Prefa, e.Apprefa);
  k.Valeur(Champ::Duree_Feu, e.Feu);
  k.Valeur(Champ::Diametre_Montage, e.Chm);
  k.Valeur(Champ::Diametre_Transversal, e.Cht);
  k.Valeur(Champ::Barres_Par_Lit, e.Barmin_utilisateur);
  k.Valeur(Champ::Nombre_Lits, e.Lipref_utilisateur);
  k.Valeur(Champ::Diametre_Maxi, e.Fimax_utilisateur);
  k.Valeur(Champ::Diametre_Mini, e.Fimin_utilisateur);
  // A smallest diameter above the largest leaves the bar choice nothing to take.
  k.Relatif(Champ::Diametre_Mini, e.Fimin_utilisateur, "", e.Fimin_utilisateur <= e.Fimax_utilisateur,
            [&] { return "au plus le diamètre maxi., " + Nombre(e.Fimax_utilisateur) + " mm"; },
            "au-dessus du plus grand, le choix des barres ne trouverait aucun diamètre");
  // The series of spacings is read only when the spacing is fixed.
  if (!e.FlEspac_cadre_libre) {
    // With free spacing the two values are not judged and may hold anything.
    k.Valeur(Champ::Espacement_Cadres, e.Espact_utilisateur);
    k.Valeur(Champ::Pas_Cadres, e.Inc_Espact_utilisateur);
  }
  // Armapo is read from index 1: the height without skin bars, then diameter and spacing of the
  // skin bars (2 and 3) and of the pins (4 and 5). The word passed with each tells the two pairs
  // apart in the refusal.
  k.Valeur(Champ::Peau_Hauteur, e.Armapo[1]);
  k.Valeur(Champ::Peau_Diametre, e.Armapo[2], "armatures");
  k.Valeur(Champ::Peau_Espacement, e.Armapo[3], "armatures");
  k.Valeur(Champ::Peau_Diametre, e.Armapo[4], "épingles");
  k.Valeur(Champ::Peau_Espacement, e.Armapo[5], "épingles");
  k.Valeur(Champ::Liaison_Table, e.k_Table_Nervure);
  return k.ecart_;
}

// Neither Hors_Domaine nor Hors_Domaine_Entete includes these minimums; a caller that uses them
// asks for this test separately.
std::optional<Ecart> Hors_Domaine_Feu(const Minimums_Feu& feu) {
  Controle k;
  k.Valeur(Champ::Feu_Lits, feu.Limini);
  k.Valeur(Champ::Feu_Barres, feu.Barmini);
  k.Valeur(Champ::Feu_Chapeaux, feu.FChap);
  return k.ecart_;
}

// The beam's own dimensions are judged first, since the bounds that follow are worked out from
// them; then come loads, starters, the header and lastly what ties the header to the beam. The
// header's walk has its own Controle, so its result is taken only while nothing is held, or it
// would replace an earlier refusal. An empty result means that beam and header are both within
// bounds.
std::optional<Ecart> Hors_Domaine(const TPoutre& p, const TEntet& e) {
  Controle k;
  for (int n : p.Num) k.Valeur(Champ::Numero, n);
  k.Valeur(Champ::Portee, p.Don[0]);
  k.Valeur(Champ::Largeur_Ame, p.Don[1]);
  k.Valeur(Champ::Hauteur, p.Don[2]);
  k.Valeur(Champ::Largeur_Appui, p.Don[3], "gauche");
  k.Valeur(Champ::Largeur_Appui, p.Don[4], "droit");
  // A name written in visible characters and blanks, its length in characters as the user
  // counts them.
  for (const auto& [nom, ou] : {std::pair{&p.AppuiG, "gauche"}, std::pair{&p.AppuiD, "droit"}}) {
    // The length is the value reported for both refusals of a name, even the one for a control
    // character, where the text of the bound tells which character and where.
    const auto longueur = static_cast<double>(TextEncoding::CodePoints(*nom));
    const Commande c = Premiere_Commande(*nom);
    k.Relatif(Champ::Nom_Appui, longueur, ou, c.rang == 0,
              [&] { return std::string(kSans_Commande) + ", " + Texte_Commande(c); }, kRaison_Commande);
    // The empty reason lets Texte fall back on the one in the row.
    k.Relatif(Champ::Nom_Appui, longueur, ou, longueur <= Nom_Appui_Maxi,
              [] { return "au plus " + std::to_string(Nom_Appui_Maxi) + " caractères"; }, "");
  }
  k.Valeur(Champ::Dalle, p.Don[5], "gauche");
  k.Valeur(Champ::Dalle, p.Don[6], "droite");
  k.Valeur(Champ::Largeur_Table, p.Don[7]);
  k.Valeur(Champ::Hauteur_Calcul, p.Don[8]);
  // A slab within the beam's height. Its offset is judged against the height alone, which
  // lies within the row's bounds: the refusal then names the bound that holds for this beam.
  for (const auto& [dalle, decalage, ou] :
       {std::tuple{p.Don[5], p.Don[9], "gauche"}, std::tuple{p.Don[6], p.Don[10], "droite"}}) {
    // The row admits either sign up to 10 m; this holds the slab to the height of the beam. It
    // comes before the offset, which is bounded by the slab, so an outsize slab is named rather
    // than its offset.
    k.Relatif(Champ::Dalle, dalle, ou, Dalle_Admise(dalle, p.Don[2]), [&] { return Texte_Dalle(p.Don[2]); },
              "une dalle a au moins 1 cm d'épaisseur, et se tient dans la hauteur h de la poutre qui la porte");
    k.Relatif(Champ::Retombee_Dalle, decalage, ou, Decalage_Dalle_Admis(decalage, dalle, p.Don[2]),
              [&] { return Texte_Decalage_Dalle(dalle, p.Don[2]); },
              "une dalle qui porte sur la poutre se tient dans sa hauteur h");
  }
  k.Valeur(Champ::Predalle, p.Don[11], "gauche");
  k.Valeur(Champ::Predalle, p.Don[12], "droite");
  // Each side's part is held against the slab of the same side: Don[11] with Don[5], Don[12] with
  // Don[6].
  for (const auto& [predalle, dalle, ou] :
       {std::tuple{p.Don[11], p.Don[5], "gauche"}, std::tuple{p.Don[12], p.Don[6], "droite"}})
    k.Relatif(Champ::Predalle, predalle, ou, Predalle_Admise(predalle, dalle),
              [&] { return Texte_Predalle(dalle); },
              "une prédalle fait partie de l'épaisseur de sa dalle");
  k.Valeur(Champ::Part_Suspendue, p.Don[13]);
  k.Valeur(Champ::Charge_Repartie, p.G, "G");
  k.Valeur(Champ::Charge_Repartie, p.Q, "Q");
  k.Valeur(Champ::Nb_Identique, p.Nb_identique);
  k.Valeur(Champ::Fruit, p.Fruit_g, "gauche");
  k.Valeur(Champ::Fruit, p.Fruit_d, "droit");
  for (const auto& [fruit, ou] : {std::pair{p.Fruit_g, "gauche"}, std::pair{p.Fruit_d, "droit"}})
    k.Relatif(Champ::Fruit, fruit, ou, Fruit_Admis(fruit, p.Don[2]),
              [&] { return Texte_Fruit(p.Don[2]); },
              "le fruit d'une face ne dépasse pas la hauteur de la section");
  {
    // The width of the top depends on both faces, but a refusal names one field:
    // Dessus_Par_La_Gauche picks the face to report, and the other enters the text as a given. The
    // test itself takes both, so the choice changes the wording and not the verdict.
    const bool gauche = Dessus_Par_La_Gauche(p.Fruit_g, p.Fruit_d);
    const double fruit = gauche ? p.Fruit_g : p.Fruit_d, autre = gauche ? p.Fruit_d : p.Fruit_g;
    k.Relatif(Champ::Fruit, fruit, gauche ? "gauche" : "droit", Dessus_Admis(p.Don[1], p.Fruit_g, p.Fruit_d),
              [&] { return Texte_Fruit_Dessus(p.Don[1], autre, gauche ? "droit" : "gauche", p.Don[2]); },
              "les faces de la section ne se croisent pas : son dessus garde au moins la largeur de la plus petite "
              "âme admise, 5 cm");
  }
  // Rows and columns are read from 1: G, Q, the abscissa, then width and height of the secondary
  // beam. The row number shown, as in "charge 3", is the index itself.
  for (int r = 1; r <= 10; ++r) {
    const std::string ou = Rang("charge", r);
    k.Valeur(Champ::Charge_Ponctuelle, p.Ch[r][1], ou + ", G");
    k.Valeur(Champ::Charge_Ponctuelle, p.Ch[r][2], ou + ", Q");
    // The abscissa places a load or a secondary beam; in a row holding neither, it is not read.
    if (p.Ch[r][1] != 0 || p.Ch[r][2] != 0 || p.Ch[r][4] > 0) k.Valeur(Champ::Abscisse_Charge, p.Ch[r][3], ou);
    // Only a load is held to the span. On a span of 5 m, a load at 6 m is refused, while a
    // secondary beam alone at 6 m has just the row's bound of 100 m to meet.
    if (p.Ch[r][1] != 0 || p.Ch[r][2] != 0)
      k.Relatif(Champ::Abscisse_Charge, p.Ch[r][3], ou, Abscisse_Charge_Admise(p.Ch[r][3], p.Don[0]),
                [&] { return Texte_Abscisse_Charge(p.Don[0]); },
                "une charge ponctuelle se tient sur sa travée, entre ses appuis");
    // A width of 0 or less brings no secondary beam, and its height is not read.
    if (p.Ch[r][4] > 0) {
      k.Valeur(Champ::Poutre_Secondaire, p.Ch[r][4], ou + ", largeur");
      k.Valeur(Champ::Poutre_Secondaire, p.Ch[r][5], ou + ", hauteur");
      k.Relatif(Champ::Poutre_Secondaire, p.Ch[r][5], ou + ", hauteur", Poutre_Secondaire_Admise(p.Ch[r][5], p.Don[2]),
                [&] { return Texte_Poutre_Secondaire(p.Don[2]); },
                "une poutre secondaire s'accroche dans la hauteur de la poutre qui la porte");
    }
  }
  // Index 0 of ChTrapeze is not read, so the index is also the number shown. The tests are those
  // of Trapeze_Admis, done one by one here to name the value refused.
  for (int j = 1; j <= 2; ++j) {
    const TTrapeze& t = p.ChTrapeze[static_cast<std::size_t>(j)];
    const std::string ou = Rang("charge", j);
    k.Valeur(Champ::Trapeze_Longueur, t.x2, ou);
    if (t.x2 == 0) continue;  // no load, whatever the other values hold
    k.Valeur(Champ::Trapeze_Debut, t.x1, ou);
    for (double c : {t.G1, t.G2, t.Q1, t.Q2}) k.Valeur(Champ::Trapeze_Charge, c, ou);
  }
  Attentes_Et_Amorces(k, p);
  // The names go with Planelles by index, so a change to its size or order must be made here too.
  const char* faces[] = {"gauche", "dessous", "droite"};
  for (std::size_t f = 0; f < p.Planelles.size(); ++f) k.Valeur(Champ::Planelle, p.Planelles[f], faces[f]);
  k.Valeur(Champ::Attente_Transversale, p.L_attente_At);

  // The header as a whole, then what of it depends on the beam.
  if (!k.ecart_) k.ecart_ = Hors_Domaine_Entete(e);
  // The vertical cover is held against the calculation height, worked out from Don[2] and Don[8],
  // and not against Don[2] alone. The halves are shown to four places because half of a height in
  // whole millimetres may end on half a millimetre: 0.255 m gives 0,1275.
  const double h = Hauteur_De_Calcul(p.Don[2], p.Don[8]);
  k.Relatif(Champ::Enrobage, e.Enr_vertical, "vertical", Enrobage_Admis(e.Enr_vertical, h),
            [&] { return "inférieur à la moitié de la hauteur, " + Nombre(h / 2, 4, 0) + " m"; },
            "les armatures se tiennent entre les enrobages des deux faces");
  k.Relatif(Champ::Enrobage, e.Enr_lateral, "latéral", Enrobage_Admis(e.Enr_lateral, p.Don[1]),
            [&] { return "inférieur à la moitié de la largeur b0, " + Nombre(p.Don[1] / 2, 4, 0) + " m"; },
            "les armatures se tiennent entre les enrobages des deux faces");
  if (p.Fl_Prefa) {
    // Set back at both ends (a negative bearing) by half the span or more, the precast element
    // has no length: no element to hatch, and its lifting hooks would stand past the beam's ends.
    k.Relatif(Champ::Appui_Prefa, e.Apprefa, "", p.Don[0] + 2 * e.Apprefa / 100 > 0,
              [&] {
                // This is the test solved for the bearing, which is in cm while the span is in
                // metres: span + 2 x bearing / 100 > 0 gives bearing > -50 x span. For 5 m the
                // bound is -250 cm: -249 leaves an element of 0.02 m, and -250 leaves none.
                return "supérieur à " + Nombre(-p.Don[0] * 50, 2, 0) +
                       " cm, un recul de chaque appui inférieur à la moitié de la portée de " + Nombre(p.Don[0], 4, 0) + " m";
              },
              "un élément préfabriqué reculé de chaque appui de la moitié de la portée n'aurait plus de longueur");
    // These settings belong to neither the beam nor the header but to Module1, and are judged only
    // for a precast beam. The same beam and header can therefore give another answer once they
    // change.
    k.Valeur(Champ::Levage_Part, Module1::PLevage_Lap);
    k.Valeur(Champ::Levage_Distance, Module1::PLevage_Lap_mini, "mini");
    k.Valeur(Champ::Levage_Distance, Module1::PLevage_Lap_maxi, "maxi");
    k.Valeur(Champ::Levage_Entraxe, Module1::PLevage_Long_maxi);
    k.Valeur(Champ::Levage_Largeur, Module1::PLevage_Larg_maxi);
  }
  return k.ecart_;
}

// A Portee of 150 gives "Portée = 150 m : attendu entre 0,1 et 100 m (une travée de bâtiment
// mesure de 10 cm à 100 m)." where the separator is a comma. The value carries the row's own unit,
// as the bounds do. When no value is possible, "aucune place" and its cause stand in place of the
// interval.
std::string Texte(const Ecart& ecart) {
  const Borne& b = Borne_De(ecart.champ);
  std::string nom = b.Nom;
  if (!ecart.Ou.empty()) nom += " (" + ecart.Ou + ")";
  // A whole number that is not whole (read from a file) is said as it is.
  const bool entier = b.Entier && ecart.Valeur == std::floor(ecart.Valeur);
  // Rounded like the others, 8.5 in a whole field would be shown as 9, a value that may well be
  // admitted, and the refusal would make no sense.
  const std::string valeur = entier || !b.Entier ? Nombre(ecart.Valeur, Decimales(ecart.champ), 0) : Nombre(ecart.Valeur);
  // Only the reason goes through Avec_Separateur; the numbers of the value and of the bound
  // already carry the user's separator.
  return nom + " = " + valeur + Unite(b, nullptr) + (ecart.Aucune_Place ? " : aucune place, " : " : attendu ") +
         ecart.Borne + " (" + Avec_Separateur(ecart.Raison.empty() ? b.Raison : ecart.Raison) + ").";
}

// The final point of Texte is taken off so that the sentence can go on after the semicolon.
std::string Texte_Entete(const Ecart& ecart) {
  std::string t = Texte(ecart);
  if (!t.empty() && t.back() == '.') t.pop_back();
  return "En-tête : " + t + " ; aucune poutre calculée.";
}

}  // namespace Domaine
