// What the sheet's placement files share of a text's measure: its width, its "…" cut, and the
// ink below its baseline. Private to drawing/sheet.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <algorithm>

#include "drawing/geometry/Boite.h"
#include "drawing/sheet/Placement_Texte.h"
#include "platform/core/TextMetrics.h"

namespace Placement::Mesure {

inline const std::string Points_Suspension = "\xE2\x80\xA6";  // "…"

// The length past which a text's lines and fit are kept for the next time they are asked: a
// short one is broken and measured faster than it is looked up.
constexpr std::size_t Texte_Court = 64;
// Long texts' lines and fits kept, in characters: a long session's ever new texts start afresh.
constexpr std::size_t Caracteres_Gardes = 1 << 22;

// How many characters a search for the longest line that fits tries first, doubling on: about
// a short line's, so that a short text takes no more measures than halving over it whole.
constexpr std::size_t Pas_Premier = 32;

// Below the baseline only the descenders ink (the measurer's line also holds the leading).
constexpr const char* Descendantes = "gjpqyQ,;()[]{}|/_@";

double Largeur_Texte(const std::string& t, const Style_Texte& s);

// The longest beginning of t that fits `largeur` with "…" after it.
std::string Raccourci(const std::string& t, double largeur, const Style_Texte& s);

// How far round letters and digits ink below the baseline in the font set on m.
double Pied(platform::TextMetrics& m, const std::string& police, double taille, bool gras);

// How far the ink of a text goes below its baseline, the font set on m and its ascent a;
// `ligne` gives the font's line height, `pied` how far its round letters go.
// With `descend`, whether the text has a descender.
template <class Ligne>
double Descente(bool descend, double a, double taille, Ligne&& ligne, double pied) {
  const double d = descend ? std::min(ligne() - a, 0.22 * taille) : 0;
  return std::max({d, pied, 0.0});
}
template <class Ligne>
double Descente(std::string_view texte, double a, double taille, Ligne&& ligne, double pied) {
  return Descente(texte.find_first_of(Descendantes) != std::string_view::npos, a, taille, ligne, pied);
}

}  // namespace Placement::Mesure
