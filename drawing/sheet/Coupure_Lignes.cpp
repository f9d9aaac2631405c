// A text broken into lines no wider than a width, and fitted to one.
#include "drawing/sheet/Placement_Texte.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "drawing/model/Objet_BasePolygon.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/Memoire_Mesures.h"
#include "drawing/sheet/Placement_Mesure.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/TextMetrics.h"

namespace Placement {

using namespace Mesure;


namespace {

Ajuste Ajuste_Mesure(const std::string& texte, double largeur, const Style_Texte& style,
                     double taille_min) {
  Style_Texte s = style;
  while (Largeur_Texte(texte, s) > largeur && s.taille - 1 >= taille_min) s.taille -= 1;
  if (Largeur_Texte(texte, s) <= largeur) return {texte, s.taille};
  return {Raccourci(texte, largeur, s), s.taille};
}

}  // namespace

Ajuste Ajuste_Largeur(const std::string& texte, double largeur, const Style_Texte& style,
                      double taille_min) {
  // The note's every continued page fits the same site line to the same width: each text once
  // for each measurer, width and font. The alignment does not change the fit.
  if (texte.size() <= Texte_Court) return Ajuste_Mesure(texte, largeur, style, taille_min);
  thread_local Memoire_Mesures<Ajuste, 5, 2> connus(Caracteres_Gardes);
  const decltype(connus)::Vue cle{{Bits(largeur), Bits(style.taille), Bits(taille_min), style.gras},
                                  {style.police, texte}};
  if (const auto a = connus.Trouve(cle)) return *a;
  return *connus.Garde(cle, Ajuste_Mesure(texte, largeur, style, taille_min), 2 * texte.size());
}

namespace {

// The text's fields (parts set apart by two spaces or more), each with the spaces before it.
std::vector<std::string> Champs(const std::string& texte) {
  std::vector<std::string> m;
  std::size_t i = 0;
  while (i < texte.size()) {
    std::size_t j = i;
    while (j < texte.size() && texte[j] == ' ') ++j;
    while (j < texte.size()) {
      if (texte[j] == ' ' && j + 1 < texte.size() && texte[j + 1] == ' ') break;
      ++j;
    }
    m.push_back(texte.substr(i, j - i));
    i = j;
  }
  return m;
}

std::string Sans_Espaces_Devant(const std::string& t) {
  const auto debut = t.find_first_not_of(' ');
  return debut == std::string::npos ? "" : t.substr(debut);
}

// Packs the pieces into lines no wider than `largeur`; a piece too wide for a line alone is
// left on its own line.
std::vector<std::string> Remplit(const std::vector<std::string>& morceaux, double largeur,
                                 const Style_Texte& style) {
  std::vector<std::string> lignes;
  std::string ligne;
  for (const std::string& m : morceaux) {
    if (!ligne.empty() && Largeur_Texte(ligne + m, style) > largeur) {
      lignes.push_back(ligne);
      ligne = Sans_Espaces_Devant(m);
    } else {
      ligne += m;
    }
  }
  if (!ligne.empty()) lignes.push_back(ligne);
  return lignes;
}

}  // namespace

namespace {

// A text's characters (a UTF-8 sequence is one): b[k] is where character k starts, b[K] the
// text's end.
struct Caracteres {
  const std::string& texte;
  std::vector<std::size_t> b;
  explicit Caracteres(const std::string& t) : texte(t) {
    for (std::size_t i = 0; i < t.size(); ++i)
      if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) b.push_back(i);
    b.push_back(t.size());
  }
  std::size_t K() const { return b.size() - 1; }
  std::string_view operator[](std::size_t k) const { return std::string_view(texte).substr(b[k], b[k + 1] - b[k]); }
};

bool Un_De(std::string_view x, std::initializer_list<std::string_view> l) {
  return std::find(l.begin(), l.end(), x) != l.end();
}

// Whether a line may start at character k, 0 < k < K (see Coupures_Permises). Looks only at
// the characters around k, so that a long text is not read whole for each line.
bool Coupure_Permise(const Caracteres& c, std::size_t k) {
  const std::size_t K = c.K();
  // A line starts only after a space, a hyphen or a slash: after any other character, as after
  // most of a text's, that is known from its first byte, without the signs sought around it.
  if (k == 0 || k >= K) return false;
  if (const char avant = c.texte[c.b[k - 1]]; avant != ' ' && avant != '-' && avant != '/') return false;
  auto espace = [&](std::size_t i) { return i < K && c[i] == " "; };
  // Signs that read with the word before them and never start a line: "»", "›"...
  auto fermant = [&](std::size_t i) {
    return Un_De(c[i], {"\xC2\xBB", "\xE2\x80\xBA", ":", ";", "!", "?", ")", "]", "}", ",", "."});
  };
  // ... and with the word after them, never ending one: "«", "‹"...
  auto ouvrant = [&](std::size_t i) { return Un_De(c[i], {"\xC2\xAB", "\xE2\x80\xB9", "(", "[", "{"}); };
  // Hyphen and slash; en and em dashes only when set apart by spaces.
  auto dans_un_mot = [&](std::size_t i) { return c[i] == "-" || c[i] == "/"; };
  auto separateur = [&](std::size_t i) { return dans_un_mot(i) || Un_De(c[i], {"\xE2\x80\x93", "\xE2\x80\x94"}); };
  // Non-breaking spaces (U+00A0, U+202F) hold their neighbours together.
  auto insecable = [&](std::size_t i) { return Un_De(c[i], {"\xC2\xA0", "\xE2\x80\xAF"}); };
  // Whether the run from i holds two characters before a space or a separator, counted `sens`
  // (+1 on, -1 back): a hyphen leaves at least two letters on each side of its break.
  auto au_moins_deux = [&](std::size_t i, int sens) {
    int n = 0;
    for (std::ptrdiff_t j = std::ptrdiff_t(i); n < 2 && j >= 0 && j < std::ptrdiff_t(K); j += sens) {
      const std::size_t x = std::size_t(j);
      if (espace(x) || insecable(x) || separateur(x)) break;
      ++n;
    }
    return n >= 2;
  };
  if (espace(k)) return false;
  if (espace(k - 1)) {
    std::size_t a = k - 1;  // the last character before the spaces
    while (a > 0 && espace(a)) --a;
    if (espace(a)) return false;  // only spaces before: no line to end
    // Between two words of letters or digits, as most breaks are: none of the signs below.
    const auto alnum = [&](std::size_t i) {
      const unsigned char x = static_cast<unsigned char>(c.texte[c.b[i]]);
      return c.b[i + 1] - c.b[i] == 1 && ((x >= '0' && x <= '9') || ((x | 0x20) >= 'a' && (x | 0x20) <= 'z'));
    };
    if (alnum(k) && alnum(a)) return true;
    if (fermant(k) || ouvrant(a)) return false;
    return !(separateur(k) && (k + 1 == K || espace(k + 1)));
  }
  // Inside a word, after its hyphen or slash: the sign ends the line as a hyphen does, a letter
  // never left alone beside it ("BÂTIMENT-|A").
  return k >= 2 && dans_un_mot(k - 1) && au_moins_deux(k - 2, -1) && au_moins_deux(k, 1) && !fermant(k);
}

}  // namespace

std::vector<std::size_t> Coupures_Permises(const std::string& texte) {
  const Caracteres c(texte);
  std::vector<std::size_t> r;
  for (std::size_t k = 1; k < c.K(); ++k)
    if (Coupure_Permise(c, k)) r.push_back(c.b[k]);
  return r;
}

namespace {

// A long text as its lines' search reads it, made once for each text: its lines are searched
// at every width and size a layout tries. Its characters, where a line may start, and how many
// descenders stand before each byte.
struct Lecture_Longue {
  explicit Lecture_Longue(const std::string& t) : texte(t), car(texte) {}
  Lecture_Longue(const Lecture_Longue&) = delete;
  Lecture_Longue& operator=(const Lecture_Longue&) = delete;
  std::string texte;
  Caracteres car;
  std::vector<bool> permise;                // by character
  std::vector<std::uint32_t> descendantes;  // by byte offset
};
// The same with its stretches' widths, once for each measurer, font and size.
struct Texte_Long {
  std::shared_ptr<const Lecture_Longue> lu;
  std::unique_ptr<platform::TextMetrics::Stretches> etendues;
};

// Long texts kept, in characters: each holds some twenty bytes a character, and its stretches
// sixteen more at each size.
constexpr std::size_t Longs_Gardes = 1 << 18;

std::shared_ptr<const Lecture_Longue> Lit_Long(const std::string& texte) {
  thread_local Memoire_Mesures<std::shared_ptr<const Lecture_Longue>, 0, 1> connus(Longs_Gardes);
  const decltype(connus)::Vue cle{{}, {texte}};
  if (const auto e = connus.Trouve(cle)) return *e;
  auto l = std::make_shared<Lecture_Longue>(texte);
  const std::size_t K = l->car.K();
  l->permise.resize(K + 1);
  // A line starts only after a space, a hyphen or a slash (Coupure_Permise asks that first):
  // most characters are known at once, without a call.
  for (std::size_t k = 0; k <= K; ++k) {
    const char avant = k > 0 && k < K ? texte[l->car.b[k - 1]] : ' ';
    l->permise[k] = k == K || ((avant == ' ' || avant == '-' || avant == '/') && Coupure_Permise(l->car, k));
  }
  l->descendantes.assign(texte.size() + 1, 0);
  static const std::array<bool, 256> descend = [] {
    std::array<bool, 256> r{};
    for (const char* c = Descendantes; *c; ++c) r[static_cast<unsigned char>(*c)] = true;
    return r;
  }();
  for (std::size_t i = 0; i < texte.size(); ++i)
    l->descendantes[i + 1] = l->descendantes[i] + (descend[static_cast<unsigned char>(texte[i])] ? 1 : 0);
  return *connus.Garde(cle, std::move(l), texte.size());
}

// The text read and measured in the style's font, which is left set on the measurer.
std::shared_ptr<const Texte_Long> Mesure_Longue(const std::string& texte, const Style_Texte& s) {
  thread_local Memoire_Mesures<std::shared_ptr<const Texte_Long>, 2, 2> connus(Longs_Gardes);
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  const decltype(connus)::Vue cle{{Bits(s.taille), s.gras}, {s.police, texte}};
  if (const auto e = connus.Trouve(cle)) return *e;
  auto l = std::make_shared<Texte_Long>(Texte_Long{Lit_Long(texte), m.stretches(texte)});
  return *connus.Garde(cle, std::move(l), texte.size());
}

}  // namespace

std::vector<Boite> Boites_Lignes(const std::string& texte, const std::vector<Place_Ligne>& lignes,
                                 const Style_Texte& s) {
  std::vector<Boite> r;
  r.reserve(lignes.size());
  const auto l = texte.size() > Texte_Court ? Mesure_Longue(texte, s) : nullptr;
  if (!l) {
    for (const Place_Ligne& ligne : lignes) r.push_back(Boite_Texte(Texte_Ligne(texte, ligne), 0, 0, s));
    return r;
  }
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  const double a = m.ascent(), pied = Pied(m, s.police, s.taille, s.gras);
  std::size_t p = 0;  // where the line stands in the text, once its spaces are passed
  for (const Place_Ligne& ligne : lignes) {
    while (p < texte.size() && texte[p] == ' ') ++p;
    // A line is where the spaces before it end, but a whole text that starts with spaces.
    const std::size_t n = ligne.fin - ligne.debut;
    if (ligne.debut != p && texte.compare(p, n, texte, ligne.debut, n) != 0) {
      r.push_back(Boite_Texte(Texte_Ligne(texte, ligne), 0, 0, s));
      continue;
    }
    // Its stretch of the text: its width summed from the text's characters, its descent from
    // whether a descender stands in it, as Boite_Texte finds them.
    const double largeur = l->etendues->width(p, p + n);
    const double y = 0, x = 0, x1 = s.alignement == 1 ? x - largeur / 2 : s.alignement == 2 ? x - largeur : x;
    const bool descend = l->lu->descendantes[p + n] != l->lu->descendantes[p];
    r.push_back({x1, y - a, x1 + largeur, y + Descente(descend, a, s.taille, [&] { return m.lineHeight(); }, pied)});
    p += n;
  }
  return r;
}

std::vector<platform::TextMetrics::Ink> Encres_Lignes(const std::string& texte, const std::vector<Place_Ligne>& lignes,
                                                      const Style_Texte& s) {
  std::vector<platform::TextMetrics::Ink> r;
  r.reserve(lignes.size());
  const auto l = texte.size() > Texte_Court ? Mesure_Longue(texte, s) : nullptr;
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  std::size_t p = 0;  // as in Boites_Lignes
  for (const Place_Ligne& ligne : lignes) {
    while (p < texte.size() && texte[p] == ' ') ++p;
    const std::size_t n = ligne.fin - ligne.debut;
    if (!l || (ligne.debut != p && texte.compare(p, n, texte, ligne.debut, n) != 0)) {
      r.push_back(m.ink(Texte_Ligne(texte, ligne)));
      continue;
    }
    r.push_back(l->etendues->ink(p, p + n));
    p += n;
  }
  return r;
}

namespace {

// The lines' walk that Coupe_Mots and Lignes_Comptees share: each line handed to `ligne` as the
// characters from i to j of `car` (spaces at its end included), in order. What the walk says
// of the whole, and where its last line starts.
struct Parcours {
  bool entier = true;
  bool dans_un_mot = false;
  std::size_t debut_derniere = 0;
};

// The most characters from i (of K) that fit on a line, as `tient` says of the characters from i
// to j. A line cannot hold hundreds of letters: the search doubles its reach from i until a line
// no longer fits, then halves back, so that each line measures about twice its own length, not a
// text of thousands whole at every step.
template <class Tient>
std::size_t Plus_Long(std::size_t i, std::size_t K, Tient&& tient) {
  std::size_t bas = i, haut = K;
  for (std::size_t pas = Pas_Premier;; pas *= 2) {
    if (i + pas >= K) {
      if (tient(i, K)) return K;
      break;
    }
    if (!tient(i, i + pas)) {
      haut = i + pas;
      break;
    }
    bas = i + pas;
  }
  while (haut - bas > 1) {
    const std::size_t m = bas + (haut - bas) / 2;
    (tient(i, m) ? bas : haut) = m;
  }
  return bas;
}

template <class Ligne, class Tient>
Parcours Parcourt_Lignes(const std::string& texte, const Caracteres& car, const std::vector<bool>* permises,
                         std::size_t max_lignes, bool mots_entiers, Tient&& tient, Ligne&& ligne) {
  const std::vector<std::size_t>& b = car.b;
  const std::size_t K = car.K();
  auto plus_long = [&](std::size_t i) { return Plus_Long(i, K, tient); };
  Parcours r;
  // A text that fits stays as it is, spaces and all. Its longest beginning that fits says so
  // without a long text measured whole: only the whole of one that fits is.
  const std::size_t d = texte.empty() ? 0 : plus_long(0);
  if (!texte.empty() && d == K) {
    ligne(0, K, true);
    return r;
  }
  auto espace = [&](std::size_t k) { return texte[b[k]] == ' '; };
  // Whether a line may start at character k (see Coupures_Permises); at the text's end too.
  auto permise = [&](std::size_t k) { return permises ? bool((*permises)[k]) : k == K || Coupure_Permise(car, k); };
  std::size_t i = 0, n = 0;
  for (;;) {
    while (i < K && espace(i)) ++i;
    if (i >= K) break;
    if (n == max_lignes) {
      r.entier = false;
      break;
    }
    std::size_t j = i == 0 && !texte.empty() ? d : plus_long(i);
    if (j < K) {
      // The line ends at the last place that lets it fit: in the spaces right after it, else
      // before; with none, the word from i is wider than a line alone and breaks inside itself.
      std::size_t k = j;
      while (k < K && espace(k)) ++k;
      if (!permise(k)) {
        k = j;
        while (k > i && !permise(k)) --k;
      }
      if (k > i) {
        j = k;
      } else {
        r.dans_un_mot = true;
        if (mots_entiers) break;
        if (j == i) j = i + 1;  // not even a letter fits: one a line, and on
      }
    }
    r.debut_derniere = i;
    ligne(i, j, false);
    ++n;
    i = j;
  }
  return r;
}

// A long text read once for all the widths its lines are searched at; a short one read here.
struct Lu {
  std::shared_ptr<const Texte_Long> longue;
  std::optional<Caracteres> court;
  Lu(const std::string& texte, const Style_Texte& style)
      : longue(texte.size() > Texte_Court ? Mesure_Longue(texte, style) : nullptr) {
    if (!longue) court.emplace(texte);
  }
  const Caracteres& car() const { return longue ? longue->lu->car : *court; }
  const std::vector<bool>* permises() const { return longue ? &longue->lu->permise : nullptr; }
  // Whether the characters from i to j, and `suite` after them, fit in `largeur`; a long text's
  // stretch from its widths summed once. (Mesure_Longue left the style's font set, as
  // Largeur_Texte does.) The long text's test stays small, for the searches to take it in line.
  bool tient(const std::string& texte, std::size_t i, std::size_t j, double largeur, const Style_Texte& style,
             const std::string* suite = nullptr) const {
    if (longue && !suite) [[likely]]
      return longue->etendues->width(longue->lu->car.b[i], longue->lu->car.b[j]) <= largeur;
    return Tient_Mesure(texte, car().b[i], car().b[j], largeur, style, suite);
  }
  [[gnu::noinline]] static bool Tient_Mesure(const std::string& texte, std::size_t de, std::size_t a, double largeur,
                                             const Style_Texte& style, const std::string* suite) {
    if (!suite) return Largeur_Texte(texte.substr(de, a - de), style) <= largeur;
    return Largeur_Texte(texte.substr(de, a - de) + *suite, style) <= largeur;
  }
};

Coupure Coupe_Mots_Mesures(const std::string& texte, double largeur, const Style_Texte& style,
                           std::size_t max_lignes, bool raccourcit, bool mots_entiers = false) {
  const Lu lu(texte, style);
  const Caracteres& car = lu.car();
  const std::vector<std::size_t>& b = car.b;
  auto sans_fin = [](std::string l) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    return l;
  };
  Coupure c;
  const Parcours p = Parcourt_Lignes(
      texte, car, lu.permises(), max_lignes, mots_entiers,
      [&](std::size_t i, std::size_t j) { return lu.tient(texte, i, j, largeur, style); },
      [&](std::size_t i, std::size_t j, bool entier) {
        c.lignes.push_back(entier ? texte : sans_fin(texte.substr(b[i], b[j] - b[i])));
      });
  c.entier = p.entier;
  c.dans_un_mot = p.dans_un_mot;
  if (!c.entier && raccourcit && !c.lignes.empty()) {
    // The last line's longest beginning that fits with "…" after it.
    const std::size_t i = p.debut_derniere;
    const std::size_t j = std::max(
        Plus_Long(i, car.K(), [&](std::size_t a, std::size_t z) { return lu.tient(texte, a, z, largeur, style, &Points_Suspension); }),
        i + 1);
    c.lignes.back() = sans_fin(texte.substr(b[i], b[j] - b[i])) + Points_Suspension;
  }
  return c;
}

}  // namespace

Coupure Coupe_Mots(const std::string& texte, double largeur, const Style_Texte& style,
                   std::size_t max_lignes, bool raccourcit) {
  // A project's site, number and title, and a beam's support names, are broken alike on every
  // sheet, in the title block and the note of every beam: each text once for each measurer,
  // width, font and count of lines. The alignment does not change the lines.
  // Short texts are broken faster than they are looked up.
  if (texte.size() <= Texte_Court) return Coupe_Mots_Mesures(texte, largeur, style, max_lignes, raccourcit);
  thread_local Memoire_Mesures<Coupure, 5, 2> connues(Caracteres_Gardes);
  const decltype(connues)::Vue cle{{Bits(largeur), Bits(style.taille), style.gras, raccourcit, max_lignes},
                                   {style.police, texte}};
  if (const auto c = connues.Trouve(cle)) return *c;
  Coupure c = Coupe_Mots_Mesures(texte, largeur, style, max_lignes, raccourcit);
  std::size_t taille = texte.size();
  for (const std::string& l : c.lignes) taille += l.size();
  return *connues.Garde(cle, std::move(c), taille);
}

Coupure_Places Coupe_Mots_Places(const std::string& texte, double largeur, const Style_Texte& style,
                                 bool mots_entiers) {
  const Lu lu(texte, style);
  const std::vector<std::size_t>& b = lu.car().b;
  Coupure_Places c;
  c.dans_un_mot =
      Parcourt_Lignes(
          texte, lu.car(), lu.permises(), SIZE_MAX, mots_entiers,
          [&](std::size_t i, std::size_t j) { return lu.tient(texte, i, j, largeur, style); },
          [&](std::size_t i, std::size_t j, bool entier) {
            if (entier) return c.lignes.push_back({0, texte.size()});
            std::size_t fin = b[j];
            while (fin > b[i] && texte[fin - 1] == ' ') --fin;
            c.lignes.push_back({b[i], fin});
          })
          .dans_un_mot;
  return c;
}

Lignes_Comptees Compte_Lignes(const std::string& texte, double largeur, const Style_Texte& style, bool mots_entiers,
                              std::size_t au_plus) {
  const Lu lu(texte, style);
  Lignes_Comptees r;
  const Parcours p = Parcourt_Lignes(
      texte, lu.car(), lu.permises(), au_plus, mots_entiers,
      [&](std::size_t i, std::size_t j) { return lu.tient(texte, i, j, largeur, style); },
      [&](std::size_t, std::size_t, bool) { ++r.lignes; });
  r.dans_un_mot = p.dans_un_mot;
  r.entier = p.entier;
  return r;
}

std::shared_ptr<const std::vector<std::string>> Coupe_Lignes_Partagees(const std::string& texte, double largeur,
                                                                       const Style_Texte& style) {
  // A note's site line heads each of its pages, the same on every beam's: broken once for each
  // measurer, width and font. Short texts are broken faster than they are looked up.
  const bool long_ = texte.size() > Texte_Court;
  thread_local Memoire_Mesures<std::shared_ptr<const std::vector<std::string>>, 3, 2> connues(Caracteres_Gardes);
  const decltype(connues)::Vue cle{{Bits(largeur), Bits(style.taille), style.gras},
                                   {style.police, long_ ? std::string_view(texte) : std::string_view()}};
  if (long_)
    if (const auto l = connues.Trouve(cle)) return *l;
  // Between fields first, so that a label stays with its value; a field too wide alone is
  // broken as any text is.
  auto lignes = std::make_shared<std::vector<std::string>>();
  for (const std::string& l : Remplit(Champs(texte), largeur, style))
    for (std::string& p : Coupe_Mots(l, largeur, style).lignes) lignes->push_back(std::move(p));
  if (long_) connues.Garde(cle, lignes, 2 * texte.size());
  return lignes;
}

std::vector<std::string> Coupe_Lignes(const std::string& texte, double largeur,
                                      const Style_Texte& style) {
  return *Coupe_Lignes_Partagees(texte, largeur, style);
}

}  // namespace Placement
