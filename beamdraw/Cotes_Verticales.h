#pragma once
// A vertical dimension chain of the cross-section (the height on the left, a slab's levels on
// either side): its line, its ticks and its values, each value beside the interval it gives.
//
// A value stands beside its interval on the side away from the section, clear of the ticks, so
// that no line crosses it whatever its width. Where the intervals are too short for their values
// to stand one under the other, the values that would touch are spread apart, as little as keeps
// them clear, a step further out, each with a thin leader back into its own interval: set across
// another interval's ticks a value reads as that interval.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/geometry/Point.h"
#include "drawing/sheet/Placement_Texte.h"

class WDessin;

namespace Cotes_Verticales {

// How far the ticks reach each side of the line, and how far beyond them a value stands; a value
// spread out of its interval stands one more step out, its leader running back into the
// interval.
inline constexpr double Demi_Trait = 5;
inline constexpr double Ecart = 7;
inline constexpr double Ecart_Renvoi = 15;

// A value and the interval it gives, y from a to b (points, a < b).
struct Valeur {
  std::string texte;
  double a = 0, b = 0;
};

// A value as set: size-12 Helvetica, its baseline through (x, y), ending at x on the left of the
// line (alignement 2) or starting there on its right (0); its leader, when it has one, the line
// through the points of `renvoi`.
struct Valeur_Posee {
  std::string texte;
  double x = 0, y = 0;
  std::int64_t alignement = 0;
  Placement::Boite boite;
  std::vector<Point> renvoi;
};

struct Chaine {
  double x = 0;                 // the line
  double y1 = 0, y2 = 0;        // its ends, 5 points past the end ticks
  std::vector<double> traits;   // the ticks' levels, increasing
  std::vector<Valeur_Posee> valeurs;
  Placement::Boite etendue;     // everything the chain draws
};

// The chain on the line at x with ticks at `traits` and these values, set left of the line
// (sens -1) or right of it (sens 1). Boxes come from the sheet's text measurer.
Chaine Dispose(double x, std::vector<double> traits, std::vector<Valeur> valeurs, int sens);

// Draws it: the values, then the line, the ticks and the leaders with the dimension pen.
void Dessine(WDessin& w, const Chaine& c);

}  // namespace Cotes_Verticales
