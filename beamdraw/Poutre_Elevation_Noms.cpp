// The support names of the beam sheet's elevation too long for a line beside their support:
// broken in lines across the room they have, set once every other text of the view is, clear
// of all of it.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <iterator>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/SubDessin.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/Memoire_Mesures.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/TextMetrics.h"
#include "records/TPoutre.h"

namespace {

constexpr double Bord = 2;            // the least a name keeps from the page's edge
constexpr double Taille_Min = 8;      // the smallest size a name is set at
// What an entry of the names' memories weighs besides its characters: its node and key, as
// many bytes as some hundred characters.
constexpr std::size_t Poids_Entree = 100;
// Under the lowest line, a name's lines are tried along each row 12 points apart, nearest its
// support first, 20 steps to each side at the most.
constexpr double Pas_Sous_Cotes = 12;
constexpr int Pas_Sous_Cotes_Max = 40;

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

// Whether `texte` is of Latin letters and signs only, short enough for one run of the shaper.
bool Latin_Seul(const std::string& texte) {
  constexpr std::size_t Run_Max = 4096;  // UTF-16 units the shaper takes in one run at most
  if (texte.size() >= Run_Max) return false;
  for (std::size_t i = 0; i < texte.size();) {
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    char32_t u = 0;
    std::size_t n = 1;
    if (c < 0x80) u = c;
    else if ((c & 0xE0) == 0xC0) u = c & 0x1F, n = 2;
    else if ((c & 0xF0) == 0xE0) u = c & 0x0F, n = 3;
    else return false;
    if (i + n > texte.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const unsigned char d = static_cast<unsigned char>(texte[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      u = (u << 6) | (d & 0x3F);
    }
    i += n;
    // Printable ASCII and Latin-1 but the soft hyphen, Latin Extended-A, quotes, dashes, the
    // ellipsis and the euro sign: letters of one script and signs that take it, none a mark.
    const bool latin = (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0x17F && u != 0xAD) ||
                       u == 0x2013 || u == 0x2014 || (u >= 0x2018 && u <= 0x201E) || u == 0x2026 ||
                       u == 0x20AC;
    if (!latin) return false;
  }
  return true;
}

// An ASCII letter: one an 'f' before it may join in a ligature.
bool Lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether the lines of `texte` ink as the whole of it does: a run of glyphs inks from the
// highest of its glyphs to the lowest (and the baseline), so lines cut from a text whose
// glyphs do not change with their neighbours ink, together, as the text does. Not so where a
// cut parts an 'f' from the letter after it (the two may make one ligature), nor for a text of
// other letters than the Latin ones (marks, another script, another run of shaping), nor for
// one that the shaper would take in several runs.
bool Encre_Du_Texte(const std::string& texte, const std::vector<Placement::Place_Ligne>& lignes) {
  // Asked once for each text: its lines are asked at every width and size the search tries.
  constexpr std::size_t Connus_Max = 1 << 18;  // characters kept
  thread_local Placement::Memoire_Mesures<bool, 0, 1> connus(Connus_Max);
  const decltype(connus)::Vue cle{{}, {texte}};
  const bool* latin = connus.Trouve(cle);
  if (!(latin ? *latin : connus.Garde(cle, Latin_Seul(texte), texte.size()))) return false;
  // Each line where the text has it, after the spaces that end the one before.
  std::size_t p = 0;
  for (const Placement::Place_Ligne& l : lignes) {
    while (p < texte.size() && texte[p] == ' ') ++p;
    const std::size_t n = l.fin - l.debut;
    if (n == 0 || (l.debut != p && texte.compare(p, n, texte, l.debut, n) != 0)) return false;
    p += n;
    if (p < texte.size() && texte[l.fin - 1] == 'f' && Lettre(texte[p])) return false;
  }
  return true;
}

// The ink of the whole text in the font set, asked once for each measurer, font and size: the
// search for a name's lines breaks it at every width it tries.
platform::TextMetrics::Ink Encre_Texte(const std::string& texte, const Placement::Style_Texte& s) {
  constexpr std::size_t Connues_Max = 1 << 20;  // characters kept
  thread_local Placement::Memoire_Mesures<platform::TextMetrics::Ink, 2, 2> connues(Connues_Max);
  const decltype(connues)::Vue cle{{Placement::Bits(s.taille), s.gras}, {s.police, texte}};
  if (const auto* e = connues.Trouve(cle)) return *e;
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  return connues.Garde(cle, m.ink(texte), texte.size());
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
  const bool du_texte = Encre_Du_Texte(texte, r.places);
  r.boites = Placement::Boites_Lignes(texte, r.places, r.style);
  platform::textMetrics().setFont(r.style.police, r.style.taille, r.style.gras);
  for (std::size_t i = 0; i < r.places.size(); ++i) {
    const Placement::Boite& b = r.boites[i];
    r.largeur = std::max(r.largeur, b.Largeur());
    haut = std::max(haut, -b.y1);
    bas = std::max(bas, b.y2);
    if (du_texte) continue;
    const platform::TextMetrics::Ink e = platform::textMetrics().ink(Placement::Texte_Ligne(texte, r.places[i]));
    encre_haut = std::max(encre_haut, -e.top);
    encre_bas = std::max(encre_bas, e.bottom);
  }
  if (du_texte) {
    const platform::TextMetrics::Ink e = Encre_Texte(texte, r.style);
    encre_haut = std::max(0.0, -e.top);
    encre_bas = std::max(0.0, e.bottom);
  }
  r.pas = std::max(taille + 1, encre_haut + encre_bas + 1);
  r.dessus = haut;
  r.dessous = bas;
  r.hauteur = haut + r.pas * double(r.places.size() - 1) + bas;
  return r;
}

// The same, each name broken and measured once for each measurer, width, size and alignment:
// the search for a name's place asks for the same lines again at every place it tries, and the
// rooms of a span's names again for each of its forecasts and for the next span. The lines
// answered stay until the next call.
const std::optional<Lignes>& En_Lignes(const std::string& texte, double largeur, double taille,
                                       std::int64_t alignement) {
  // Weighed by what it keeps: a name of its own on every beam of a project fills it by its
  // characters, with a share for each entry, not by a count of entries that names of every
  // length would weigh alike.
  constexpr std::size_t Caracteres_Max = 1 << 22;
  thread_local Placement::Memoire_Mesures<std::optional<Lignes>, 3, 1> connues(Caracteres_Max);
  const decltype(connues)::Vue cle{
      {Placement::Bits(largeur), Placement::Bits(taille), static_cast<std::uint64_t>(alignement)}, {texte}};
  if (const auto* l = connues.Trouve(cle)) return *l;
  std::optional<Lignes> l = Coupe_En_Lignes(texte, largeur, taille, alignement);
  // (A line's place and box weigh as some forty characters, the entry itself as a hundred.)
  const std::size_t poids = Poids_Entree + texte.size() + (l ? 40 * l->places.size() : 0);
  return connues.Garde(cle, std::move(l), poids);
}

// How many lines En_Lignes breaks the name in at `largeur` and `taille`, and whether one breaks
// inside a word, without making them: the searches ask first whether the lines could stand in
// their room at all. Asked once for each measurer, width, size and name.
Placement::Lignes_Comptees Lignes_Du_Nom(const std::string& texte, double largeur, double taille) {
  constexpr std::size_t Caracteres_Max = 1 << 22;
  thread_local Placement::Memoire_Mesures<Placement::Lignes_Comptees, 2, 1> connues(Caracteres_Max);
  const decltype(connues)::Vue cle{{Placement::Bits(largeur), Placement::Bits(taille)}, {texte}};
  if (const auto* n = connues.Trouve(cle)) return *n;
  Placement::Style_Texte s;
  s.taille = taille;
  return connues.Garde(cle, Placement::Compte_Lignes(texte, largeur, s, taille > Taille_Min),
                       Poids_Entree + texte.size());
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
// is the ink of the whole text whatever the breaks, as Encre_Du_Texte says of Latin letters
// with no 'f' before a letter.
bool Hauteur_Par_Lignes(const std::string& texte) {
  for (std::size_t i = 0; i + 1 < texte.size(); ++i)
    if (texte[i] == 'f' && Lettre(texte[i + 1])) return false;
  return Latin_Seul(texte);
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

// The names of the span whose beam runs from xg to xd.
// With `rendus`, also the names the placer of the view's texts handed back.
Noms Noms_A_Part(const TPoutre& t, const WDessin& w, double xg, double xd, std::array<bool, 2> rendus = {}) {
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
  const std::vector<Placement::Boite> coins = Places_Coins(t, w);
  for (const Placement::Boite& b : coins) {
    if (b.x2 < W / 2) c1 = std::max(c1, b.x2 + Placement::Marge + 1);
    else c2 = std::min(c2, b.x1 - Placement::Marge - 1);
  }
  double l1 = c1, l2 = c2;
  for (const Placement::Boite& b : Lignes_Lues_Coins(t, w)) {
    if (b.x1 + b.x2 < W) l1 = std::max(l1, b.x2 + 1);
    else l2 = std::min(l2, b.x1 - 1);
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
    if (const double* m = connus.Trouve(cle)) {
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

}  // namespace

bool Nom_A_Part(const std::string& texte, bool gauche, double largeur_page, double x_gauche,
                double x_droit) {
  const double dehors = gauche ? x_gauche - 3 - Bord : largeur_page - Bord - x_droit - 3;
  return Placement::Boite_Texte(texte, 0, 0, {}).Largeur() > dehors;
}

double Hauteur_Nom(const std::string& texte, double largeur) {
  const auto& l = En_Lignes(texte, largeur, Taille_Min, 0);
  return l ? l->hauteur : INFINITY;
}

std::optional<double> Milieu_Noms(const std::string& gauche, const std::string& droit, double c1, double c2) {
  // The room is parted at 23 places; each name has the room on its side of the place.
  constexpr int Parts = 24;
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
    // Each line breaks at the furthest place that fits, so a wider room never takes more lines,
    // and these names' heights grow with their lines alone: the left one's height never grows
    // from one place to the next, the right one's never shrinks. The first place where the
    // left is no taller than the right is found by halves; before it the left one is the
    // taller, and the least of it is first reached at the start of its last plateau.
    // A height known at one place bounds the other name's answer at the next: the left one no
    // taller at k than the right one at a place before it is no taller than the right one at
    // k; the right one less tall at k than the left one at a place after it is less tall than
    // the left one at k.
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
    return milieu(choix);
  }
  // Otherwise every place, the first of the least tall: a place where the left name alone is
  // no less tall than the best cannot be better, its right name is not broken.
  double moindre = INFINITY;
  std::optional<double> r;
  for (int k = 1; k < Parts; ++k) {
    const double g = haut_g(k);
    if (!(g < moindre)) continue;
    const double h = std::max(g, haut_d(k));
    if (h < moindre) moindre = h, r = milieu(k);
  }
  return r;
}

double Place_Noms(const TPoutre& t, const WDessin& w, double xg, double xd) {
  const Noms n = Noms_A_Part(t, w, xg, xd);
  double h = 0;
  for (int k = 0; k < 2; ++k) {
    if (!n.a_part[k]) continue;
    const auto& l = En_Lignes(Texte_Nom(t, k == 0), n.place[k].c2 - n.place[k].c1, Taille_Min, 0);
    if (l) h = std::max(h, l->hauteur);
  }
  // The names' lines start under the lowest ticks, over which the view's foot stands.
  constexpr double sous_traits = Ligne_Basse.pied - Ligne_Basse.bout_traits;
  return h > 0 ? double(w.Hauteur_Dessin) - (h + Placement::Ecart_Trait + 1 + Bord) + sous_traits : INFINITY;
}

void Pose_Noms(const TPoutre& t, WDessin& w, const std::vector<Placement::Boite>& reserves) {
  using namespace SubDessin;
  const Noms n = Noms_A_Part(t, w, Xd, Xd + Ld, Noms_Rendus);
  if (!n.a_part[0] && !n.a_part[1]) return;
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  const double Apg = SubCalcul::Apg, Apd = SubCalcul::Apd;
  const double xR = Xd + Ld, yB = Yd + Hd;
  const double xAg = Xd + Apg * E, xAd = Xd - E * Apd + Ld;
  Placement::Occupation o(w);
  // A corner's texts that the view runs over move down to the page's foot, under what runs
  // there: the names leave them that column.
  const std::vector<Placement::Boite> coins = Places_Coins(t, w);
  std::vector<bool> a_sa_place;
  for (const Placement::Boite& b : coins) {
    a_sa_place.push_back(o.Gene(b, Placement::Marge, Placement::Ecart_Trait) == 0);
    if (!a_sa_place.back()) o.Ajoute({b.x1, b.y1, b.x2, H});
  }
  for (const Placement::Boite& b : reserves) o.Ajoute(b);
  // A name is first sought where nothing reads with it: an em clear along its lines, and clear
  // of the stretch along a corner's lines over which the corner's text is read on. Where the
  // page has no such place, where it merely stands clear.
  Placement::Occupation au_large = o;
  for (const Placement::Boite& l : Lignes_Lues_Coins(t, w))
    if (std::none_of(coins.begin(), coins.end(), [&](const Placement::Boite& b) {
          return !a_sa_place[std::size_t(&b - coins.data())] && b.Touche(l);
        }))
      au_large.Ajoute(l);

  for (const bool gauche : {true, false}) {
    const int k = gauche ? 0 : 1;
    if (!n.a_part[k]) continue;
    const std::string& texte = Texte_Nom(t, gauche);
    // How badly the lines would stand with their first baseline at (x, y); with `au_pire`
    // false, only whether they stand clear (0) or not (1).
    // Whether they stand clear is asked first of the line that stood in the way at the last
    // place tried, which most often stands in the way at the next one too.
    std::size_t genante = 0;
    // The texts that stood in the way of that line, for each of the two searches: asked before
    // the layer, as they most often stand in the way of the next place too.
    std::vector<Placement::Boite> genants_au_large, genants_o;
    bool au_clair = true;  // the first search: nothing reading with the name
    auto gene = [&](const Lignes& l, double x, double y, bool au_pire) {
      const Placement::Occupation& oc = au_clair ? au_large : o;
      const double marge = au_clair ? Ecart_Nom(l.style) : Placement::Marge;
      auto ligne = [&](std::size_t i) {
        const Placement::Boite& b = l.boites[i];
        const double dy = y + l.pas * double(i);
        return oc.Gene({x + b.x1, dy + b.y1, x + b.x2, dy + b.y2}, marge, Placement::Ecart_Trait);
      };
      const std::size_t n = l.places.size();
      if (!au_pire) {
        // The box that Gene, with this margin, finds the layer's texts touching.
        auto large = [&](std::size_t i) {
          const Placement::Boite& b = l.boites[i];
          const double dy = y + l.pas * double(i);
          return Placement::Boite{x + b.x1 - marge, dy + b.y1 - Placement::Marge_Verticale, x + b.x2 + marge,
                                  dy + b.y2 + Placement::Marge_Verticale};
        };
        std::vector<Placement::Boite>& genants = au_clair ? genants_au_large : genants_o;
        for (std::size_t k = 0; k < n; ++k) {
          const std::size_t i = (genante + k) % n;
          const Placement::Boite g = large(i);
          if (std::any_of(genants.begin(), genants.end(), [&](const Placement::Boite& t) { return g.Touche(t); }))
            return genante = i, 1;
        }
        for (std::size_t k = 0; k < n; ++k)
          if (const std::size_t i = (genante + k) % n; const int g = ligne(i)) {
            // Under 10, lines alone stood in the way; a name of a line or two is soon tried.
            if (g >= 10 && n > 2) genants = oc.Textes_Pres(large(i));
            return genante = i, 1;
          }
        return 0;
      }
      int g = 0;
      for (std::size_t i = 0; i < n; ++i) g += ligne(i);
      return g;
    };
    std::optional<Lignes> choisi;
    double cx = 0, cy = 0;
    // `chiffree`: whether a line after the first of l begins with a digit, asked once for each l.
    auto essaie = [&](const std::optional<Lignes>& l, bool chiffree, double x, double y) {
      if (choisi || !l || (au_clair && chiffree) || gene(*l, x, y, false) != 0) return;
      choisi = l, cx = x, cy = y;
    };
    const auto ligne = En_Lignes(texte, INFINITY, 12, 0);
    const bool ligne_chiffree = ligne && Suite_Chiffree(texte, *ligne);
    const double dehors = gauche ? Xd - 3 - Bord : W - Bord - xR - 3;
    const double x_dehors = gauche ? Xd - 3 : xR + 3;
    const Place& p = n.place[k];
    const std::int64_t a = gauche ? 0 : 2;
    const double premier_rang = yB + Ligne_Basse.bout_traits + Placement::Ecart_Trait + 0.5;  // the first row
    std::vector<Lignes> sous;  // the smallest ones, for want of a clear place
    const bool par_lignes = Hauteur_Par_Lignes(texte);
    for (const bool clair : {true, false}) {
      if (choisi) break;
      au_clair = clair;
      sous.clear();
      // On one line where it fits: within its support, beside it, inside the span.
      if (ligne) {
        const double l = ligne->largeur;
        const double xs[3] = {gauche ? xAg - 2 - l : xAd + 2, gauche ? Xd - 3 - l : xR + 3,
                              gauche ? xAg + 3 : xAd - 3 - l};
        for (double dy : {0., 8.})
          for (double x : xs) essaie(ligne, ligne_chiffree, x, yB + 15 + dy);
      }
      // In lines, the largest size first: beside its support, outside the beam, then under the
      // lowest dimension line, under its support as far as its room allows, lower down, aside.
      for (double taille = 12; taille >= Taille_Min && !choisi; taille -= 1) {
        // Beside it the lines end next to the support, or move out along the chains' values
        // standing beyond their ends, narrower.
        for (double largeur = dehors; largeur >= 40 && !choisi; largeur -= 16) {
          // As many lines at the least as the line's length asks: too many for the page's foot,
          // no narrower lines are worth breaking.
          if (ligne && yB + 7 + (std::ceil(0.95 * ligne->largeur * taille / 12 / largeur) - 1) * (taille + 1) > H - Bord)
            break;
          const auto& cote = En_Lignes(texte, largeur, taille, gauche ? 2 : 0);
          // Narrower, its lines are as many or more, and as tall or taller; and a word wider
          // than the line (no lines above the smallest size) is wider than a narrower one.
          if (par_lignes && (!cote || yB + 7 + cote->hauteur - cote->dessus > H - Bord)) break;
          if (!cote || yB + 7 + cote->hauteur - cote->dessus > H - Bord) continue;
          const bool chiffree = Suite_Chiffree(texte, *cote);
          for (double d = 0; d <= dehors - cote->largeur && !choisi; d += 8)
            for (double y = yB + 7; y + cote->hauteur - cote->dessus <= H - Bord && !choisi; y += 4)
              essaie(cote, chiffree, gauche ? x_dehors - d : x_dehors + d, y);
          // As narrow as its widest line, it breaks in the same lines, tried at the same places.
          if (par_lignes)
            while (largeur - 16 >= cote->largeur) largeur -= 16;
        }
        // Under the lowest line, the nearest row first, in lines across its whole room or across
        // what the corners' texts leave of it.
        struct Forme {
          Lignes l;
          double m, M, x0;  // the lines' anchor from m to M, nearest its support at x0
          bool chiffree;
        };
        std::vector<Forme> formes;
        // Where nothing may read with the name, also across what the corners' lines leave.
        const bool lus = clair && (p.l1 != p.c1 || p.l2 != p.c2);
        const std::pair<double, double> rangs[] = {{p.x1, p.x2}, {p.c1, p.c2}, {p.l1, p.l2}};
        for (std::size_t r = 0; r < (lus ? 3u : 2u); ++r) {
          const auto [x1, x2] = rangs[r];
          // Lines too many for the page's foot from the first row down are not made: each
          // stands at least a point more than the size under the one before, and the first
          // one's ascent more than covers any rounding. The smallest are made all the same,
          // for want of a clear place.
          if (taille > Taille_Min) {
            const Placement::Lignes_Comptees c = Lignes_Du_Nom(texte, x2 - x1, taille);
            if (c.lignes == 0 || c.dans_un_mot || premier_rang + (taille + 1) * double(c.lignes - 1) > H - Bord)
              continue;
          }
          const auto& l = En_Lignes(texte, x2 - x1, taille, a);
          if (!l) continue;
          if (taille == Taille_Min) sous.push_back(*l);
          // The lines' anchor: their left end for the left name, their right end for the right one.
          const double m = gauche ? x1 : x1 + l->largeur, M = gauche ? x2 - l->largeur : x2;
          if (M >= m) formes.push_back({*l, m, M, std::clamp(gauche ? Xd : xR, m, M), Suite_Chiffree(texte, *l)});
        }
        for (double y = premier_rang; !choisi && !formes.empty(); y += 2) {
          bool sur_la_page = false;
          for (const Forme& f : formes) {
            const double yl = y + f.l.dessus;
            if (yl + f.l.hauteur - f.l.dessus > H - Bord) continue;
            sur_la_page = true;
            Placement::Parcourt_Zigzag(f.x0, Pas_Sous_Cotes, Pas_Sous_Cotes_Max, [&](double x) {
              if (x >= f.m && x <= f.M) essaie(f.l, f.chiffree, x, yl);
              return choisi.has_value();
            });
          }
          if (!sur_la_page) break;
        }
      }
    }
    au_clair = false;
    if (!choisi) {
      // Nowhere clear: where the smallest lines stand least badly under the lowest line, on
      // the page, written whole rather than lost; across the page's width as well, the lines
      // of its part's room being maybe too many for the page's foot.
      if (const auto l = En_Lignes(texte, W - 2 * Bord, Taille_Min, a)) sous.push_back(*l);
      struct Lieu {
        const Lignes* l = nullptr;
        double x = 0, y = 0;
      };
      // The first of the least bad places, all tried.
      Placement::Meilleure<Lieu, Placement::Par_Somme> moindre;
      for (const Lignes& l : sous) {
        const double m = gauche ? Bord : Bord + l.largeur, M = gauche ? W - Bord - l.largeur : W - Bord;
        const double x0 = std::clamp(gauche ? Xd : xR, m, M);
        const double y_bas = std::max(yB + Ligne_Basse.bout_traits + l.dessus, H - Bord - (l.hauteur - l.dessus));
        for (double y = premier_rang + l.dessus;; y += 2) {
          const double yy = std::min(y, y_bas);
          Placement::Parcourt_Zigzag(x0, Pas_Sous_Cotes, Pas_Sous_Cotes_Max, [&](double x) {
            if (!(x < m || x > M)) moindre.Essaie({&l, x, yy}, {gene(l, x, yy, true), 0});
            return false;
          });
          if (yy >= y_bas) break;
        }
      }
      if (!moindre.Trouvee()) continue;
      choisi = *moindre.Lieu().l, cx = moindre.Lieu().x, cy = moindre.Lieu().y;
    }
    const Lignes& l = *choisi;
    for (std::size_t i = 0; i < l.places.size(); ++i) {
      const double y = cy + l.pas * double(i);
      w.Add_String(Placement::Texte_Ligne(texte, l.places[i]), cx, y, std::lround(l.style.taille), l.style.alignement, false, false, false,
                   7, 0, l.style.police, false, 0);
      const Placement::Boite& b = l.boites[i];
      o.Ajoute({cx + b.x1, y + b.y1, cx + b.x2, y + b.y2});
      au_large.Ajoute({cx + b.x1, y + b.y1, cx + b.x2, y + b.y2});
    }
  }
}
