// The support names of the beam sheet's elevation too long for a line beside their support:
// broken in lines across the room they have, set once every other text of the view is, clear
// of all of it.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <iterator>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/SubDessin.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/Memoire_Mesures.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/TextMetrics.h"
#include "records/TPoutre.h"

namespace {

constexpr double Bord = 2;            // the least a name keeps from the page's edge
constexpr double Taille_Min = Taille_Min_Nom;  // the smallest size a name is set at
// An em of the largest size a name is set at, and of a corner's text: what a name keeps clear,
// every way, of the texts it must not be read with.
constexpr double Em_Nom = 12;
// The largest size a name is set at, which its single line is measured and offered at; why 12
// is not recorded.
constexpr double Taille_Max = 12;
// A name's lines stand at least their size and this point apart, baseline to baseline; why
// one point is not recorded.
constexpr double Interligne = 1;
// Beside its support, the lines a name's single line's length asks at a width are counted as
// if each filled this share of it, so that the count stays under the lines it breaks in; why
// 95 % is not recorded.
constexpr double Remplissage_Min = 0.95;
// What an entry of the names' memories weighs besides its characters: its node and key, as
// many bytes as some hundred characters.
constexpr std::size_t Poids_Entree = 100;
// Two names' blocks side by side, sharing rows, stand this many ems of the larger size apart
// (Entre_Noms at the smallest): nearer, the eye runs on from one's line to the other's.
constexpr double Ems_Entre_Noms = 5;
static_assert(Entre_Noms == Ems_Entre_Noms * Taille_Min);
// Under the lowest line, a name's lines are tried along each row 12 points apart, nearest its
// support first, 20 steps to each side at the most.
constexpr double Pas_Sous_Cotes = 12;
constexpr int Pas_Sous_Cotes_Max = 40;
// Under the lowest line, the rows a name's first line is tried at, 2 points apart from its
// first row down, nearest first.
constexpr double Pas_Rangs_Sous = 2;
// Its first row there: its ink a stroke's clearance and this hair more under the lowest
// chain's ticks.
constexpr double Jeu_Premier_Rang = 0.5;
// Beside its support outside the beam, a name in lines: as wide as the room out to the page's
// edge, then Pas_Largeur_A_Cote narrower at a time down to Largeur_Min_A_Cote; its first line
// Sous_Dessous_A_Cote under the underside (why 7 is not recorded), then Pas_Rangs_A_Cote lower at
// a time; and Pas_Dehors further out at a time along the chains' values beyond their ends.
constexpr double Largeur_Min_A_Cote = 40, Pas_Largeur_A_Cote = 16;
constexpr double Sous_Dessous_A_Cote = 7, Pas_Rangs_A_Cote = 4, Pas_Dehors = 8;

// A name broken in lines of one size, each line's box about its own anchor (the lines share
// it, one under the other, `pas` apart). Its lines by their places in the name: the searches
// try many breaks and set one.
struct Lignes {
  std::vector<Placement::Place_Ligne> places;
  std::vector<Placement::Boite> boites;
  Placement::Style_Texte style;
  double pas = 0;
  double largeur = 0;
  double dessus = 0;   // the first line's box above its baseline
  double dessous = 0;  // the lowest box under its baseline
  double hauteur = 0;  // from the first line's top to the last one's foot
};

// Whether the lines of `texte` ink as the whole of it does: a run of glyphs inks from the
// highest of its glyphs to the lowest (and the baseline), so lines that keep the glyphs the
// whole text has ink, together, as it does. So they do when the measurer says each cut of
// them keeps the ink, in the lines' font.
bool Encre_Du_Texte(const std::string& texte, const std::vector<Placement::Place_Ligne>& lignes,
                    const Placement::Style_Texte& s) {
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  // Each line where the text has it, after the spaces that end the one before. Most texts
  // keep their ink at every cut: asked once, not at each line's ends.
  const bool partout = m.cutsKeepInk(texte, 0, texte.size());
  std::size_t p = 0;
  for (const Placement::Place_Ligne& l : lignes) {
    while (p < texte.size() && texte[p] == ' ') ++p;
    const std::size_t n = l.fin - l.debut;
    if (n == 0 || (l.debut != p && texte.compare(p, n, texte, l.debut, n) != 0)) return false;
    if (!partout && (!m.cutsKeepInk(texte, p, p) || !m.cutsKeepInk(texte, p + n, p + n))) return false;
    p += n;
  }
  return true;
}

// The ink of the whole text in the font set, asked once for each measurer, font and size: the
// search for a name's lines breaks it at every width it tries.
platform::TextMetrics::Ink Encre_Texte(const std::string& texte, const Placement::Style_Texte& s) {
  constexpr std::size_t Connues_Max = 1 << 20;  // characters kept
  thread_local Placement::Memoire_Mesures<platform::TextMetrics::Ink, 2, 2> connues(Connues_Max);
  const decltype(connues)::Vue cle{{Placement::Bits(s.taille), s.gras}, {s.police, texte}};
  if (const auto e = connues.Trouve(cle)) return *e;
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  return *connues.Garde(cle, m.ink(texte), texte.size());
}

// The name in lines no wider than `largeur` at `taille`, aligned on their anchor as
// `alignement` says; none where the lines would need a break inside a word above the smallest
// size.
std::optional<Lignes> Coupe_En_Lignes(const std::string& texte, double largeur, double taille,
                                      std::int64_t alignement) {
  if (!(largeur > 0)) return std::nullopt;
  Lignes r;
  r.style.taille = taille;
  // En_Lignes keeps what it asks: the lines are not kept twice. Above the smallest size, no
  // further than a word that would have to break.
  Placement::Coupure_Places c = Placement::Coupe_Mots_Places(texte, largeur, r.style, taille > Taille_Min);
  if (c.lignes.empty() || (c.dans_un_mot && taille > Taille_Min)) return std::nullopt;
  r.style.alignement = alignement;
  r.places = std::move(c.lignes);
  // Lines as close as their ink allows: an accent of one clear of the descenders of the one
  // above by more than a hair.
  double haut = 0, bas = 0, encre_haut = 0, encre_bas = 0;
  const bool du_texte = Encre_Du_Texte(texte, r.places, r.style);
  r.boites = Placement::Boites_Lignes(texte, r.places, r.style);
  for (std::size_t i = 0; i < r.places.size(); ++i) {
    const Placement::Boite& b = r.boites[i];
    r.largeur = std::max(r.largeur, b.Largeur());
    haut = std::max(haut, -b.y1);
    bas = std::max(bas, b.y2);
  }
  if (!du_texte)
    for (const platform::TextMetrics::Ink& e : Placement::Encres_Lignes(texte, r.places, r.style)) {
      encre_haut = std::max(encre_haut, -e.top);
      encre_bas = std::max(encre_bas, e.bottom);
    }
  if (du_texte) {
    const platform::TextMetrics::Ink e = Encre_Texte(texte, r.style);
    encre_haut = std::max(0.0, -e.top);
    encre_bas = std::max(0.0, e.bottom);
  }
  // A line's ink a point clear of the next one's, whatever the script's accents and descenders.
  constexpr double Entre_Encres = 1;
  r.pas = std::max(taille + Interligne, encre_haut + encre_bas + Entre_Encres);
  r.dessus = haut;
  r.dessous = bas;
  r.hauteur = haut + r.pas * double(r.places.size() - 1) + bas;
  return r;
}

// The same, each name broken and measured once for each measurer, width, size and alignment:
// the search for a name's place asks for the same lines again at every place it tries, and the
// rooms of a span's names again for each of its forecasts and for the next span. Null where
// there are no such lines; the lines answered stay whole for as long as they are held, whatever
// the memory drops meanwhile.
std::shared_ptr<const Lignes> En_Lignes(const std::string& texte, double largeur, double taille,
                                        std::int64_t alignement) {
  // Weighed by what it keeps: a name of its own on every beam of a project fills it by its
  // characters, with a share for each entry, not by a count of entries that names of every
  // length would weigh alike.
  constexpr std::size_t Caracteres_Max = 1 << 22;
  thread_local Placement::Memoire_Mesures<std::optional<Lignes>, 3, 1> connues(Caracteres_Max);
  const decltype(connues)::Vue cle{
      {Placement::Bits(largeur), Placement::Bits(taille), static_cast<std::uint64_t>(alignement)}, {texte}};
  auto l = connues.Trouve(cle);
  if (!l) {
    std::optional<Lignes> c = Coupe_En_Lignes(texte, largeur, taille, alignement);
    // (A line's place and box weigh as some forty characters, the entry itself as a hundred.)
    const std::size_t poids = Poids_Entree + texte.size() + (c ? 40 * c->places.size() : 0);
    l = connues.Garde(cle, std::move(c), poids);
  }
  return *l ? std::shared_ptr<const Lignes>(l, &**l) : nullptr;
}

// How many lines En_Lignes breaks the name in at `largeur` and `taille`, and whether one breaks
// inside a word, without making them: the searches ask first whether the lines could stand in
// their room at all. Asked once for each measurer, width, size and name.
// A search that asks only whether the lines reach `au_plus` has them counted no further (and
// then not kept): a name of many lines in a narrow room is not broken to its end to learn it.
// Where their whole count is known, that is answered.
Placement::Lignes_Comptees Lignes_Du_Nom(const std::string& texte, double largeur, double taille,
                                         std::size_t au_plus = SIZE_MAX) {
  constexpr std::size_t Caracteres_Max = 1 << 22;
  thread_local Placement::Memoire_Mesures<Placement::Lignes_Comptees, 2, 1> connues(Caracteres_Max);
  const decltype(connues)::Vue cle{{Placement::Bits(largeur), Placement::Bits(taille)}, {texte}};
  if (const auto n = connues.Trouve(cle)) return *n;
  Placement::Style_Texte s;
  s.taille = taille;
  const Placement::Lignes_Comptees n = Placement::Compte_Lignes(texte, largeur, s, taille > Taille_Min, au_plus);
  if (!n.entier) return n;
  return *connues.Garde(cle, n, Poids_Entree + texte.size());
}

// The fewest lines, one at least, for which `assez(n)` holds, `assez` holding for every count
// above one it holds for, and `estime` near that count: where a search stops counting a name's
// lines. None (SIZE_MAX) where `assez` would hold only past a page of lines.
template <class F>
std::size_t Lignes_Assez(F&& assez, double estime) {
  constexpr std::size_t Au_Plus = 1 << 16;
  if (!(estime < double(Au_Plus)) || !assez(Au_Plus)) return SIZE_MAX;
  std::size_t n = estime >= 1 ? std::size_t(estime) : 1;
  while (n > 1 && assez(n - 1)) --n;
  while (!assez(n)) ++n;
  return n;
}

// Whether a line after the first begins with a digit: among the dimension lines it reads as a
// value ("13 du noyau"), where the name's first line is read as the name's start.
bool Suite_Chiffree(const std::string& texte, const Lignes& l) {
  return std::any_of(l.places.begin() + (l.places.empty() ? 0 : 1), l.places.end(), [&](Placement::Place_Ligne p) {
    return p.fin > p.debut && std::isdigit(static_cast<unsigned char>(texte[p.debut]));
  });
}

// Whether a name's height at the smallest size grows with its count of lines alone: its
// lines share the font's ascent and its descent (they hold all its letters), and their pitch
// is the ink of the whole text whatever the breaks, as Encre_Du_Texte says where every cut of
// the text keeps the ink.
bool Hauteur_Par_Lignes(const std::string& texte) {
  Placement::Style_Texte s;
  s.taille = Taille_Min;
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  return m.cutsKeepInk(texte, 0, texte.size());
}

// The room under the lowest dimension line where a name may stand: its x range, the whole of
// it and that left clear of the corners' texts however low they reach.
struct Place {
  double x1 = 0, x2 = 0;  // the whole range
  double c1 = 0, c2 = 0;  // clear of the corners' columns
  double l1 = 0, l2 = 0;  // clear of the stretches over which the corners' lines are read on
};

// The names of the span: which are set apart and where each has room under the lowest line.
struct Noms {
  bool a_part[2] = {false, false};  // left, right
  Place place[2];
};

const std::string& Texte_Nom(const TPoutre& t, bool gauche) { return gauche ? t.AppuiG : t.AppuiD; }

// The names of the span whose beam runs from xg to xd, clear of the corners' blocks: those the
// sheet's record holds (Sorte::Coin) once the view has entered them, else as they will stand.
// With `rendus`, also the names the placer of the view's texts handed back.
// Without `coins_` (the preview, which draws no corners), the whole width is theirs.
Noms Noms_A_Part(const TPoutre& t, const WDessin& w, double xg, double xd, bool entres, std::array<bool, 2> rendus = {},
                 bool coins_ = true) {
  const double W = double(w.Largeur_Dessin);
  Noms n;
  for (const bool gauche : {true, false}) {
    const std::string& texte = Texte_Nom(t, gauche);
    n.a_part[gauche ? 0 : 1] = texte != " " && (rendus[gauche ? 0 : 1] || Nom_A_Part(texte, gauche, W, xg, xd));
  }
  // The rooms are read only for a name set apart: most spans have none.
  if (!n.a_part[0] && !n.a_part[1]) return n;
  // Clear of the program's name at the bottom left and the beam's at the bottom right; and
  // clear of the stretches along their lines over which they are read on.
  double c1 = Bord, c2 = W - Bord;
  const std::vector<Placement::Boite> coins =
      !coins_ ? std::vector<Placement::Boite>{} : entres ? w.Registre().Entrees(Placement::Sorte::Coin) : Places_Coins(t, w);
  // An em clear, so that a name's lower lines beside them are not read as their block's.
  for (const Placement::Boite& b : coins) {
    if (b.x2 < W / 2) c1 = std::max(c1, b.x2 + Em_Nom + 1);
    else c2 = std::min(c2, b.x1 - Em_Nom - 1);
  }
  // And an em clear of those stretches, as a name's line keeps along it.
  double l1 = c1, l2 = c2;
  for (const Placement::Boite& b : coins_ ? Lignes_Lues_Coins(t, w) : std::vector<Placement::Boite>{}) {
    if (b.x1 + b.x2 < W) l1 = std::max(l1, b.x2 + Em_Nom + 1);
    else l2 = std::min(l2, b.x1 - Em_Nom - 1);
  }
  // Two names share the room, where the taller of the two is least tall. Found once for each
  // measurer, pair of names and room: the view's layout forecasts the names' room before the
  // names are set, and each asks it.
  double milieu = W / 2;
  if (n.a_part[0] && n.a_part[1] && c2 - c1 > 4 * Entre_Noms) {
    constexpr std::size_t Connus_Max = 1 << 16;  // characters of names kept
    thread_local Placement::Memoire_Mesures<double, 3, 2> connus(Connus_Max);
    const decltype(connus)::Vue cle{{Placement::Bits(c1), Placement::Bits(c2), Placement::Bits(W)},
                                    {Texte_Nom(t, true), Texte_Nom(t, false)}};
    if (const auto m = connus.Trouve(cle)) {
      milieu = *m;
    } else {
      milieu = Milieu_Noms(t.AppuiG, t.AppuiD, c1, c2).value_or(W / 2);
      connus.Garde(cle, milieu, t.AppuiG.size() + t.AppuiD.size() + 1);
    }
  } else if (n.a_part[0] != n.a_part[1]) {
    milieu = n.a_part[0] ? W - Bord + Entre_Noms / 2 : Bord - Entre_Noms / 2;
  }
  n.place[0] = {Bord, milieu - Entre_Noms / 2, c1, std::min(c2, milieu - Entre_Noms / 2),
                l1, std::min(l2, milieu - Entre_Noms / 2)};
  n.place[1] = {milieu + Entre_Noms / 2, W - Bord, std::max(c1, milieu + Entre_Noms / 2), c2,
                std::max(l1, milieu + Entre_Noms / 2), l2};
  return n;
}

// The room is parted at 23 places; each name has the room on its side of the place.
constexpr int Parts = 24;

// Of two names whose heights grow with their lines alone, haut_g(k) and haut_d(k) their heights
// with the room parted at place k: the first place where the taller of the two is least tall;
// none where even there a name has no lines.
// Each line breaks at the furthest place that fits, so a wider room never takes more lines,
// and these names' heights grow with their lines alone: the left one's height never grows
// from one place to the next, the right one's never shrinks. The first place where the
// left is no taller than the right is found by halves; before it the left one is the
// taller, and the least of it is first reached at the start of its last plateau.
// A height known at one place bounds the other name's answer at the next: the left one no
// taller at k than the right one at a place before it is no taller than the right one at
// k; the right one less tall at k than the left one at a place after it is less tall than
// the left one at k.
template <class G, class D>
std::optional<int> Part_Par_Lignes(G&& haut_g, D&& haut_d) {
  double connue_g[Parts], connue_d[Parts];
  std::fill(std::begin(connue_g), std::end(connue_g), NAN);
  std::fill(std::begin(connue_d), std::end(connue_d), NAN);
  const auto lue = [&](double (&connues)[Parts], auto&& hauteur, int k) {
    if (std::isnan(connues[k])) connues[k] = hauteur(k);
    return connues[k];
  };
  const auto gauche_au_plus = [&](int k) {
    for (int j = k - 1; j >= 1; --j)
      if (!std::isnan(connue_d[j])) {
        if (lue(connue_g, haut_g, k) <= connue_d[j]) return true;
        break;
      }
    for (int j = k + 1; j < Parts; ++j)
      if (!std::isnan(connue_g[j])) {
        if (lue(connue_d, haut_d, k) < connue_g[j]) return false;
        break;
      }
    return lue(connue_g, haut_g, k) <= lue(connue_d, haut_d, k);
  };
  int bas = 1, haut = Parts;  // Parts: none
  while (bas < haut) {
    const int k = (bas + haut) / 2;
    if (gauche_au_plus(k)) haut = k;
    else bas = k + 1;
  }
  int choix = bas;
  double h = bas < Parts ? lue(connue_d, haut_d, bas) : INFINITY;
  if (bas > 1) {
    const double g = lue(connue_g, haut_g, bas - 1);
    if (g <= h) {  // as low as the right one at its best, and before it
      int debut = 1, fin = bas - 1;
      while (debut < fin) {
        const int k = (debut + fin) / 2;
        if (lue(connue_g, haut_g, k) <= g) fin = k;
        else debut = k + 1;
      }
      choix = debut, h = g;
    }
  }
  if (!(h < INFINITY)) return std::nullopt;
  return choix;
}

}  // namespace

bool Nom_A_Part(const std::string& texte, bool gauche, double largeur_page, double x_gauche,
                double x_droit) {
  const double dehors = gauche ? x_gauche - Pres_Trait_Nom - Bord : largeur_page - Bord - x_droit - Pres_Trait_Nom;
  return Placement::Boite_Texte(texte, 0, 0, {}).Largeur() > dehors;
}

double Hauteur_Nom(const std::string& texte, double largeur) {
  const auto& l = En_Lignes(texte, largeur, Taille_Min, 0);
  return l ? l->hauteur : INFINITY;
}

std::optional<double> Milieu_Noms(const std::string& gauche, const std::string& droit, double c1, double c2) {
  const auto milieu = [&](int k) { return c1 + (c2 - c1) * k / double(Parts); };
  const bool par_lignes = Hauteur_Par_Lignes(gauche) && Hauteur_Par_Lignes(droit);
  // Such names' heights follow from their count of lines, their one line's ascent, pitch and
  // descent being every line's: the lines are counted, not made.
  const auto hauteur = [&](const std::string& texte, double largeur) -> double {
    if (!par_lignes || !(largeur > 0)) return Hauteur_Nom(texte, largeur);
    const std::size_t n = Lignes_Du_Nom(texte, largeur, Taille_Min).lignes;
    const auto& un = En_Lignes(texte, INFINITY, Taille_Min, 0);
    if (n == 0 || !un) return INFINITY;
    return un->dessus + un->pas * double(n - 1) + un->dessous;
  };
  const auto haut_g = [&](int k) { return hauteur(gauche, (milieu(k) - Entre_Noms / 2) - c1); };
  const auto haut_d = [&](int k) { return hauteur(droit, c2 - (milieu(k) + Entre_Noms / 2)); };
  if (par_lignes) {
    const std::optional<int> k = Part_Par_Lignes(haut_g, haut_d);
    if (!k) return std::nullopt;
    return milieu(*k);
  }
  // Otherwise every place, the first of the least tall: a place where the left name alone is
  // no less tall than the best cannot be better, its right name is not broken.
  // Nor can a place where a name's lines, only counted, already stand as tall as the best's:
  // each line at least its size and the spacing below the one before, the first as high as the
  // font's ascent, which every line's box has. Its lines are then not made nor inked.
  // Only whether they stand that tall is asked: the lines are counted no further than that.
  const auto battue = [&](const std::string& texte, double largeur, double moindre) {
    if (!(moindre < INFINITY)) return false;
    if (!(largeur > 0)) return true;
    const auto& un = En_Lignes(texte, INFINITY, Taille_Min, 0);
    const auto au_moins = [&](std::size_t n) {
      return n == 0 || !un ? 0 : un->dessus + (Taille_Min + Interligne) * double(n - 1);
    };
    const auto assez = [&](std::size_t n) { return !(au_moins(n) < moindre); };
    const std::size_t n_min = !un ? SIZE_MAX : Lignes_Assez(assez, (moindre - un->dessus) / (Taille_Min + Interligne) + 1);
    return assez(Lignes_Du_Nom(texte, largeur, Taille_Min, n_min).lignes);
  };
  double moindre = INFINITY;
  std::optional<double> r;
  // (Counted only once the right name has stood as tall as the best: before, narrowing, it is
  // lower, and its lines are made anyway.)
  bool droit_haut = false;
  for (int k = 1; k < Parts; ++k) {
    const double g = haut_g(k);
    if (!(g < moindre)) continue;
    if (droit_haut && battue(droit, c2 - (milieu(k) + Entre_Noms / 2), moindre)) continue;
    const double d = haut_d(k);
    droit_haut = droit_haut || !(d < moindre);
    const double h = std::max(g, d);
    if (h < moindre) moindre = h, r = milieu(k);
  }
  return r;
}

double Place_Noms(const TPoutre& t, const WDessin& w, double xg, double xd) {
  // Forecast before the view is drawn: the corners are not yet in the sheet's record.
  const Noms n = Noms_A_Part(t, w, xg, xd, false);
  double h = 0;
  for (int k = 0; k < 2; ++k) {
    if (!n.a_part[k]) continue;
    const auto& l = En_Lignes(Texte_Nom(t, k == 0), n.place[k].c2 - n.place[k].c1, Taille_Min, 0);
    if (l) h = std::max(h, l->hauteur);
  }
  // The names' lines start under the lowest ticks, over which the view's foot stands, whatever
  // the rows of stirrup labels over that chain.
  constexpr double sous_traits = Niveaux_Ligne_Basse{}.pied - Niveaux_Ligne_Basse{}.bout_traits;
  return h > 0 ? double(w.Hauteur_Dessin) - (h + Placement::Ecart_Trait + 1 + Bord) + sous_traits : INFINITY;
}

namespace {

// A place offered for a name: its lines (`l`, valid while the place is offered), how they were
// asked of En_Lignes (to be asked again once the place is chosen), whether a line after the
// first begins with a digit, the first line's baseline's anchor, and whether it stands beside
// its support outside the beam.
struct Lieu_Nom {
  const Lignes* l = nullptr;
  double largeur = 0, taille = 0;
  std::int64_t alignement = 0;
  bool chiffree = false;
  double x = 0, y = 0;
  bool a_cote = false;
};

// What a name's search knows of its span and page.
struct Cadre_Nom {
  const std::string& texte;
  bool gauche;
  double W, H, Xd, xR, xAg, xAd, yB;
  Place p;
  double premier_rang;  // the first row under the lowest line
  bool par_lignes;      // its height at a size follows from its count of lines alone
  std::shared_ptr<const Lignes> ligne;  // on one line at Taille_Max
};

// The lines l, asked of En_Lignes at `largeur`, `taille` and `alignement`, at (x, y).
Lieu_Nom Lieu(const Lignes& l, double largeur, double taille, std::int64_t alignement, const std::string& texte,
              double x, double y) {
  return {&l, largeur, taille, alignement, Suite_Chiffree(texte, l), x, y};
}

// Beside its support outside the beam, at `taille`: the lines end next to the support, or move
// out along the chains' values standing beyond their ends, narrower. Whether `essaie` took one.
template <class F>
bool Offre_A_Cote(const Cadre_Nom& c, double taille, F&& essaie) {
  const double dehors = c.gauche ? c.Xd - Pres_Trait_Nom - Bord : c.W - Bord - c.xR - Pres_Trait_Nom;
  const double x_dehors = c.gauche ? c.Xd - Pres_Trait_Nom : c.xR + Pres_Trait_Nom;
  const std::int64_t a = c.gauche ? 2 : 0;
  for (double largeur = dehors; largeur >= Largeur_Min_A_Cote; largeur -= Pas_Largeur_A_Cote) {
    // As many lines at the least as the line's length asks: too many for the page's foot, no
    // narrower lines are worth breaking.
    if (c.ligne && c.yB + Sous_Dessous_A_Cote + (std::ceil(Remplissage_Min * c.ligne->largeur * taille / Taille_Max / largeur) - 1) * (taille + Interligne) > c.H - Bord)
      break;
    // Where the line's length says the lines stand about as many as the page's foot takes,
    // they are counted first, no further than that: each stands at least the size and the
    // spacing under the one before, the last's foot no higher than its baseline. Too many,
    // they are not made.
    const auto trop = [&](std::size_t n) {
      return c.yB + Sous_Dessous_A_Cote + (taille + Interligne) * double(n - 1) > c.H - Bord;
    };
    if (c.ligne) {
      const double estime = std::ceil(c.ligne->largeur * taille / Taille_Max / largeur);
      const std::size_t n_max = Lignes_Assez(trop, (c.H - Bord - c.yB - Sous_Dessous_A_Cote) / (taille + Interligne) + 1);
      if (n_max != SIZE_MAX && estime + 1 >= double(n_max) &&
          trop(std::max<std::size_t>(Lignes_Du_Nom(c.texte, largeur, taille, n_max).lignes, 1))) {
        if (c.par_lignes) break;
        continue;
      }
    }
    const auto& cote = En_Lignes(c.texte, largeur, taille, a);
    const bool trop_haut = !cote || c.yB + Sous_Dessous_A_Cote + cote->hauteur - cote->dessus > c.H - Bord;
    // Narrower, its lines are as many or more, and as tall or taller; and a word wider than the
    // line (no lines above the smallest size) is wider than a narrower one.
    if (trop_haut && c.par_lignes) break;
    if (trop_haut) continue;
    const Lieu_Nom l = Lieu(*cote, largeur, taille, a, c.texte, 0, 0);
    for (double d = 0; d <= dehors - cote->largeur; d += Pas_Dehors)
      for (double y = c.yB + Sous_Dessous_A_Cote; y + cote->hauteur - cote->dessus <= c.H - Bord; y += Pas_Rangs_A_Cote) {
        Lieu_Nom ici = l;
        ici.x = c.gauche ? x_dehors - d : x_dehors + d, ici.y = y, ici.a_cote = true;
        if (essaie(ici)) return true;
      }
    // As narrow as its widest line, it breaks in the same lines, tried at the same places.
    if (c.par_lignes)
      while (largeur - Pas_Largeur_A_Cote >= cote->largeur) largeur -= Pas_Largeur_A_Cote;
  }
  return false;
}

// Under the lowest line at `taille`, the nearest row first, in lines across its whole room or
// across what the corners' texts leave of it; where nothing may read with the name (`libre`),
// also across what the corners' lines leave. Whether `essaie` took one.
template <class F>
bool Offre_Sous(const Cadre_Nom& c, double taille, bool libre, F&& essaie) {
  struct Forme {
    Lignes l;
    double largeur, m, M, x0;  // the lines' anchor from m to M, nearest its support at x0
  };
  std::vector<Forme> formes;
  const Place& p = c.p;
  const std::int64_t a = c.gauche ? 0 : 2;
  const bool lus = libre && (p.l1 != p.c1 || p.l2 != p.c2);
  // The rooms of two names are Entre_Noms apart, five ems at the smallest size: a name set larger
  // keeps five of its own ems from the other's room, its side of the gap that much wider.
  const bool voisin = c.gauche ? p.x2 < c.W - Bord : p.x1 > Bord;
  const double d = voisin ? Ems_Entre_Noms * (taille - Taille_Min) : 0;
  const double g = c.gauche ? 0 : d, dr = c.gauche ? d : 0;
  const std::pair<double, double> rangs[] = {{p.x1 + g, p.x2 - dr}, {p.c1 + g, p.c2 - dr}, {p.l1 + g, p.l2 - dr}};
  for (std::size_t r = 0; r < (lus ? 3u : 2u); ++r) {
    const auto [x1, x2] = rangs[r];
    // Lines too many for the page's foot from the first row down are not made: each stands at
    // least a point more than the size under the one before.
    if (taille > Taille_Min) {
      const auto trop = [&](std::size_t n) { return c.premier_rang + (taille + 1) * double(n - 1) > c.H - Bord; };
      const Placement::Lignes_Comptees n =
          Lignes_Du_Nom(c.texte, x2 - x1, taille, Lignes_Assez(trop, (c.H - Bord - c.premier_rang) / (taille + 1) + 1));
      if (n.lignes == 0 || n.dans_un_mot || trop(n.lignes)) continue;
    }
    const auto& l = En_Lignes(c.texte, x2 - x1, taille, a);
    if (!l) continue;
    // The lines' anchor: their left end for the left name, their right end for the right one.
    const double m = c.gauche ? x1 : x1 + l->largeur, M = c.gauche ? x2 - l->largeur : x2;
    if (M >= m) formes.push_back({*l, x2 - x1, m, M, std::clamp(c.gauche ? c.Xd : c.xR, m, M)});
  }
  for (double y = c.premier_rang; !formes.empty(); y += Pas_Rangs_Sous) {
    bool sur_la_page = false;
    for (const Forme& f : formes) {
      const double yl = y + f.l.dessus;
      if (yl + f.l.hauteur - f.l.dessus > c.H - Bord) continue;
      sur_la_page = true;
      const Lieu_Nom l = Lieu(f.l, f.largeur, taille, a, c.texte, 0, yl);
      if (Placement::Parcourt_Zigzag(f.x0, Pas_Sous_Cotes, Pas_Sous_Cotes_Max, [&](double x) {
            Lieu_Nom ici = l;
            ici.x = x;
            return x >= f.m && x <= f.M && essaie(ici);
          }))
        return true;
    }
    if (!sur_la_page) break;
  }
  return false;
}

// Where its side holds it nowhere free: the smallest lines under the lowest line,
// across its side's room and across the page's width (its side's lines being maybe too many for
// the page's foot), every row down to the page's foot, every place along it.
template <class F>
void Offre_Partout(const Cadre_Nom& c, F&& essaie) {
  const std::int64_t a = c.gauche ? 0 : 2;
  std::vector<std::pair<Lignes, double>> sous;
  for (const double largeur : {c.p.x2 - c.p.x1, c.p.c2 - c.p.c1, c.W - 2 * Bord})
    if (const auto& l = En_Lignes(c.texte, largeur, Taille_Min, a)) sous.emplace_back(*l, largeur);
  for (const auto& [l, largeur] : sous) {
    const double m = c.gauche ? Bord : Bord + l.largeur, M = c.gauche ? c.W - Bord - l.largeur : c.W - Bord;
    const double x0 = std::clamp(c.gauche ? c.Xd : c.xR, m, M);
    const double y_bas = std::max(c.yB + Ligne_Basse.bout_traits + l.dessus, c.H - Bord - (l.hauteur - l.dessus));
    for (double y = c.premier_rang + l.dessus;; y += Pas_Rangs_Sous) {
      const double yy = std::min(y, y_bas);
      const Lieu_Nom ici0 = Lieu(l, largeur, Taille_Min, a, c.texte, 0, yy);
      if (Placement::Parcourt_Zigzag(x0, Pas_Sous_Cotes, Pas_Sous_Cotes_Max, [&](double x) {
            Lieu_Nom ici = ici0;
            ici.x = x;
            return !(x < m || x > M) && essaie(ici);
          }))
        return;
      if (yy >= y_bas) break;
    }
  }
}

// The places a name is offered within its side of the elevation, in order: on one line beside
// its support, within it or inside the span; then from the largest size to the smallest, in
// lines beside its support outside the beam, then under the lowest line across its side's room.
template <class F>
void Offre_Nom(const Cadre_Nom& c, Placement::Exigence e, F&& essaie) {
  if (const auto& l = c.ligne) {
    const double L = l->largeur;
    const double xs[3] = {c.gauche ? c.xAg - Dans_Appui_Nom - L : c.xAd + Dans_Appui_Nom,
                          c.gauche ? c.Xd - Pres_Trait_Nom - L : c.xR + Pres_Trait_Nom,
                          c.gauche ? c.xAg + Pres_Trait_Nom : c.xAd - Pres_Trait_Nom - L};
    for (double dy : {0., Rangs_Nom})
      for (double x : xs)
        if (essaie(Lieu(*l, INFINITY, Taille_Max, 0, c.texte, x, c.yB + Nom_Sous_Appui + dy))) return;
  }
  for (double taille = Taille_Max; taille >= Taille_Min; taille -= 1)
    if (Offre_A_Cote(c, taille, essaie) || Offre_Sous(c, taille, e == Placement::Exigence::Libre, essaie)) return;
}

// The first place Offre_Nom offers on its side set over nothing; where that one is beside its
// support and reads with something, the one beside its support at its size that reads with the
// fewest texts, corners and names (the first of equal ones): a step further out, its lines may
// stand an em clear of a value the first one read on with ("à conserver 16"). Never one under
// the lowest line that the first was not: that room may be the other name's only one.
template <class J, class F>
void Offre_Moins_Lue(const Cadre_Nom& c, J&& juge, F&& essaie) {
  std::optional<Lieu_Nom> r;
  const auto sur_rien = [&](const Lieu_Nom& l) {
    return Placement::Satisfait(juge(l, Placement::Exigence::Sur_Rien), Placement::Exigence::Sur_Rien);
  };
  Offre_Nom(c, Placement::Exigence::Sur_Rien, [&](const Lieu_Nom& l) {
    if (!sur_rien(l)) return false;
    r = l;
    return true;
  });
  if (!r) return;
  // Its lines asked again: those it was offered with are held only while it is offered.
  const auto lignes = [&](const Lieu_Nom& l) { return En_Lignes(c.texte, l.largeur, l.taille, l.alignement); };
  auto tenues = lignes(*r);
  r->l = tenues.get();
  if (!tenues) return;
  Placement::Cout_Place moindre = juge(*r, Placement::Exigence::Tout);
  if (r->a_cote && !moindre.Nul())
    Offre_A_Cote(c, r->taille, [&](const Lieu_Nom& l) {
      if (!sur_rien(l)) return false;
      const Placement::Cout_Place k = juge(l, Placement::Exigence::Tout);
      if (k < moindre) r = l, moindre = k, tenues = lignes(l), r->l = tenues.get();
      return moindre.Nul();
    });
  essaie(*r);
}

// What a name's lines cost at a place: each line's box as the record weighs it, an em clear along
// its line, and a line after the first beginning with a digit read with the values round it.
Placement::Cout_Place Cout_Nom(const Placement::Occupation& o, const Lieu_Nom& p, Placement::Exigence e) {
  const Lignes& l = *p.l;
  Placement::Cout_Place c;
  c.lus = p.chiffree ? 1 : 0;
  if (!Placement::Satisfait(c, e)) return c;
  return c += o.Cout_Lignes(l.boites, {p.x, p.y}, l.pas,
                            {Placement::Marge, Ecart_Nom(l.style), Placement::Ecart_Trait}, e);
}

// What a support name keeps clear of a corner's text, over or under it (Em_Nom); along the line,
// the names' rule keeps it.
Placement::Boite Pres_Nom(const Placement::Boite& b, double em = Em_Nom) { return {b.x1, b.y1 - em, b.x2, b.y2 + em}; }
// The box of the lines of place p.
Placement::Boite Boite_Lieu(const Lieu_Nom& p) {
  Placement::Boite r{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (std::size_t i = 0; i < p.l->boites.size(); ++i) {
    const Placement::Boite& b = p.l->boites[i];
    const double y = p.y + p.l->pas * double(i);
    r = {std::min(r.x1, p.x + b.x1), std::min(r.y1, y + b.y1), std::max(r.x2, p.x + b.x2), std::max(r.y2, y + b.y2)};
  }
  return r;
}

// A name's block as set: the box of its lines and their size.
struct Bloc_Pose {
  Placement::Boite boite;
  double taille;
};

// Whether two names' blocks read as one: side by side, sharing rows, nearer than Ems_Entre_Noms
// ems of the larger size (Entre_Noms at the smallest), the eye running on from one's line to
// the other's across a word or two; one over the other nearer than an em.
bool Lus_Ensemble(const Bloc_Pose& a, const Bloc_Pose& b) {
  const double em = std::max(a.taille, b.taille);
  const double dx = std::max({0.0, a.boite.x1 - b.boite.x2, b.boite.x1 - a.boite.x2});
  const double dy = std::max({0.0, a.boite.y1 - b.boite.y2, b.boite.y1 - a.boite.y2});
  return dy > 0 ? std::hypot(dx, dy) < em : dx < Ems_Entre_Noms * em;
}

// Whether two names' blocks stand less than an em of the larger size apart, every way.
bool Trop_Pres(const Bloc_Pose& a, const Bloc_Pose& b) {
  const double dx = std::max({0.0, a.boite.x1 - b.boite.x2, b.boite.x1 - a.boite.x2});
  const double dy = std::max({0.0, a.boite.y1 - b.boite.y2, b.boite.y1 - a.boite.y2});
  return std::max(dx, dy) < std::max(a.taille, b.taille);
}

// What a name's block b adds to a place's cost among the names' blocks set: one nearer than an
// em reads as one text with it whatever else, weighed as one set over it, so that even the last
// resort keeps them an em apart where it can; one read with it by the names' rule reads with it.
void Pese_Blocs(const std::vector<Bloc_Pose>& blocs, const Bloc_Pose& b, Placement::Cout_Place& k) {
  for (const Bloc_Pose& a : blocs) {
    if (Trop_Pres(a, b)) ++k.textes;
    else k.lus += Lus_Ensemble(a, b);
  }
}

// The room under the lowest line of name c, its end towards the other side moved Ems_Entre_Noms
// ems of their size (the least size at the least) off the names' blocks set on that side that
// reach under the lowest line; at a larger size of its own, Offre_Sous keeps more. None where
// no block takes any of it, or too little is left for a line. Too little left clear of the
// corners' lines, those rows are not offered.
std::optional<Place> Loin_Des_Blocs(const Cadre_Nom& c, const std::vector<Bloc_Pose>& blocs) {
  Place p = c.p;
  const double milieu = (p.x1 + p.x2) / 2;
  double bord = c.gauche ? p.x2 : p.x1;
  for (const Bloc_Pose& b : blocs) {
    if (!(b.boite.y2 > c.premier_rang)) continue;
    const double ecart = Ems_Entre_Noms * std::max(b.taille, Taille_Min);
    if (!c.gauche && (b.boite.x1 + b.boite.x2) / 2 < milieu) bord = std::max(bord, b.boite.x2 + ecart);
    if (c.gauche && (b.boite.x1 + b.boite.x2) / 2 > milieu) bord = std::min(bord, b.boite.x1 - ecart);
  }
  if (c.gauche ? !(bord < p.x2) : !(bord > p.x1)) return std::nullopt;
  if (c.gauche) p.x2 = bord, p.c2 = std::min(p.c2, bord), p.l2 = std::min(p.l2, bord);
  else p.x1 = bord, p.c1 = std::max(p.c1, bord), p.l1 = std::max(p.l1, bord);
  if (std::min({p.x2 - p.x1, p.c2 - p.c1}) < Largeur_Min_A_Cote) return std::nullopt;
  if (p.l2 - p.l1 < Largeur_Min_A_Cote) p.l1 = p.c1, p.l2 = p.c2;
  return p;
}

// Where its side holds name c nowhere free: its lines narrower under the lowest line, their near
// end five ems off the names' blocks set beside its room (one set beside its support may reach
// into it), at the first size and place that `juge` finds free; none where there is none.
template <class J>
std::optional<Lieu_Nom> Libre_Loin_Des_Blocs(const Cadre_Nom& c, const std::vector<Bloc_Pose>& blocs, J&& juge) {
  std::optional<Lieu_Nom> r;
  const std::optional<Place> q = Loin_Des_Blocs(c, blocs);
  if (!q) return r;
  Cadre_Nom etroit = c;
  etroit.p = *q;
  for (double taille = Taille_Max; !r && taille >= Taille_Min; taille -= 1)
    Offre_Sous(etroit, taille, true, [&](const Lieu_Nom& l) {
      if (!Placement::Satisfait(juge(l, Placement::Exigence::Libre), Placement::Exigence::Libre)) return false;
      r = l;
      return true;
    });
  return r;
}

// The lines of the span's support names the view's placer set, each a block: those the sheet's
// record holds (Sorte::Nom), entered as they were set.
std::vector<Bloc_Pose> Noms_Poses(const Placement::Occupation& o) {
  std::vector<Bloc_Pose> r;
  const std::vector<Placement::Boite>& lignes = o.Entrees(Placement::Sorte::Nom);
  const std::vector<double>& tailles = o.Tailles(Placement::Sorte::Nom);
  for (std::size_t i = 0; i < lignes.size(); ++i) r.push_back({lignes[i], tailles[i]});
  return r;
}

// How many walks of the record the names of a span take before the objects it read since it
// last filed them are filed for them (Occupation::Classe): a long name, tried at many sizes and
// widths, takes thousands, and pays the filing back many times; a short search would not.
constexpr std::size_t Parcours_Avant_Classe = 128;

// What stands on the sheet for the names: the layer; the columns of the corners' texts that the
// view runs over, down to the page's foot, where those texts move; the boxes reserved; and the
// stretches along the corners' lines at their places over which their texts are read on; without
// `coins_`, none of the corners'. All of them entered by hand in the sheet's record read on, until its
// next reading; the corners and the boxes reserved are the record's own entries.
Placement::Occupation& Occupation_Noms(const TPoutre& t, const WDessin& w, bool coins_) {
  Placement::Occupation& o = Placement::Registre_Lu(w);
  const double H = double(w.Hauteur_Dessin);
  const std::vector<Placement::Boite> coins = coins_ ? o.Entrees(Placement::Sorte::Coin) : std::vector<Placement::Boite>{};
  const std::vector<Placement::Boite>& reserves = o.Entrees(Placement::Sorte::Reserve);
  std::vector<bool> a_sa_place;
  for (const Placement::Boite& b : coins) {
    a_sa_place.push_back(o.Gene(b, Placement::Marge, Placement::Ecart_Trait) == 0);
    if (!a_sa_place.back()) o.Ajoute({b.x1, b.y1, b.x2, H});
  }
  if (coins_)
    for (const Placement::Boite& b : coins) o.Ajoute(b);
  for (const Placement::Boite& b : reserves) o.Ajoute(b);
  // A name's line within an em of a corner's text, over or under it as well as along its line,
  // reads as a line of the corner's block.
  for (const Placement::Boite& b : coins) o.Ajoute_Lu(Pres_Nom(b));
  for (const Placement::Boite& l : coins_ ? Lignes_Lues_Coins(t, w) : std::vector<Placement::Boite>{})
    if (std::none_of(coins.begin(), coins.end(), [&](const Placement::Boite& b) {
          return !a_sa_place[std::size_t(&b - coins.data())] && b.Touche(l);
        }))
      o.Ajoute_Lu(l);
  return o;
}

}  // namespace

void Pose_Noms(const TPoutre& t, WDessin& w, std::array<bool, 2> rendus, bool coins) {
  using namespace SubDessin;
  const Noms n = Noms_A_Part(t, w, Xd, Xd + Ld, true, rendus, coins);
  if (!n.a_part[0] && !n.a_part[1]) return;
  Placement::Occupation& o = Occupation_Noms(t, w, coins);
  // The names set, the short ones the view's placer set among them, which the next must not be
  // read with.
  std::vector<Bloc_Pose> blocs = Noms_Poses(o);
  const double xR = Xd + Ld, yB = Yd + Hd;
  // Each name its free place on its side first, so that the last resort of one never takes the
  // other's free place on its side; then the last resorts.
  bool pose_deja[2] = {false, false};
  bool classe = false;
  const auto passe = [&](bool libre) {
  for (const bool gauche : {true, false}) {
    const int k = gauche ? 0 : 1;
    if (!n.a_part[k] || pose_deja[k]) continue;
    const std::string& texte = Texte_Nom(t, gauche);
    const Cadre_Nom c{texte, gauche, double(w.Largeur_Dessin), double(w.Hauteur_Dessin), Xd, xR,
                      Xd + SubCalcul::Apg * E, xR - E * SubCalcul::Apd, yB, n.place[k],
                      yB + Ligne_Basse.bout_traits + Placement::Ecart_Trait + Jeu_Premier_Rang, Hauteur_Par_Lignes(texte),
                      En_Lignes(texte, INFINITY, Taille_Max, 0)};
    // A place whose block would read as one with another name's reads with it; so does one
    // whose block a line runs into between its lines or past a short line's end, clear of each
    // line's ink: it reads as part of the name.
    const auto juge = [&](const Lieu_Nom& l, Placement::Exigence e) {
      if (!classe && o.Parcours() >= Parcours_Avant_Classe) o.Classe(), classe = true;
      Placement::Cout_Place k = Cout_Nom(o, l, e);
      if (!Placement::Satisfait(k, e)) return k;
      const Placement::Boite b = Boite_Lieu(l);
      if (l.l->boites.size() > 1) k.lus += o.Traverses(b) > 0;
      Pese_Blocs(blocs, {b, l.l->style.taille}, k);
      return k;
    };
    // Sets the lines asked for at p, kept an em clear of the names set after it.
    const auto pose = [&](const Lieu_Nom& p) {
      const auto& l = En_Lignes(texte, p.largeur, p.taille, p.alignement);
      if (!l) return;
      Placement::Boite bloc{INFINITY, INFINITY, -INFINITY, -INFINITY};
      for (std::size_t i = 0; i < l->places.size(); ++i) {
        const double y = p.y + l->pas * double(i);
        w.Add_String(Placement::Texte_Ligne(texte, l->places[i]), p.x, y, std::lround(l->style.taille),
                     l->style.alignement, false, false, false, 7, 0, l->style.police, false, 0);
        // In the sheet's record for the corners' blocks, which keep their lines off the names'.
        if (const auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet.at(std::size_t(w.Dim_Liste)).get()))
          o.Entre(Placement::Sorte::Nom, Placement::Boite_Texte(*s), double(s->Ep_Trait));
        const Placement::Boite& b = l->boites[i];
        const Placement::Boite e{p.x + b.x1, y + b.y1, p.x + b.x2, y + b.y2};
        o.Ajoute(e);
        bloc = {std::min(bloc.x1, e.x1), std::min(bloc.y1, e.y1), std::max(bloc.x2, e.x2), std::max(bloc.y2, e.y2)};
      }
      blocs.push_back({bloc, l->style.taille});
    };
    // Within its side of the elevation, where nothing spoils it nor reads with it.
    if (libre) {
      std::optional<Lieu_Nom> p;
      Offre_Nom(c, Placement::Exigence::Libre, [&](const Lieu_Nom& l) {
        if (!Placement::Satisfait(juge(l, Placement::Exigence::Libre), Placement::Exigence::Libre)) return false;
        p = l;
        return true;
      });
      if (!p) p = Libre_Loin_Des_Blocs(c, blocs, juge);
      if (p) {
        pose(*p);
        pose_deja[k] = true;
      }
      continue;
    }
    // Where the page has no free place on its side, the first place anywhere under the lowest
    // line that nothing reads with (not before the other name set apart has taken its room),
    // else the first on its side set over nothing (beside its support, the one there that reads
    // with the least), else the least costly one under the lowest line.
    const bool seul = !gauche || !n.a_part[1] || pose_deja[1];
    pose_deja[k] = true;
    if (const auto q = Placement::Cherche<Lieu_Nom>(
            [&](Placement::Exigence e, auto&& essaie) {
              if (e == Placement::Exigence::Sur_Rien) Offre_Moins_Lue(c, juge, essaie);
              else if (e == Placement::Exigence::Tout || seul) Offre_Partout(c, essaie);
            },
            juge))
      pose(*q);
  }
  };
  passe(true);
  passe(false);
}
