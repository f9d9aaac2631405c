/*
 * Lays a grid of page tiles over a drawing, the page count along each axis fixing the grid and
 * each tile's row and column its number and offsets.
 */
#include "drawing/geometry/Pages_Impression.h"

#include <cmath>

std::int64_t Nombre_Pages_Axe(std::int64_t taille, std::int64_t page) {
  if (page >= taille || page <= 0) return 1;
  const std::int64_t q = taille / page;
  // Rounds up in integers: 1000 on pages of 300 gives q = 3, which covers 900, so 4.
  return q * page < taille ? q + 1 : q;
}

Decoupage Decoupe_Pages(std::int64_t largeur, std::int64_t hauteur, std::int64_t pw,
                        std::int64_t ph, double z) {
  Decoupage d;
  d.nx = Nombre_Pages_Axe(largeur, pw);
  d.ny = Nombre_Pages_Axe(hauteur, ph);
  d.tuiles.reserve(static_cast<std::size_t>(d.nx * d.ny));
  for (std::int64_t r = 1; r <= d.ny; ++r) {
    // Truncation goes toward zero: ph = 800, r = 3, z = 1.5 gives -1066.
    const auto dy = static_cast<std::int64_t>(std::trunc(-static_cast<double>(ph * (r - 1)) / z));
    for (std::int64_t c = 1; c <= d.nx; ++c) {
      const auto dx = static_cast<std::int64_t>(std::trunc(-static_cast<double>(pw * (c - 1)) / z));
      d.tuiles.push_back({(r - 1) * d.nx + c, r, c, dx, dy});
    }
  }
  return d;
}
