/*
 * Cuts tab-separated lines into fields that are views on the caller's text, and converts between
 * text and numbers through NumberFormat.
 */
#include "drawing/model/Champs.h"

#include <cmath>
#include <limits>

#include "base/NumberFormat.h"

namespace Champs {

std::string_view Champ(std::string_view ligne, int n) {
  if (n < 1) return {};
  std::size_t debut = 0;
  for (int i = 1; i < n; ++i) {
    const std::size_t tab = ligne.find('\t', debut);
    // Running out of tabs looks the same as an empty field: "a\t\tb" gives empty text for n = 2
    // and n = 4.
    if (tab == std::string_view::npos) return {};
    debut = tab + 1;
  }
  const std::size_t fin = ligne.find('\t', debut);
  return ligne.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
}

double Nombre(std::string_view texte) { return NumberFormat::Val(texte, '.'); }

std::int64_t Entier(std::string_view texte) {
  const double v = std::trunc(Nombre(texte));
  constexpr double haut = 9223372036854774784.0;  // the largest double below 2^63
  // Clamped before the cast, because converting an out-of-range double to an integer is undefined.
  if (v >= haut) return std::numeric_limits<std::int64_t>::max();
  if (v <= -haut) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

std::string Reel(double x) { return NumberFormat::ToFileText(x); }

}  // namespace Champs
