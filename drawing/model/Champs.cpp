#include "drawing/model/Champs.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/NumberFormat.h"

namespace Champs {

std::string_view Champ(std::string_view ligne, int n) {
  if (n < 1) return {};
  std::size_t debut = 0;
  for (int i = 1; i < n; ++i) {
    const std::size_t tab = ligne.find('\t', debut);
    if (tab == std::string_view::npos) return {};
    debut = tab + 1;
  }
  const std::size_t fin = ligne.find('\t', debut);
  return ligne.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
}

double Nombre(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
    negatif = texte[i] == '-';
    ++i;
  }
  // Only digits or a point may start the number: "inf" and "nan" are no numbers here.
  if (i >= texte.size()) return 0;
  const char c = texte[i];
  if (!((c >= '0' && c <= '9') || c == '.')) return 0;
  double v = 0;
  const auto [fin, erreur] = std::from_chars(texte.data() + i, texte.data() + texte.size(), v,
                                             std::chars_format::general);
  (void)fin;
  if (erreur != std::errc() || !std::isfinite(v)) return 0;
  return negatif ? -v : v;
}

std::int64_t Entier(std::string_view texte) {
  const double v = std::trunc(Nombre(texte));
  constexpr double haut = 9223372036854774784.0;  // the largest double below 2^63
  if (v >= haut) return std::numeric_limits<std::int64_t>::max();
  if (v <= -haut) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

std::string Reel(double x) { return NumberFormat::ToFileText(x); }

}  // namespace Champs
