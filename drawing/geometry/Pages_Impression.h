#pragma once
// How a sheet is cut into printer pages: a pure function of the drawing's size and the
// printable page, both in device units, and of the zoom (device units per point).
#include <cstdint>
#include <vector>

struct Tuile {
  std::int64_t n = 0;       // page number: 1 the top-left tile, left to right, then down
  std::int64_t r = 0;       // row, from 1
  std::int64_t c = 0;       // column, from 1
  std::int64_t deltax = 0;  // the sheet's offsets, in points, that bring the tile to the page
  std::int64_t deltay = 0;
};

struct Decoupage {
  std::int64_t nx = 0;  // columns
  std::int64_t ny = 0;  // rows
  std::vector<Tuile> tuiles;  // in printing order
};

// Pages needed along one axis: 1 when the page holds the drawing, else the quotient rounded
// up. A page of no size (no printable area) prints one page.
std::int64_t Nombre_Pages_Axe(std::int64_t taille, std::int64_t page);

// The tiles of a drawing of largeur x hauteur on pages of pw x ph, at zoom z (z > 0).
Decoupage Decoupe_Pages(std::int64_t largeur, std::int64_t hauteur, std::int64_t pw,
                        std::int64_t ph, double z);

// Whether tile n falls in the page range chosen (0 and 0: every page).
inline bool Page_Choisie(std::int64_t n, int premiere, int derniere) {
  return (premiere <= n && n <= derniere) || (premiere == 0 && derniere == 0);
}
